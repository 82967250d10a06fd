/*
 * Drives the ISO 8859-2 table window with scripted keys, presses, drops and pastes, then checks
 * that the selection, readouts, picture, clipboard, menu, tooltip and accessible texts agree. init
 * makes and activates a new TForm1 before a test row and cleanup deletes it, so no selection or
 * entry text carries over. The clipboard and the tooltip belong to the whole application, so tests
 * that depend on them set or hide them first. Most expected values come from one code:
 * Painted(code) for the picture, and the code's remainder and quotient by 16 for the position.
 * Tests of the popup menu must call WhenMenuOpens before they send the event that opens it.
 */
#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

#include "codes/copyforms.h"
#include "iconvref.h"
#include "mouse.h"
#include "pixels.h"
#include "table/hittest.h"
#include "table/tablepainter.h"
#include "table/toqt.h"
#include "window/errorreport.h"
#include "window/mainwindow.h"
#include "window/placement.h"
#include "window/repairwindow.h"
#include "window/repairwindows.h"
#include "window/tableimage.h"

namespace {

// The order is decimal, hexadecimal, octal, binary; the expected lists in the tests rely on it.
// With nothing selected the result is four empty strings, not an empty list.
QStringList NumberReadouts(const TForm1 &w) {
    return {w.Label1->text(), w.Label2->text(), w.Label3->text(), w.Label4->text()};
}

// One step of a scripted session: "type:TEXT", "paste:TEXT", "key:NAME" or
// "press:X,Y" on the table.
void Step(TForm1 &w, const QString &step) {
    // section with a start of 1 takes everything after the first colon, so the text to type or
    // paste may itself contain colons.
    const QString arg = step.section(QLatin1Char(':'), 1);
    if (step.startsWith(QLatin1String("type:"))) {
        for (const QChar c : arg) {
            if (c.unicode() < 128) {
                // Keys go straight to the entry box, whether or not it has the focus, one event
                // per character, so the window handles each intermediate text. For "658" it sees
                // 6, then 65, then 658.
                QTest::keyClick(w.Edit1, c.toLatin1());
            } else {  // a key of another keyboard layout
                QTest::sendKeyEvent(QTest::Click, w.Edit1, Qt::Key_unknown, QString(c), {});
            }
        }
    } else if (step.startsWith(QLatin1String("paste:"))) {
        // A paste step overwrites the application's clipboard. A test that checks the clipboard
        // afterwards must set its own text after this step.
        QGuiApplication::clipboard()->setText(arg);
        w.Edit1->paste();
    } else if (step.startsWith(QLatin1String("key:"))) {
        static const QMap<QString, Qt::Key> keys = {{"Home", Qt::Key_Home},
                                                    {"Backspace", Qt::Key_Backspace},
                                                    {"Delete", Qt::Key_Delete},
                                                    {"Left", Qt::Key_Left},
                                                    {"Right", Qt::Key_Right}};
        // On a failed check this macro returns from Step, not from the calling test. The test is
        // marked as failed, but its remaining steps still run.
        QVERIFY2(keys.contains(arg), qPrintable(arg));
        QTest::keyClick(w.Edit1, keys.value(arg));
    } else if (step.startsWith(QLatin1String("press:"))) {
        // The point is relative to the table, not to the window. "press:100,150" falls in column
        // (100-41)/25 = 2 and row (150-41)/25 = 4, counted from 0, which is code 4*16+2 = 66.
        ExactMouse::Click(w.Shape1, Qt::LeftButton,
                          QPoint(arg.section(',', 0, 0).toInt(), arg.section(',', 1).toInt()));
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

// Text as a single-byte code page shows the bytes of its UTF-8.
QString ReadAs(const QString &Text, const char *Encoding) {
    // For example, "ő" is the bytes C5 91 in UTF-8, and Windows-1250 shows those as "Ĺ‘". Nesting
    // two calls gives text garbled twice.
    return ShownAs(Text.toUtf8(), Encoding);
}

// Reads a whole sample text, one sentence to a line as its users take it apart with section('\n',
// ...). A file that cannot be opened gives an empty string, not a failure here.
QString Sentences(const char *Language) {
    // TEXTS_DIR is joined to the literal by the preprocessor, so the build has to define it as a
    // quoted string.
    QFile file(QStringLiteral(TEXTS_DIR "/%1.txt").arg(QLatin1String(Language)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Runs Then on the popup menu once it shows, and closes it if Then did not.
void WhenMenuOpens(const std::function<void(QMenu *)> &Then) {
    // The zero timer fires in the next event loop that runs, which may be the menu's own while the
    // opening call has not returned. That is why the caller arms this before it sends the key or
    // press. Then is copied into the timer, but what it captures by reference is not, so the
    // caller's locals must still exist when it runs.
    QTimer::singleShot(0, [Then] {
        QMenu *menu = nullptr;
        // No popup within the default wait fails the test and leaves this lambda without calling
        // Then. Callers notice through the values Then would have set.
        QVERIFY(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        }));
        Then(menu);
        // Triggering an action from code runs its command but does not hide the menu, so without
        // this close the popup would stay open and block the test.
        if (menu->isVisible()) {
            menu->close();
        }
    });
}

}  // namespace

// QtTest runs the private slots as tests in the order of declaration, treating init and cleanup as
// hooks around each data row. A slot named like a test plus "_data" supplies that test's rows.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowFrame();
    void startState();
    void usedBeforeItIsShown_data();
    void usedBeforeItIsShown();
    void tabOrder();
    void placement_data();
    void placement();
    void windowIsPlacedAtTheRightEdge();
    void captionsAndReadoutsUnclipped_data();
    void captionsAndReadoutsUnclipped();
    void fontsResolve();

    void mousePress_data();
    void mousePress();
    void arrowsInTheEntryBox();
    void arrowsOnButtonsMoveFocus();

    void entryBox_data();
    void entryBox();
    void focusByKeyboardSelectsTheNumber();

    void copyToClipboard_data();
    void copyToClipboard();
    void copyWithoutSelectionKeepsClipboard();
    void closeButtonClosesTheWindow();
    void rightPressOpensTheCopyMenu_data();
    void rightPressOpensTheCopyMenu();
    void menuKeysOpenTheCopyMenu_data();
    // QtTest finds a data function by its name, so it does not matter that this pair stands
    // between menuKeysOpenTheCopyMenu_data and its test.
    void utf8ItemCountsItsBytes_data();
    void utf8ItemCountsItsBytes();
    void menuKeysOpenTheCopyMenu();
    void dropOrPasteLooksUpTheText_data();
    void dropOrPasteLooksUpTheText();
    void aGarbledTextIsOfferedRepaired_data();
    void aGarbledTextIsOfferedRepaired();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInTheEntryBoxChangesNothing();
    void errorText_data();
    void errorText();

    void tooltipTellsTheUnicodeCharacter_data();
    void tooltipTellsTheUnicodeCharacter();
    void everyControlHasAnAccessibleName();
    void otherFramesKeepQtsAccessibility();
    void screenReadersHearTheSelection();

private:
    // Readies the window for an Enter test; the count of print dialogs.
    const int &PrepareForEnter();

    // Owned by the fixture: set in init, deleted in cleanup. Tests may close the window but must
    // not delete it.
    TForm1 *w = nullptr;
    // Raised by the ExecDialog replacement that PrepareForEnter installs, and set back to 0 there,
    // not in init.
    int dialogsShown = 0;
};

// Runs before each data row. If the window does not become active the check fails here, before the
// test body relies on focus.
void TestWindow::init() {
    // The program loads the repair window as a module; here it is linked in.
    UseRepairWindowOpener([](const QString *Path, const QString *Text, const QString *Name) {
        RepairWindow *window = RepairWindow::OpenWindow(*Path);
        // Opening with an empty text is allowed and shows the repair window without handing it
        // anything to repair.
        if (!Text->isEmpty()) {
            window->ShowText(*Text, *Name);
        }
        // The lambda's return type is deduced from this line, so the cast is what makes it QWidget
        // * and not RepairWindow *.
        return static_cast<QWidget *>(window);
    });
    w = new TForm1;
    w->show();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks and the Tab keys need this wait.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// A failed check returns from the test function at once, so the deletion has to be here and not at
// the end of the tests.
void TestWindow::cleanup() {
    delete w;
    w = nullptr;
}

// The row's tag doubles as the object name that layout looks up, so renaming a row breaks the
// search. Bounds are relative to the parent: Label1 at x 70 is 70 pixels into GroupBox2, not into
// the window.
void TestWindow::layout_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");  // labels: width 0 means "sized to the text"
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    // The picture and the outline share one rectangle, so a point on Shape1 is the same point on
    // the picture. Other tests use this when they cut the table out of a grab at (8, 8).
    QTest::newRow("Image1") << "" << QRect(8, 8, 449, 449) << "" << false;
    QTest::newRow("Shape1") << "" << QRect(8, 8, 449, 449) << "" << false;
    QTest::newRow("GroupBox3") << "" << QRect(191, 549, 138, 53) << " Current position " << true;
    QTest::newRow("Label5") << "GroupBox3" << QRect(24, 24, 0, 13) << "x: 0  y: 0" << false;
    QTest::newRow("GroupBox2") << "" << QRect(9, 479, 176, 123) << " Number in ISO 8859-2 table "
                               << true;
    QTest::newRow("Label1t") << "GroupBox2" << QRect(24, 24, 0, 13) << "Decimal:" << false;
    QTest::newRow("Label2t") << "GroupBox2" << QRect(24, 43, 0, 13) << "Hexadecimal:" << false;
    QTest::newRow("Label3t") << "GroupBox2" << QRect(24, 62, 0, 13) << "Octal:" << false;
    QTest::newRow("Label4t") << "GroupBox2" << QRect(24, 81, 0, 13) << "Binary:" << false;
    QTest::newRow("Label1") << "GroupBox2" << QRect(70, 24, 0, 13) << "" << true;
    QTest::newRow("Label2") << "GroupBox2" << QRect(94, 43, 0, 13) << "" << false;
    QTest::newRow("Label3") << "GroupBox2" << QRect(59, 62, 0, 13) << "" << false;
    QTest::newRow("Label4") << "GroupBox2" << QRect(64, 81, 0, 13) << "" << false;
    QTest::newRow("GroupBox1") << "" << QRect(191, 480, 138, 63) << " Number of character " << true;
    QTest::newRow("Edit1") << "" << QRect(233, 506, 49, 21) << "" << false;
    QTest::newRow("Button1") << "" << QRect(335, 577, 122, 25) << "Close" << false;
    QTest::newRow("Button2") << "" << QRect(335, 546, 122, 25) << "Print table" << false;
    QTest::newRow("Button3") << "" << QRect(335, 508, 122, 32) << "Copy char to Clipboard" << false;
}

void TestWindow::layout() {
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    auto *control = w->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    // An empty parent column asks for a parent without an object name, which is what sets the
    // window's direct controls apart from those inside a group box.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // Labels sized to their text have a width that depends on the font and the current readout, so
    // for them just the corner and the height are fixed.
    if (bounds.width() == 0) {
        QCOMPARE(control->pos(), bounds.topLeft());
        QCOMPARE(control->height(), bounds.height());
    } else {
        QCOMPARE(control->geometry(), bounds);
    }
    // Stays empty for a control that is none of the kinds below, which matches the empty captions
    // of Image1 and Shape1.
    QString text;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        text = label->text();
    } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        text = frame->title();
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        text = button->text();
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        text = edit->text();
        // The limit of three characters is what refuses a fourth digit and cuts pasted text;
        // several entryBox rows depend on it.
        QCOMPARE(edit->maxLength(), 3);
    }
    QCOMPARE(text, caption);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().pixelSize(), 11);
}

void TestWindow::windowFrame() {
    QCOMPARE(w->windowTitle(), QStringLiteral("ISO 8859-2 table"));
    QCOMPARE(w->size(), QSize(467, 610));
    // Equal minimum and maximum sizes are how a Qt window is kept from being resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags flags = w->windowFlags();
    // Single bits are tested, not the whole value, because the flags also hold the window type and
    // may hold further hints.
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // A tool window would have no taskbar entry.
    QCOMPARE(w->windowType(), Qt::Window);
    // init does not assign the global Form1 itself, so this shows that making or showing the
    // window did.
    QCOMPARE(Form1, w);
    // The table's outline and picture never take the focus.
    QCOMPARE(w->Image1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w->Shape1->focusPolicy(), Qt::NoFocus);
}

void TestWindow::startState() {
    // Positions count from 0 and -1 stands for no selection, while Label5 counts from 1 and shows
    // 0 for none.
    QCOMPARE(w->Table.PosX, -1);
    QCOMPARE(w->Table.PosY, -1);
    QCOMPARE(w->Picture(), Painted(-1));
    QCOMPARE(NumberReadouts(*w), QStringList({"", "", "", ""}));
    QCOMPARE(w->Label5->text(), QStringLiteral("x: 0  y: 0"));
    QCOMPARE(w->Edit1->text(), QString());
    QCOMPARE(QApplication::focusWidget(), w->Edit1);
    // What is shown is the picture, with the navy outline on its border pixels.
    const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // 8, 8, 449, 449 are the bounds of Shape1 from layout_data, so from here on points are
    // relative to the table.
    const QImage table = shown.copy(8, 8, 449, 449);
    const QColor navy(0, 0, 128);
    // The four corners plus one point inside the top edge and one inside the left edge show that
    // the outline lies exactly on the outermost pixels.
    for (const QPoint &p : {QPoint(0, 0), QPoint(448, 0), QPoint(0, 448), QPoint(448, 448),
                            QPoint(200, 0), QPoint(0, 200)}) {
        QCOMPARE(table.pixelColor(p), navy);
    }
    // The outline covers the outermost pixel on each side, so both images are compared without it:
    // 449 - 2 = 447.
    QCOMPARE(table.copy(1, 1, 447, 447), Painted(-1).copy(1, 1, 447, 447));
}

// A null text leaves the box empty and nothing selected; 161 makes a selection before the window
// has ever been shown.
void TestWindow::usedBeforeItIsShown_data() {
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("code");
    QTest::newRow("nothing") << QString() << -1;
    QTest::newRow("161") << QStringLiteral("161") << 161;
}

void TestWindow::usedBeforeItIsShown() {
    // The table is painted on a thread of its own while the window is set
    // up: whatever needs it first, before any frame, waits for it.
    QFETCH(QString, entered);
    QFETCH(int, code);
    // A second window beside the one from init, which has already been shown. It must stay
    // unshown, because showing it would bring the frame this test wants to do without.
    TForm1 fresh;
    fresh.Edit1->setText(entered);
    // grab renders a widget even if it is hidden. The conversion matters because two QImages
    // compare unequal when their formats differ, whatever their pixels.
    const QImage shown = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // 9 is the table's offset of 8 plus 1 for the outline, which is left out on both sides.
    QCOMPARE(shown.copy(9, 9, 447, 447), Painted(code).copy(1, 1, 447, 447));
    QCOMPARE(fresh.Picture(), Painted(code));
}

void TestWindow::tabOrder() {
    // The focus starts in Edit1, so four Tabs make a full round that ends there again. Backtab
    // then has to lead to Button3, the stop before it.
    const QList<QWidget *> order = {w->Button1, w->Button2, w->Button3, w->Edit1};
    for (QWidget *next : order) {
        // The key goes to whichever widget has the focus now; sending it to a fixed widget would
        // not follow the chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w->Button3);
}

// The expected x is the screen's right edge minus the frame's width, and y is half the screen's
// height minus half the frame's height, but no higher than the top of the available area.
void TestWindow::placement_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    // x = 1920 - 467 = 1453 and y = 540 - 305 = 235.
    QTest::newRow("full hd, no frame") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080)
                                       << QSize(467, 610) << QPoint(1453, 235);
    // The halves are whole numbers: 769 / 2 = 384 and 641 / 2 = 320, so y = 64; x = 1025 - 473 =
    // 552.
    QTest::newRow("odd sizes round down")
        << QRect(0, 0, 1025, 769) << QRect(0, 0, 1025, 769) << QSize(473, 641) << QPoint(552, 64);
    // The centre is taken from the whole screen, not from the available area, so a panel of 32
    // pixels does not shift y. It would matter if y came out below 32.
    QTest::newRow("panels leave a large screen's place alone")
        << QRect(0, 0, 1920, 1080) << QRect(0, 32, 1920, 1000) << QSize(467, 610)
        << QPoint(1453, 235);
    // Centring gives 300 - 318 = -18, which would put the title bar off the screen, so y becomes
    // 0.
    QTest::newRow("screen lower than the window: title bar kept on it")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QSize(469, 636) << QPoint(331, 0);
    // The same -18 is now raised to 24, the top of the available area, and not to the top of the
    // screen.
    QTest::newRow("and below a top panel")
        << QRect(0, 0, 800, 600) << QRect(0, 24, 800, 576) << QSize(469, 636) << QPoint(331, 24);
    // The screen's own offset is added: x = 1920 + 1280 - 467 = 2733 and y = 100 + 512 - 305 =
    // 307.
    QTest::newRow("screen not at the origin")
        << QRect(1920, 100, 1280, 1024) << QRect(1920, 100, 1280, 1024) << QSize(467, 610)
        << QPoint(2733, 307);
}

void TestWindow::placement() {
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QTEST(RightEdgePlacement(screen, available, frame), "topLeft");
}

void TestWindow::windowIsPlacedAtTheRightEdge() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = w->frameGeometry();
    // Sums are used because QRect::right() is x + width - 1, one pixel short of the edge.
    QCOMPARE(frame.x() + frame.width(), screen.x() + screen.width());
    // This is the centred place without the lower bound that placement tests, so it holds on a
    // screen high enough for the frame to fit below any top panel. The frame's height includes the
    // title bar.
    QCOMPARE(frame.y(), screen.y() + screen.height() / 2 - frame.height() / 2);
}

void TestWindow::captionsAndReadoutsUnclipped_data() {
    // Each text at its widest, and the x where the next thing begins.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    // The limits of the four headings are the x of their readouts in layout_data. "Decimal:"
    // starts at 24 and must end before 70, which leaves it less than 46 pixels.
    QTest::newRow("Decimal:") << "Label1t"
                              << "Decimal:" << 70;
    QTest::newRow("Hexadecimal:") << "Label2t"
                                  << "Hexadecimal:" << 94;
    QTest::newRow("Octal:") << "Label3t"
                            << "Octal:" << 59;
    QTest::newRow("Binary:") << "Label4t"
                             << "Binary:" << 64;
    // Readouts may run up to 8 pixels before the right side of GroupBox2, which is 176 wide, so
    // the limit is 168.
    QTest::newRow("decimal readout") << "Label1"
                                     << "255" << 176 - 8;
    QTest::newRow("hex readout") << "Label2"
                                 << "FF" << 176 - 8;
    QTest::newRow("octal readout") << "Label3"
                                   << "377" << 176 - 8;
    QTest::newRow("binary readout") << "Label4"
                                    << "11111111" << 176 - 8;
    // GroupBox3 is 138 wide, so the limit is 130. With the label at 24, the widest position has
    // less than 106 pixels.
    QTest::newRow("position readout") << "Label5"
                                      << "x: 16  y: 16" << 138 - 8;
}

void TestWindow::captionsAndReadoutsUnclipped() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, limit);
    auto *label = w->findChild<QLabel *>(name);
    QVERIFY(label != nullptr);
    // The text is put in directly, without a selection, so the row alone decides what is measured.
    label->setText(text);
    const QFontMetrics metrics(label->font());
    // The width is worked out from the label's own font, so bold Label1 is measured in bold. On
    // failure the message is the x that was reached.
    QVERIFY2(label->x() + metrics.horizontalAdvance(text) < limit,
             qPrintable(QString::number(label->x() + metrics.horizontalAdvance(text))));
    // One pixel more than the labels' height of 13 in layout_data is accepted.
    QVERIFY(metrics.height() <= 14);

    // Buttons and frame captions, always.
    for (QPushButton *button : {w->Button1, w->Button2, w->Button3}) {
        // Four pixels are kept free on either side, so a button 122 wide has room for 114.
        const int room = button->width() - 8;
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room,
                 qPrintable(button->text()));
    }
    for (QGroupBox *frame : {w->GroupBox1, w->GroupBox2, w->GroupBox3}) {
        const int room = frame->width() - 8;
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) <= room,
                 qPrintable(frame->title()));
    }
}

void TestWindow::fontsResolve() {
    for (QWidget *control :
         {static_cast<QWidget *>(w->Label2t), static_cast<QWidget *>(w->GroupBox2),
          static_cast<QWidget *>(w->Button3)}) {
        // QFontInfo tells the family that was really found, where the control's own font would
        // just repeat the family asked for.
        const QString family = QFontInfo(control->font()).family();
        QVERIFY2(family == QLatin1String("Tahoma") || family == QLatin1String("Liberation Sans"),
                 qPrintable(family));
    }
}

// The grid begins at 41 in both directions and has 16 zones of 25 pixels, so it takes in 41 to
// 440. The rows pair the last pixel inside each side with the first one outside.
void TestWindow::mousePress_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("position");
    QTest::newRow("picture corner") << QPoint(0, 0) << Qt::LeftButton << -1 << "x: 0  y: 0";
    QTest::newRow("first zone") << QPoint(41, 41) << Qt::LeftButton << 0 << "x: 1  y: 1";
    QTest::newRow("left of grid") << QPoint(40, 41) << Qt::LeftButton << -1 << "x: 0  y: 0";
    QTest::newRow("above grid") << QPoint(41, 40) << Qt::LeftButton << -1 << "x: 0  y: 0";
    // (440 - 41) / 25 = 15 in both directions, and 15*16 + 15 = 255.
    QTest::newRow("last zone") << QPoint(440, 440) << Qt::LeftButton << 255 << "x: 16  y: 16";
    QTest::newRow("right of grid") << QPoint(441, 100) << Qt::LeftButton << -1 << "x: 0  y: 0";
    QTest::newRow("below grid") << QPoint(100, 441) << Qt::LeftButton << -1 << "x: 0  y: 0";
    QTest::newRow("row numbers") << QPoint(15, 300) << Qt::LeftButton << -1 << "x: 0  y: 0";
    // Buttons other than the left one select as well; the right one must do so because the copy
    // menu acts on the cell under the pointer.
    QTest::newRow("right button") << QPoint(100, 150) << Qt::RightButton << 66 << "x: 3  y: 5";
    QTest::newRow("middle button") << QPoint(100, 150) << Qt::MiddleButton << 66 << "x: 3  y: 5";
}

void TestWindow::mousePress() {
    QFETCH(QPoint, point);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, code);
    // Typing 7 selects code 7 first. A row that expects -1 thus shows that a press outside the
    // grid clears a selection, not merely that there was none.
    QTest::keyClicks(w->Edit1, "7");
    // The checks come between press and release, so what they see is the work of the press alone.
    ExactMouse::Press(w->Shape1, button, point);
    QCOMPARE(w->Table.SelectedCode(), code);
    QTEST(w->Label5->text(), "position");
    QCOMPARE(w->Label1->text(), code < 0 ? QString() : QString::number(code));
    QCOMPARE(w->Picture(), Painted(code));
    // The box keeps its text and the focus.
    QCOMPARE(w->Edit1->text(), QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), w->Edit1);
    ExactMouse::Release(w->Shape1, button, point);
}

void TestWindow::arrowsInTheEntryBox() {
    ExactMouse::Click(w->Shape1, Qt::LeftButton, QPoint(100, 150));  // 66
    // Down adds a row, 66 + 16 = 82. Handling the key both in the box and in the window would give
    // 98.
    QTest::keyClick(w->Edit1, Qt::Key_Down);
    QCOMPARE(w->Table.SelectedCode(), 82);  // once, not again through the window
    // Shift and Control, which in a plain line edit select text or jump by words, do not keep the
    // arrows from moving the selection.
    QTest::keyClick(w->Edit1, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(w->Table.SelectedCode(), 66);
    QTest::keyClick(w->Edit1, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(w->Table.SelectedCode(), 67);
    QCOMPARE(w->Label5->text(), QStringLiteral("x: 4  y: 5"));
    QCOMPARE(NumberReadouts(*w), QStringList({"67", "43", "103", "01000011"}));
    QCOMPARE(w->Picture(), Painted(67));

    // The caret still moves in the box.
    QTest::keyClicks(w->Edit1, "12");
    QCOMPARE(w->Edit1->cursorPosition(), 2);
    QTest::keyClick(w->Edit1, Qt::Key_Left);
    QCOMPARE(w->Edit1->cursorPosition(), 1);
    // One Left key did both: the caret went from 2 to 1 and the selection from 12 to 11.
    QCOMPARE(w->Table.SelectedCode(), 11);
}

// On a button the arrows follow the Tab chain: Right and Down go forward, Left and Up go back. The
// table's selection must stay at 66 throughout.
void TestWindow::arrowsOnButtonsMoveFocus() {
    ExactMouse::Click(w->Shape1, Qt::LeftButton, QPoint(100, 150));  // 66
    w->Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->Button1, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), w->Button2);
    QTest::keyClick(w->Button2, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w->Button3);
    QTest::keyClick(w->Button3, Qt::Key_Down);  // wraps round
    QCOMPARE(QApplication::focusWidget(), w->Edit1);
    w->Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->Button1, Qt::Key_Left);  // Close returns to the box
    QCOMPARE(QApplication::focusWidget(), w->Edit1);
    w->Button2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->Button2, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w->Button1);
    QCOMPARE(w->Table.SelectedCode(), 66);
    QCOMPARE(w->Label5->text(), QStringLiteral("x: 3  y: 5"));
}

// The steps go to Step in order and the other columns describe the state after the last one. The
// position follows from the code: x is code % 16 + 1 and y is code / 16 + 1, so 65 gives x 2, y 5.
void TestWindow::entryBox_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("position");

    QTest::newRow("6") << QStringList{"type:6"} << "6" << 6 << "6"
                       << "x: 7  y: 1";
    QTest::newRow("65") << QStringList{"type:65"} << "65" << 65 << "65"
                        << "x: 2  y: 5";
    // 658 is above 255, so the box itself is rewritten to 255 and not just the selection.
    QTest::newRow("658 clamps") << QStringList{"type:658"} << "255" << 255 << "255"
                                << "x: 16  y: 16";
    QTest::newRow("999 clamps") << QStringList{"type:999"} << "255" << 255 << "255"
                                << "x: 16  y: 16";
    QTest::newRow("256 clamps") << QStringList{"type:256"} << "255" << 255 << "255"
                                << "x: 16  y: 16";
    QTest::newRow("0") << QStringList{"type:0"} << "0" << 0 << "0"
                       << "x: 1  y: 1";
    // Leading zeros stay in the box, and the decimal readout repeats them as typed, while the code
    // is the number's value, 0.
    QTest::newRow("00") << QStringList{"type:00"} << "00" << 0 << "00"
                        << "x: 1  y: 1";
    QTest::newRow("000") << QStringList{"type:000"} << "000" << 0 << "000"
                         << "x: 1  y: 1";
    QTest::newRow("007") << QStringList{"type:007"} << "007" << 7 << "007"
                         << "x: 8  y: 1";
    // The box is full at 123, so the 4 has no effect: 123 % 16 + 1 = 12 and 123 / 16 + 1 = 8.
    QTest::newRow("fourth digit refused") << QStringList{"type:1234"} << "123" << 123 << "123"
                                          << "x: 12  y: 8";
    // The press selects 66 without filling the box. The letter is dropped, but the empty box is
    // still evaluated again, which clears the selection.
    QTest::newRow("letter into empty box clears a mouse selection")
        << QStringList{"press:100,150", "type:a"} << "" << -1 << ""
        << "x: 0  y: 0";
    // The same effect with a number in the box: the dropped letter makes 12 win over the 66 chosen
    // by the press.
    QTest::newRow("letter after 12 selects 12 again")
        << QStringList{"type:12", "press:100,150", "type:a"} << "12" << 12 << "12"
        << "x: 13  y: 1";
    QTest::newRow("deleting the last digit clears")
        << QStringList{"type:5", "key:Backspace"} << "" << -1 << ""
        << "x: 0  y: 0";
    QTest::newRow("paste a1b") << QStringList{"paste:a1b"} << "1" << 1 << "1"
                               << "x: 2  y: 1";
    // The text is cut to three characters before other characters are taken out: "a1b2c3" becomes
    // "a1b" and then "1", not "123".
    QTest::newRow("paste keeps three characters") << QStringList{"paste:a1b2c3"} << "1" << 1 << "1"
                                                  << "x: 2  y: 1";
    // Cut to 999 first, so the number stays small whatever the length of the paste, and then
    // lowered to 255.
    QTest::newRow("paste 10000 digits")
        << QStringList{"paste:" + QString(10000, QLatin1Char('9'))} << "255" << 255 << "255"
        << "x: 16  y: 16";
    // Unicode counts this character as a decimal digit, so a test such as QChar::isDigit would let
    // it in. The box takes just 0 to 9.
    QTest::newRow("arabic-indic digit")
        << QStringList{"type:" + QString::fromUtf8("٣")} << "" << -1 << ""
        << "x: 0  y: 0";
    QTest::newRow("fullwidth digit after 4")
        << QStringList{"type:4" + QString::fromUtf8("３")} << "4" << 4 << "4"
        << "x: 5  y: 1";
    // The emoji takes two UTF-16 units, so with the 7 the paste has exactly three and the digit
    // survives the cut.
    QTest::newRow("emoji") << QStringList{"paste:" + QString::fromUtf8("😀7")} << "7" << 7 << "7"
                           << "x: 8  y: 1";
    QTest::newRow("digit typed in the middle")
        << QStringList{"type:12", "key:Home", "type:1"} << "112" << 112 << "112"
        << "x: 1  y: 8";
    // Inserting 3 at the front makes 312, which is lowered to 255 just as at the end of the box.
    QTest::newRow("digit typed in the middle, clamped")
        << QStringList{"type:12", "key:Home", "type:3"} << "255" << 255 << "255"
        << "x: 16  y: 16";
    QTest::newRow("digit typed at the start")
        << QStringList{"type:12", "key:Home", "type:0"} << "012" << 12 << "012"
        << "x: 13  y: 1";
    QTest::newRow("delete in the middle")
        << QStringList{"type:123", "key:Home", "key:Delete"} << "23" << 23 << "23"
        << "x: 8  y: 2";
}

void TestWindow::entryBox() {
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(int, code);
    QFETCH(QString, decimal);
    for (const QString &step : steps) {
        Step(*w, step);
    }
    QCOMPARE(w->Edit1->text(), box);
    // The caret must end up behind the last character even when the edit was made at the start, as
    // in the rows that press Home.
    QCOMPARE(w->Edit1->cursorPosition(), box.size());
    QCOMPARE(w->Table.SelectedCode(), code);
    QCOMPARE(w->Label1->text(), decimal);
    QTEST(w->Label5->text(), "position");
    QCOMPARE(w->Picture(), Painted(code));
    if (code >= 0) {
        // The binary readout is padded with zeros to eight digits, also for small codes such as 6.
        QCOMPARE(w->Label4->text().size(), 8);
    } else {
        QCOMPARE(NumberReadouts(*w), QStringList({"", "", "", ""}));
    }
}

// Coming back by keyboard must select the whole number, so that the next digit replaces it. Were
// the caret merely at the end, typing 7 would make 427, which is lowered to 255.
void TestWindow::focusByKeyboardSelectsTheNumber() {
    QTest::keyClicks(w->Edit1, "42");
    QTest::keyClick(w->Edit1, Qt::Key_Tab);
    QTest::keyClick(w->Button1, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), w->Edit1);
    QCOMPARE(w->Edit1->selectedText(), QStringLiteral("42"));
    QTest::keyClicks(w->Edit1, "7");
    QCOMPARE(w->Edit1->text(), QStringLiteral("7"));
    QCOMPARE(w->Table.SelectedCode(), 7);
}

// Each row is a single step, so the column is a plain string and not a list as in entryBox_data.
void TestWindow::copyToClipboard_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("text");
    QTest::newRow("A ogonek by typing") << "type:161" << QString::fromUtf8("Ą");
    QTest::newRow("a ogonek") << "type:177" << QString::fromUtf8("ą");
    QTest::newRow("dot above") << "type:255" << QString::fromUtf8("˙");
    QTest::newRow("A by mouse") << "press:70,150"
                                << "A";
    // ISO 8859-2 maps 128 to 159 to the code points of the same number, so 133 is U+0085.
    QTest::newRow("C1 control") << "type:133" << QString(QChar(0x85));
    QTest::newRow("NUL gives an empty text") << "type:0"
                                             << "";
}

void TestWindow::copyToClipboard() {
    QFETCH(QString, steps);
    // Without a known text beforehand, the NUL row could not tell a copy of an empty text from no
    // copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Step(*w, steps);
    const QStringList before = NumberReadouts(*w);
    QTest::mouseClick(w->Button3, Qt::LeftButton);
    QTEST(QGuiApplication::clipboard()->text(), "text");
    QCOMPARE(NumberReadouts(*w), before);
}

void TestWindow::copyWithoutSelectionKeepsClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    // A new window has no selection, so the button has nothing to copy and must leave the
    // clipboard as it is, not empty it.
    QTest::mouseClick(w->Button3, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));
    ExactMouse::Click(w->Shape1, Qt::LeftButton, QPoint(5, 5));  // cleared by a press outside
    QTest::mouseClick(w->Button3, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));
}

void TestWindow::closeButtonClosesTheWindow() {
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    // The object must survive being closed: it is still asked here, and cleanup deletes it.
    QVERIFY(!w->isVisible());
    // With this setting, closing the last window ends the application.
    QVERIFY(QApplication::quitOnLastWindowClosed());
}

void TestWindow::rightPressOpensTheCopyMenu_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("label");
    // The order has to match both the menu and AllCopyForms, since one index is used for both.
    // Other tests rely on it too: 4 is the U+ form and 6 the UTF-8 bytes. "&&" is how a menu text
    // writes one ampersand.
    const QStringList labels = {"Copy Character \u0104",
                                "Copy 0xA1",
                                "Copy \\xA1",
                                "Copy 161",
                                "Copy U+0104",
                                "Copy &&Aogon;",
                                "Copy UTF-8 Bytes C4 84"};
    for (int item = 0; item < labels.size(); ++item) {
        QTest::addRow("%s", qPrintable(labels[item])) << item << labels[item];
    }
}

void TestWindow::rightPressOpensTheCopyMenu() {
    // Through the window system, as a real right press comes.
    QFETCH(int, item);
    QFETCH(QString, label);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QStringList labels;
    // The labels are gathered before the trigger, and the menu is armed before the press below
    // that opens it.
    WhenMenuOpens([&](QMenu *Menu) {
        for (QAction *action : Menu->actions()) {
            labels << action->text();
        }
        Menu->actions().value(item)->trigger();
    });
    // The press goes to the native window, so the point in the table is turned into window
    // coordinates. (77, 302) is column 1, row 10, counted from 0, which is 161.
    const QPoint cell161 = w->Shape1->mapTo(w, QPoint(77, 302));
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, cell161);
    // The count takes in separators, as QMenu::actions() lists them too: 7 copy forms and 4 more
    // entries. Waiting for it also makes sure that the callback has run.
    QTRY_COMPARE(labels.size(), 11);  // then the look-up and the repair window
    QCOMPARE(labels.value(item), label);
    QCOMPARE(w->Table.SelectedCode(), 161);  // the press picked the cell first
    QCOMPARE(QGuiApplication::clipboard()->text(), ToQt(codes::CopyText(161, AllCopyForms[item])));
}

void TestWindow::menuKeysOpenTheCopyMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Menu in the box") << int(Qt::Key_Menu) << 0 << "Edit1";
    QTest::newRow("Shift+F10 in the box") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "Edit1";
    QTest::newRow("Menu on a button") << int(Qt::Key_Menu) << 0 << "Button2";
    QTest::newRow("Shift+F10 on a button")
        << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "Button3";
}

void TestWindow::menuKeysOpenTheCopyMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    // 245 is "ő", U+0151, so the text copied below cannot be mistaken for one from another cell.
    Step(*w, QStringLiteral("type:245"));
    auto *focused = w->findChild<QWidget *>(focus);
    focused->setFocus(Qt::TabFocusReason);
    QRect shownAt;
    WhenMenuOpens([&](QMenu *Menu) {
        // The place is read while the menu is up, before the trigger. Setting the rectangle also
        // marks the callback as done, because a default QRect is null.
        shownAt = Menu->geometry();
        Menu->actions().value(4)->trigger();
    });
    // The key goes to the widget that has the focus, so the rows show that the box and the buttons
    // both leave the menu keys to the copy menu.
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!shownAt.isNull());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("U+0151"));
    // At the selected cell.
    QCOMPARE(shownAt.topLeft(), w->Shape1->mapToGlobal(CellZone(245).center()));
    QCOMPARE(w->Edit1->text(), QStringLiteral("245"));
}

// The rows lie on both sides of the border between one and two UTF-8 bytes, 127 and 128, where the
// word changes from "Byte" to "Bytes".
void TestWindow::utf8ItemCountsItsBytes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("word");
    QTest::newRow("A") << 65 << "Byte";
    QTest::newRow("DEL, the last of ASCII") << 127 << "Byte";
    QTest::newRow("the first C1 control") << 128 << "Bytes";
    QTest::newRow("\u0155") << 255 << "Bytes";
}

void TestWindow::utf8ItemCountsItsBytes() {
    QFETCH(int, code);
    QFETCH(QString, word);
    Step(*w, QStringLiteral("type:%1").arg(code));
    QString label;
    // The callback just reads the label and closes the menu, so nothing is copied.
    WhenMenuOpens([&](QMenu *Menu) {
        label = Menu->actions().value(6)->text();
        Menu->close();
    });
    QTest::keyClick(w->Edit1, Qt::Key_Menu);
    QTRY_VERIFY(!label.isEmpty());
    // The expected bytes come from iconv and not from the program's own tables, so an error in
    // those tables cannot hide itself. For 65 the label is "Copy UTF-8 Byte 41".
    const QByteArray utf8 = ByIconv("ISO-8859-2", "UTF-8", QByteArray(1, char(code))).value();
    QCOMPARE(label, QStringLiteral("Copy UTF-8 %1 %2").arg(word, utf8.toHex(' ').toUpper()));
}

void TestWindow::dropOrPasteLooksUpTheText_data() {
    QTest::addColumn<QString>("how");  // "drop", "shortcut" or "menu"
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");  // -1: the selection stays at 161
    QTest::addColumn<QString>("said");
    // "ő" is C5 91 in UTF-8, and Windows-1250 reads these two bytes as "Ĺ" and "‘".
    const QString garbled =
        QString::fromUtf8("Ĺ‘ is ő (245): its UTF-8 bytes read as Windows-1250");
    for (const char *how : {"drop", "shortcut", "menu"}) {
        // A character that is itself in the table is selected without a message, so the expected
        // tooltip is empty.
        QTest::addRow("%s: a character", how) << how << QString::fromUtf8("ő") << 245 << "";
        QTest::addRow("%s: a garbled one", how) << how << QString::fromUtf8("Ĺ‘") << 245 << garbled;
        QTest::addRow("%s: not in ISO 8859-2", how)
            << how << QString::fromUtf8("€") << -1 << QString::fromUtf8("€ is not in ISO 8859-2");
    }
    QTest::newRow("drop: an emoji")
        << "drop" << QString::fromUtf8("😀") << -1 << QString::fromUtf8("😀 is not in ISO 8859-2");
    // A long text is quoted by its first 24 characters and an ellipsis, which keeps the tooltip
    // small.
    QTest::newRow("drop: megabytes")
        << "drop" << QString(4 * 1024 * 1024, QLatin1Char('a')) << -1
        << QString::fromUtf8(
               "“aaaaaaaaaaaaaaaaaaaaaaaa…” is no ISO 8859-2 character, nor the "
               "garbled form of one");
    // Control characters are written out by code point in the message, so the escape sequence
    // cannot reach the tooltip raw.
    QTest::newRow("drop: control characters")
        << "drop" << QStringLiteral("\x1B[2J\a") << -1
        << QString::fromUtf8(
               "“<U+001B>[2J<U+0007>” is no ISO 8859-2 character, nor the garbled "
               "form of one");
}

void TestWindow::dropOrPasteLooksUpTheText() {
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, said);
    Step(*w, QStringLiteral("type:161"));
    w->Edit1->clear();  // the picture and readouts keep 161; the box is empty
    Step(*w, QStringLiteral("press:77,302"));
    QCOMPARE(w->Table.SelectedCode(), 161);
    // A tooltip left over from an earlier row could otherwise pass for this row's answer.
    QToolTip::hideText();
    if (how == QLatin1String("drop")) {
        QMimeData data;
        data.setText(text);
        // The point lies over cell (200-41)/25 = 6 in both directions, code 102. The test thereby
        // shows that the dropped text decides the selection and not the place of the drop.
        const QPointF at(200, 200);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w->Shape1, &enter);
        // In a real drag, a widget that does not accept the enter event gets no drop, so
        // acceptance is checked before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w->Shape1, &drop);
        QVERIFY(drop.isAccepted());
    } else {
        QGuiApplication::clipboard()->setText(text);
        if (how == QLatin1String("shortcut")) {
            QTest::keySequence(w, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        } else {
            // Item 8 is the look-up entry, after the seven copy forms at 0 to 6. A mismatch here
            // leaves the callback without triggering it, and the checks below then fail too.
            WhenMenuOpens([](QMenu *Menu) {
                QCOMPARE(Menu->actions().value(8)->text(),
                         QStringLiteral("Look Up Clipboard Text"));
                Menu->actions().value(8)->trigger();
            });
            QTest::keyClick(w->Edit1, Qt::Key_Menu);
        }
    }
    // Selected as the other paths select, or left as it was.
    const int selected = code < 0 ? 161 : code;
    // For rows that expect no new selection this holds at once, as 161 is already selected; the
    // wait for the tooltip below is what catches the end of the look-up.
    QTRY_COMPARE(w->Table.SelectedCode(), selected);
    QCOMPARE(w->Picture(), Painted(selected));
    QCOMPARE(w->Label1->text(), QString::number(selected));
    QCOMPARE(w->Label5->text(),
             QStringLiteral("x: %1  y: %2").arg(selected % 16 + 1).arg(selected / 16 + 1));
    // Said in a tooltip and to screen readers.
    QTRY_COMPARE(QToolTip::text(), said);
    if (!said.isEmpty()) {
        // Checked just for rows with a message, since without one the description is that of the
        // selected character, as in screenReadersHearTheSelection.
        QCOMPARE(w->Shape1->accessibleDescription(), said);
    }
    // The clipboard's own text is untouched; the entry box still pastes it.
    if (how != QLatin1String("drop")) {
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }
}

void TestWindow::aGarbledTextIsOfferedRepaired_data() {
    QTest::addColumn<QString>("how");  // "drop" or "shortcut"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("repaired");  // empty: no repair is offered
    QTest::addColumn<QString>("said");
    const QString czech = Sentences("cs");
    // The message quotes the first 40 characters of the repaired text's first line and then an
    // ellipsis.
    const QString start = czech.section('\n', 0, 0).left(40) + QChar(0x2026);
    const QString told = QStringLiteral("The text is %1; repaired it begins: %2");
    for (const char *how : {"drop", "shortcut"}) {
        QTest::addRow("%s: garbled sentences", how)
            << how << ReadAs(czech, "CP1250") << czech
            << told.arg(QStringLiteral("UTF-8 read as Windows-1250"), start);
        // The second line of the sample is correct text, so the answer is the usual refusal with a
        // quote of 24 characters, and the empty column tells the test to expect no repair.
        QTest::addRow("%s: a fine sentence", how)
            << how << czech.section('\n', 1, 1) << QString()
            << QStringLiteral(
                   "\u201C%1\u2026\u201D is no ISO 8859-2 character, nor the garbled "
                   "form of one")
                   .arg(czech.section('\n', 1, 1).left(24));
    }
    // Correct sentences that a mix-up could seem to explain are not
    // explained, and no repair is offered.
    for (const char *sentence :
         {"Pliki źródłowe są w katalogu.", "Żółw śpi w źródle.", "Łódź, Gdańsk i Kraków.",
          "Kôň a ľadový čaj.", "Ľudovít Štúr, Ján Kollár…", "4288×…", "NESTLÉ® requiere personal.",
          "Offering 5×£35 pin ups."}) {
        const QString text = QString::fromUtf8(sentence);
        // The ellipsis appears just when something was cut off: "Łódź, Gdańsk i Kraków." has 22
        // characters and is quoted whole, "Pliki źródłowe są w katalogu." has 29 and is cut.
        const QString shown = text.size() > 24 ? text.left(24) + QChar(0x2026) : text;
        QTest::addRow("shortcut: %s", sentence)
            << "shortcut" << text << QString()
            << QStringLiteral(
                   "\u201C%1\u201D is no ISO 8859-2 character, nor the garbled "
                   "form of one")
                   .arg(shown);
    }
    const QString polish = Sentences("pl");
    // The once garbled text is encoded as UTF-8 again and misread again, so the repair has to undo
    // two rounds and say "twice".
    QTest::newRow("drop: garbled twice")
        << "drop" << ReadAs(ReadAs(polish, "CP1252"), "CP1252") << polish
        << told.arg(QStringLiteral("UTF-8 read as Windows-1252 twice"),
                    polish.section('\n', 0, 0).left(40) + QChar(0x2026));
    // A garbled line pasted into a fine text.
    const QString mixed = czech.section('\n', 0, 0) + '\n' + ReadAs(polish, "ISO-8859-2");
    // The first line is already correct and has to come through unchanged; just the Polish part is
    // to be converted. The quoted beginning is therefore the Czech one.
    QTest::newRow("drop: garbled in parts")
        << "drop" << mixed << czech.section('\n', 0, 0) + '\n' + polish
        << QStringLiteral("Parts of the text are UTF-8 read as ISO 8859-2; repaired it begins: ") +
               start;
    // Megabytes are repaired while the window goes on.
    const QString many = czech.repeated(4 * 1024 * 1024 / czech.size());
    // The sample is repeated to at most 4 * 1024 * 1024 characters, as the division rounds down.
    // Garbling makes the dropped text longer still.
    QTest::newRow("drop: megabytes garbled")
        << "drop" << ReadAs(many, "CP1250") << many
        << told.arg(QStringLiteral("UTF-8 read as Windows-1250"), start);
}

void TestWindow::aGarbledTextIsOfferedRepaired() {
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, repaired);
    QFETCH(QString, said);
    Step(*w, QStringLiteral("type:161"));
    QToolTip::hideText();
    // Sends the pair of events a drop consists of, at a fixed point over the table. It is kept as
    // a lambda because a second look-up at the end needs it again.
    const auto drop = [&](const QString &Text) {
        QMimeData data;
        data.setText(Text);
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w->Shape1, &enter);
        QDropEvent dropped(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w->Shape1, &dropped);
    };
    if (how == QLatin1String("drop")) {
        drop(text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(w, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    }
    // The long limit is for the row with megabytes. The tooltip marks the end of the work, so the
    // checks after it need no wait of their own.
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), said, 30000);
    QCOMPARE(w->Shape1->accessibleDescription(), said);
    // The selection stays.
    QCOMPARE(w->Table.SelectedCode(), 161);
    QCOMPARE(w->Picture(), Painted(161));
    // The item after the look-up copies the whole text repaired, where
    // there is one, and the next opens it in a repair window.
    QString last;
    QString open;
    WhenMenuOpens([&](QMenu *Menu) {
        const QList<QAction *> actions = Menu->actions();
        const int lookUp = int(actions.indexOf(actions.value(8)));
        // QList::value gives a null pointer past the end, so a shorter menu is noticed without
        // reading outside the list.
        QAction *next = actions.value(lookUp + 1);
        // If the look-up entry is followed by nothing or by a separator, no repair is on offer,
        // and its own label is kept as the sign of that.
        last =
            next == nullptr || next->isSeparator() ? actions.value(lookUp)->text() : next->text();
        QAction *after = actions.value(lookUp + 2);
        open = after == nullptr ? QString() : after->text();
        // Triggering this puts the repaired text on the clipboard, where the steps below pick it
        // up.
        if (!repaired.isEmpty()) {
            next->trigger();
        }
    });
    // The result is compared right after this call without waiting, so the test counts on the menu
    // having opened and closed before the key click returns.
    QTest::keyClick(w->Edit1, Qt::Key_Menu);
    if (repaired.isEmpty()) {
        QCOMPARE(last, QStringLiteral("Look Up Clipboard Text"));
        // Without a repair there is no window to open, and the rest of the test does not apply.
        return;
    }
    QCOMPARE(last, QStringLiteral("Copy Repaired Text"));
    QCOMPARE(open, QStringLiteral("Open in Repair Window"));
    // That opens the text looked up in a repair window, which repairs it
    // the same way and copies the same text.
    {
        const QClipboard::Mode mode = QClipboard::Clipboard;
        // Still holds what "Copy Repaired Text" put there, and is kept to compare with the repair
        // window's own copy.
        const QString copied = QGuiApplication::clipboard()->text(mode);
        WhenMenuOpens([](QMenu *Menu) { Menu->actions().value(10)->trigger(); });
        QTest::keyClick(w->Edit1, Qt::Key_Menu);
        RepairWindow *window = nullptr;
        // The window counts as found once it is active or, failing that, as soon as it is among
        // the top-level widgets, so the test does not depend on it being activated. Both sides
        // assign window as they search.
        QTRY_VERIFY((window = qobject_cast<RepairWindow *>(QApplication::activeWindow())) !=
                        nullptr ||
                    [&] {
                        for (QWidget *each : QApplication::topLevelWidgets()) {
                            if ((window = qobject_cast<RepairWindow *>(each)) != nullptr) {
                                return true;
                            }
                        }
                        return false;
                    }());
        // The repair goes on after the window has opened; copying before the status changes could
        // give an unfinished text.
        QTRY_VERIFY(!window->Status().startsWith(QStringLiteral("Repairing")));
        // Emptied first, so that the comparison can succeed just through the copy made in the
        // repair window.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);
        // The test deletes the window itself, so closing it must not be able to delete it a second
        // time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window;
    }
    // The clipboard now holds the repair window's copy, which equalled the menu's, so this one
    // check holds both to the expected text.
    QVERIFY(QGuiApplication::clipboard()->text() == repaired);
    // Until another look-up replaces it.
    drop(QStringLiteral("a b"));
    // The new answer has to be in before the menu is opened, or it could still offer the old
    // repair.
    QTRY_VERIFY2(w->Shape1->accessibleDescription().contains(QStringLiteral("\u201Ca b\u201D")),
                 qPrintable(w->Shape1->accessibleDescription()));
    WhenMenuOpens([&](QMenu *Menu) {
        const QList<QAction *> actions = Menu->actions();
        // Position 9 held "Copy Repaired Text" before; now it must be empty or a separator, which
        // leaves the look-up label in last.
        QAction *next = actions.value(9);
        last = next == nullptr || next->isSeparator() ? actions.value(8)->text() : next->text();
    });
    QTest::keyClick(w->Edit1, Qt::Key_Menu);
    QCOMPARE(last, QStringLiteral("Look Up Clipboard Text"));
}

// Returns a reference so that the caller reads the count as it stands after its key presses; a
// copy would stay at 0.
const int &TestWindow::PrepareForEnter() {
    // 161 picked, a clipboard to tell a copy by, print dialogs counted.
    Step(*w, QStringLiteral("type:161"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    dialogsShown = 0;
    // Replaces the running of a dialog, so nothing opens that would wait for a user. Rejected is
    // the answer of a cancelled dialog, so nothing goes on to print.
    w->ExecDialog = [this](QDialog &) {
        ++dialogsShown;
        return int(QDialog::Rejected);
    };
    return dialogsShown;
}

void TestWindow::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // The first pair is written out in full to fix the element type of the list; the second can
    // then be plain braces.
    for (const auto &[key, name] :
         {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}}) {
        for (const char *button : {"Button1", "Button2", "Button3"}) {
            QTest::addRow("%s on %s", name, button) << button << int(key);
        }
    }
}

void TestWindow::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    const int &dialogs = PrepareForEnter();
    auto *focused = w->findChild<QPushButton *>(button);
    focused->setFocus(Qt::TabFocusReason);
    // In Qt, Key_Enter is the key on the numeric pad and comes with the keypad modifier, while
    // Key_Return is the one on the main keys.
    QTest::keyClick(focused, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    // Exactly the focused button's command ran, once.
    QCOMPARE(w->isVisible(), button != QLatin1String("Button1"));
    // Each button has its own trace: Button1 hides the window, Button2 raises the dialog count,
    // Button3 replaces "before" on the clipboard. Together the checks show that no other command
    // ran.
    QCOMPARE(dialogs, button == QLatin1String("Button2") ? 1 : 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), button == QLatin1String("Button3")
                                                       ? QString::fromUtf8("Ą")
                                                       : QStringLiteral("before"));
    QCOMPARE(w->Table.SelectedCode(), 161);
    // None became a default button, which Enter would press from elsewhere.
    for (QPushButton *each : w->findChildren<QPushButton *>()) {
        // QDialog, for one, lets Enter press a default or auto-default button while another widget
        // has the focus, so neither property may be set.
        QVERIFY(!each->isDefault());
        QVERIFY(!each->autoDefault());
    }
}

// With the focus in the box neither key may reach a button: no close, no print dialog, no copy.
void TestWindow::enterInTheEntryBoxChangesNothing() {
    const int &dialogs = PrepareForEnter();
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    QTest::keyClick(w->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(w->isVisible());
    QCOMPARE(dialogs, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(w->Edit1->text(), QStringLiteral("161"));
    // 161 is 10*16 + 1, so A1; 2*64 + 4*8 + 1, so octal 241; and 128 + 32 + 1 in binary.
    QCOMPARE(NumberReadouts(*w), QStringList({"161", "A1", "241", "10100001"}));
    QCOMPARE(w->Picture(), Painted(161));
    QCOMPARE(QApplication::focusWidget(), w->Edit1);
}

// The rows describe one rule: a full stop is added when the last character has a higher code than
// the full stop itself. Letters and digits do; a final full stop does not, so it is not doubled.
void TestWindow::errorText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Printer selected is not valid"
                            << "Printer selected is not valid.";
    QTest::newRow("digit") << "Error 5"
                           << "Error 5.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    // ")" is 0x29 and "." is 0x2E, so the text stays as it is.
    QTest::newRow("bracket is below the full stop") << "(oops)"
                                                    << "(oops)";
    // "?" is 0x3F, above 0x2E, so it does get a full stop.
    QTest::newRow("question mark is above it") << "Why?"
                                               << "Why?.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestWindow::errorText() {
    QFETCH(QString, text);
    QTEST(ErrorText(text), "shown");
}

void TestWindow::tooltipTellsTheUnicodeCharacter_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("tip");
    // The point is column 1, row 10, counted from 0. The lines about other encodings appear
    // because Ą is byte A5 in Windows-1250, while byte A1 is another character there and in
    // Latin-1.
    QTest::newRow("A ogonek") << QPoint(70, 300)
                              << QString::fromUtf8(
                                     "161 · 0xA1 → U+0104 LATIN CAPITAL LETTER A WITH OGONEK\n"
                                     "UTF-8: C4 84\n"
                                     "Windows-1250: A5\n"
                                     "this byte in Windows-1250: ˇ\n"
                                     "this byte in Latin-1: ¡");
    // The point is the first pixel of the cell in column 1, row 4, so 4*16 + 1 = 65. ASCII is the
    // same in the encodings named above, so the tip ends after the UTF-8 line.
    QTest::newRow("A") << QPoint(41 + 25, 41 + 25 * 4)
                       << QString::fromUtf8("65 · 0x41 → U+0041 LATIN CAPITAL LETTER A\nUTF-8: 41");
    QTest::newRow("tab") << QPoint(41 + 25 * 9, 41)
                         << QString::fromUtf8(
                                "9 · 0x09 → U+0009 <control> CHARACTER TABULATION\nUTF-8: 09");
    QTest::newRow("row numbers") << QPoint(15, 300) << "";
    // 441 is the first pixel past the grid, which ends at 440.
    QTest::newRow("right of the grid") << QPoint(441, 100) << "";
}

void TestWindow::tooltipTellsTheUnicodeCharacter() {
    QFETCH(QPoint, point);
    QFETCH(QString, tip);
    QToolTip::hideText();
    // Sending the help event directly does without the delay a real hover has before its tooltip.
    QHelpEvent help(QEvent::ToolTip, point, w->Shape1->mapToGlobal(point));
    QApplication::sendEvent(w->Shape1, &help);
    // Where no tip is due, none may be visible, and that is compared as an empty text.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
    // Hovering selects nothing.
    QCOMPARE(w->Table.SelectedCode(), -1);
    // The tooltip is shared by the application and would outlive this window, so it is taken down
    // for the next row.
    QToolTip::hideText();
}

void TestWindow::everyControlHasAnAccessibleName() {
    // With 7 selected the readouts have text, so their names can be checked as heading plus value
    // below.
    QTest::keyClicks(w->Edit1, "7");
    // The search goes into the group boxes as well, so the labels inside them are covered.
    for (QWidget *control : w->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty()) {
            continue;  // Qt's own parts of a control
        }
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    const auto name = [](QWidget *control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    // Names of controls that show no text of their own, like the table and the entry box, have to
    // be supplied by the program; a button's name is its caption.
    QCOMPARE(name(w->Shape1), QStringLiteral("ISO 8859-2 character table"));
    QCOMPARE(name(w->Label1), QStringLiteral("Decimal: 7"));
    QCOMPARE(name(w->Label4), QStringLiteral("Binary: 00000111"));
    QCOMPARE(name(w->Label5), QStringLiteral("Position: x: 8  y: 1"));
    QCOMPARE(name(w->Button3), QStringLiteral("Copy char to Clipboard"));
    QCOMPARE(name(w->Edit1), QStringLiteral("Number of character"));
    QCOMPARE(name(w), QStringLiteral("ISO 8859-2 table"));
}

// The window leaves some of its widgets out for screen readers; a frame of a
// dialog (the print dialog's) is not the window's to change.
void TestWindow::otherFramesKeepQtsAccessibility() {
    QGroupBox frame(QStringLiteral("Options"));
    // Qt reports a checkable group box as a check box, so a role changed by the program would show
    // up here. The frame has no parent and is not part of the window.
    frame.setCheckable(true);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&frame);
    QCOMPARE(accessible->role(), QAccessible::CheckBox);
    QVERIFY(accessible->state().checkable);
}

void TestWindow::screenReadersHearTheSelection() {
    // Asked for anew each time, as the description follows the selection.
    const auto description = [this] {
        return QAccessible::queryAccessibleInterface(w->Shape1)->text(QAccessible::Description);
    };
    QTest::keyClicks(w->Edit1, "161");
    // Column and row count from 1 here, as in Label5: 161 is 10*16 + 1, so column 2, row 11.
    QCOMPARE(description(), QString::fromUtf8("Ą, decimal 161, hexadecimal A1, octal 241, binary "
                                              "10100001, column 2, row 11, UTF-8: C4 84, "
                                              "Windows-1250: A5, this byte in Windows-1250: ˇ, "
                                              "this byte in Latin-1: ¡"));
    ExactMouse::Click(w->Shape1, Qt::LeftButton, QPoint(41, 41));
    // NUL has no visible form, so it is spoken as "null". Its binary value is still padded to
    // eight digits, while the other numbers are not.
    QCOMPARE(description(), QStringLiteral("null, decimal 0, hexadecimal 0, octal 0, "
                                           "binary 00000000, column 1, row 1, UTF-8: 00"));
    // (5, 5) is outside the grid, so the press clears the selection and the description must say
    // so, not go on describing code 0.
    ExactMouse::Click(w->Shape1, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(description(), QStringLiteral("No character selected"));
}

// Makes the application object that widgets need and then runs the test slots. The .moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
