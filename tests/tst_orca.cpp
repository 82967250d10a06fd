// The program with the Orca screen reader, as a blind user meets it: every
// way of selecting a code is spoken, and "where am I" tells the selection.
// Orca runs with a settings folder of the test's own and no speech
// synthesiser; its debug log holds every utterance as "SPEECH OUTPUT".
#include <QtTest>

#include "a11ysession.h"
#include "catalogue.h"
#include "iconvref.h"
#include "table/hittest.h"

namespace {

// Orca's settings: speech on, but with no synthesiser to drive.
const char Settings[] = R"({
    "general": {"speechServerFactory": ""},
    "profiles": {"default": {"profile": ["Default", "default"], "speechServerFactory": ""}},
    "pronunciations": {},
    "keybindings": {}
})";

// Loaded by Orca from its settings folder: the test reads the log while Orca
// writes it, so it is written line by line.
const char Customizations[] = R"(import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
)";

bool WriteFile(const QString &Path, const char *Text) {
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Text) == qint64(qstrlen(Text));
}

QString ReadFile(const QString &Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestOrca : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aPressOnACellIsSpoken();
    void aTypedCodeIsSpoken();
    void arrowKeysAreSpoken_data();
    void arrowKeysAreSpoken();
    void whereAmITellsTheSelection();
    void arrowsOnAButtonMoveTheFocus();
    void aPressOutsideTheGridIsSpoken();
    void theCopyMenuAndALookUpAreSpoken();
    void aGarbledTextIsExplainedAndCopiedRepaired_data();
    void aGarbledTextIsExplainedAndCopiedRepaired();
    void aCzechWindowIsSpokenInCzech();
    void theRepairWindowSpeaksItsStatusAndSpots();
    void aCzechRepairWindowSpeaksCzech();

private:
    // Everything Orca said since the last call; the object it last took
    // the focus to be is then in locus.
    QStringList Speech();
    // Waits until Orca has said each of Texts (whole utterances) after the
    // last call; false, with what it said instead, when it did not.
    bool Says(const QStringList &Texts, QString &Said);
    // A press on picture point At.
    void Press(QPoint At);
    // Waits until Orca's words since the last call hold Text.
    bool Hears(const QString &Text, QString &Said);
    // The folder of a Czech locale compiled for the session, or an empty
    // text when it could not be.
    QString CzechLocales() const;
    // The session's clipboard text.
    QString Clipboard() const;
    // Opens the copy menu with the Menu key; false when it did not show.
    bool OpenMenu() const;

    std::unique_ptr<A11ySession> session;
    QProcess orca;
    QString logPath;
    qint64 logOffset = 0;
    QString locus;
};

void TestOrca::initTestCase() {
    session = std::make_unique<A11ySession>();
    const QString started = session->Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));

    const QDir prefs(session->Home() + QStringLiteral("/orca"));
    QVERIFY(prefs.mkpath(QStringLiteral(".")));
    QVERIFY(WriteFile(prefs.filePath(QStringLiteral("user-settings.conf")), Settings));
    QVERIFY(WriteFile(prefs.filePath(QStringLiteral("orca-customizations.py")), Customizations));
    logPath = session->Home() + QStringLiteral("/orca.log");
    // Orca stops when pgrep finds another Orca of the same user: the user's
    // own, or another test's. This one has buses and settings of its own,
    // so that search is answered with none; any other pgrep is the real one.
    const QString bin = session->Home() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(WriteFile(bin + QStringLiteral("/pgrep"),
                      "#!/bin/sh\n"
                      "case \"$*\" in *\"-x orca\") exit 1 ;; esac\n"
                      "exec /usr/bin/pgrep \"$@\"\n"));
    QVERIFY(QFile::setPermissions(bin + QStringLiteral("/pgrep"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = session->Environment();
    environment.insert(QStringLiteral("PATH"),
                       bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    GoesWithTest(orca);
    orca.setProcessEnvironment(environment);
    orca.setStandardOutputFile(QProcess::nullDevice());
    orca.setStandardErrorFile(session->Home() + QStringLiteral("/orca.err"));
    orca.start(QStringLiteral("orca"), {QStringLiteral("--user-prefs"), prefs.path(),
                                        QStringLiteral("--debug-file"), logPath});
    QString said;
    QVERIFY2(Says({"Screen reader on."}, said),
             qPrintable(said + ReadFile(session->Home() + QStringLiteral("/orca.err"))));

    // As a user starts it while Orca runs: it learns of the screen reader
    // from the session.
    const QString shown = session->StartProgram(false);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QVERIFY2(Says({"Number of character text.", "Decimal code from 0 to 255."}, said),
             qPrintable(said));
}

void TestOrca::cleanupTestCase() {
    // The program first: it would wait for the screen reader on each key.
    session->EndProgram();
    EndProcess(orca);
    session.reset();
}

QStringList TestOrca::Speech() {
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(logOffset)) {
        return {};
    }
    // Whole lines only: Orca may be writing the last one.
    QByteArray text = file.readAll();
    text.truncate(text.lastIndexOf('\n') + 1);
    logOffset += text.size();
    // "SPEECH OUTPUT: 'text'" and the voice: "{...}" or "[{...}]".
    static const QRegularExpression spoken(QStringLiteral("SPEECH OUTPUT: '(.*)'\\s*[{[]"));
    static const QRegularExpression focus(QStringLiteral("locusOfFocus: (\\[[^]]*\\])"));
    QStringList utterances;
    for (const QByteArray &bytes : text.split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        const QRegularExpressionMatch match = spoken.match(line);
        if (match.hasMatch()) {
            utterances << match.captured(1);
        }
        const QRegularExpressionMatch moved = focus.match(line);
        if (moved.hasMatch()) {
            locus = moved.captured(1);
        }
    }
    return utterances;
}

bool TestOrca::Says(const QStringList &Texts, QString &Said) {
    QStringList heard;
    const bool all = WaitFor(
        [&] {
            heard += Speech();
            return std::all_of(Texts.begin(), Texts.end(),
                               [&](const QString &text) { return heard.contains(text); });
        },
        15000);
    Said = QStringLiteral("Orca said: ") + heard.join(QStringLiteral(" | "));
    return all;
}

void TestOrca::Press(QPoint At) {
    const QPoint screen = session->WindowGeometry().topLeft() + QPoint(8, 8) + At;
    session->XDoTool(
        {"mousemove", QString::number(screen.x()), QString::number(screen.y()), "click", "1"});
}

void TestOrca::aPressOnACellIsSpoken() {
    Speech();
    Press(CellZone(65).center());
    QString said;
    QVERIFY2(Says({"A 65.", "hexadecimal 41, U+0041 LATIN CAPITAL LETTER A."}, said),
             qPrintable(said));
}

// After a press: the keyboard focus stayed in the entry box.
void TestOrca::aTypedCodeIsSpoken() {
    session->XDoTool({"key", "ctrl+a", "BackSpace"});
    Speech();
    session->XDoTool({"type", "--delay", "100", "161"});
    QString said;
    QVERIFY2(Says({QString::fromUtf8("Ą 161."),
                   "hexadecimal A1, U+0104 LATIN CAPITAL LETTER A WITH OGONEK."},
                  said),
             qPrintable(said));
}

// From 161, one after another.
void TestOrca::arrowKeysAreSpoken_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("details");
    QTest::newRow("Right") << "Right" << QString::fromUtf8("˘ 162.")
                           << "hexadecimal A2, U+02D8 BREVE.";
    QTest::newRow("Down") << "Down" << QString::fromUtf8("˛ 178.")
                          << "hexadecimal B2, U+02DB OGONEK.";
    QTest::newRow("Left") << "Left" << QString::fromUtf8("ą 177.")
                          << "hexadecimal B1, U+0105 LATIN SMALL LETTER A WITH OGONEK.";
    QTest::newRow("Up") << "Up" << QString::fromUtf8("Ą 161.")
                        << "hexadecimal A1, U+0104 LATIN CAPITAL LETTER A WITH OGONEK.";
    QTest::newRow("Left to a blank") << "Left"
                                     << "no-break space 160."
                                     << "hexadecimal A0, U+00A0 NO-BREAK SPACE.";
}

void TestOrca::arrowKeysAreSpoken() {
    QFETCH(QString, key);
    QFETCH(QString, cell);
    QFETCH(QString, details);
    Speech();
    session->XDoTool({"key", key});
    QString said;
    QVERIFY2(Says({cell, details}, said), qPrintable(said));
}

void TestOrca::whereAmITellsTheSelection() {
    Speech();
    session->XDoTool({"key", "KP_Enter"});
    QString said;
    QVERIFY2(Says({"no-break space 160.", "column 1 of 16 row 11 of 16."}, said), qPrintable(said));
}

void TestOrca::aPressOutsideTheGridIsSpoken() {
    Speech();
    Press(QPoint(3, 3));
    QString said;
    QVERIFY2(Says({"No character selected."}, said), qPrintable(said));
}

// There the arrows walk the controls and leave the selection alone: Orca
// tells the control, never a cell.
void TestOrca::arrowsOnAButtonMoveTheFocus() {
    QString said;
    session->XDoTool({"key", "Tab"});
    QVERIFY2(Says({"Close push button."}, said), qPrintable(said));
    session->XDoTool({"key", "Right"});
    QVERIFY2(Says({"Print table push button."}, said), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("hexadecimal")), qPrintable(said));
    session->XDoTool({"key", "Left", "Left"});
    QVERIFY2(Says({"Number of character text."}, said), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("hexadecimal")), qPrintable(said));
}

// From the entry box: the Menu key opens the picked cell's copy menu, its
// items are spoken, and the look-up of what it copied says it names nothing.
void TestOrca::theCopyMenuAndALookUpAreSpoken() {
    session->XDoTool({"key", "ctrl+a", "BackSpace"});
    session->XDoTool({"type", "--delay", "100", "161"});
    QString said;
    QVERIFY2(Says({QString::fromUtf8("Ą 161.")}, said), qPrintable(said));
    Speech();
    QVERIFY(OpenMenu());
    session->XDoTool({"key", "Down"});
    session->XDoTool({"key", "Down"});
    QStringList heard;
    QVERIFY2(WaitFor(
                 [&] {
                     heard += Speech();
                     return heard.join(' ').contains(QLatin1String("Copy 0xA1"));
                 },
                 15000),
             qPrintable(heard.join(QStringLiteral(" | "))));
    session->XDoTool({"key", "Return"});
    // Orca follows the focus back from the menu before the look-up, as it
    // has time to when a hand presses the keys.
    QVERIFY2(WaitFor([&] {
                 Speech();
                 return locus == QLatin1String("[text | Number of character]");
             }),
             qPrintable(locus));
    QCOMPARE(Clipboard(), QStringLiteral("0xA1"));
    session->XDoTool({"key", "ctrl+shift+v"});
    heard.clear();
    const QString told =
        QString::fromUtf8("“0xA1” is no ISO 8859-2 character, nor the garbled form of one");
    QVERIFY2(WaitFor(
                 [&] {
                     heard += Speech();
                     return heard.join(' ').contains(told);
                 },
                 15000),
             qPrintable(heard.join(QStringLiteral(" | "))));
}

bool TestOrca::Hears(const QString &Text, QString &Said) {
    QStringList heard;
    const bool found = WaitFor(
        [&] {
            heard += Speech();
            return heard.join(' ').contains(Text);
        },
        15000);
    Said = QStringLiteral("Orca said: ") + heard.join(QStringLiteral(" | "));
    return found;
}

QString TestOrca::Clipboard() const {
    QProcess xclip;
    xclip.setProcessEnvironment(session->Environment());
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    xclip.waitForFinished(10000);
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

bool TestOrca::OpenMenu() const {
    // The last menu gone first, so that it is not taken for the new one.
    if (!WaitFor([&] { return !session->MenuShown(); })) {
        return false;
    }
    session->XDoTool({"key", "Menu"});
    return WaitFor([&] { return session->MenuShown(); });
}

void TestOrca::aGarbledTextIsExplainedAndCopiedRepaired_data() {
    QTest::addColumn<bool>("dropped");  // else pasted with Ctrl+Shift+V
    QTest::newRow("pasted") << false;
    QTest::newRow("dropped from another program") << true;
}

// Two sentences of Czech whose UTF-8 a browser read as Windows-1250: the
// look-up says so with the start of the repair, the menu offers the whole
// repaired text, and the selected character stays.
void TestOrca::aGarbledTextIsExplainedAndCopiedRepaired() {
    QFETCH(bool, dropped);
    QFile sentences(QStringLiteral(SOURCE_DIR "/tests/texts/cs.txt"));
    QVERIFY(sentences.open(QIODevice::ReadOnly));
    const QByteArray text = sentences.readLine() + sentences.readLine().trimmed();
    const QString garbled = ShownAs(text, "CP1250");
    session->XDoTool({"key", "ctrl+a", "BackSpace"});
    session->XDoTool({"type", "--delay", "100", "161"});
    QString said;
    QVERIFY2(Says({QString::fromUtf8("Ą 161.")}, said), qPrintable(said));

    QProcess source;
    source.setProcessEnvironment(session->Environment());
    if (dropped) {
        source.start(QStringLiteral(PEER_PATH), {garbled});
        QString peer;
        QVERIFY(WaitFor([&] {
            peer = session->XDoTool({"search", "--onlyvisible", "--name", "^Peer$"})
                       .section('\n', 0, 0);
            return !peer.isEmpty();
        }));
        QProcessEnvironment shell;
        for (const QString &line :
             session->XDoTool({"getwindowgeometry", "--shell", peer}).split('\n')) {
            shell.insert(line.section('=', 0, 0), line.section('=', 1));
        }
        const QPoint label(shell.value("X").toInt() + 150, shell.value("Y").toInt() + 80);
        const QPoint table = session->WindowGeometry().topLeft() + QPoint(8 + 300, 8 + 100);
        session->XDoTool(DragSteps(label, table));
    } else {
        // xclip owns the clipboard until the test ends it.
        source.start(QStringLiteral("xclip"), {"-i", "-quiet", "-selection", "clipboard"});
        QVERIFY(source.waitForStarted());
        source.write(garbled.toUtf8());
        source.waitForBytesWritten(10000);
        source.closeWriteChannel();
        QString pasted;
        QVERIFY2(WaitFor([&] { return (pasted = Clipboard()) == garbled; }),
                 qPrintable(pasted + " " + source.readAllStandardError()));
        session->XDoTool({"key", "ctrl+shift+v"});
    }
    const QString start = QString::fromUtf8(text.left(text.indexOf('\n')));
    const QString told = QStringLiteral(
                             "The text is UTF-8 read as Windows-1250; repaired it "
                             "begins: %1")
                             .arg(start.left(40));
    const bool heard = Hears(told, said);
    EndProcess(source);
    QVERIFY2(heard, qPrintable(said));

    QVERIFY(OpenMenu());
    // Up from the top: the repair window's two items, then the copy.
    session->XDoTool({"key", "Up", "Up", "Up"});
    QVERIFY2(Hears(QStringLiteral("Copy Repaired Text"), said), qPrintable(said));
    session->XDoTool({"key", "Return"});
    QVERIFY(WaitFor([&] { return Clipboard() == QString::fromUtf8(text); }));
    // The selection stayed: the first item copies its character.
    QVERIFY(OpenMenu());
    session->XDoTool({"key", "Down", "Return"});
    QVERIFY(WaitFor([&] { return Clipboard() == QString::fromUtf8("Ą"); }));
}

// A Czech session: the window's own names and descriptions in Czech, the
// character's Unicode name as the Unicode data gives it, Orca's own words in
// its language.
void TestOrca::aCzechWindowIsSpokenInCzech() {
    session->EndProgram();
    const QString locales = CzechLocales();
    QVERIFY(!locales.isEmpty());
    const Catalogue cs =
        ReadCatalogue(QStringLiteral(SOURCE_DIR "/translations/iso8859-2-table_cs.ts"));
    Speech();
    const QString shown = session->StartProgram(false, {"LANG=cs_CZ.UTF-8", "LOCPATH=" + locales},
                                                cs.Translation("ErrorReport", "ISO 8859-2 table"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QString said;
    QVERIFY2(Says({cs.Translation("TForm1", "Number of character") + " text.",
                   cs.Translation("TForm1", "Decimal code from 0 to 255") + '.'},
                  said),
             qPrintable(said));
    session->XDoTool({"type", "--delay", "100", "161"});
    QVERIFY2(Says({QString::fromUtf8("Ą 161."),
                   cs.Translation("UnicodeNames", "hexadecimal %1, %2")
                           .arg("A1", "U+0104 LATIN CAPITAL LETTER A WITH OGONEK") +
                       '.'},
                  said),
             qPrintable(said));
}

void TestOrca::theRepairWindowSpeaksItsStatusAndSpots() {
    session->EndProgram();
    // A correct sentence with one word garbled as UTF-8 read as Windows-1250.
    const QString file = session->Home() + QStringLiteral("/parts.txt");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write((QString::fromUtf8("Dobrý den, toto je správný text.\nA tady je ") +
               ShownAs(QString::fromUtf8("Příliš").toUtf8(), "CP1250") +
               QString::fromUtf8(" vložené slovo.\n"))
                  .toUtf8());
    out.close();
    Speech();
    const QString shown = session->StartProgram(
        false, {"LANGUAGE=en"}, QStringLiteral("parts.txt .* Repair text.*"), {"--open", file});
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QString said;
    // What the text is, once it is repaired.
    QVERIFY2(Hears(QStringLiteral("in parts: UTF-8 read as Windows-1250"), said), qPrintable(said));
    // F8 goes to the spot and says it, with its place.
    session->XDoTool({"key", "F8"});
    QVERIFY2(Hears(QString::fromUtf8("line 2, column 11: "), said), qPrintable(said));
    QVERIFY2(said.contains(QString::fromUtf8("repaired Příliš")), qPrintable(said));
    session->EndProgram();
}

// The repair window is a module of its own: its status, with the code
// facts' words, in the session's language too.
void TestOrca::aCzechRepairWindowSpeaksCzech() {
    session->EndProgram();
    const QString locales = CzechLocales();
    QVERIFY(!locales.isEmpty());
    const Catalogue cs =
        ReadCatalogue(QStringLiteral(SOURCE_DIR "/translations/iso8859-2-table_cs.ts"));
    const QString file = session->Home() + QStringLiteral("/garbled.txt");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(ShownAs(QString::fromUtf8("Příliš žluťoučký kůň.\n").toUtf8(), "CP1250").toUtf8());
    out.close();
    Speech();
    const QString shown = session->StartProgram(false, {"LANG=cs_CZ.UTF-8", "LOCPATH=" + locales},
                                                QStringLiteral("garbled.txt .*"), {"--open", file});
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QString said;
    QVERIFY2(Hears(cs.Translation("MixUp", "%1 read as %2").arg("UTF-8", "Windows-1250"), said),
             qPrintable(said));
    session->EndProgram();
}

QString TestOrca::CzechLocales() const {
    const QString locales = session->Home() + QStringLiteral("/locales");
    if (!QDir().mkpath(locales)) {
        return {};
    }
    const QString failed = CompileLocales(locales, {"cs_CZ"});
    if (!failed.isEmpty()) {
        qWarning("%s", qPrintable(failed));
        return {};
    }
    return locales;
}

QTEST_GUILESS_MAIN(TestOrca)
#include "tst_orca.moc"
