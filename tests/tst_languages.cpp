// The real program picks its language from the environment as a desktop
// session sets it, with locales of the test's own (LOCPATH), and its print
// dialog follows.
#include <QLibraryInfo>
#include <QTranslator>
#include <QtTest>

#include "catalogue.h"
#include "xsession.h"

namespace {

// Every locale that a data row names must be in this list, apart from C.UTF-8; a new row may need
// a new entry.
const QStringList Locales = {"cs_CZ", "pl_PL", "sk_SK", "hu_HU", "sl_SI",
                             "hr_HR", "de_DE", "de_AT", "en_US", "fr_FR"};

// Relative to the window's client area; the print test adds its centre to the window's place on
// the screen.
const QRect PrintButton(335, 546, 122, 25);

}  // namespace

// Each test starts the program through Start with a chosen environment and recognises the language
// by the window's title. The expected titles are read from the translation sources, not asked of
// the program.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void theWindowTakesTheSessionsLanguage_data();
    void theWindowTakesTheSessionsLanguage();
    void thePrintDialogSpeaksTheWindowsLanguage();

private:
    QString Xdo(const QStringList &Arguments) const {
        return x->Run(QStringLiteral("xdotool"), Arguments);
    }
    // Starts the program with Settings (NAME=value) over a session with no
    // language set; the window's id once its title is Title.
    QString Start(const QStringList &Settings, const QString &Title);

    // Declared first and so destroyed last: the X server outlives the program's process and the
    // two folders.
    std::unique_ptr<XSession> x;
    QTemporaryDir locales;
    QTemporaryDir home;
    QProcess app;
};

// The server and the compiled locales are made once and shared by all the tests; without either,
// none of them could tell anything.
void TestLanguages::initTestCase() {
    x = std::make_unique<XSession>();
    QVERIFY2(x->IsUp(), "Xvfb did not start");
    const QString failed = CompileLocales(locales.path(), Locales);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// The one QProcess is used again by the next row, so it has to be stopped before Start is called
// anew.
void TestLanguages::cleanup() {
    EndProcess(app);
}

QString TestLanguages::Start(const QStringList &Settings, const QString &Title) {
    QProcessEnvironment environment = x->Environment(home.path());
    // The language of the machine that runs the test must not leak in; only what Settings adds
    // below counts.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QLatin1String(variable));
    }
    // glibc looks for its locales in this folder, so the test does not depend on those installed.
    environment.insert(QStringLiteral("LOCPATH"), locales.path());
    environment.insert(QStringLiteral("CUPS_SERVER"), home.filePath(QStringLiteral("no-cups")));
    for (const QString &setting : Settings) {
        // Splits at the first "=" only; a value may hold further ones.
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(APP_PATH), {});
    if (!app.waitForStarted()) {
        return {};
    }
    QString window;
    // The title is polled together with the id, since a window may be found before it bears the
    // expected title.
    WaitFor([&] {
        window = Xdo({"search", "--onlyvisible", "--pid", QString::number(app.processId()),
                      "--name", "."})
                     .section('\n', 0, 0);
        return !window.isEmpty() && Xdo({"getwindowname", window}).trimmed() == Title;
    });
    // The wait's own result is not used: the title is asked once more, and a wrong one after the
    // time is up gives an empty string.
    return Xdo({"getwindowname", window}).trimmed() == Title ? window : QString();
}

void TestLanguages::theWindowTakesTheSessionsLanguage_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("language");  // empty: English
    for (const char *language : {"cs", "pl", "sk", "hu", "sl", "hr", "de"}) {
        // QLocale fills in the country: "cs" becomes "cs_CZ", so the row sets LANG=cs_CZ.UTF-8.
        const QString locale = QLocale(QLatin1String(language)).name();
        QTest::newRow(qPrintable("LANG=" + locale))
            << QStringList{"LANG=" + locale + ".UTF-8"} << QString::fromLatin1(language);
    }
    QTest::newRow("LANG=de_AT") << QStringList{"LANG=de_AT.UTF-8"} << "de";
    QTest::newRow("LANG=en_US") << QStringList{"LANG=en_US.UTF-8"} << "";
    QTest::newRow("no translation: LANG=fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << "";
    // LANGUAGE is a list in order of preference: there is no French translation, so the next
    // entry, Slovak, is expected, not the German of LANG.
    QTest::newRow("LANGUAGE=fr:sk over LANG=de")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:sk"} << "sk";
    QTest::newRow("LC_ALL=pl over LANG=de")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=pl_PL.UTF-8"} << "pl";
    QTest::newRow("LC_MESSAGES=hu over LANG=de")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=hu_HU.UTF-8"} << "hu";
    // In the C locale LANGUAGE is expected to be passed over, which leaves English.
    QTest::newRow("C locale with LANGUAGE=cs") << QStringList{"LANG=C.UTF-8", "LANGUAGE=cs"} << "";
    QTest::newRow("no locale set") << QStringList{} << "";
}

void TestLanguages::theWindowTakesTheSessionsLanguage() {
    QFETCH(QStringList, settings);
    QFETCH(QString, language);
    const QString title =
        language.isEmpty()
            ? QStringLiteral("ISO 8859-2 table")
            : ReadCatalogue(
                  QStringLiteral(SOURCE_DIR "/translations/iso8859-2-table_%1.ts").arg(language))
                  .Translation("ErrorReport", "ISO 8859-2 table");
    // A catalogue without this entry fails here, before the program is started.
    QVERIFY(!title.isEmpty());
    const QString window = Start(settings, title);
    QVERIFY2(!window.isEmpty(), qPrintable("no window titled " + title));

    // Pictures of the window for its translators, where they are asked for.
    const QString folder = qEnvironmentVariable("ISO8859_2_TABLE_SCREENSHOTS");
    // Rows with a single setting only, whose tags start with "LANG=" and so can name the file.
    if (!folder.isEmpty() && !language.isEmpty() && settings.size() == 1) {
        Xdo({"windowfocus", "--sync", window});
        Xdo({"type", "161"});
        QTest::qWait(500);
        const QImage shot = x->Grab(x->ClientGeometry(window.toULong()));
        // Adding 5 skips "LANG=" in the tag: "LANG=cs_CZ" is saved as cs_CZ.png.
        QVERIFY(shot.save(QStringLiteral("%1/%2.png").arg(folder, QTest::currentDataTag() + 5)));
    }
}

// The expected dialog title comes from Qt's qtbase_cs catalogue and the window title from the
// program's own, so both translations have to be in force in the same run.
void TestLanguages::thePrintDialogSpeaksTheWindowsLanguage() {
    // Qt's own catalogue, read apart from the program.
    QTranslator czech;
    QVERIFY(czech.load(QStringLiteral("qtbase_cs"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QString print = czech.translate("QPrintDialog", "Print");
    // If the Czech word were missing or equal to the English one, a dialog left in English would
    // pass unnoticed.
    QVERIFY(!print.isEmpty() && print != QLatin1String("Print"));

    const Catalogue cs =
        ReadCatalogue(QStringLiteral(SOURCE_DIR "/translations/iso8859-2-table_cs.ts"));
    const QString window =
        Start({"LANG=cs_CZ.UTF-8"}, cs.Translation("ErrorReport", "ISO 8859-2 table"));
    QVERIFY(!window.isEmpty());
    // The button's centre is (395, 558) within the window; xdotool wants screen coordinates.
    const QPoint at = x->ClientGeometry(window.toULong()).topLeft() + PrintButton.center();
    Xdo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    QString dialog;
    QVERIFY2(WaitFor([&] {
                 // Anchored at both ends, so that a window with a longer title containing the word
                 // does not match.
                 dialog = Xdo({"search", "--onlyvisible", "--name", "^" + print + "$"}).trimmed();
                 return !dialog.isEmpty();
             }),
             qPrintable("no dialog titled " + print));
    const QString folder = qEnvironmentVariable("ISO8859_2_TABLE_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QTest::qWait(500);
        // The search may have printed several ids, one to a line; the first is taken.
        QVERIFY(x->Grab(x->ClientGeometry(dialog.section('\n', 0, 0).toULong()))
                    .save(folder + QStringLiteral("/print-dialog-cs.png")));
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
