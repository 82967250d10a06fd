// --names as a user runs it: trees garbled by the real tools (Debian's
// unzip, bsdtar and Python's zipfile on a zip written as Windows writes one,
// GNU tar archives of old names, convmv), the lines the program prints, its
// exit status and the tree it leaves.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>

#include "iconvref.h"
#include "repair/charsets.h"

namespace {

// What a finished process left behind. A status of -1 marks one that crashed, so it cannot be
// taken for an exit code the tests expect.
struct Run {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// Runs a program to its end and keeps its two streams apart, so that a test can demand an empty
// err while it reads lines from out. In is the working directory; left empty, the process inherits
// that of the tests.
Run Launch(const QString &Program, const QStringList &Arguments, const QString &In = QString()) {
    QProcess process;
    // The tools as a user of a UTF-8 session runs them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, whatever the machine has set. The tests also
    // compare system messages such as "Permission denied" literally, which a translated locale
    // would change.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    if (!In.isEmpty()) {
        process.setWorkingDirectory(In);
    }
    process.start(Program, Arguments);
    // A tool that asks a question, as unzip does before it overwrites, gets end of file at once
    // instead of waiting for an answer until the time limit.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

Run Names(const QStringList &Arguments) {
    return Launch(QStringLiteral(APP_PATH), QStringList{"--names"} + Arguments);
}

// Names of our own in the seven languages, folders with what they hold.
const QStringList OwnNames = {
    "Příliš žluťoučký kůň/",
    "Příliš žluťoučký kůň/úpěl ďábelské ódy.txt",
    "Příliš žluťoučký kůň/Účetnictví 2023.ods",
    "Żółw i Gdańsk.doc",
    "Ďateľ a kôň.odt",
    "Árvíztűrő tükörfúrógép.pdf",
    "Čebela in žaba/",
    "Čebela in žaba/Učiteljica.txt",
    "Đurđevak i čačkalica.txt",
    "Größe der Äpfel.txt",
    "Zprávy/Říjen/",
    "Zprávy/Říjen/Výkaz práce.xlsx",
    "readme.txt",
};

// An empty result means that the encoding lacks a character of the name;
// garbledTreesAreRepairedExactly chooses its names by that.
QByteArray Encoded(const QString &Name, const char *Encoding) {
    return ByIconv("UTF-8", Encoding, Name.toUtf8()).value_or(QByteArray());
}

// The CRC-32 that zip headers carry, worked out bit by bit from the low end. It starts from all
// ones and is inverted at the end, so empty data, as folders have here, gives 0.
quint32 Crc32(const QByteArray &Data) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : Data) {
        crc ^= uchar(byte);
        for (int i = 0; i < 8; ++i) {
            // 0 - (crc & 1) is a mask: all ones when the bit about to be shifted out is set,
            // otherwise zero. The polynomial is thus mixed in just for set bits, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

// Low byte first, as zip wants its numbers: 0x21 becomes 21 00. Bits above the sixteenth are
// dropped, so sizes and counts passed here must stay below 65536.
void Put16(QByteArray &Out, int Value) {
    Out += char(Value & 0xFF);
    Out += char((Value >> 8) & 0xFF);
}

// The low half goes first, so 0x04034b50 comes out as 50 4B 03 04, the "PK" signature at the start
// of a zip.
void Put32(QByteArray &Out, quint32 Value) {
    Put16(Out, int(Value & 0xFFFF));
    Put16(Out, int(Value >> 16));
}

// A zip as Windows' own zipper writes one: names in the OEM code page, flag
// bit 11 (UTF-8) clear, "made by" FAT; each file holds its name in UTF-8.
QByteArray WindowsZip(const QList<QPair<QByteArray, QByteArray>> &Entries) {
    QByteArray out;
    // The central directory must follow the last entry but repeats what each local header says, so
    // it grows on the side and is appended once the entries are written.
    QByteArray central;
    for (const auto &[name, data] : Entries) {
        // Taken before anything of this entry is written, since the central record has to point at
        // the start of the local header.
        const quint32 offset = quint32(out.size());
        const bool folder = name.endsWith('/');
        // Local and central headers share the run of fields from the version needed to the length
        // of the extra field. One lambda writes both, so they cannot disagree on checksum, sizes
        // or name; Central adds the fields that just the directory has.
        const auto header = [&](QByteArray &To, bool Central) {
            Put32(To, Central ? 0x02014b50 : 0x04034b50);
            if (Central) {
                Put16(To, 20);  // made by FAT, version 2.0
            }
            Put16(To, 20);
            Put16(To, 0);  // flags: no UTF-8
            Put16(To, 0);  // stored
            Put16(To, 0);
            // A DOS date: day in the low five bits, month in the next four, years since 1980
            // above. 0x21 is day 1, month 1, year 0, that is 1 January 1980; a zero would name no
            // valid day.
            Put16(To, 0x21);
            Put32(To, Crc32(data));
            // Compressed and real size are the same because the data is stored as it is.
            Put32(To, quint32(data.size()));
            Put32(To, quint32(data.size()));
            Put16(To, int(name.size()));
            Put16(To, 0);
            if (Central) {
                // Length of the comment, number of the disk and internal attributes, none of which
                // is used here.
                Put16(To, 0);
                Put16(To, 0);
                Put16(To, 0);
                // DOS attributes: 0x10 marks a directory, 0x20 an ordinary file with its archive
                // bit set.
                Put32(To, folder ? 0x10 : 0x20);
                Put32(To, offset);
            }
            To += name;
        };
        header(out, false);
        out += data;
        header(central, true);
    }
    const quint32 centralAt = quint32(out.size());
    out += central;
    // The closing record, from which readers find the directory: two disk numbers, the entry count
    // for this disk and in total, then size and offset of the directory and the length of an empty
    // comment. The offset was taken before central was appended.
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, int(Entries.size()));
    Put16(out, int(Entries.size()));
    Put32(out, quint32(central.size()));
    Put32(out, centralAt);
    Put16(out, 0);
    return out;
}

// Takes the path as bytes, because many names here are not UTF-8 and would not survive a QString.
// An existing file is overwritten.
bool Write(const QByteArray &Path, const QByteArray &Bytes) {
    FILE *f = fopen(Path.constData(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = fwrite(Bytes.data(), 1, size_t(Bytes.size()), f) == size_t(Bytes.size());
    // fclose comes first in the condition so that the file is closed even after a short write; it
    // also reports data that failed to reach the disk when flushed.
    return fclose(f) == 0 && written;
}

// Everything of a tree a rename could touch, by relative path as bytes:
// its type, mode, time of change of contents, contents or link target.
QMap<QByteArray, QByteArray> Snapshot(const QByteArray &Root, const QByteArray &Prefix = "") {
    // Keys are relative paths without a trailing slash, folders included. Time of access is left
    // out, since taking the snapshot may itself change it.
    QMap<QByteArray, QByteArray> tree;
    DIR *dir = opendir((Root + '/' + Prefix).constData());
    // A folder that cannot be opened adds nothing from inside, yet its own entry is still recorded
    // by the call that found it.
    if (dir == nullptr) {
        return tree;
    }
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        const QByteArray relative = Prefix + name;
        const QByteArray path = Root + '/' + relative;
        struct stat status {};
        // lstat describes a link itself. With stat a link to a folder would count as a folder, and
        // the walk would leave the tree.
        lstat(path.constData(), &status);
        // Facts read like "100644 1700000000.5 contents", with the mode in octal. A folder's time
        // changes when a name in it does, so comparing snapshots also reveals a rename that was
        // undone again.
        QByteArray facts = QByteArray::number(status.st_mode, 8) + ' ' +
                           QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.' +
                           QByteArray::number(qint64(status.st_mtim.tv_nsec)) + ' ';
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t length = readlink(path.constData(), target, sizeof target);
            // readlink writes no terminating zero, so the length must be passed on; a failure, -1,
            // is taken as an empty target.
            facts += "-> " + QByteArray(target, int(std::max<ssize_t>(0, length)));
        } else if (S_ISDIR(status.st_mode)) {
            // Prefix always ends in a slash below the root, so the keys coming back are already
            // relative to Root and can be merged as they are.
            tree.insert(Snapshot(Root, relative + '/'));
        } else {
            FILE *f = fopen(path.constData(), "rb");
            char buffer[4096];
            size_t got = 0;
            while (f != nullptr && (got = fread(buffer, 1, sizeof buffer, f)) > 0) {
                facts += QByteArray(buffer, int(got));
            }
            if (f != nullptr) {
                fclose(f);
            }
        }
        tree.insert(relative, facts);
    }
    closedir(dir);
    return tree;
}

// A set, so that a comparison does not depend on order and fails for a missing path as well as for
// an extra one.
QSet<QByteArray> Paths(const QByteArray &Root) {
    const QList<QByteArray> keys = Snapshot(Root).keys();
    return QSet<QByteArray>(keys.begin(), keys.end());
}

// What an escaped DIR or name of a line stands for, as bytes.
QByteArray Unescaped(const QByteArray &Shown) {
    QByteArray bytes;
    for (int i = 0; i < Shown.size(); ++i) {
        if (Shown[i] != '\\' || i + 1 >= Shown.size()) {
            bytes += Shown[i];
            continue;
        }
        const char kind = Shown[++i];
        const int digits = kind == 'x' ? 2 : kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
        if (digits == 0) {
            bytes += kind;
            continue;
        }
        const uint value = Shown.mid(i + 1, digits).toUInt(nullptr, 16);
        // Leaves i on the last digit, and the loop steps past it. In "\xE8l" the kind is at 1, the
        // digits are at 2 and 3, i becomes 3 and the next round reads the l.
        i += digits;
        if (kind == 'x') {
            bytes += char(value);
        } else {
            const char32_t c = value;
            bytes += QString::fromUcs4(&c, 1).toUtf8();
        }
    }
    return bytes;
}

// One printed repair. The folder and both names are unescaped to the bytes they have on disk; what
// is the text in parentheses, as printed.
struct Line {
    QByteArray folder, old, repaired, what;
};

// The lines of a run, each read back; an empty list where one does not
// parse.
QList<Line> Lines(const QByteArray &Out) {
    // Inside the quotes a backslash takes the next character with it, so an escaped quote does not
    // end a name. The text in parentheses may hold no parentheses itself.
    static const QRegularExpression form(QStringLiteral(
        "^(.*): '((?:[^'\\\\]|\\\\.)*)' -> '((?:[^'\\\\]|\\\\.)*)' \\(([^()]*)\\)$"));
    QList<Line> lines;
    for (const QByteArray &text : Out.split('\n')) {
        // Output that ends in a newline leaves an empty last piece after the split.
        if (text.isEmpty()) {
            continue;
        }
        const QRegularExpressionMatch match = form.match(QString::fromUtf8(text));
        if (!match.hasMatch()) {
            qWarning("not a line of --names: %s", text.constData());
            // Gives up the lines already read as well, so that a test counting lines fails instead
            // of passing on the part that did parse.
            return {};
        }
        lines.append({Unescaped(match.captured(1).toUtf8()), Unescaped(match.captured(2).toUtf8()),
                      Unescaped(match.captured(3).toUtf8()), match.captured(4).toUtf8()});
    }
    return lines;
}

// The paths a correct tree should show, in the form Paths uses: folders lose their slash, so
// "Zprávy/Říjen/" is looked for as "Zprávy/Říjen".
QSet<QByteArray> Utf8Paths(const QStringList &Names) {
    QSet<QByteArray> paths;
    for (QString name : Names) {
        if (name.endsWith('/')) {
            name.chop(1);
        }
        paths.insert(name.toUtf8());
    }
    return paths;
}

// A name that is not UTF-8 as the lines show it: each byte from 0x80 up
// as \xNN.
QByteArray Escapes8(const QByteArray &Bytes) {
    QByteArray shown;
    for (const char byte : Bytes) {
        // E8 becomes \xE8; toUpper touches the digits alone, so the x stays small. Quotes and
        // backslashes pass unescaped, so this serves just for names without them.
        shown += uchar(byte) < 0x80 ? QByteArray(1, byte)
                                    : "\\x" + QByteArray::number(uchar(byte), 16).toUpper();
    }
    return shown;
}

// Bytes as printf's %b reads them back.
QByteArray Escapes(const QByteArray &Bytes) {
    QByteArray escaped;
    for (const char byte : Bytes) {
        // %b takes \0 and up to three octal digits: a space, 0x20, becomes \040 and V, 0x56,
        // becomes \0126. The next byte starts with a backslash again, so its digits cannot run
        // into a shorter number.
        escaped += "\\0" + QByteArray::number(uchar(byte), 8);
    }
    return escaped;
}

bool Have(const char *Program) {
    return !QStandardPaths::findExecutable(QLatin1String(Program)).isEmpty();
}

}  // namespace

// Each test builds a tree in a folder of its own, runs the program on it as a separate process,
// and compares output, errors, exit status and the tree left behind. Qt Test calls the private
// slots in the order declared; a slot ending in _data supplies the rows for its namesake, and
// cleanupTestCase runs last. Exit status 0 is expected when nothing is left to repair, 1 when
// something is left or failed, 2 for a wrong command line.
class TestNamesCommand : public QObject {
    Q_OBJECT
private slots:
    void zipCodePagesAreGlibcs_data();
    void zipCodePagesAreGlibcs();
    void unzipWritesWhatTheTableSays();
    void garbledTreesAreRepairedExactly_data();
    void garbledTreesAreRepairedExactly();
    void eachFolderDecidesItsOwnNames();
    void cleanTreesAreLeftAlone();
    void conflictsKeepBoth();
    void foldersThatCannotBeReadOrWritten();
    void linksAreRenamedNotFollowed();
    void missingPathsAndFilesAsPaths();
    void linesReadBackExactly();
    void twoReadingsLeaveANameAsItCame();
    void damagedNamesAreRestoredWhereOneReadingFits();
    void wrongCommandLines();
    void cleanupTestCase();

private:
    QTemporaryDir dir;
    int made = 0;
    // A folder of its own for each case.
    QByteArray Fresh(const char *Name) {
        // The counter keeps apart calls with the same Name, as when the rows of one test each ask
        // for "garbled".
        const QByteArray path =
            QFile::encodeName(dir.filePath(QLatin1String(Name))) + '-' + QByteArray::number(++made);
        mkdir(path.constData(), 0755);
        return path;
    }
};

void TestNamesCommand::zipCodePagesAreGlibcs_data() {
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("name");
    QTest::newRow("IBM 437") << int(repair::Charset::Ibm437) << "CP437";
    QTest::newRow("IBM 850") << int(repair::Charset::Ibm850) << "CP850";
}

// Compares the program's own tables with iconv for each of the 256 bytes, so a single wrong cell
// fails. The charset travels through the row as an int and is cast back here.
void TestNamesCommand::zipCodePagesAreGlibcs() {
    QFETCH(int, charset);
    QFETCH(QString, name);
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t c = repair::CharIn(byte, repair::Charset(charset));
        QCOMPARE(QString::fromUcs4(&c, 1), CharByIconv(name.toLatin1().constData(), byte));
    }
}

void TestNamesCommand::unzipWritesWhatTheTableSays() {
    // Every byte from 0x80 up in a name, through Debian's unzip: each letter
    // of IBM 852 it keeps reads back as that letter in the engine's table.
    QList<QPair<QByteArray, QByteArray>> entries;
    for (int byte = 0x80; byte < 0x100; ++byte) {
        // The byte's value in hex goes in front, in ASCII that survives unpacking: byte 0x9F is
        // stored as "9f_" and the byte. Whatever unzip makes of the byte, the file still tells
        // which one it was.
        entries.append({QByteArray::number(byte, 16) + '_' + char(byte), "x"});
    }
    const QByteArray root = Fresh("allbytes");
    QVERIFY(Write(root + "/all.zip", WindowsZip(entries)));
    mkdir(root + "/out", 0755);
    QCOMPARE(Launch("unzip", {"-q", "../all.zip"}, QFile::decodeName(root + "/out")).status, 0);
    int letters = 0;
    for (const QByteArray &name : Paths(root + "/out")) {
        const int byte = name.left(2).toInt(nullptr, 16);
        const QByteArray written = name.mid(3);
        const QString character = CharByIconv("CP852", byte);
        // Counts a name just when a single high byte came out and the byte put in was a letter of
        // IBM 852.
        if (written.size() != 1 || uchar(written[0]) < 0x80 || !character.at(0).isLetter()) {
            continue;  // lost, or a box drawing character
        }
        const char32_t read = repair::CharIn(uchar(written[0]), repair::Charset::Ibm852ByUnzip);
        QCOMPARE(QString::fromUcs4(&read, 1), character);
        ++letters;
    }
    // The loop skips much, so without this count it would also pass if unzip had kept no letter at
    // all.
    QVERIFY(letters > 60);
}

// Each row is a way to garble a tree and the diagnosis the program must print for it. For the
// archive tools encoding is what the stored names are written in; for convmv it is the one the
// names' UTF-8 bytes are mistaken for.
void TestNamesCommand::garbledTreesAreRepairedExactly_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("encoding");  // of the names the tool takes
    QTest::addColumn<QString>("what");
    QTest::newRow("a Windows zip by unzip") << "unzip"
                                            << "CP852"
                                            << "IBM 852 unpacked by unzip as ISO 8859-1";
    QTest::newRow("a Windows zip by bsdtar") << "bsdtar"
                                             << "CP852"
                                             << "IBM 852, not UTF-8";
    QTest::newRow("a Windows zip by Python") << "zipfile"
                                             << "CP852"
                                             << "IBM 852 read as IBM 437";
    QTest::newRow("a tar of ISO 8859-2") << "tar"
                                         << "ISO-8859-2"
                                         << "ISO 8859-2, not UTF-8";
    QTest::newRow("a tar of Windows-1250") << "tar"
                                           << "CP1250"
                                           << "Windows-1250, not UTF-8";
    QTest::newRow("converted twice") << "convmv"
                                     << "ISO-8859-2"
                                     << "UTF-8 read as ISO 8859-2";
    QTest::newRow("a mount as Windows-1250") << "convmv"
                                             << "CP1250"
                                             << "UTF-8 read as Windows-1250";
    QTest::newRow("a mount as ISO 8859-1") << "convmv"
                                           << "ISO-8859-1"
                                           << "UTF-8 read as ISO 8859-1";
    QTest::newRow("a mount as Windows-1252") << "convmv"
                                             << "CP1252"
                                             << "UTF-8 read as Windows-1252";
}

// Garbles a tree with a real tool, then runs the program three times: dry, in place, and in place
// again. The runs depend on that order, since the dry one must leave the tree garbled for the
// second.
void TestNamesCommand::garbledTreesAreRepairedExactly() {
    QFETCH(QString, tool);
    QFETCH(QString, encoding);
    QFETCH(QString, what);
    const QByteArray code = encoding.toLatin1();
    const QByteArray root = Fresh("garbled");
    const QByteArray tree = root + "/tree";
    mkdir(tree.constData(), 0755);
    // The names the tool can take: convmv refuses a name whose UTF-8 bytes
    // its code page leaves undefined.
    QStringList names;
    for (const QString &name : OwnNames) {
        // For convmv the question is whether the UTF-8 bytes can be read in the code page: č is C4
        // 8D and Windows-1252 has nothing at 8D, so "Đurđevak i čačkalica.txt" is left out there.
        // For the other tools it is whether the encoding has the characters.
        const bool fits = tool == "convmv" ? ByIconv(code, "UTF-8", name.toUtf8()).has_value()
                                           : !Encoded(name, code).isEmpty();
        // The folder a name lies in. The search starts before a final slash, so "Zprávy/Říjen/"
        // gives "Zprávy/", while "readme.txt" has no slash and gives an empty string.
        const QString folder = name.left(name.lastIndexOf('/', name.size() - 2) + 1);
        // A name is taken only if its folder was taken before it, as the tree could not be built
        // otherwise. OwnNames must therefore list a folder ahead of what it holds.
        if (fits && (folder.isEmpty() || names.contains(folder))) {
            names << name;
        }
    }
    QVERIFY(names.size() >= 5);
    if (tool == "unzip" || tool == "bsdtar" || tool == "zipfile") {
        QList<QPair<QByteArray, QByteArray>> entries;
        for (const QString &name : names) {
            // Each file holds its correct name, so that after the repair the contents prove that
            // the right file got the right name.
            entries.append({Encoded(name, code), name.endsWith('/') ? "" : name.toUtf8()});
        }
        QVERIFY(Write(root + "/windows.zip", WindowsZip(entries)));
        const QString in = QFile::decodeName(tree);
        const Run unpacked = tool == "unzip" ? Launch("unzip", {"-q", "../windows.zip"}, in)
                             : tool == "bsdtar"
                                 ? Launch("bsdtar", {"-xf", "../windows.zip"}, in)
                                 : Launch("/usr/bin/python3",
                                          {"-c",
                                           "import zipfile; zipfile.ZipFile('../windows.zip')"
                                           ".extractall('.')"},
                                          in);
        QVERIFY2(unpacked.status == 0, unpacked.err.constData());
    } else if (tool == "tar") {
        // The old names are first made on disk as raw bytes, because tar stores names as it finds
        // them. The archive lies beside the staging folder, not inside it, so tar does not meet
        // its own output.
        const QByteArray staging = root + "/staging";
        mkdir(staging.constData(), 0755);
        for (const QString &name : names) {
            const QByteArray path = staging + '/' + Encoded(name, code);
            QVERIFY(name.endsWith('/') ? mkdir(path.constData(), 0755) == 0
                                       : Write(path, name.toUtf8()));
        }
        QCOMPARE(Launch("tar", {"-C", QFile::decodeName(staging), "-cf", "../old.tar", "."},
                        QFile::decodeName(staging))
                     .status,
                 0);
        QCOMPARE(Launch("tar", {"-xf", "../old.tar"}, QFile::decodeName(tree)).status, 0);
    } else {
        for (const QString &name : names) {
            const QByteArray path = tree + '/' + name.toUtf8();
            QVERIFY(name.endsWith('/') ? mkdir(path.constData(), 0755) == 0
                                       : Write(path, name.toUtf8()));
        }
        // convmv converts UTF-8 names as though they were in the encoding.
        const Run converted =
            Launch("convmv", {"--nosmart", "--notest", "-r", "-f", encoding, "-t", "utf-8", "."},
                   QFile::decodeName(tree));
        QVERIFY2(converted.status == 0, converted.err.constData());
    }
    const QMap<QByteArray, QByteArray> before = Snapshot(tree);
    // Makes sure that the tool did garble something; otherwise the rest would test a correct tree.
    QVERIFY(Paths(tree) != Utf8Paths(names));

    // A dry run: a line for each garbled name, that reads back to it, and
    // nothing changed.
    const Run dry = Names({QFile::decodeName(tree)});
    // A dry run that finds garbled names ends with 1, although nothing failed.
    QCOMPARE(dry.status, 1);
    QCOMPARE(dry.err, QByteArray());
    const QList<Line> lines = Lines(dry.out);
    QVERIFY2(!lines.isEmpty(), dry.out.constData());
    for (const Line &line : lines) {
        // The check below ends the test at the first wrong diagnosis, so the whole output is shown
        // before that.
        if (QString::fromUtf8(line.what) != what) {
            qWarning("%s", dry.out.constData());
        }
        // Rebuilds the key Snapshot uses. For a line about the tree itself the folder part is
        // empty and the old name alone is the key; for a folder below, the part after the tree's
        // path, a slash and the old name are joined.
        QVERIFY2(before.contains(line.folder.mid(tree.size() + 1) +
                                 (line.folder == tree ? "" : "/") + line.old) ||
                     before.contains(line.old),
                 line.old.constData());
        QCOMPARE(QString::fromUtf8(line.what), what);
    }
    QCOMPARE(Snapshot(tree), before);

    // In place: exactly the names the tree had, with their contents.
    const Run inPlace = Names({"--in-place", QFile::decodeName(tree)});
    QCOMPARE(inPlace.err, QByteArray());
    QCOMPARE(inPlace.status, 0);
    // The lines must be the same with and without renaming, so the folders they show may not
    // depend on what has been renamed so far.
    QCOMPARE(inPlace.out, dry.out);
    // Equal sets mean that no garbled name is left, none is lost and none is added.
    QCOMPARE(Paths(tree), Utf8Paths(names));
    for (const QString &name : names) {
        if (!name.endsWith('/')) {
            QFile file(QFile::decodeName(tree + '/' + name.toUtf8()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), name.toUtf8());
        }
    }
    // And nothing more to find.
    const Run again = Names({"--in-place", QFile::decodeName(tree)});
    QCOMPARE(again.out, QByteArray());
    QCOMPARE(again.status, 0);
}

void TestNamesCommand::eachFolderDecidesItsOwnNames() {
    // Two archives unpacked side by side, one of ISO 8859-2 names and one
    // of IBM 852, with a Windows-1250 name strayed among the first: each
    // folder's names tell its encoding, and the stray's own bytes its own.
    const QByteArray root = Fresh("folders");
    const QStringList names = {"Příliš žluťoučký kůň.txt",   "Účetnictví 2023.ods",
                               "Żółw i Gdańsk.doc",          "Ďateľ a kôň.odt",
                               "Árvíztűrő tükörfúrógép.pdf", "Čebela in žaba.txt"};
    QSet<QByteArray> expected;
    for (const auto &[folder, encoding] :
         {std::pair<QByteArray, const char *>{"old", "ISO-8859-2"}, {"zip", "CP852"}}) {
        mkdir(root + '/' + folder, 0755);
        expected.insert(folder);
        for (const QString &name : names) {
            QVERIFY(Write(root + '/' + folder + '/' + Encoded(name, encoding), "x"));
            expected.insert(folder + '/' + name.toUtf8());
        }
    }
    // Š, ť and Ť are 8A, 9D and 8D in Windows-1250, where ISO 8859-2 has control codes. That is
    // how this name differs from its neighbours in "old".
    QVERIFY(Write(root + "/old/" + Encoded("Šťastný Ťapka.txt", "CP1250"), "x"));
    expected.insert("old/Šťastný Ťapka.txt");
    const Run run = Names({"--in-place", QFile::decodeName(root)});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(Paths(root), expected);
}

void TestNamesCommand::cleanTreesAreLeftAlone() {
    // Correct names in many scripts, in NFD as macOS writes them, emoji,
    // symbols, dotfiles, digits, and short names a mix-up could make.
    QStringList names = OwnNames;
    names << "Zażółć gęślą jaźń.txt"
          << "Å.txt"
          << "Ä ÖÄ.txt"
          << "½ © × ° ™ €.txt"
          << ".bashrc"
          << "2024-01-02"
          << "--"
          << "😀 fotky.jpg"
          << "Ελληνικά.txt"
          << "Русский текст.odt"
          << "日本語のファイル.txt"
          << "עברית.txt"
          << "العربية.pdf"
          << "Ñandú señor.txt"
          << "Ağaç şöyle.txt"
          << "Việt Nam.txt"
          << "café crème brûlée.txt"
          << "naïve façade.txt"
          << "Łódź.txt"
          << "µm and °C.txt"
          << "Œuvre complète.epub"
          << "Ĺuboš.txt";
    // Walks a copy, because the body appends to names.
    for (const QString &name : QStringList(names)) {
        if (!name.endsWith('/')) {
            // Just the last part of the path is kept, so the decomposed names lie side by side in
            // "nfd/" and do not meet the composed ones.
            names << QStringLiteral("nfd/") + name.mid(name.lastIndexOf('/') + 1)
                                                  .normalized(QString::NormalizationForm_D);
        }
    }
    // Both folders have contents in the list but no entry so far; OwnNames begins at
    // "Zprávy/Říjen/".
    names << "nfd/"
          << "Zprávy/";
    const QByteArray root = Fresh("clean");
    // A string sorts before a longer one that starts with it, so "nfd/" comes ahead of
    // "nfd/readme.txt" and each folder is made before its contents.
    names.sort();
    for (const QString &name : names) {
        const QByteArray path = root + '/' + name.toUtf8();
        if (name.endsWith('/')) {
            mkdir(path.constData(), 0755);
        } else {
            QVERIFY2(Write(path, name.toUtf8()), path.constData());
        }
    }
    const QMap<QByteArray, QByteArray> before = Snapshot(root);
    // Both modes must stay silent, end with 0 and leave even the folders' times as they were.
    for (const QStringList &arguments : {QStringList(), QStringList{"--in-place"}}) {
        const Run run = Names(arguments + QStringList{QFile::decodeName(root)});
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(Snapshot(root), before);
    }
}

void TestNamesCommand::conflictsKeepBoth() {
    const QByteArray root = Fresh("conflict");
    const QByteArray garbled = Encoded("Výkaz práce.txt", "ISO-8859-2");
    // Three files: a garbled name, the correct name it would be repaired to, and a garbled name
    // whose repair is free. The first must stay and the third must still be renamed.
    QVERIFY(Write(root + '/' + garbled, "old"));
    QVERIFY(Write(root + "/Výkaz práce.txt", "new"));
    QVERIFY(Write(root + '/' + Encoded("Účet.txt", "ISO-8859-2"), "other"));
    const Run run = Names({"--in-place", QFile::decodeName(root)});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, "iso8859-2-table: " + root + '/' + Escapes8(garbled) +
                          ": not renamed: " + root + "/Výkaz práce.txt exists already\n");
    // The repair that could not be carried out has its line too; the failure itself goes to err
    // and into the exit status.
    QCOMPARE(Lines(run.out).size(), 2);
    QCOMPARE(Paths(root), (QSet<QByteArray>{garbled, "Výkaz práce.txt", "Účet.txt"}));
    // Contents stand last in a snapshot's facts, so the final three bytes show that neither file
    // replaced the other.
    QCOMPARE(Snapshot(root).value(garbled).right(3), QByteArray("old"));
    QCOMPARE(Snapshot(root).value("Výkaz práce.txt").right(3), QByteArray("new"));
}

void TestNamesCommand::foldersThatCannotBeReadOrWritten() {
    // As a user who is not root: the tests run as root, so the program runs
    // as nobody.
    const bool root = getuid() == 0;
    if (root && !Have("setpriv")) {
        QSKIP("running as root without setpriv to become another user");
    }
    const QByteArray top = Fresh("permissions");
    // QTemporaryDir makes its folder for the owner alone; the other user must be able to pass
    // through it.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QByteArray name = Encoded("Účet.txt", "CP1250");
    for (const char *folder : {"/readable", "/unwritable", "/unreadable"}) {
        mkdir(top + folder, 0755);
        QVERIFY(Write(top + folder + '/' + name, "x"));
    }
    // The files are handed to the user the program runs as, so that the modes set below decide,
    // not the ownership. Snapshot does not list the top folder, which therefore follows on its
    // own.
    if (root) {
        for (const QByteArray &path : Snapshot(top).keys()) {
            QVERIFY(lchown(top + '/' + path, 65534, 65534) == 0);
        }
        QVERIFY(lchown(top.constData(), 65534, 65534) == 0);
    }
    // 0555 lets the owner list a folder but rename nothing in it; 0311 lets the owner enter and
    // change it but not list it.
    chmod(top + "/unwritable", 0555);
    chmod(top + "/unreadable", 0311);
    const QStringList arguments{"--names", "--in-place", QFile::decodeName(top)};
    const Run run = root ? Launch("setpriv", QStringList{"--reuid=65534", "--regid=65534",
                                                         "--clear-groups", APP_PATH} +
                                                 arguments)
                         : Launch(APP_PATH, arguments);
    // Modes are put back before the checks, since a failing check leaves the function at once.
    // Without this, Paths could not list "/unreadable" when the tests do not run as root.
    chmod(top + "/unwritable", 0755);
    chmod(top + "/unreadable", 0755);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, "iso8859-2-table: " + top + "/unreadable: cannot read: Permission denied\n" +
                          "iso8859-2-table: " + top + "/unwritable/" + Escapes8(name) +
                          ": not renamed: cannot rename to " + top +
                          "/unwritable/Účet.txt: Permission denied\n");
    // One line each for the names in "/readable" and "/unwritable"; the name in "/unreadable"
    // could not be seen.
    QCOMPARE(Lines(run.out).size(), 2);
    QCOMPARE(Paths(top),
             (QSet<QByteArray>{"readable", "readable/Účet.txt", "unwritable", "unwritable/" + name,
                               "unreadable", "unreadable/" + name}));
}

void TestNamesCommand::linksAreRenamedNotFollowed() {
    // A link's own name counts; what it points to is never walked.
    const QByteArray root = Fresh("links");
    const QByteArray outside = Fresh("outside");
    const QByteArray garbledOutside = Encoded("Příloha.txt", "ISO-8859-2");
    QVERIFY(Write(outside + '/' + garbledOutside, "x"));
    QVERIFY(Write(root + "/target.txt", "x"));
    const QByteArray tree = root + "/tree";
    mkdir(tree.constData(), 0755);
    const auto name = [](const char *Name) {
        return Encoded(QString::fromUtf8(Name), "ISO-8859-2");
    };
    // Three kinds of link: to a file, to a folder outside the tree that holds a garbled name, and
    // to nothing. Each must be renamed by its own name without a look at its target.
    QVERIFY(symlink("../target.txt", tree + '/' + name("Soubor č. 1")) == 0);
    QVERIFY(symlink(outside.constData(), tree + '/' + name("Složka")) == 0);
    QVERIFY(symlink("nikde", tree + '/' + name("Ztracený odkaz")) == 0);
    QVERIFY(Write(tree + '/' + name("Žlutý.txt"), "x"));
    const Run run = Names({"--in-place", QFile::decodeName(tree)});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(Lines(run.out).size(), 4);
    QCOMPARE(Paths(tree),
             (QSet<QByteArray>{"Soubor č. 1", "Složka", "Ztracený odkaz", "Žlutý.txt"}));
    // The facts of a link end in "-> " and the target, so the last word is the target. This works
    // as long as the target holds no space.
    QCOMPARE(Snapshot(tree).value("Složka").split(' ').last(), outside);
    QCOMPARE(Snapshot(tree).value("Ztracený odkaz").split(' ').last(), QByteArray("nikde"));
    // The garbled name behind the link must still be garbled; had the walk followed the link, it
    // would have been repaired.
    QCOMPARE(Paths(outside), QSet<QByteArray>{garbledOutside});
    // Nor when the link is the path named.
    const Run named = Names({"--in-place", QFile::decodeName(tree + "/Složka")});
    QCOMPARE(named.out, QByteArray());
    QCOMPARE(named.status, 0);
    QCOMPARE(Paths(outside), QSet<QByteArray>{garbledOutside});
}

void TestNamesCommand::missingPathsAndFilesAsPaths() {
    const QByteArray root = Fresh("paths");
    const QByteArray file = root + '/' + Encoded("Výpis účtu.pdf", "CP1250");
    QVERIFY(Write(file, "x"));
    const QByteArray missing = root + "/missing";
    // A name that is not UTF-8 goes through the shell: a QString cannot hold it.
    const Run run = Launch(
        "/bin/sh", {"-c", "exec \"$0\" --names --in-place \"$1\" \"$2/$(printf '%b' \"$3\")\"",
                    APP_PATH, QFile::decodeName(missing), QFile::decodeName(root),
                    QString::fromLatin1(Escapes(file.mid(root.size() + 1)))});
    // The missing path makes the status 1, yet the path after it is still handled, as the line and
    // the renamed file below show.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, "iso8859-2-table: " + missing + ": No such file or directory\n");
    QCOMPARE(Lines(run.out).size(), 1);
    // For a file named on the command line the line shows the folder that holds it.
    QCOMPARE(Lines(run.out).front().folder, root);
    QCOMPARE(Paths(root), QSet<QByteArray>{"Výpis účtu.pdf"});
    const Run file2 = Names({QFile::decodeName(root + "/Výpis účtu.pdf")});
    QCOMPARE(file2.out, QByteArray());
    QCOMPARE(file2.status, 0);
}

void TestNamesCommand::linesReadBackExactly() {
    // Quotes, backslashes, controls and bytes that are not UTF-8 in the
    // folder and the name.
    const QByteArray root = Fresh("escapes");
    const QByteArray folder = root + "/it's \\ a\tfolder";
    mkdir(folder.constData(), 0755);
    // The raw ISO 8859-2 bytes of "Žížala" stand between characters that need escaping for other
    // reasons, so one name goes through several kinds of escape at once.
    const QByteArray name = "O'Brien \\ " + Encoded("Žížala", "ISO-8859-2") + "\n.txt";
    QVERIFY(Write(folder + '/' + name, "x"));
    const Run run = Names({QFile::decodeName(root)});
    QCOMPARE(run.status, 1);
    const QList<Line> lines = Lines(run.out);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.front().folder, folder);
    QCOMPARE(lines.front().old, name);
    QCOMPARE(lines.front().repaired, QByteArray("O'Brien \\ Žížala\n.txt"));
    // The tab in the folder and the newline in the name must appear escaped. The one newline left
    // ends the line, so a name cannot split a line in two.
    QVERIFY(!run.out.contains('\t'));
    QCOMPARE(run.out.count('\n'), 1);
    // The same for the folder named on the command line.
    const Run named = Names({QFile::decodeName(folder)});
    QCOMPARE(named.out, run.out);
}

void TestNamesCommand::twoReadingsLeaveANameAsItCame() {
    // "öffnet" read as ISO 8859-2 is what "Üffnet" read as Windows-1250 is:
    // alone in its tree, nothing tells which.
    const QByteArray root = Fresh("undecided");
    const QByteArray garbled = ShownAs("öffnet.txt", "ISO-8859-2").toUtf8();
    // Checks the premise: ö is C3 B6 and Ü is C3 9C, and ś is B6 in ISO 8859-2 but 9C in
    // Windows-1250. Both names therefore come out as "Ăśffnet.txt".
    QCOMPARE(ShownAs("Üffnet.txt", "CP1250").toUtf8(), garbled);
    QVERIFY(Write(root + '/' + garbled, "x"));
    const Run run = Names({"--in-place", QFile::decodeName(root)});
    // An undecided name counts as something left to do, so the status is 1, but it is reported on
    // out and not as an error.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QByteArray());
    QVERIFY2(run.out.startsWith(root + ": '" + garbled + "' left as it came: '"), run.out);
    QVERIFY(run.out.contains("'öffnet.txt' if UTF-8 read as ISO 8859-2"));
    QVERIFY(run.out.contains("'Üffnet.txt' if UTF-8 read as Windows-1250"));
    QCOMPARE(Paths(root), QSet<QByteArray>{garbled});
}

void TestNamesCommand::damagedNamesAreRestoredWhereOneReadingFits() {
    // UTF-8 read as Windows-1250 by something that drops the soft hyphen
    // and shows a byte the code page leaves undefined as U+FFFD, as text
    // from a browser comes. Where one reading fits the name is restored
    // exactly; where none does it is left, with a line saying so.
    const QStringList names = {"Příliš žluťoučký kůň.txt", "Łódka a Řeka.txt", "Šťastný Ňouma.txt",
                               "Zażółć gęślą jaźń.txt"};
    const QByteArray root = Fresh("damaged");
    QMap<QByteArray, QByteArray> original;
    for (const QString &name : names) {
        QString shown = ShownAs(name.toUtf8(), "CP1250");
        // í is C3 AD, and AD is the soft hyphen in Windows-1250, so of í just the Ă for C3
        // remains.
        shown.remove(QChar(0xAD));
        for (QChar &c : shown) {
            // Ł is C5 81 and Ř is C5 98, and Windows-1250 defines neither 81 nor 98. Such second
            // bytes all turn into the same U+FFFD, so the name no longer tells which byte stood
            // there.
            c = c.unicode() >= 0x80 && c.unicode() < 0xA0 ? QChar(0xFFFD) : c;
        }
        QVERIFY(Write(root + '/' + shown.toUtf8(), name.toUtf8()));
        // Keyed by the damaged name, because that is what a printed line gives to look up the
        // correct one.
        original.insert(shown.toUtf8(), name.toUtf8());
    }
    const Run run = Names({"--in-place", QFile::decodeName(root)});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 1);
    int restored = 0;
    int left = 0;
    for (const QByteArray &text : run.out.split('\n')) {
        // These lines have no arrow and no second name, so Lines would not parse them; they are
        // counted before the others are read.
        if (text.contains("' left as it came: UTF-8 read as Windows-1250, with characters lost")) {
            ++left;
        } else if (!text.isEmpty()) {
            const QList<Line> line = Lines(text);
            QCOMPARE(line.size(), 1);
            // A name that is repaired must be exactly the original; a plausible but wrong guess
            // fails here.
            QCOMPARE(line.front().repaired, original.value(line.front().old));
            restored += line.front().what.contains("; restored ") ? 1 : 0;
        }
    }
    // Both outcomes must occur, or one half of the loop above would have checked nothing.
    QVERIFY(restored > 0);
    QVERIFY(left > 0);
    // Two damaged names repaired to the same one would leave fewer entries than there were names.
    QCOMPARE(Snapshot(root).size(), names.size());
}

// No path after --names, two options that do not go with --names, and --in-place without it. Each
// must end with 2, apart from the 1 for names left or failed, and explain itself on err with
// nothing on out.
void TestNamesCommand::wrongCommandLines() {
    for (const QStringList &arguments :
         {QStringList{"--names"}, QStringList{"--names", "-o", "x", "."},
          QStringList{"--names", "--check", "."}, QStringList{"--in-place", "."}}) {
        const Run run = Launch(APP_PATH, arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(!run.err.isEmpty());
    }
}

// Runs after the last test and before dir is destroyed, so the tree is gone by the time
// QTemporaryDir cleans up after itself.
void TestNamesCommand::cleanupTestCase() {
    // QDir cannot remove names that are not UTF-8.
    Launch("rm", {"-rf", dir.path()});
}

// Starts a QCoreApplication without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestNamesCommand)
#include "tst_namescommand.moc"
