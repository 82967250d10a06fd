// --repair as a user runs it: the built program on files, standard input
// and pipes, its output, report lines, exit status and the files it leaves.
#include <signal.h>
#include <sys/stat.h>

#include <QtTest>

#include "iconvref.h"

namespace {

struct Run {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

Run Repair(const QStringList &Arguments, const QByteArray &Input = QByteArray()) {
    QProcess process;
    process.start(QStringLiteral(APP_PATH), QStringList{"--repair"} + Arguments);
    process.write(Input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

QByteArray Sentences(const char *Language) {
    QFile file(QStringLiteral(TEXTS_DIR "/%1.txt").arg(QLatin1String(Language)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes as a browser shows them read in a single-byte code page.
QByteArray ReadAs(const QByteArray &Bytes, const char *Encoding) {
    QString shown;
    for (const char byte : Bytes) {
        const QString c = CharByIconv(Encoding, uchar(byte));
        shown += c.isNull() ? QString(QChar(uchar(byte))) : c;
    }
    return shown.toUtf8();
}

QByteArray Encoded(const QByteArray &Utf8, const char *Encoding) {
    return ByIconv("UTF-8", Encoding, Utf8).value();
}

bool Write(const QString &Path, const QByteArray &Bytes) {
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

QByteArray ReadFile(const QString &Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

}  // namespace

class TestRepairCommand : public QObject {
    Q_OBJECT
private slots:
    void repairsAFileOrStandardInput_data();
    void repairsAFileOrStandardInput();
    void severalInputsFollowEachOther();
    void badInputIsReported_data();
    void badInputIsReported();
    void aVeryLongLineIsNotText();
    void fullOutputIsReported();
    void outputFileIsWholeOrUntouched();
    void inPlaceKeepsModeAndLeavesFineFilesAlone();
    void interruptedRunLeavesNoFileHalfWritten();
    void aPipeIsRepairedAsItArrives();

private:
    QTemporaryDir dir;
};

void TestRepairCommand::repairsAFileOrStandardInput_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("report");
    const QByteArray czech = Sentences("cs");
    const QByteArray polish = Sentences("pl");
    QTest::newRow("UTF-8 read as Windows-1250")
        << ReadAs(czech, "CP1250") << czech << "UTF-8 read as Windows-1250";
    QTest::newRow("twice") << ReadAs(ReadAs(polish, "CP1250"), "CP1250") << polish
                           << "UTF-8 read as Windows-1250 twice";
    QTest::newRow("UTF-8 read as Windows-1252")
        << ReadAs(Sentences("hu"), "CP1252") << Sentences("hu") << "UTF-8 read as Windows-1252";
    QTest::newRow("ISO 8859-2 read as Windows-1250")
        << ReadAs(Encoded(czech, "ISO-8859-2"), "CP1250") << czech
        << "ISO 8859-2 read as Windows-1250";
    QTest::newRow("ISO 8859-2 bytes") << Encoded(czech, "ISO-8859-2") << czech << "ISO 8859-2";
    QTest::newRow("Windows-1250 bytes") << Encoded(polish, "CP1250") << polish << "Windows-1250";
    QTest::newRow("IBM 852 bytes")
        << Encoded(Sentences("sk"), "CP852") << Sentences("sk") << "IBM 852";
    QTest::newRow("Mac Central European bytes") << Encoded(Sentences("sl"), "MAC-CENTRALEUROPE")
                                                << Sentences("sl") << "Mac Central European";
    QTest::newRow("UTF-16 with its mark")
        << QByteArray("\xFF\xFE") + Encoded(Sentences("de"), "UTF-16LE") << Sentences("de")
        << "UTF-16";
    QTest::newRow("fine Czech") << czech << czech << "no mix-up found";
    QTest::newRow("fine Czech with a byte order mark")
        << "\xEF\xBB\xBF" + czech << "\xEF\xBB\xBF" + czech << "no mix-up found";
    // "í" read as Windows-1250 is "Ă" and a soft hyphen, which browsers drop.
    const QByteArray pangram = czech.left(czech.indexOf('\n') + 1);
    QTest::newRow("garbled, a soft hyphen lost on the way")
        << ReadAs(pangram, "CP1250").replace("\xC2\xAD", "") << pangram
        << "UTF-8 read as Windows-1250; restored 1 character lost or unreadable on the way";
    // A paragraph copied from a garbled page into a fine text.
    const QByteArray german = Sentences("de");
    const int cut = german.indexOf('\n', german.size() / 2) + 1;
    QTest::newRow("garbled in parts")
        << czech + ReadAs(german.left(cut), "CP1252") + german.mid(cut) << czech + german
        << "in parts: UTF-8 read as Windows-1252";
    QFile other(QStringLiteral(TEXTS_DIR "/other/other.txt"));
    QVERIFY(other.open(QIODevice::ReadOnly));
    const QByteArray others = other.readAll();
    QTest::newRow("fine text of other languages, emoji and code")
        << others << others << "no mix-up found";
    QTest::newRow("ASCII without a line end")
        << QByteArray("abc") << QByteArray("abc") << "no mix-up found";
    QTest::newRow("nothing") << QByteArray() << QByteArray() << "no mix-up found";
}

void TestRepairCommand::repairsAFileOrStandardInput() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(QString, report);
    const QString file = dir.filePath(QStringLiteral("input.txt"));
    QVERIFY(Write(file, input));
    const Run named = Repair({file});
    QCOMPARE(named.err, (file + QStringLiteral(": ") + report + '\n').toUtf8());
    QCOMPARE(named.out, output);
    QCOMPARE(named.status, 0);
    const Run piped = Repair({}, input);
    QCOMPARE(piped.err, (report + '\n').toUtf8());
    QCOMPARE(piped.out, output);
    QCOMPARE(piped.status, 0);
}

void TestRepairCommand::severalInputsFollowEachOther() {
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    QVERIFY(Write(first, ReadAs(Sentences("cs"), "CP1250")));
    QVERIFY(Write(second, Encoded(Sentences("pl"), "ISO-8859-2")));
    const Run run = Repair({first, "-", second}, Sentences("de"));
    QCOMPARE(run.out, Sentences("cs") + Sentences("de") + Sentences("pl"));
    QCOMPARE(QString::fromUtf8(run.err), first + ": UTF-8 read as Windows-1250\n" +
                                             "-: no mix-up found\n" + second + ": ISO 8859-2\n");
    QCOMPARE(run.status, 0);
}

void TestRepairCommand::badInputIsReported_data() {
    QTest::addColumn<QString>("path");  // empty: a file of the input's bytes
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("error");
    QTest::newRow("binary data") << QString()
                                 << QByteArray(
                                        "\x7F"
                                        "ELF\x02\x01\x01\0\0\0",
                                        10)
                                 << "binary data (a NUL byte at byte 7)";
    const QByteArray nul = Sentences("cs") + QByteArray(1, '\0') + Sentences("cs");
    QTest::newRow("a NUL in text")
        << QString() << nul
        << QStringLiteral("binary data (a NUL byte at byte %1)").arg(nul.indexOf('\0'));
    const QByteArray broken = Sentences("sk") + "Kôň \xC5 a mačka\n";
    QTest::newRow("invalid UTF-8 in the middle")
        << QString() << broken
        << QStringLiteral("invalid UTF-8 at byte %1").arg(broken.indexOf("\xC5 a"));
    QTest::newRow("a folder") << "." << QByteArray() << "is a directory";
    QTest::newRow("a missing file") << "missing.txt" << QByteArray() << "No such file or directory";
    // Opens, but no byte of it can be read, whoever runs the test.
    QTest::newRow("an unreadable file") << "/proc/self/mem" << QByteArray() << "Input/output error";
}

void TestRepairCommand::badInputIsReported() {
    QFETCH(QString, path);
    QFETCH(QByteArray, input);
    QFETCH(QString, error);
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("bad.txt"));
        QVERIFY(Write(path, input));
    } else if (!path.startsWith(QLatin1Char('/'))) {
        path = dir.filePath(path);
    }
    // A good file on either side is repaired all the same.
    const QString good = dir.filePath(QStringLiteral("good.txt"));
    QVERIFY(Write(good, Encoded(Sentences("hu"), "ISO-8859-2")));
    const Run run = Repair({good, path, good});
    QCOMPARE(run.out, Sentences("hu") + Sentences("hu"));
    const QStringList lines = QString::fromUtf8(run.err).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1] == "iso8859-2-table: " + path + ": " + error, qPrintable(lines[1]));
    QCOMPARE(run.status, 1);
}

void TestRepairCommand::aVeryLongLineIsNotText() {
    // Two gigabytes with no line end, through a pipe: refused early, with
    // nothing written and memory never near the line's size.
    QProcess shell;
    shell.start(
        QStringLiteral("/bin/sh"),
        {"-c", "head -c 2147483648 /dev/zero | tr '\\0' a | \"$0\" --repair; echo \" $?\" >&2",
         QStringLiteral(APP_PATH)});
    QVERIFY(shell.waitForFinished(120000));
    QCOMPARE(shell.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromUtf8(shell.readAllStandardError()),
             QStringLiteral("iso8859-2-table: standard input: not text: a line longer than "
                            "16 MiB\n 1\n"));
}

void TestRepairCommand::fullOutputIsReported() {
    QProcess shell;
    shell.setStandardInputFile(QStringLiteral(TEXTS_DIR "/cs.txt"));
    shell.setStandardOutputFile(QStringLiteral("/dev/full"));
    shell.start(QStringLiteral(APP_PATH), {"--repair"});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitCode(), 1);
    QCOMPARE(shell.readAllStandardError(),
             QByteArray("iso8859-2-table: cannot write the output: No space left on device\n"));
}

void TestRepairCommand::outputFileIsWholeOrUntouched() {
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("out.txt"));
    const QString garbled = folder.filePath(QStringLiteral("garbled.txt"));
    const QString binary = folder.filePath(QStringLiteral("binary.bin"));
    QVERIFY(Write(garbled, ReadAs(Sentences("sk"), "ISO-8859-2")));
    QVERIFY(Write(binary, QByteArray("a\0b", 3)));
    Run run = Repair({"-o", output, garbled, garbled});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(ReadFile(output), Sentences("sk") + Sentences("sk"));
    // One input fails: the output stays as it was, and nothing is left
    // beside it.
    QVERIFY(Write(output, "before"));
    run = Repair({"-o", output, garbled, binary});
    QCOMPARE(run.status, 1);
    QVERIFY(run.err.contains(": left as it was\n"));
    QCOMPARE(ReadFile(output), QByteArray("before"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             QStringList({"binary.bin", "garbled.txt", "out.txt"}));
}

void TestRepairCommand::inPlaceKeepsModeAndLeavesFineFilesAlone() {
    QTemporaryDir folder;
    const QString garbled = folder.filePath(QStringLiteral("garbled.txt"));
    const QString fine = folder.filePath(QStringLiteral("fine.txt"));
    QVERIFY(Write(garbled, ReadAs(Sentences("hr"), "CP1250")));
    QVERIFY(Write(fine, Sentences("hr")));
    QVERIFY(chmod(QFile::encodeName(garbled).constData(), 0640) == 0);
    struct stat before {};
    QVERIFY(stat(QFile::encodeName(fine).constData(), &before) == 0);
    const Run run = Repair({"--in-place", garbled, fine});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err),
             garbled + ": UTF-8 read as Windows-1250\n" + fine + ": no mix-up found\n");
    QCOMPARE(ReadFile(garbled), Sentences("hr"));
    struct stat repaired {};
    struct stat after {};
    QVERIFY(stat(QFile::encodeName(garbled).constData(), &repaired) == 0);
    QCOMPARE(repaired.st_mode & 07777, mode_t(0640));
    QVERIFY(stat(QFile::encodeName(fine).constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"fine.txt", "garbled.txt"}));
}

void TestRepairCommand::interruptedRunLeavesNoFileHalfWritten() {
    // Standard input stays open: the run is stopped while it writes OUTPUT.
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("out.txt"));
    QProcess process;
    process.start(QStringLiteral(APP_PATH), {"--repair", "-o", output});
    process.write(ReadAs(Sentences("cs"), "CP1250").repeated(2000));
    QVERIFY(QTest::qWaitFor([&] { return QDir(folder.path()).entryList(QDir::Files).size() == 1; },
                            20000));
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

void TestRepairCommand::aPipeIsRepairedAsItArrives() {
    QProcess process;
    process.start(QStringLiteral(APP_PATH), {"--repair"});
    const QByteArray garbled = ReadAs(Sentences("pl"), "CP1250");
    const int copies = 200;  // a few hundred kilobytes, well past the look-ahead
    process.write(garbled.repeated(copies));
    QByteArray out;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     out += process.readAllStandardOutput();
                     return out.size() > 0;
                 },
                 20000),
             "nothing came out before the input ended");
    QVERIFY(process.state() == QProcess::Running);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(20000));
    out += process.readAllStandardOutput();
    QCOMPARE(out, Sentences("pl").repeated(copies));
}

QTEST_GUILESS_MAIN(TestRepairCommand)
#include "tst_repaircommand.moc"
