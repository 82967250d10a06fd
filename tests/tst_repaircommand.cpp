// --repair and --check as a user runs them: the built program on files,
// standard input and pipes, its output, report lines, exit status and the
// files it leaves.
#include <signal.h>
#include <sys/stat.h>

#include <QtTest>

#include "iconvref.h"

namespace {

// What one finished run left behind. The status stays -1 when the program was ended by a signal,
// so a crash cannot pass for the 0, 1 or 2 that the tests expect.
struct Run {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// Runs the program once, start to end: all of Input goes to its standard input, then both output
// channels are read after it has finished. Without an event loop, waitForFinished is what moves
// the bytes through the pipes. Tests that must act while the program is still running use a
// QProcess of their own instead.
Run Launch(const QStringList &Arguments, const QByteArray &Input = QByteArray()) {
    QProcess process;
    process.start(QStringLiteral(APP_PATH), Arguments);
    process.write(Input);
    // Takes effect once the buffered Input has been written. Without it, a run that reads standard
    // input would wait for more until the time is up.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // An exit code means something after a normal exit alone; a run ended by a signal gives -1.
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

// With no file among the Arguments the program reads Input as its standard input; "-" among them
// puts standard input at that place in the order.
Run Repair(const QStringList &Arguments, const QByteArray &Input = QByteArray()) {
    return Launch(QStringList{"--repair"} + Arguments, Input);
}

Run Check(const QStringList &Arguments, const QByteArray &Input = QByteArray()) {
    return Launch(QStringList{"--check"} + Arguments, Input);
}

// A quoted stretch of a --check line as the text has it: "<U+00AD>" is the
// soft hyphen.
QString Unquoted(QString Shown) {
    // Static, so that the pattern is compiled once, though the loop over --check lines calls this
    // twice a line.
    static const QRegularExpression point(QStringLiteral("<U\\+([0-9A-F]{4,6})>"));
    QRegularExpressionMatch match;
    // Each pass turns the first escape left into its character and searches again from the start.
    // A pass shortens the text by at least seven units ("<U+00AD>" is eight, the soft hyphen one),
    // so the loop ends.
    while ((match = point.match(Shown)).hasMatch()) {
        // The digits are hexadecimal. Going through UCS-4 lets a code point above U+FFFF become
        // the two units a QString needs for it.
        const char32_t c = match.captured(1).toUInt(nullptr, 16);
        Shown.replace(match.capturedStart(), match.capturedLength(), QString::fromUcs4(&c, 1));
    }
    return Shown;
}

// The sample text of a language, named by its code such as "cs". A file that cannot be opened
// gives an empty array, the same as an empty file.
QByteArray Sentences(const char *Language) {
    QFile file(QStringLiteral(TEXTS_DIR "/%1.txt").arg(QLatin1String(Language)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes as a browser shows them read in a single-byte code page.
QByteArray ReadAs(const QByteArray &Bytes, const char *Encoding) {
    // The result is UTF-8 again, so it can be garbled once more: "ó" is the bytes C3 B3, which
    // Windows-1250 shows as "Ăł", and that text read the same way again is "Ä‚Ĺ‚".
    return ShownAs(Bytes, Encoding).toUtf8();
}

// The opposite of garbling: correct text as the bytes of an older encoding, usually no longer
// valid UTF-8. The result is taken without a check for failure, so pass text whose letters the
// encoding has, as Czech for ISO 8859-2.
QByteArray Encoded(const QByteArray &Utf8, const char *Encoding) {
    return ByIconv("UTF-8", Encoding, Utf8).value();
}

// True when the file opened and took all the bytes. An existing file is emptied first, so rows can
// reuse one name, and the file is closed on return, before the program under test is started on
// it.
bool Write(const QString &Path, const QByteArray &Bytes) {
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

QByteArray ReadFile(const QString &Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is no
// test: it fills the table of rows for the slot of the same name without the ending, which then
// runs once for each row.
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
    void checkPointsAtWhatRepairChanges_data();
    void checkPointsAtWhatRepairChanges();
    void checkSaysWhatIsLeftGarbled_data();
    void checkSaysWhatIsLeftGarbled();
    void checkNamesAWholeFileInAnotherEncoding_data();
    void checkNamesAWholeFileInAnotherEncoding();
    void checkExitStatus();
    void correctTextIsNeverChanged_data();
    void correctTextIsNeverChanged();

private:
    // Shared by the tests and kept until the object goes, so files of earlier tests and rows are
    // still there and get overwritten. Two tests count on no "missing.txt" in it. A test that
    // lists the files of a folder makes a folder of its own, where leftovers cannot be counted.
    QTemporaryDir dir;
};

// Each row holds the bytes given, the bytes wanted back and the report without the file name in
// front, which the test adds for a named file.
void TestRepairCommand::repairsAFileOrStandardInput_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("report");
    const QByteArray czech = Sentences("cs");
    const QByteArray polish = Sentences("pl");
    QTest::newRow("UTF-8 read as Windows-1250")
        << ReadAs(czech, "CP1250") << czech << "UTF-8 read as Windows-1250";
    // The inner call garbles the text, the outer one garbles the result, so "ó" arrives as four
    // characters and two steps have to be undone.
    QTest::newRow("twice") << ReadAs(ReadAs(polish, "CP1250"), "CP1250") << polish
                           << "UTF-8 read as Windows-1250 twice";
    QTest::newRow("UTF-8 read as Windows-1252")
        << ReadAs(Sentences("hu"), "CP1252") << Sentences("hu") << "UTF-8 read as Windows-1252";
    // Two single-byte tables mixed up, with no UTF-8 in between: letters at the same place in
    // both, such as "č", survive, while "š" (byte B9) shows as "ą" and "ž" (BE) as "ľ".
    QTest::newRow("ISO 8859-2 read as Windows-1250")
        << ReadAs(Encoded(czech, "ISO-8859-2"), "CP1250") << czech
        << "ISO 8859-2 read as Windows-1250";
    // From here the input is the raw bytes of an older encoding, not garbled UTF-8, so the report
    // names the encoding with no "read as".
    QTest::newRow("ISO 8859-2 bytes") << Encoded(czech, "ISO-8859-2") << czech << "ISO 8859-2";
    QTest::newRow("Windows-1250 bytes") << Encoded(polish, "CP1250") << polish << "Windows-1250";
    QTest::newRow("IBM 852 bytes")
        << Encoded(Sentences("sk"), "CP852") << Sentences("sk") << "IBM 852";
    QTest::newRow("Mac Central European bytes") << Encoded(Sentences("sl"), "MAC-CENTRALEUROPE")
                                                << Sentences("sl") << "Mac Central European";
    // FF FE is the little-endian byte order mark. It is gone from the wanted output, unlike the
    // UTF-8 mark two rows further down, which has to come through.
    QTest::newRow("UTF-16 with its mark")
        << QByteArray("\xFF\xFE") + Encoded(Sentences("de"), "UTF-16LE") << Sentences("de")
        << "UTF-16";
    QTest::newRow("fine Czech") << czech << czech << "no mix-up found";
    QTest::newRow("fine Czech with a byte order mark")
        << "\xEF\xBB\xBF" + czech << "\xEF\xBB\xBF" + czech << "no mix-up found";
    // "í" read as Windows-1250 is "Ă" and a soft hyphen, which browsers drop.
    const QByteArray pangram = czech.left(czech.indexOf('\n') + 1);
    // C2 AD is the soft hyphen in UTF-8; taking it out leaves a lone "Ă" for "í". The count of 1
    // in the report is tied to the first line of cs.txt: a line with more such letters would need
    // another number.
    QTest::newRow("garbled, a soft hyphen lost on the way")
        << ReadAs(pangram, "CP1250").replace("\xC2\xAD", "") << pangram
        << "UTF-8 read as Windows-1250; restored 1 character lost or unreadable on the way";
    // A paragraph copied from a garbled page into a fine text.
    const QByteArray german = Sentences("de");
    // Just behind the first line end in the second half, so both parts are whole lines. Were there
    // no line end after the middle, indexOf would give -1, cut would be 0 and nothing would be
    // garbled.
    const int cut = german.indexOf('\n', german.size() / 2) + 1;
    // Fine Czech, garbled German, fine German: only the middle may change, and the report starts
    // with "in parts" because no one reading holds for the whole.
    QTest::newRow("garbled in parts")
        << czech + ReadAs(german.left(cut), "CP1252") + german.mid(cut) << czech + german
        << "in parts: UTF-8 read as Windows-1252";
    // Mostly garbled, but a reading of the whole would spoil the fine line.
    QTest::newRow("a fine line, then lines garbled through")
        << pangram + ReadAs(polish, "ISO-8859-2") << pangram + polish
        << "in parts: UTF-8 read as ISO 8859-2";
    // "Ăś" is ö read as ISO 8859-2 and Ü read as Windows-1250, "Ăź" ü and ß:
    // where the letters cannot choose, the word stays as it came, and the
    // report says so.
    const QByteArray baker = "Der Bäcker öffnet schon um halb sechs.\n";
    // "Bäcker" is repaired and "öffnet" stays garbled. The report says Windows-1250 although the
    // row garbles by ISO 8859-2: "ä" is C3 A4, which both tables show as "Ă¤", so the repaired
    // word cannot tell them apart.
    QTest::newRow("a word two mix-ups read differently, the rest repaired")
        << ReadAs(baker, "ISO-8859-2")
        << "Der Bäcker " + ReadAs("öffnet", "ISO-8859-2") + " schon um halb sechs.\n"
        << "in parts: UTF-8 read as Windows-1250; left 1 word as it came: two mix-ups read it "
           "as different words";
    // "ß" is C3 9F, and 9F is "ź" in Windows-1250; "ü" is C3 BC, and BC is "ź" in ISO 8859-2. With
    // no other garbled word to settle it, the input comes back as it was, and the status is still
    // 0.
    const QByteArray football = ReadAs("Die Kinder spielen Fußball.\n", "CP1250");
    QTest::newRow("the one garbled word two mix-ups read differently")
        << football << football << "left 1 word as it came: two mix-ups read it as different words";
    QFile other(QStringLiteral(TEXTS_DIR "/other/other.txt"));
    QVERIFY(other.open(QIODevice::ReadOnly));
    const QByteArray others = other.readAll();
    QTest::newRow("fine text of other languages, emoji and code")
        << others << others << "no mix-up found";
    // The QByteArray around the literals is needed: Qt Test takes a bare string literal for a
    // QString, which does not fit these two columns.
    QTest::newRow("ASCII without a line end")
        << QByteArray("abc") << QByteArray("abc") << "no mix-up found";
    QTest::newRow("nothing") << QByteArray() << QByteArray() << "no mix-up found";
}

// The same bytes go in twice, as a named file and through standard input, and must give the same
// output and status. The reports differ in one thing: a named file's starts with its path and a
// colon.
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

// Three inputs in three different states, with standard input in the middle: the outputs are
// joined in the order of the arguments, and each input is judged by itself. Standard input asked
// for as "-" is reported under that name, while without arguments its report has no name.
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
    // The length of 10 is given because the literal holds NUL bytes and would be cut at the first.
    // That one stands behind 7F, "ELF", 02, 01 and 01, so at byte 7 counted from zero. The literal
    // is split after \x7F since the E would otherwise be read as another hexadecimal digit.
    QTest::newRow("binary data") << QString()
                                 << QByteArray(
                                        "\x7F"
                                        "ELF\x02\x01\x01\0\0\0",
                                        10)
                                 << "binary data (a NUL byte at byte 7)";
    // Appended as an array of one byte; as a string literal the NUL would end the text and add
    // nothing.
    const QByteArray nul = Sentences("cs") + QByteArray(1, '\0') + Sentences("cs");
    QTest::newRow("a NUL in text")
        << QString() << nul
        << QStringLiteral("binary data (a NUL byte at byte %1)").arg(nul.indexOf('\0'));
    // C5 opens a two-byte sequence, and the space after it cannot continue one. The search below
    // includes " a" because C5 alone is also the first byte of good letters such as "ň" (C5 88).
    const QByteArray broken = Sentences("sk") + "Kôň \xC5 a mačka\n";
    QTest::newRow("invalid UTF-8 in the middle")
        << QString() << broken
        << QStringLiteral("invalid UTF-8 at byte %1").arg(broken.indexOf("\xC5 a"));
    // Letters of another script, combining marks, units in Greek or words
    // of a script written without spaces before the fault are UTF-8 all the
    // same: only Cyrillic to N'Ko in a word of Latin letters is a code
    // page's letters that happen to be UTF-8.
    const auto brokenAfter = [](const QString &Text, const char *Row) {
        // Puts the same broken byte behind each text, so that the rows differ only in what comes
        // before the fault. The place reported counts bytes, not characters: the row with Greek
        // units has 19 characters before the fault but expects byte 21, as the two Greek letters
        // take two bytes each.
        const QByteArray bytes = Text.toUtf8() + "\xC5 a\n";
        QTest::newRow(Row)
            << QString() << bytes
            << QStringLiteral("invalid UTF-8 at byte %1").arg(bytes.indexOf("\xC5 a"));
    };
    brokenAfter(QStringLiteral("Привет, мир!\nKon \u0436"), "invalid UTF-8 after another script");
    // The accents are characters of their own here, following the letters "o" and "n", and not the
    // single letters "ô" and "ň".
    brokenAfter(QStringLiteral("Ko\u0302n\u030C a ma"), "invalid UTF-8 after combining marks");
    brokenAfter(QStringLiteral("Odpor 10 k\u03A9 a 10 \u03BCm"),
                "invalid UTF-8 after units in Greek");
    // Kana joined to Latin letters with no space: three letters of one byte and three of three
    // bytes put the fault at byte 12.
    brokenAfter(QStringLiteral("USB\u30E1\u30E2\u30EA"), "invalid UTF-8 after a word of kana");
    // A legacy text two code pages read as different texts alike is no
    // guess: left as it came.
    QTest::newRow("a code page uncertain") << QString() << QByteArray("Rej\xE8te la porte\n")
                                           << "code page uncertain: ISO 8859-2 or ISO 8859-1";
    // The test looks for a relative path in its temporary folder, so "." is that folder itself.
    QTest::newRow("a folder") << "." << QByteArray() << "is a directory";
    QTest::newRow("a missing file") << "missing.txt" << QByteArray() << "No such file or directory";
    // Opens, but no byte of it can be read, whoever runs the test.
    QTest::newRow("an unreadable file") << "/proc/self/mem" << QByteArray() << "Input/output error";
}

// The bad input stands between two good ones, so the rows show both that the run goes on after a
// failure and that the failed input adds nothing to the output.
void TestRepairCommand::badInputIsReported() {
    QFETCH(QString, path);
    QFETCH(QByteArray, input);
    QFETCH(QString, error);
    // An empty path means a file made from the row's bytes, a relative one a name inside the
    // temporary folder, and an absolute one such as /proc/self/mem is used as it is.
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
    // One line for each input in the order of the arguments, so lines[1] is about the bad one. Its
    // path must appear just as it was passed.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1] == "iso8859-2-table: " + path + ": " + error, qPrintable(lines[1]));
    // One failed input is enough for 1, though both good ones were repaired.
    QCOMPARE(run.status, 1);
}

void TestRepairCommand::aVeryLongLineIsNotText() {
    // Two gigabytes with no line end, through a pipe: refused early, with
    // nothing written and memory never near the line's size.
    QProcess shell;
    // The first argument after the script becomes $0, which hands the program's path to the shell
    // with no quoting inside the script. $? is the status of the last command in the pipe, the
    // program; it is written to standard error, where the comparison below finds it as " 1" behind
    // the message. The length is 2 to the 31st, one more than a 32-bit int can hold.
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

// /dev/full can be opened, but each write to it fails for lack of space. The input is fine text,
// so the write is the one thing that can go wrong, and the error has to be the whole of what is
// said, with no report line beside it.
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
    // A folder of its own, because the list of its files is compared at the end.
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("out.txt"));
    const QString garbled = folder.filePath(QStringLiteral("garbled.txt"));
    const QString binary = folder.filePath(QStringLiteral("binary.bin"));
    QVERIFY(Write(garbled, ReadAs(Sentences("sk"), "ISO-8859-2")));
    // The length keeps the NUL, which makes this file the input that fails.
    QVERIFY(Write(binary, QByteArray("a\0b", 3)));
    // Both inputs go one after the other into the one output file, and standard output stays
    // empty.
    Run run = Repair({"-o", output, garbled, garbled});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(ReadFile(output), Sentences("sk") + Sentences("sk"));
    // One input fails: the output stays as it was, and nothing is left
    // beside it.
    QVERIFY(Write(output, "before"));
    // The good input comes first, so there is repaired text by the time the second one fails; none
    // of it may reach the output file.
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
    // A file made anew under the usual umask would have 0644, so 0640 afterwards shows that the
    // mode was carried over.
    QVERIFY(chmod(QFile::encodeName(garbled).constData(), 0640) == 0);
    // Taken before the run, to be compared with the state afterwards. The word struct is needed
    // because a function has the same name.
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
    // st_mode also holds the kind of file; the mask keeps the permission bits and the three
    // special bits above them.
    QCOMPARE(repaired.st_mode & 07777, mode_t(0640));
    QVERIFY(stat(QFile::encodeName(fine).constData(), &after) == 0);
    // A new file renamed over this one would have another inode, and a write in place would move
    // its modification time. Both unchanged shows that the fine file was not rewritten.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"fine.txt", "garbled.txt"}));
}

// SIGINT arrives in the middle of the work. Afterwards neither the output file nor a partial file
// may remain in the folder.
void TestRepairCommand::interruptedRunLeavesNoFileHalfWritten() {
    // Standard input stays open: the run is stopped while it writes OUTPUT.
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("out.txt"));
    QProcess process;
    process.start(QStringLiteral(APP_PATH), {"--repair", "-o", output});
    // Enough text for the program to start writing before its input ends. The write channel is not
    // closed anywhere in this test, so the run cannot finish by itself.
    process.write(ReadAs(Sentences("cs"), "CP1250").repeated(2000));
    // The one file in the folder is the sign that output has begun. The wait also runs the event
    // loop, which is what feeds the text into the pipe.
    QVERIFY(QTest::qWaitFor([&] { return QDir(folder.path()).entryList(QDir::Files).size() == 1; },
                            20000));
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(20000));
    // QProcess gives CrashExit for a process ended by a signal. The program thus has to clean up
    // and still end by the signal, not exit with a code.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Output must appear while the input is still open, which rules out reading everything first.
void TestRepairCommand::aPipeIsRepairedAsItArrives() {
    QProcess process;
    process.start(QStringLiteral(APP_PATH), {"--repair"});
    const QByteArray garbled = ReadAs(Sentences("pl"), "CP1250");
    const int copies = 200;  // a few hundred kilobytes, well past the look-ahead
    process.write(garbled.repeated(copies));
    QByteArray out;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     // Reading empties the process's buffer, so what comes is gathered here; the
                     // comparison at the end needs the first part too.
                     out += process.readAllStandardOutput();
                     return out.size() > 0;
                 },
                 20000),
             "nothing came out before the input ended");
    // Still running with its input open: the output seen so far did not wait for the end of the
    // input.
    QVERIFY(process.state() == QProcess::Running);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(20000));
    // What came between the last look and the end of the run.
    out += process.readAllStandardOutput();
    QCOMPARE(out, Sentences("pl").repeated(copies));
}

// The rows with an empty mixUp must draw no word from --check and no change from --repair; the
// others name the mix-up expected in the lines.
void TestRepairCommand::checkPointsAtWhatRepairChanges_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("mixUp");  // empty: the text is fine
    const char *const languages[] = {"cs", "pl", "sk", "hu", "sl", "hr", "de"};
    const std::pair<const char *, const char *> readings[] = {{"CP1250", "Windows-1250"},
                                                              {"ISO-8859-2", "ISO 8859-2"},
                                                              {"ISO-8859-1", "ISO 8859-1"},
                                                              {"CP1252", "Windows-1252"}};
    // Three rows for each language: garbled through, garbled in one line and one word, and fine.
    // The four readings are dealt out in turn by the remainder, so "sl" (i = 4) gets Windows-1250
    // again and "de" (i = 6) gets ISO 8859-1.
    for (size_t i = 0; i < std::size(languages); ++i) {
        const QByteArray text = Sentences(languages[i]);
        const auto &[encoding, name] = readings[i % std::size(readings)];
        const QString mixUp = QStringLiteral("UTF-8 read as %1").arg(QLatin1String(name));
        QTest::addRow("%s garbled through, %s", languages[i], encoding)
            << ReadAs(text, encoding) << mixUp;
        // A line, and a word in another line, copied from a garbled page.
        QList<QByteArray> lines = text.split('\n');
        // The third line here and the sixth below: each sample text needs at least six lines, or
        // the index is out of range.
        lines[2] = ReadAs(lines[2], encoding);
        QList<QByteArray> words = lines[5].split(' ');
        // Longest in bytes, which favours words with accented letters, the ones that garbling
        // changes. Of several equally long words it is the first.
        const qsizetype longest = std::max_element(words.begin(), words.end(),
                                                   [](const QByteArray &A, const QByteArray &B) {
                                                       return A.size() < B.size();
                                                   }) -
                                  words.begin();
        words[longest] = ReadAs(words[longest], encoding);
        lines[5] = words.join(' ');
        QTest::addRow("%s with a garbled line and word, %s", languages[i], encoding)
            << lines.join('\n') << mixUp;
        QTest::addRow("%s fine", languages[i]) << text << QString();
    }
    const QByteArray czech = Sentences("cs");
    // Word by word, so that no stretch is long enough to be cut.
    const QByteArray czechWords = QByteArray(czech).replace(' ', '\n');
    QTest::newRow("twice") << ReadAs(ReadAs(czechWords, "CP1250"), "CP1250")
                           << "UTF-8 read as Windows-1250 twice";
    // Columns count characters: tabs, letters of two and four bytes, and
    // a CR LF line end before and around the garbled word.
    QTest::newRow("columns in characters")
        << "\tžluťoučký 😀 kůň\r\n\t😀 " + ReadAs("Příliš", "CP1250") + " ďábelské\r\n"
        << "UTF-8 read as Windows-1250";
    const QByteArray pangram = czech.left(czech.indexOf('\n') + 1);
    QTest::newRow("a soft hyphen lost on the way")
        << ReadAs(pangram, "CP1250").replace("\xC2\xAD", "") << "UTF-8 read as Windows-1250";
    QFile other(QStringLiteral(TEXTS_DIR "/other/other.txt"));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QTest::newRow("other languages, emoji and code") << other.readAll() << QString();
    QTest::newRow("with a byte order mark") << "\xEF\xBB\xBF" + czech << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

// Uses --repair as the measure for --check: the changes that --check proposes are carried out on
// the input by hand, and the result must be what --repair writes for the same file.
void TestRepairCommand::checkPointsAtWhatRepairChanges() {
    QFETCH(QByteArray, input);
    QFETCH(QString, mixUp);
    const QString file = dir.filePath(QStringLiteral("checked.txt"));
    QVERIFY(Write(file, input));
    const Run check = Check({file});
    const Run repair = Repair({file});
    // What --check finds goes to standard output; standard error is for inputs it could not read.
    // With --repair the reports are on standard error, as standard output carries the text.
    QCOMPARE(check.err, QByteArray());
    QCOMPARE(repair.status, 0);
    if (mixUp.isEmpty()) {
        QCOMPARE(check.out, QByteArray());
        QCOMPARE(check.status, 0);
        QCOMPARE(repair.out, input);
        return;
    }
    QCOMPARE(check.status, 1);
    // Each line points at the garbled text where it stands; putting in
    // what it should be, everywhere, gives what --repair writes.
    const QRegularExpression pattern(
        QStringLiteral("^(.*):(\\d+):(\\d+): (.*): \u201C(.*)\u201D should be \u201C(.*)\u201D$"));
    // As code points, so that an index into a line is a column as --check counts them. Splitting
    // at the line feed leaves the CR of a CR LF as the last character of its line.
    QList<QList<uint>> lines;
    for (const QByteArray &line : input.split('\n')) {
        lines << QString::fromUtf8(line).toUcs4();
    }
    // The edits go into this copy. lines stays as it came, because the columns in the messages
    // refer to the input.
    QList<QList<uint>> repaired = lines;
    int previousLine = 0;
    // How much longer or shorter the current line has become through the edits made so far, added
    // to a column to find its place in the edited line.
    int shift = 0;
    const QStringList said = QString::fromUtf8(check.out).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!said.isEmpty());
    for (const QString &each : said) {
        const QRegularExpressionMatch match = pattern.match(each);
        QVERIFY2(match.hasMatch(), qPrintable(each));
        QCOMPARE(match.captured(1), file);
        // The label is the row's mix-up or, where some stretch is read another way, one that
        // --repair names in its own report for the file.
        QVERIFY2(match.captured(4) == mixUp || repair.err.contains(match.captured(4).toUtf8()),
                 qPrintable(each));
        // Lines and columns are counted from 1 in the messages and from 0 here.
        const int line = match.captured(2).toInt() - 1;
        const int column = match.captured(3).toInt() - 1;
        const QList<uint> garbled = Unquoted(match.captured(5)).toUcs4();
        const QList<uint> wanted = Unquoted(match.captured(6)).toUcs4();
        QVERIFY2(line >= 0 && line < lines.size(), qPrintable(each));
        // Checked against the untouched line: the quoted text has to stand exactly at the column
        // given.
        QVERIFY2(lines[line].mid(column, garbled.size()) == garbled, qPrintable(each));
        // Edits in one line do not move the text of another. This needs the messages of a line to
        // stand together, ordered from left to right.
        if (line != previousLine) {
            shift = 0;
            previousLine = line;
        }
        QList<uint> &target = repaired[line];
        target.remove(column + shift, garbled.size());
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            target.insert(column + shift + i, wanted[i]);
        }
        // "Příliš" read as Windows-1250 is nine characters and becomes six, so shift drops by 3
        // and a later word of that line is edited three places further left than its message says.
        shift += int(wanted.size() - garbled.size());
    }
    QByteArray rebuilt;
    for (const QList<uint> &line : repaired) {
        // The line ends lost in the split go back between the lines; none goes before the first,
        // when rebuilt is still null.
        rebuilt +=
            (rebuilt.isNull() ? QString() : QStringLiteral("\n")).toUtf8() +
            QString::fromUcs4(reinterpret_cast<const char32_t *>(line.constData()), line.size())
                .toUtf8();
    }
    // Compares the whole text, so a change by --repair that --check did not mention fails here as
    // well.
    QCOMPARE(rebuilt, repair.out);
}

// Words that two mix-ups explain equally well. --check must show both readings and choose neither.
void TestRepairCommand::checkSaysWhatIsLeftGarbled_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("said");  // %1 the file
    // Each word as the two mix-ups garble it alike, by glibc: ö read as
    // ISO 8859-2 and Ü read as Windows-1250 are "Ăś", ü and ß "Ăź".
    QCOMPARE(ReadAs("öffnet", "ISO-8859-2"), ReadAs("Üffnet", "CP1250"));
    QCOMPARE(ReadAs("Fußball", "CP1250"), ReadAs("Fuüball", "ISO-8859-2"));
    const QString baker = QString::fromUtf8(ReadAs("Bäcker", "ISO-8859-2"));
    const QString opens = QString::fromUtf8(ReadAs("öffnet", "ISO-8859-2"));
    const QString football = QString::fromUtf8(ReadAs("Fußball", "CP1250"));
    // The file name is not known yet, so %1 is replaced by itself and left for the test to fill
    // in; giving all values in one call keeps the new %1 from being replaced in turn. "Bäcker"
    // starts at column 5 and is seven characters when garbled, so after a space the next word is
    // at column 13.
    QTest::newRow("beside a word repaired")
        << ReadAs("Der Bäcker öffnet schon um halb sechs.\n", "ISO-8859-2")
        << QString::fromUtf8(
               "%1:1:5: UTF-8 read as Windows-1250: “%2” should be “Bäcker”\n"
               "%1:1:13: “%3” left as it came: “Üffnet” if UTF-8 read as Windows-1250, "
               "“öffnet” if UTF-8 read as ISO 8859-2\n")
               .arg(QStringLiteral("%1"), baker, opens);
    // Pointed at without the stop behind it, as a repaired word is.
    QTest::newRow("alone, before a stop")
        << ReadAs("Die Kinder spielen Fußball.\n", "CP1250")
        << QString::fromUtf8(
               "%1:1:20: “%2” left as it came: “Fußball” if UTF-8 read as Windows-1250, "
               "“Fuüball” if UTF-8 read as ISO 8859-2\n")
               .arg(QStringLiteral("%1"), football);
}

void TestRepairCommand::checkSaysWhatIsLeftGarbled() {
    QFETCH(QByteArray, input);
    QFETCH(QString, said);
    const QString file = dir.filePath(QStringLiteral("left.txt"));
    QVERIFY(Write(file, input));
    const Run check = Check({file});
    QCOMPARE(QString::fromUtf8(check.out), said.arg(file));
    QCOMPARE(check.err, QByteArray());
    // A word left as it came counts as a finding even when nothing else is wrong, while --repair
    // ends with 0 on the same text.
    QCOMPARE(check.status, 1);
}

void TestRepairCommand::checkNamesAWholeFileInAnotherEncoding_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("said");
    QTest::newRow("ISO 8859-2") << Encoded(Sentences("cs"), "ISO-8859-2") << "ISO 8859-2";
    QTest::newRow("Windows-1250") << Encoded(Sentences("pl"), "CP1250") << "Windows-1250";
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE") + Encoded(Sentences("de"), "UTF-16LE")
                            << "UTF-16";
}

// When the file as a whole is in another encoding there is no place to point at, so one line
// without line and column numbers is all that may come out.
void TestRepairCommand::checkNamesAWholeFileInAnotherEncoding() {
    QFETCH(QByteArray, input);
    QFETCH(QString, said);
    const QString file = dir.filePath(QStringLiteral("legacy.txt"));
    QVERIFY(Write(file, input));
    const Run run = Check({file});
    QCOMPARE(QString::fromUtf8(run.out), file + ": " + said + ", not UTF-8\n");
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 1);
    // Standard input, named as compilers name it.
    const Run piped = Check({}, input);
    QCOMPARE(QString::fromUtf8(piped.out), "<stdin>: " + said + ", not UTF-8\n");
}

// Goes through the three statuses: 0 when nothing is found, 1 when something is garbled or an
// input cannot be read, 2 for a wrong command line.
void TestRepairCommand::checkExitStatus() {
    const QString fine = dir.filePath(QStringLiteral("fine.txt"));
    QVERIFY(Write(fine, Sentences("sl")));
    Run run = Check({fine, "-"}, Sentences("hr"));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 0);
    // A file that cannot be read is said, and the others are still checked.
    const QString garbled = dir.filePath(QStringLiteral("garbled.txt"));
    QVERIFY(Write(garbled, ReadAs(Sentences("hr"), "CP1250")));
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    // The unreadable inputs stand before and between the readable ones, and their errors come in
    // the order of the arguments. The last file still has to be checked.
    run = Check({missing, fine, "/proc/self/mem", garbled});
    QCOMPARE(QString::fromUtf8(run.err),
             "iso8859-2-table: " + missing + ": No such file or directory\n" +
                 "iso8859-2-table: /proc/self/mem: Input/output error\n");
    QVERIFY(run.out.startsWith((garbled + ":1:").toUtf8()));
    QCOMPARE(run.status, 1);
    // Here 1 comes from the missing file alone, as the other one is fine.
    run = Check({missing, fine});
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 1);
    // A long stretch is cut.
    const QByteArray words = QByteArray("žluťoučký ").repeated(20);
    // Garbled, the word and its space are 14 characters, since four of its nine letters turn into
    // two each. Twenty of them make 280, far above the 60 that are shown.
    run = Check({}, ReadAs(words, "CP1250"));
    // The part between the first and the second opening quote: the garbled text, its closing quote
    // and the words up to the repaired text.
    const QString shown = Unquoted(QString::fromUtf8(run.out).section(QChar(0x201C), 1, 1));
    QCOMPARE(shown, QString::fromUtf8(ReadAs(words, "CP1250")).left(60) + QChar(0x2026) +
                        QChar(0x201D) + QStringLiteral(" should be "));
    // Not for a wrong command line.
    for (const QStringList &wrong : {QStringList{"-o", "out.txt", fine},
                                     QStringList{"--in-place", fine}, QStringList{"--repair"}}) {
        run = Check(wrong);
        // 2 keeps a wrong command line apart from the 1 for garbled or unreadable input, and no
        // file is checked.
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
    }
}

void TestRepairCommand::correctTextIsNeverChanged_data() {
    QTest::addColumn<QByteArray>("text");
    // Correct sentences that readings of one code page in another, or of
    // UTF-8 in one, could "explain": a letter of one language made another,
    // a symbol by a digit made a letter of another script.
    const QList<QByteArray> sentences = {
        "Pliki źródłowe są w katalogu.",
        "Żółw śpi w źródle.",
        "Łódź, Gdańsk i Kraków.",
        "Kôň a ľadový čaj.",
        "Ľudovít Štúr, Ján Kollár a Jozef Miloslav Hurban.",
        "Zamówiono 4288× więcej…",
        "NESTLÉ® requiere personal.",
        "Offering 5×£35 pin ups.",
        "Nie można użyć tego urządzenia, bo jest zepsute.",
        "Árvíztűrő tükörfúrógép és őszi kötőgép.",
        "Příliš žluťoučký kůň úpěl ďábelské ódy.",
    };
    QByteArray together;
    for (const QByteArray &sentence : sentences) {
        // The sentence serves as the name of its row, so a failure shows which one was changed.
        QTest::newRow(sentence.constData()) << sentence;
        together += sentence + '\n';
    }
    // Together the sentences give more text to judge by, and in several languages at once, which
    // could tip a decision that each alone does not.
    QTest::newRow("all of them in one file") << together;
    const QDir clean(QStringLiteral(TEXTS_DIR "/clean"));
    // One row for each text file in the folder, so a file added there is tested with no change
    // here. It must hold correct text in UTF-8 for which no mix-up is reported.
    for (const QString &file : clean.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile text(clean.filePath(file));
        QVERIFY(text.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(file)) << text.readAll();
    }
}

void TestRepairCommand::correctTextIsNeverChanged() {
    // Byte for byte through --repair, nothing for --check, nothing
    // explained by --explain: the one answer each gives.
    QFETCH(QByteArray, text);
    const Run repaired = Repair({}, text);
    QCOMPARE(repaired.status, 0);
    QCOMPARE(repaired.out, text);
    QCOMPARE(repaired.err, QByteArray("no mix-up found\n"));
    const Run checked = Check({}, text);
    // Joined, so that one comparison shows both channels to be empty.
    QCOMPARE(checked.out + checked.err, QByteArray());
    QCOMPARE(checked.status, 0);
    // --explain takes the text itself as an argument, not a file or standard input. It ends with 1
    // when it finds no explanation, where --check ends with 0 for the same text.
    const Run explained = Launch({QStringLiteral("--explain"), QString::fromUtf8(text)});
    QVERIFY2(explained.out.startsWith("No mix-up explains"), explained.out.constData());
    QCOMPARE(explained.status, 1);
}

// Makes a main with a QCoreApplication: the event loop that the waiting tests need, without a
// display. The class is declared in a source file, so the code moc generates for it has to be
// included after it.
QTEST_GUILESS_MAIN(TestRepairCommand)
#include "tst_repaircommand.moc"
