// The window in each of its languages: every text it shows or speaks comes
// from that language's catalogue, fits its control, and Qt's own dialogs
// follow. English keeps the program's own texts exactly.
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>

#include "catalogue.h"
#include "codes/lookup.h"
#include "codes/mixups.h"
#include "codes/unicodename.h"
#include "iconvref.h"
#include "table/hittest.h"
#include "table/toqt.h"
#include "transfer/repairlookup.h"
#include "window/errorreport.h"
#include "window/framestyle.h"
#include "window/language.h"
#include "window/mainwindow.h"
#include "window/repairwindow.h"
#include "window/tableimage.h"

namespace {

// Each code serves three times: as the suffix of a catalogue file, as the key into the catalogues
// read at the start, and as the language tag looked for in the desktop entry and the AppStream
// file. A language added here needs all three.
const QStringList Languages = {QStringLiteral("cs"), QStringLiteral("pl"), QStringLiteral("sk"),
                               QStringLiteral("hu"), QStringLiteral("sl"), QStringLiteral("hr"),
                               QStringLiteral("de")};

// The catalogue in the source tree, which the expected texts are read from: "cs" gives
// translations/iso8859-2-table_cs.ts under SOURCE_DIR.
QString CataloguePath(const QString &Language) {
    return QStringLiteral(SOURCE_DIR "/translations/iso8859-2-table_%1.ts").arg(Language);
}

// A text of the window: which control, what of it, and its source text.
struct Text {
    // The object name of the control, or null for the window itself.
    const char *control;
    QString (*read)(QWidget *);
    // The catalogue context the source text is filed under. It need not be the form's: the
    // window's title is looked up under ErrorReport, which the error box's title shares.
    const char *context;
    const char *source;
};

// Serves the frames and the window alike: a group box shows its title in its frame, and any other
// widget is asked for its window title.
QString Title(QWidget *W) {
    if (auto *box = qobject_cast<QGroupBox *>(W)) {
        return box->title();
    }
    return W->windowTitle();
}
// For push buttons and labels only: what is not a button is taken for a label without a check, so
// a row of WindowTexts may use this reader for no other kind of control.
QString Caption(QWidget *W) {
    if (auto *button = qobject_cast<QPushButton *>(W)) {
        return button->text();
    }
    return qobject_cast<QLabel *>(W)->text();
}
QString Name(QWidget *W) {
    return W->accessibleName();
}
QString Description(QWidget *W) {
    return W->accessibleDescription();
}

// Everything the window shows or speaks before anything is selected.
const Text WindowTexts[] = {
    {nullptr, Title, "ErrorReport", "ISO 8859-2 table"},
    {"GroupBox1", Title, "TForm1", " Number of character "},
    {"GroupBox2", Title, "TForm1", " Number in ISO 8859-2 table "},
    {"GroupBox3", Title, "TForm1", " Current position "},
    {"Label1t", Caption, "TForm1", "Decimal:"},
    {"Label2t", Caption, "TForm1", "Hexadecimal:"},
    {"Label3t", Caption, "TForm1", "Octal:"},
    {"Label4t", Caption, "TForm1", "Binary:"},
    {"Button1", Caption, "TForm1", "Close"},
    {"Button2", Caption, "TForm1", "Print table"},
    {"Button3", Caption, "TForm1", "Copy char to Clipboard"},
    {"Shape1", Name, "TForm1", "ISO 8859-2 character table"},
    {"Shape1", Description, "TForm1", "No character selected"},
    {"Image1", Name, "TForm1", "Table picture"},
    {"GroupBox1", Name, "TForm1", "Number of character"},
    {"GroupBox2", Name, "TForm1", "Number in ISO 8859-2 table"},
    {"GroupBox3", Name, "TForm1", "Current position"},
    {"Edit1", Name, "TForm1", "Number of character"},
    {"Edit1", Description, "TForm1", "Decimal code from 0 to 255"},
    {"Label1", Name, "TForm1", "Decimal"},
    {"Label2", Name, "TForm1", "Hexadecimal"},
    {"Label3", Name, "TForm1", "Octal"},
    {"Label4", Name, "TForm1", "Binary"},
};

// Searches the whole tree of children by object name. A name that nothing bears gives null, which
// the caller has to check before it reads a text.
QWidget *Control(TForm1 &W, const char *Name) {
    return Name == nullptr ? &W : W.findChild<QWidget *>(QLatin1String(Name));
}

}  // namespace

// Each language test installs the program's translators for a locale, builds a window and compares
// what it shows with the catalogues this class has read by itself. Qt Test runs initTestCase once
// at the start and cleanup after each row, and takes the rows of a test from the slot of the same
// name ending in _data.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyTextIsTranslated();
    void theWindowSpeaksTheLanguage_data();
    void theWindowSpeaksTheLanguage();
    void selectionTooltipMenuAndLookUpAreTranslated_data();
    void selectionTooltipMenuAndLookUpAreTranslated();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void repairWindowSpeaksTheLanguageAndFits_data();
    void repairWindowSpeaksTheLanguageAndFits();
    void qtDialogsFollowTheLanguage();
    void theCLocaleStaysEnglish_data();
    void theCLocaleStaysEnglish();
    void desktopEntryAndAppStreamNameTheWindow();

private:
    // The catalogue the window's texts are expected from; English: none.
    Catalogue Expected(const QString &Language) const { return catalogues.value(Language); }
    // A language without a catalogue gets an empty one from Expected, and its empty language means
    // that the source text itself is wanted. The source is decoded as UTF-8 because some texts
    // hold an ellipsis or curly quotes.
    QString Translated(const Catalogue &C, const char *Context, const char *Source) const {
        return C.language.isEmpty() ? QString::fromUtf8(Source) : C.Translation(Context, Source);
    }
    void AddLanguageRows();

    // Keyed by the codes in Languages; filled in initTestCase and only read after that.
    QHash<QString, Catalogue> catalogues;
};

void TestTranslations::initTestCase() {
    // The program's own application settings, whose font the captions use.
    QApplication::setFont(WindowFont(false));
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new FrameStyle);
    for (const QString &language : Languages) {
        catalogues.insert(language, ReadCatalogue(CataloguePath(language)));
        // A catalogue whose language came out empty would make Translated expect English, and the
        // tests of that language would then compare against the wrong texts.
        QCOMPARE(catalogues.value(language).language, language);
    }
}

// Runs after every row, passed or failed, so that a row expecting English does not inherit the
// translators of the row before it. It finds only translators that are children of the
// application; those a test keeps on its stack without a parent are left alone.
void TestTranslations::cleanup() {
    // A translator leaves the application as it is destroyed.
    qDeleteAll(qApp->findChildren<QTranslator *>());
}

// The rows shared by the tests that run once per language: two that expect English, one for each
// entry of Languages, and Austrian German. The column names and types have to match the QFETCH
// lines of those tests.
void TestTranslations::AddLanguageRows() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");  // expected, empty for English
    QTest::newRow("en_US") << "en_US"
                           << "";
    // A language the program has no translation for stays English, and so
    // do Qt's dialogs.
    QTest::newRow("fr_FR") << "fr_FR"
                           << "";
    for (const QString &language : Languages) {
        // QLocale fills in the usual country, so "cs" becomes cs_CZ and "de" becomes de_DE. The
        // program is thus given a full locale name, while the expected catalogue is still found by
        // the bare language.
        const QString locale = QLocale(language).name();
        QTest::newRow(qPrintable(locale)) << locale << language;
    }
    // Qt's fallback from a country's variant to the language.
    QTest::newRow("de_AT") << "de_AT"
                           << "de";
}

void TestTranslations::everyTextIsTranslated() {
    // The catalogues against the texts in the code: Qt's lupdate, run on a
    // copy, adds what the code has and a catalogue lacks.
    QTemporaryDir work;
    for (const QString &language : Languages) {
        // lupdate writes into the very file it is given, so it gets a copy in the temporary folder
        // and the source tree stays as it is.
        const QString copy = work.filePath(QFileInfo(CataloguePath(language)).fileName());
        QVERIFY(QFile::copy(CataloguePath(language), copy));
        QProcess lupdate;
        // With -no-obsolete, entries whose text is gone from the code are dropped from the copy,
        // which the comparison of sizes below depends on.
        lupdate.start(QStringLiteral(LUPDATE), {"-silent", "-no-obsolete", "-locations", "none",
                                                QStringLiteral(SOURCE_DIR "/src"), "-ts", copy});
        // False after a minute without an end, and also when lupdate could not be started at all.
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const Catalogue updated = ReadCatalogue(copy);
        // A text the code has and the catalogue lacks is added by lupdate as unfinished, so it
        // turns up here by name.
        QVERIFY2(updated.unfinished.isEmpty(),
                 qPrintable(language + ": " + updated.unfinished.join(QLatin1String(" | "))));
        // This catches the opposite case, a translation whose text the code no longer has: with
        // one such entry among 90, the copy comes back with 89.
        QCOMPARE(updated.translations.size(), catalogues.value(language).translations.size());
    }
}

void TestTranslations::theWindowSpeaksTheLanguage_data() {
    AddLanguageRows();
}

void TestTranslations::theWindowSpeaksTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // Installed before the window is built, so that the texts set during its construction already
    // go through the translators.
    InstallTranslations(*qApp, QLocale(locale));
    const Catalogue expected = Expected(language);
    TForm1 w;
    for (const Text &text : WindowTexts) {
        QWidget *control = Control(w, text.control);
        QVERIFY2(control != nullptr, text.control);
        const QString wanted = Translated(expected, text.context, text.source);
        // An empty expected text would let a control that shows nothing pass the comparison.
        QVERIFY2(!wanted.isEmpty(), text.source);
        QCOMPARE(text.read(control), wanted);
    }
    // With nothing selected both coordinates are 0; in English the label reads "x: 0  y: 0", with
    // two spaces between the parts.
    QCOMPARE(w.Label5->text(), Translated(expected, "CodeTable", "x: %1  y: %2").arg(0).arg(0));
}

void TestTranslations::selectionTooltipMenuAndLookUpAreTranslated_data() {
    AddLanguageRows();
}

void TestTranslations::selectionTooltipMenuAndLookUpAreTranslated() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    InstallTranslations(*qApp, QLocale(locale));
    const Catalogue c = Expected(language);
    // Within this test tr stands for the expected text from the catalogue the test has read, not
    // for QObject's tr, which would ask the installed translators and so compare the program with
    // itself.
    const auto tr = [&](const char *Context, const char *Source) {
        return Translated(c, Context, Source);
    };

    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClicks(w.Edit1, QStringLiteral("161"));

    // What a screen reader hears of the selection; the character's Unicode
    // name stays as the Unicode data gives it.
    const QString thisByteInLatin1 = tr("MixUps", "this byte in Latin-1: %1").arg(QChar(0xA1));
    // Code 161 is 10 × 16 + 1, which counted from one is row 11, column 2; it is A1 in
    // hexadecimal, 241 in octal. The character there is U+0104, C4 84 in UTF-8 and A5 in
    // Windows-1250, while the byte A1 means U+02C7 in Windows-1250. The values go in with a single
    // call of arg, so a percent sign in one of them could not be taken for a place.
    QCOMPARE(
        w.Shape1->accessibleDescription(),
        tr("TForm1", "%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8")
            .arg(QString(QChar(0x104)), "161", "A1", "241", "10100001", "2", "11",
                 QStringList{tr("MixUps", "UTF-8: %1").arg("C4 84"),
                             tr("MixUps", "Windows-1250: %1").arg("A5"),
                             tr("MixUps", "this byte in Windows-1250: %1").arg(QChar(0x2C7)),
                             thisByteInLatin1}
                     .join(", ")));
    QCOMPARE(w.Label1->accessibleName(),
             tr("TForm1", "%1: %2").arg(tr("TForm1", "Decimal"), "161"));
    QCOMPARE(ToQt(codes::SpokenDetails(161)),
             tr("UnicodeNames", "hexadecimal %1, %2")
                 .arg("A1", "U+0104 LATIN CAPITAL LETTER A WITH OGONEK"));

    // The tooltip over the cell: its own words translated, and "none" and
    // "undefined" where the code pages lack the character or the byte.
    const QPoint point = CellZone(161).center();
    // The event is sent straight to the table, with the point both in its own and in global
    // coordinates, so the test need not hover and wait for the tooltip's delay.
    QHelpEvent help(QEvent::ToolTip, point, w.Shape1->mapToGlobal(point));
    QApplication::sendEvent(w.Shape1, &help);
    QVERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(thisByteInLatin1), qPrintable(QToolTip::text()));
    // Byte 81 has no character in Windows-1250, hence "undefined". Code 80 below is the control
    // character U+0080, which Windows-1250 has at no byte, hence "none".
    QVERIFY(ToQt(codes::MixUpLines(0x81))
                .contains(
                    tr("MixUps", "this byte in Windows-1250: %1").arg(tr("MixUps", "undefined"))));
    QVERIFY(ToQt(codes::MixUpLines(0x80))
                .contains(tr("MixUps", "Windows-1250: %1").arg(tr("MixUps", "none"))));
    QToolTip::hideText();

    // The copy menu.
    QStringList items;
    // Set before the key press, because the items are compared as soon as keyClick returns: the
    // menu has to be read and closed from within its own event loop. The wait covers the moment
    // until the menu is up. A failed QVERIFY in here leaves only the lambda, and the list of items
    // then stays empty and fails the comparison below.
    QTimer::singleShot(0, [&items] {
        QMenu *menu = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        }));
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator()) {
                items << action->text();
            }
        }
        menu->close();
    });
    QTest::keyClick(w.Edit1, Qt::Key_Menu);
    // The entity has its ampersand doubled because a single one in a menu text marks the shortcut
    // letter and is not shown.
    QCOMPARE(
        items,
        (QStringList{tr("CopyMenu", "Copy Character %1").arg(QChar(0x104)),
                     tr("CopyMenu", "Copy %1").arg("0xA1"), tr("CopyMenu", "Copy %1").arg("\\xA1"),
                     tr("CopyMenu", "Copy %1").arg("161"), tr("CopyMenu", "Copy %1").arg("U+0104"),
                     tr("CopyMenu", "Copy %1").arg("&&Aogon;"),
                     tr("CopyMenu", "Copy UTF-8 Bytes %1").arg("C4 84"),
                     tr("CopyMenu", "Look Up Clipboard Text"), tr("CopyMenu", "Repair Text…")}));

    // The look-up's findings.
    QCOMPARE(ToQt(codes::LookUpText(FromQt(QString::fromUtf8("Ä\u0084"))).message),
             tr("LookUp", "%1 is %2 (%3): %4")
                 .arg(QString::fromUtf8("Ä<U+0084>"), QString(QChar(0x104)))
                 .arg(161)
                 .arg(tr("MixUp", "its UTF-8 bytes read as %1").arg("ISO 8859-1")));
    // Three look-ups that lead to no cell: a character the set lacks, a text that is neither a
    // character nor a garbled one, and an empty text, for which the words "The text" stand where
    // the quotation would be.
    QCOMPARE(ToQt(codes::LookUpText(FromQt(QString(QChar(0x20AC)))).message),
             tr("LookUp", "%1 is not in ISO 8859-2").arg(QChar(0x20AC)));
    QCOMPARE(ToQt(codes::LookUpText(FromQt(QStringLiteral("abc"))).message),
             tr("LookUp", "%1 is no ISO 8859-2 character, nor the garbled form of one")
                 .arg(tr("LookUp", "\u201C%1\u201D").arg("abc")));
    QCOMPARE(ToQt(codes::LookUpText(FromQt(QString())).message),
             tr("LookUp", "%1 is no ISO 8859-2 character, nor the garbled form of one")
                 .arg(tr("LookUp", "The text")));
    // A garbled text, and the menu item that copies it repaired.
    const auto garbled = [](const QString &Text) { return ShownAs(Text.toUtf8(), "CP1250"); };
    // The message previews only the first line of the repair: "Koń." follows a line end, so an
    // ellipsis stands in for it.
    const RepairLookup repaired = LookUpRepair(garbled(QString::fromUtf8("Żółw.\nKoń.")));
    QCOMPARE(repaired.message, tr("RepairLookUp", "The text is %1; repaired it begins: %2")
                                   .arg(tr("MixUp", "%1 read as %2").arg("UTF-8", "Windows-1250"),
                                        QString::fromUtf8("Żółw.\u2026")));
    const RepairLookup parts =
        LookUpRepair(QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy, ") +
                     garbled(QString::fromUtf8("příliš.")));
    // Only the part before the first colon is compared, which leaves out the preview. The expected
    // text is cut the same way, so an empty string will do for its second place.
    QCOMPARE(parts.message.left(parts.message.indexOf(':')),
             tr("RepairLookUp", "Parts of the text are %1; repaired it begins: %2")
                 .arg(tr("MixUp", "%1 read as %2").arg("UTF-8", "Windows-1250"), QString())
                 .section(':', 0, 0));
    // Garbled, but "Ăś" is ö read as ISO 8859-2 and Ü read as Windows-1250:
    // the word stays as it came, and the message says so.
    const auto latin2 = [](const QString &Text) { return ShownAs(Text.toUtf8(), "ISO-8859-2"); };
    const RepairLookup undecided = LookUpRepair(latin2(QString::fromUtf8("öffnet")));
    QCOMPARE(undecided.message, tr("RepairLookUp",
                                   "Two mix-ups read the text as different "
                                   "words: it is left as it came"));
    // A text in which nothing was decided yields no repaired text at all, unlike the partly
    // repaired one below.
    QVERIFY(undecided.repaired.isEmpty());
    const QString partlyLeft = QString::fromUtf8("Der Bäcker ") +
                               latin2(QString::fromUtf8("öffnet")) +
                               QStringLiteral(" schon um halb sechs.");
    // The text is garbled through ISO 8859-2, yet the message names Windows-1250: ä is C3 A4 in
    // UTF-8, and both sets read those bytes as the same two characters, so "Bäcker" looks the same
    // garbled either way. In ö, C3 B6, the second byte differs between them, and that word stays
    // as it came.
    const RepairLookup partly =
        LookUpRepair(latin2(QString::fromUtf8("Der Bäcker öffnet schon um halb sechs.")));
    QCOMPARE(partly.message,
             tr("RepairLookUp",
                "Parts of the text are %1; repaired it begins: %2 (words two "
                "mix-ups read as different words are left as they came)")
                 .arg(tr("MixUp", "%1 read as %2").arg("UTF-8", "Windows-1250"), partlyLeft));
    QCOMPARE(partly.repaired, partlyLeft);
    QGuiApplication::clipboard()->setText(garbled(QString::fromUtf8("Żółw. Koń. Żółw.")));
    items.clear();
    QTimer::singleShot(0, [&items] {
        QMenu *menu = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        }));
        // The first nine actions are skipped before separators are filtered out, so separators
        // count among the nine. Adding or removing an entry ahead of the repair items means
        // changing this number.
        for (QAction *action : menu->actions().mid(9)) {
            if (!action->isSeparator()) {
                items << action->text();
            }
        }
        menu->close();
    });
    // The look-up has to come before the menu is opened: the items for copying and opening the
    // repaired text are expected only after a garbled text was looked up, and the first menu above
    // had neither.
    w.Transfer->LookUpClipboard();
    QTest::keyClick(w.Edit1, Qt::Key_Menu);
    QCOMPARE(items, (QStringList{tr("CopyMenu", "Copy Repaired Text"),
                                 tr("CopyMenu", "Open in Repair Window"),
                                 tr("CopyMenu", "Repair Text…")}));
}

void TestTranslations::captionsFitTheirControls_data() {
    AddLanguageRows();
}

void TestTranslations::captionsFitTheirControls() {
    QFETCH(QString, locale);
    InstallTranslations(*qApp, QLocale(locale));
    TForm1 w;
    // The widest position there is.
    QTest::keyClicks(w.Edit1, QStringLiteral("255"));

    // A frame's caption starts 8 pixels in and keeps as much from its end.
    for (QGroupBox *box : {w.GroupBox1, w.GroupBox2, w.GroupBox3}) {
        // The title is measured with the spaces around it, in the frame's own font.
        const int width = QFontMetrics(box->font()).horizontalAdvance(box->title());
        QVERIFY2(8 + width + 8 <= box->width(),
                 qPrintable(QStringLiteral("%1 is %2 px wide in a %3 px frame")
                                .arg(box->title())
                                .arg(width)
                                .arg(box->width())));
    }
    // A readout's caption ends 3 pixels before its value at least, as the
    // closest pairs do in English; the position keeps inside its frame.
    const std::pair<QLabel *, QLabel *> pairs[] = {
        {w.Label1t, w.Label1}, {w.Label2t, w.Label2}, {w.Label3t, w.Label3}, {w.Label4t, w.Label4}};
    for (const auto &[caption, value] : pairs) {
        // Where the text itself ends, not the label, whose box may be wider or narrower. A caption
        // at 10 that is 50 pixels wide ends at 60, so its value may start at 63 at the earliest.
        const int end =
            caption->x() + QFontMetrics(caption->font()).horizontalAdvance(caption->text());
        QVERIFY2(end + 3 <= value->x(), qPrintable(QStringLiteral("%1 ends at %2, its value at %3")
                                                       .arg(caption->text())
                                                       .arg(end)
                                                       .arg(value->x())));
    }
    // QRect's right is the last column inside the rectangle, so 1 is added to get the edge; 8
    // pixels then have to remain to the frame's end. Code 255 is selected here, which puts both
    // coordinates at 16, two digits each.
    QVERIFY2(w.Label5->geometry().right() + 1 + 8 <= w.GroupBox3->width(),
             qPrintable(w.Label5->text()));
    // A button's caption keeps 4 pixels from either side.
    for (QPushButton *button : {w.Button1, w.Button2, w.Button3}) {
        const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
        // On a button 100 pixels wide the caption may take up to 92.
        QVERIFY2(width + 8 <= button->width(),
                 qPrintable(QStringLiteral("%1 is %2 px wide on a %3 px button")
                                .arg(button->text())
                                .arg(width)
                                .arg(button->width())));
    }
}

void TestTranslations::repairWindowSpeaksTheLanguageAndFits_data() {
    AddLanguageRows();
}

void TestTranslations::repairWindowSpeaksTheLanguageAndFits() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    InstallTranslations(*qApp, QLocale(locale));
    const Catalogue c = Expected(language);
    const auto tr = [&](const char *Context, const char *Source) {
        return Translated(c, Context, Source);
    };
    auto *w = new RepairWindow;
    // The window must not delete itself on closing, because the test owns it and deletes it at its
    // end.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The menus, with their keys, in the window's language.
    QStringList menus;
    for (QAction *menu : w->menuBar()->actions()) {
        menus << menu->text();
    }
    QCOMPARE(menus, (QStringList{tr("RepairWindow", "&File"), tr("RepairWindow", "&Edit"),
                                 tr("RepairWindow", "&Go")}));
    // A garbled text: the status in the words of --repair, translated.
    const auto garbled = [](const QString &Text) { return ShownAs(Text.toUtf8(), "CP1250"); };
    w->ShowText(garbled(QString::fromUtf8("Żółw.\nKoń.\n")), QStringLiteral("text"));
    // Polled rather than compared once, so that a status set only after ShowText has returned is
    // waited for.
    QTRY_COMPARE(w->Status(), tr("MixUp", "%1 read as %2").arg("UTF-8", "Windows-1250"));
    // The list of spots quotes in the language's own marks, the ones the
    // table's look-ups use, never in English ones in another language.
    const QString quote = tr("RepairWords", "\u201C%1\u201D");
    QCOMPARE(quote, tr("LookUp", "\u201C%1\u201D"));
    if (!language.isEmpty()) {
        QVERIFY2(!quote.startsWith(QChar(0x201C)), qPrintable(quote));
    }
    // The marks are whatever stands before and after the place in the translated text; the 2 is
    // the length of "%1".
    const QString open = quote.left(quote.indexOf(QLatin1String("%1")));
    const QString close = quote.mid(quote.indexOf(QLatin1String("%1")) + 2);
    const QString word = QRegularExpression::escape(open) + QStringLiteral("(.+)") +
                         QRegularExpression::escape(close);
    // Turns the translated sentence into a pattern. Escaping would put a backslash before each
    // percent sign and hide the places, so they become PLACE1 to PLACE3 first, which escaping
    // leaves alone. In English the result is the status, a colon, a quoted (.+), "should be" and
    // another quoted (.+). The groups are numbered by position, so a translation has to keep %2
    // ahead of %3.
    QString pattern = tr("RepairWords", "%1: %2 should be %3");
    pattern =
        QRegularExpression::escape(pattern.replace(QLatin1String("%"), QLatin1String("PLACE")))
            .replace(QLatin1String("PLACE1"), QRegularExpression::escape(w->Status()))
            .replace(QLatin1String("PLACE2"), word)
            .replace(QLatin1String("PLACE3"), word);
    const QRegularExpression row(QStringLiteral("^1:1: ") + pattern + QStringLiteral("$"));
    auto *list = w->findChild<QListView *>();
    QTRY_VERIFY(list->model()->rowCount() > 0);
    const QString first = list->model()->index(0, 0).data().toString();
    const QRegularExpressionMatch quoted = row.match(first);
    QVERIFY2(quoted.hasMatch(), qPrintable(first));
    // The spot may cover less than the whole word with its full stop, so the quoted repair only
    // has to be a beginning of it.
    QVERIFY2(QString::fromUtf8("Żółw.").startsWith(quoted.captured(2)), qPrintable(first));
    // Garbling the quoted repair again has to give the quoted original, which ties the two
    // quotations to the same characters whatever length the spot has.
    QCOMPARE(quoted.captured(1), garbled(quoted.captured(2)));
    // Every caption fits its control in the window as it opens, menus and
    // their items included.
    for (QLabel *label : w->findChildren<QLabel *>()) {
        // Labels that wrap are left out, as their text may be longer than one line.
        if (!label->wordWrap() && !label->text().isEmpty()) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
    }
    for (QPushButton *button : w->findChildren<QPushButton *>()) {
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <=
                     button->sizeHint().width(),
                 qPrintable(button->text()));
    }
    for (QMenu *menu : w->findChildren<QMenu *>()) {
        // The menus are not open, so the width they ask for is what counts. The ampersands are
        // taken out before measuring because they mark shortcut letters and take no room.
        for (QAction *action : menu->actions()) {
            QVERIFY2(action->isSeparator() ||
                         menu->fontMetrics().horizontalAdvance(
                             QString(action->text()).remove('&')) < menu->sizeHint().width(),
                     qPrintable(action->text()));
        }
    }
    QVERIFY(w->width() <= w->screen()->availableGeometry().width());
    // Closed, it would ask about the unsaved repair.
    delete w;
}

void TestTranslations::qtDialogsFollowTheLanguage() {
    // Qt's own catalogues, read apart from the program's loading of them.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // These two are never installed, only asked for the expected words. Having no parent, they are
    // also out of reach of cleanup, which this test calls itself.
    QTranslator czech;
    QVERIFY(czech.load(QStringLiteral("qtbase_cs"), folder));
    QTranslator croatian;
    QVERIFY(croatian.load(QStringLiteral("qtbase_hr"), folder));

    InstallTranslations(*qApp, QLocale(QStringLiteral("cs_CZ")));
    TForm1 w;
    QString title;
    // Print opens a modal dialog and click returns only once that is closed, so the title is read
    // and the dialog rejected from a timer set beforehand. Rejecting it also means that nothing is
    // printed.
    QTimer::singleShot(0, [&title] {
        QWidget *dialog = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            dialog = QApplication::activeModalWidget();
            return dialog != nullptr;
        }));
        title = dialog->windowTitle();
        qobject_cast<QDialog *>(dialog)->reject();
    });
    w.Button2->click();
    QCOMPARE(title, czech.translate("QPrintDialog", "Print"));
    QVERIFY(title != QLatin1String("Print"));
    // Qt Test would call this only after the whole function, and the Czech translators would still
    // be installed when the Croatian ones are added.
    cleanup();

    // A message box's button, in a language where Qt's "OK" changes.
    InstallTranslations(*qApp, QLocale(QStringLiteral("hr_HR")));
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        QMessageBox *box = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box != nullptr;
        }));
        // Title, text, then the buttons: the expected list below has the same order.
        shown << box->windowTitle() << box->text();
        for (QAbstractButton *button : box->buttons()) {
            shown << button->text();
        }
        box->accept();
    });
    ReportError(nullptr, PrinterNotValid());
    const Catalogue hr = catalogues.value(QStringLiteral("hr"));
    // The full stop is not part of the translated message, so it is added to the expected text
    // here.
    QCOMPARE(shown,
             (QStringList{hr.Translation("ErrorReport", "ISO 8859-2 table"),
                          hr.Translation("ErrorReport", "Printer selected is not valid") + '.',
                          croatian.translate("QPlatformTheme", "OK")}));
    QVERIFY(shown.last() != QLatin1String("OK"));
}

// The rows follow the usual order of the locale variables: LC_ALL and LC_MESSAGES go before LANG,
// and with nothing set the locale is C. LANGUAGE does not count either way: it cannot lift a C
// locale, nor does C in it make one out of LANG=de_DE.
void TestTranslations::theCLocaleStaysEnglish_data() {
    QTest::addColumn<QByteArrayList>("environment");  // NAME=value
    QTest::addColumn<bool>("c");
    QTest::newRow("LANG=C, LANGUAGE=cs") << QByteArrayList{"LANG=C", "LANGUAGE=cs"} << true;
    QTest::newRow("LANG=C.UTF-8, LANGUAGE=de")
        << QByteArrayList{"LANG=C.UTF-8", "LANGUAGE=de"} << true;
    QTest::newRow("LC_ALL=POSIX over LANG=pl")
        << QByteArrayList{"LC_ALL=POSIX", "LANG=pl_PL.UTF-8"} << true;
    QTest::newRow("LC_MESSAGES=C over LANG=sk")
        << QByteArrayList{"LC_MESSAGES=C", "LANG=sk_SK.UTF-8"} << true;
    QTest::newRow("nothing set") << QByteArrayList{} << true;
    QTest::newRow("LANG=hu") << QByteArrayList{"LANG=hu_HU.UTF-8"} << false;
    QTest::newRow("LC_ALL=cs over LANG=C")
        << QByteArrayList{"LC_ALL=cs_CZ.UTF-8", "LANG=C"} << false;
    QTest::newRow("LANGUAGE=C, LANG=de")
        << QByteArrayList{"LANGUAGE=C", "LANG=de_DE.UTF-8"} << false;
}

void TestTranslations::theCLocaleStaysEnglish() {
    // Whether the environment names the C locale for messages; the
    // languages Qt reads from it are checked with the real program, which
    // reads them once at its start.
    QFETCH(QByteArrayList, environment);
    QFETCH(bool, c);
    // All four are cleared before a row sets its own, so the settings of the machine running the
    // test cannot change the answer.
    const QByteArrayList variables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QHash<QByteArray, QByteArray> saved;
    for (const QByteArray &variable : variables) {
        saved.insert(variable, qgetenv(variable));
        qunsetenv(variable);
    }
    for (const QByteArray &setting : environment) {
        // Split at the first equals sign: "LANG=hu_HU.UTF-8" sets LANG to hu_HU.UTF-8.
        qputenv(setting.left(setting.indexOf('=')), setting.mid(setting.indexOf('=') + 1));
    }
    // The answer is kept and compared only after the environment is restored, because a failed
    // QCOMPARE returns at once and would leave the row's variables to the tests that follow.
    const bool inC = MessagesInCLocale();
    for (const QByteArray &variable : variables) {
        // A null value means that the variable was not set at all, so it is unset again; one that
        // was set but empty comes back as empty.
        saved.value(variable).isNull() ? qunsetenv(variable)
                                       : qputenv(variable, saved.value(variable));
    }
    QCOMPARE(inC, c);
}

void TestTranslations::desktopEntryAndAppStreamNameTheWindow() {
    // Launchers and software centres call the program what its window does.
    QFile desktop(QStringLiteral(SOURCE_DIR "/packaging/org.codetables.Iso88592Table.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    QFile metainfo(
        QStringLiteral(SOURCE_DIR "/packaging/org.codetables.Iso88592Table.metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString component = QString::fromUtf8(metainfo.readAll());
    for (const QString &language : Languages) {
        const QString title =
            catalogues.value(language).Translation("ErrorReport", "ISO 8859-2 table");
        // The line ends on both sides make this match a whole line, so neither GenericName[de] nor
        // a longer title starting with the same words can pass for the name.
        QVERIFY2(entry.contains(QStringLiteral("\nName[%1]=%2\n").arg(language, title)),
                 qPrintable(language));
        QVERIFY2(component.contains(
                     QStringLiteral("<name xml:lang=\"%1\">%2</name>").arg(language, title)),
                 qPrintable(language));
        // These two only have to exist in each language, as does the summary below; their wording
        // is not compared with anything.
        for (const QString &key : {QStringLiteral("GenericName"), QStringLiteral("Comment")}) {
            QVERIFY2(entry.contains(QStringLiteral("\n%1[%2]=").arg(key, language)),
                     qPrintable(key + language));
        }
        QVERIFY2(component.contains(QStringLiteral("<summary xml:lang=\"%1\">").arg(language)),
                 qPrintable(language));
    }
}

// Creates a QApplication before the tests run, which the widgets, the style and the clipboard used
// here need.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
