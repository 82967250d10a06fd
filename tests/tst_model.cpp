// A seeded storm of random user events against the real window, checked
// after every event against a plain model of what the user should see.
//
// ISO8859_2_TABLE_SEED=<n> repeats a run; ISO8859_2_TABLE_EVENTS=<n> sets
// its length (20000 by default).
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <random>

#include "iconvref.h"
#include "mouse.h"
#include "pixels.h"
#include "window/mainwindow.h"
#include "window/tableimage.h"

namespace {

// What the user should see, kept with nothing but plain arithmetic.
struct Model {
    // The order is that of the Tab key, and the values serve as numbers: FocusStep counts through
    // them modulo 4 and FocusWidget uses them as array indices. A reordering here has to be made
    // there too.
    enum Focus { Edit, Close, Print, Copy };

    // From 0 to 255, or -1 when nothing is selected.
    int code = -1;
    // Kept apart from code because typed zeros stay visible: typing 007 gives code 7 but the
    // decimal text "007".
    QString decimal;
    QString text;
    // The box's selection lies between cursor and anchor, in either order; equal values mean no
    // selection. Both stay within 0 and the length of text.
    int cursor = 0;
    int anchor = 0;
    Focus focus = Edit;
    QString clipboard;

    int SelStart() const { return std::min(cursor, anchor); }
    int SelEnd() const { return std::max(cursor, anchor); }
    bool HasSel() const { return cursor != anchor; }

    // Leaves the box's text and caret alone, so after a press on the table the box may still show
    // an older number than the decimal label.
    void Pick(int newCode) {
        code = newCode;
        decimal = newCode < 0 ? QString() : QString::number(newCode);
    }

    // The grid's zones: 25 pixels square from (41, 41), 16 of them each way.
    static int CodeAt(int x, int y) {
        // The bounds are tested before dividing because integer division rounds towards zero: x =
        // 40 would give -1 / 25 = 0 and pass for the first column.
        if (x < 41 || y < 41 || x >= 41 + 400 || y >= 41 + 400) {
            return -1;
        }
        // Point (66, 91) gives row 50 / 25 = 2 and column 25 / 25 = 1, so code 33. The last point
        // inside, (440, 440), gives 15 * 16 + 15 = 255.
        return (y - 41) / 25 * 16 + (x - 41) / 25;
    }

    // Left and Right run on across row ends, so Left from 16 gives 15, while Up and Down stop at
    // the top and bottom rows. With nothing selected an arrow selects nothing.
    void Arrow(int key) {
        int next = code;
        if (code >= 0) {
            if (key == Qt::Key_Left && code > 0) {
                next = code - 1;
            } else if (key == Qt::Key_Right && code < 255) {
                next = code + 1;
            } else if (key == Qt::Key_Up && code >= 16) {
                next = code - 16;
            } else if (key == Qt::Key_Down && code <= 239) {
                next = code + 16;
            }
        }
        // At an edge Pick must not run: it would rewrite the decimal text, turning a typed "000"
        // into "0" on a Left that moved nowhere.
        if (next != code) {
            Pick(next);
        }
    }

    // The box drops its selection when it loses the focus.
    void FocusTo(Focus next) {
        if (focus == Edit && next != Edit) {
            anchor = cursor;
        }
        focus = next;
    }

    void FocusStep(bool forward) {
        // Adding 3 modulo 4 is one step back: from Edit, 0 + 3 gives Copy, and from Close, 1 + 3 =
        // 4 gives Edit.
        FocusTo(Focus((focus + (forward ? 1 : 3)) % 4));
        if (focus == Edit) {  // reached by keyboard: the whole number is selected
            anchor = 0;
            cursor = int(text.size());
        }
    }

    // The box's text changed: keep ASCII digits, caret to the end, apply.
    void BoxChanged() {
        QString digits;
        for (QChar c : text) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                digits += c;
            }
        }
        text = digits;
        if (text.isEmpty()) {
            // An emptied box clears the selection too, also when all that was typed into it was
            // dropped as non-digits.
            Pick(-1);
        } else if (text.toInt() > 255) {
            // Insert lets at most three characters in, so the number is at most 999 and toInt
            // cannot overflow. 256 becomes 255 in the box as well as in the table.
            text = QStringLiteral("255");
            Pick(255);
        } else {
            // Set directly and not through Pick, which would drop leading zeros from the decimal
            // text.
            code = text.toInt();
            decimal = text;
        }
        cursor = anchor = int(text.size());
    }

    // The line edit's insert: the selection goes, then as much of Insert as
    // fits in three characters.
    void Insert(const QString &insert) {
        // Has to be noted before the selection is removed, since the next lines collapse it.
        // Removing a selection counts as a change even if nothing is inserted.
        bool dirty = HasSel();
        text.remove(SelStart(), SelEnd() - SelStart());
        cursor = anchor = SelStart();
        const int room = 3 - int(text.size());
        if (room > 0 && !insert.isEmpty()) {
            // The cut to the free room comes before BoxChanged drops the non-digits: "9a8b7c" into
            // an empty box is cut to "9a8" and ends as "98", not "987".
            const QString part = insert.left(room);
            text.insert(cursor, part);
            cursor = anchor = cursor + int(part.size());
            dirty = true;
        }
        // Without a change BoxChanged must not run, because it would send the caret to the end.
        // Typing into a full box with no selection therefore leaves the caret where it was.
        if (dirty) {
            BoxChanged();
        }
    }
};

QtMessageHandler previousHandler = nullptr;

// Whether the line edit takes a key's text as typed input.
bool Typeable(const QString &text) {
    // Needs a text that is not empty. The first character decides for the whole text, so "\t3" is
    // refused as typing, although the same text pasted goes through Insert and leaves "3".
    const QChar c = text.at(0);
    return c.category() == QChar::Other_Format || c.isPrint() ||
           c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Mixes numbers on both sides of 255, texts too long for the box, digits of other scripts,
// combining marks, surrogate pairs and control characters. No entry may be empty, as Typeable
// reads the first character.
const QStringList Texts = {"0",
                           "1",
                           "2",
                           "5",
                           "7",
                           "9",
                           "00",
                           "25",
                           "255",
                           "256",
                           "999",
                           "1234",
                           "a",
                           "Z",
                           "-",
                           " 4",
                           QString::fromUtf8("٣"),
                           QString::fromUtf8("３"),
                           QString::fromUtf8("७"),
                           QString::fromUtf8("1\u0301"),
                           QString::fromUtf8("\u0301"),
                           QString::fromUtf8("😀"),
                           QString::fromUtf8("2😀"),
                           QStringLiteral("\x01"),
                           QStringLiteral("\t3"),
                           QStringLiteral("9a8b7c"),
                           QStringLiteral("12345678901234567890"),
                           QString::fromUtf8("ą1")};

}  // namespace

class TestModel : public QObject {
    Q_OBJECT
private slots:
    void randomEventsMatchTheModel();

private:
    QWidget *FocusWidget(Model::Focus focus) const {
        // In the order of Model::Focus, whose value is the index.
        QWidget *const widgets[] = {w->Edit1, w->Button1, w->Button2, w->Button3};
        return widgets[focus];
    }
    QString Describe() const;
    void Check(const Model &model, const QString &event);

    // Points to the window on the stack of randomEventsMatchTheModel, so it is valid only while
    // that test runs.
    TForm1 *w = nullptr;
};

// A failing QVERIFY2 returns from this function only; the event loop has to ask QTest whether the
// test failed. The program's own invariants come first, so a broken one is reported as such and
// not as a difference from the model.
void TestModel::Check(const Model &m, const QString &event) {
    const QString where = QStringLiteral(" after event: ") + event;
    // Invariants of the program itself.
    const int x = w->Table.PosX;
    const int y = w->Table.PosY;
    QVERIFY2((x == -1 && y == -1) || (x >= 0 && x <= 15 && y >= 0 && y <= 15),
             qPrintable("selection out of range" + where));
    const QString box = w->Edit1->text();
    QVERIFY2(box.size() <= 3, qPrintable("box too long" + where));
    for (QChar c : box) {
        QVERIFY2(c >= QLatin1Char('0') && c <= QLatin1Char('9'),
                 qPrintable("non-digit in the box" + where));
    }
    // The model.
    QVERIFY2(
        w->Table.SelectedCode() == m.code,
        qPrintable(QStringLiteral("code %1, model %2").arg(w->Table.SelectedCode()).arg(m.code) +
                   where));
    QVERIFY2(w->Label1->text() == m.decimal,
             qPrintable("decimal '" + w->Label1->text() + "', model '" + m.decimal + "'" + where));
    const bool selected = m.code >= 0;
    // Hex and octal are unpadded while binary has eight digits: code 10 shows as "A", "12" and
    // "00001010". All three are empty when nothing is selected.
    QVERIFY2(w->Label2->text() == (selected ? QString::number(m.code, 16).toUpper() : QString()),
             qPrintable("hex" + where));
    QVERIFY2(w->Label3->text() == (selected ? QString::number(m.code, 8) : QString()),
             qPrintable("octal" + where));
    QVERIFY2(
        w->Label4->text() ==
            (selected ? QString::number(m.code, 2).rightJustified(8, QLatin1Char('0')) : QString()),
        qPrintable("binary" + where));
    // Columns and rows are counted from 1: code 65 is 65 % 16 + 1 = 2 across and 65 / 16 + 1 = 5
    // down. With no selection both are 0.
    const QString position =
        selected ? QStringLiteral("x: %1  y: %2").arg(m.code % 16 + 1).arg(m.code / 16 + 1)
                 : QStringLiteral("x: 0  y: 0");
    QVERIFY2(w->Label5->text() == position, qPrintable("position" + where));
    QVERIFY2(box == m.text, qPrintable("box '" + box + "', model '" + m.text + "'" + where));
    QVERIFY2(
        w->Edit1->cursorPosition() == m.cursor,
        qPrintable(
            QStringLiteral("caret %1, model %2").arg(w->Edit1->cursorPosition()).arg(m.cursor) +
            where));
    // Without a selection QLineEdit reports its start as -1, whereas the model's SelStart is then
    // the caret; the caret is put in so that the two can be compared.
    const int selStart = w->Edit1->hasSelectedText() ? w->Edit1->selectionStart() : m.cursor;
    const int selLength = int(w->Edit1->selectedText().size());
    QVERIFY2(selStart == m.SelStart() && selLength == m.SelEnd() - m.SelStart(),
             qPrintable(QStringLiteral("box selection %1+%2, model %3..%4")
                            .arg(selStart)
                            .arg(selLength)
                            .arg(m.SelStart())
                            .arg(m.SelEnd()) +
                        where));
    QVERIFY2(QApplication::focusWidget() == FocusWidget(m.focus), qPrintable("focus" + where));
    QVERIFY2(QGuiApplication::clipboard()->text() == m.clipboard, qPrintable("clipboard" + where));
    // Exactly the one highlight the model has, or none: the whole picture.
    QVERIFY2(w->Picture() == Painted(m.code), qPrintable("picture" + where));
}

// Typing into the box lays out scripts the fonts here lack; Qt says so once
// per font, which is no news for this test.
void QuietFontWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (!message.contains(QLatin1String("OpenType support missing"))) {
        previousHandler(type, context, message);
    }
}

void TestModel::randomEventsMatchTheModel() {
    // The handler installed before is kept, because QuietFontWarnings passes every other message
    // on to it.
    previousHandler = qInstallMessageHandler(QuietFontWarnings);
    const QByteArray seedText = qgetenv("ISO8859_2_TABLE_SEED");
    const quint64 seed =
        seedText.isEmpty() ? quint64(QDateTime::currentMSecsSinceEpoch()) : seedText.toULongLong();
    const QByteArray countText = qgetenv("ISO8859_2_TABLE_EVENTS");
    const int events = countText.isEmpty() ? 20000 : countText.toInt();
    qInfo("seed %llu, %d events (repeat with ISO8859_2_TABLE_SEED=%llu)", seed, events, seed);
    std::mt19937_64 random(seed);
    // Gives 0 to n - 1. Each call uses up one random number, so adding, removing or reordering
    // calls makes a known seed play a different run.
    const auto pick = [&random](int n) { return int(random() % quint64(n)); };

    TForm1 window;
    w = &window;
    // Answers every dialog at once as cancelled; a real one would wait for a user and hold up the
    // run.
    window.ExecDialog = [](QDialog &) { return int(QDialog::Rejected); };
    window.show();
    // The keyboard focus is compared after every event, and QApplication::focusWidget() names a
    // widget only while the program has an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Model m;
    // Gives window and model the same clipboard to begin with, whatever it held before.
    QGuiApplication::clipboard()->setText(QStringLiteral("start"));
    m.clipboard = QStringLiteral("start");

    const Qt::KeyboardModifiers modifierSets[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                  Qt::ControlModifier, Qt::AltModifier,
                                                  Qt::ControlModifier | Qt::ShiftModifier};
    const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};

    QStringList history;  // the last events, to tell what led to a failure
    for (int i = 0; i < events; ++i) {
        QString event;
        // Taken before the event: keys go to the widget that has the focus now, even if they then
        // move it.
        QWidget *focused = FocusWidget(m.focus);
        const int kind = pick(100);
        if (kind < 25) {  // a press anywhere on the table, zone borders often
            // One time in three this lies on a zone border or a pixel beside it, from 41 to 441 in
            // steps of 25; otherwise it is spread from -20 to 469, give or take a pixel, which
            // includes points outside the grid.
            const int base = pick(3) == 0 ? 41 + 25 * pick(17) : pick(490) - 20;
            const int xy[2] = {base + pick(3) - 1,
                               pick(2) ? 41 + 25 * pick(17) - pick(2) : pick(490) - 20};
            // Swaps the two coordinates half of the time, so that both axes get both kinds of
            // value. If the two are equal, either choice gives the same point.
            const int px = pick(2) ? xy[0] : xy[1];
            const int py = px == xy[0] ? xy[1] : xy[0];
            const Qt::MouseButton button =
                std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[size_t(pick(3))];
            event = QStringLiteral("press %1 at %2,%3").arg(int(button)).arg(px).arg(py);
            ExactMouse::Press(w->Shape1, button, QPoint(px, py));
            ExactMouse::Release(w->Shape1, button, QPoint(px, py));
            // Every button selects alike, and a press outside the grid clears the selection. Box
            // text, caret and focus are expected to stay.
            m.Pick(Model::CodeAt(px, py));
        } else if (kind < 50) {  // an arrow, with or without modifiers
            const Qt::Key key = arrows[pick(4)];
            const Qt::KeyboardModifiers mods = modifierSets[pick(5)];
            event = QStringLiteral("arrow %1 mods %2").arg(key).arg(int(mods));
            QTest::keyClick(focused, key, mods);
            if (m.focus == Model::Edit) {
                // The table's selection moves whatever the modifiers are; these matter only for
                // the caret below.
                m.Arrow(key);
                const bool shift = mods & Qt::ShiftModifier;
                const bool ctrl = mods & Qt::ControlModifier;
                const bool alt = mods & Qt::AltModifier;
                const int len = int(m.text.size());
                if (!alt && (key == Qt::Key_Left || key == Qt::Key_Right)) {
                    const bool left = key == Qt::Key_Left;
                    if (ctrl) {  // the digits are one word
                        m.cursor = left ? 0 : len;
                    } else {
                        // The caret moves on from its own place, not from the edge of a selection:
                        // with "255" wholly selected and the caret at 3, Left puts it at 2 and
                        // drops the selection.
                        m.cursor = std::clamp(m.cursor + (left ? -1 : 1), 0, len);
                    }
                    if (!shift) {
                        m.anchor = m.cursor;
                    }
                }
            } else {
                // On a button the arrows walk the focus like Tab and leave the selected code
                // alone.
                m.FocusStep(key == Qt::Key_Right || key == Qt::Key_Down);
            }
        } else if (kind < 55) {  // Tab or Shift+Tab
            const bool forward = pick(2);
            event = forward ? QStringLiteral("tab") : QStringLiteral("backtab");
            QTest::keyClick(focused, forward ? Qt::Key_Tab : Qt::Key_Backtab);
            m.FocusStep(forward);
        } else if (kind < 72) {  // typing
            const QString text = Texts[pick(int(Texts.size()))];
            event = QStringLiteral("type '%1'").arg(text);
            // The key itself is unknown, so only the text can have an effect. On a button the
            // model expects none.
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, text, {});
            if (m.focus == Model::Edit && Typeable(text)) {
                m.Insert(text);
            }
        } else if (kind < 80) {  // pasting
            const QString text = Texts[pick(int(Texts.size()))];
            event = QStringLiteral("paste '%1'").arg(text);
            QGuiApplication::clipboard()->setText(text);
            // The clipboard has changed even if the focus is on a button and the paste goes
            // nowhere.
            m.clipboard = text;
            QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
            if (m.focus == Model::Edit) {
                m.Insert(text);
            }
        } else if (kind < 88) {  // editing keys
            const Qt::Key key =
                std::array{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                           Qt::Key_End,       Qt::Key_F5,     Qt::Key_Escape}[size_t(pick(6))];
            const bool shift = pick(4) == 0;
            event = QStringLiteral("key %1 shift %2").arg(key).arg(shift);
            QTest::keyClick(focused, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
            if (m.focus == Model::Edit) {
                const int len = int(m.text.size());
                if (key == Qt::Key_Delete && shift) {  // Shift+Delete is Cut here
                    if (m.HasSel()) {
                        // Copied before Insert, which removes the selected text. With no selection
                        // the key changes neither box nor clipboard.
                        m.clipboard = m.text.mid(m.SelStart(), m.SelEnd() - m.SelStart());
                        m.Insert(QString());
                    }
                } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
                    if (m.HasSel()) {
                        m.Insert(QString());
                    } else if (key == Qt::Key_Backspace ? m.cursor > 0 : m.cursor < len) {
                        // Backspace with the caret at 1 in "123" removes the 1; BoxChanged then
                        // applies 23 and moves the caret to the end, 2.
                        m.text.remove(key == Qt::Key_Backspace ? m.cursor - 1 : m.cursor, 1);
                        m.BoxChanged();
                    }
                } else if (key == Qt::Key_Home || key == Qt::Key_End) {
                    // F5 and Escape match none of these branches: they must change nothing.
                    m.cursor = key == Qt::Key_Home ? 0 : len;
                    if (!shift) {
                        m.anchor = m.cursor;
                    }
                }
            }
        } else if (kind < 94) {  // Copy char to Clipboard
            event = QStringLiteral("copy");
            QTest::mouseClick(w->Button3, Qt::LeftButton);
            m.FocusTo(Model::Copy);
            if (m.code >= 0) {
                // Code 0 is expected to leave an empty clipboard. With nothing selected the old
                // clipboard text stays, but the click still takes the focus.
                m.clipboard = m.code == 0 ? QString() : IsoByIconv(m.code);
            }
        } else {  // Print table, the dialog cancelled
            event = QStringLiteral("print, cancelled");
            QTest::mouseClick(w->Button2, Qt::LeftButton);
            m.FocusTo(Model::Print);
        }
        // Recorded before Check, so that the event that fails is the last one in the report.
        history.append(QStringLiteral("#%1 %2 -> box '%3' caret %4 anchor %5 code %6 focus %7")
                           .arg(i)
                           .arg(event, m.text)
                           .arg(m.cursor)
                           .arg(m.anchor)
                           .arg(m.code)
                           .arg(m.focus));
        if (history.size() > 8) {
            history.removeFirst();
        }
        Check(m, QStringLiteral("#%1 %2 (seed %3); model after the last events:\n  %4")
                     .arg(i)
                     .arg(event)
                     .arg(seed)
                     .arg(history.join(QStringLiteral("\n  "))));
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

int main(int argc, char *argv[]) {
    // The run's length is set by its event count; QtTest's five-minute
    // watchdog would cut a long run short.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        // Has to be set before qExec runs the test; a value already in the environment is kept.
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    }
    QApplication app(argc, argv);
    TestModel test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_model.moc"
