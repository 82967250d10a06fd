// The terminal interface as a user meets it: the built program run with
// arguments, no display, and its output, errors and status read back.
#include <QtTest>
#include <clocale>
#include <cwchar>

#include "iconvref.h"
#include "pdfpage.h"

namespace {

// What a finished child process left behind. Both streams stay raw bytes, so a test can still see
// output that is not valid UTF-8.
struct Run {
    QByteArray out;
    QByteArray err;
    // -1 marks a process that crashed instead of exiting. Exit codes on Linux run from 0 to 255,
    // so the two cannot be confused.
    int status = -1;
};

// The program with no display at all, or with the one Environment names.
Run Program(const QList<QByteArray> &Arguments,
            const QProcessEnvironment &Environment = QProcessEnvironment()) {
    // An empty Environment means the session's own. A caller that passes one gets it as it is,
    // display variables included, which deadDisplayIsNoMatter() depends on.
    QProcessEnvironment environment =
        Environment.isEmpty() ? QProcessEnvironment::systemEnvironment() : Environment;
    if (Environment.isEmpty()) {
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QLatin1String(name));
        }
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    QStringList texts;
    bool allText = true;
    for (const QByteArray &argument : Arguments) {
        texts << QString::fromUtf8(argument);
        // fromUtf8() puts U+FFFD in place of invalid bytes, so such an argument comes back
        // different: the single byte C4 returns as EF BF BD. One such argument sends the whole
        // command line through the shell.
        allText = allText && texts.last().toUtf8() == argument;
    }
    if (allText) {
        process.start(QStringLiteral(APP_PATH), texts);
    } else {
        // A QString holds no invalid UTF-8: the shell's printf makes each
        // argument from its bytes in octal. The dot keeps trailing line
        // feeds, which $(...) would drop.
        QString script;
        // After -c and the script, sh takes the next argument as $0, here the path of the program.
        // exec replaces the shell with it, so the output and status read below are the program's
        // own.
        QString call = QStringLiteral("exec \"$0\"");
        for (int i = 0; i < Arguments.size(); ++i) {
            QString octal;
            for (const char c : Arguments[i]) {
                // Three digits each time, so that a digit following in the argument is not read
                // into the escape. The cast to uchar keeps bytes above 7F from turning negative:
                // C4 becomes \304.
                octal += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
            }
            // For the byte C4 as first argument the script reads a0=$(printf '\304.'); and the
            // call gains "${a0%.}", which strips the dot again. Only backslashes and digits get
            // between the single quotes, so no argument can break the quoting.
            script += QStringLiteral("a%1=$(printf '%2.'); ").arg(i).arg(octal);
            call += QStringLiteral(" \"${a%1%.}\"").arg(i);
        }
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), script + call, QStringLiteral(APP_PATH)});
    }
    process.waitForFinished(120000);
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

// Each literal is copied up to its terminating zero, so "" gives an empty argument, which is still
// passed on, and no argument can hold a zero byte.
QList<QByteArray> Args(std::initializer_list<const char *> List) {
    QList<QByteArray> args;
    for (const char *each : List) {
        args << QByteArray(each);
    }
    return args;
}

// Width is a minimum, as rightJustified() pads but does not cut: Hex(10, 1) is "A", Hex(161, 1) is
// "A1" and Hex(0x104, 4) is "0104".
QString Hex(uint Value, int Width) {
    return QString::number(Value, 16).toUpper().rightJustified(Width, QLatin1Char('0'));
}

// Names from the Unicode Character Database, and the aliases of control
// characters.
struct UnicodeData {
    // Keyed by code point. Control characters all have the name "<control>" here, which is why the
    // aliases are needed to tell them apart.
    QHash<uint, QString> names;
    // A multi-hash, because one control character may have several aliases: U+000A is LINE FEED,
    // NEW LINE and END OF LINE.
    QMultiHash<uint, QString> aliases;

    // If either file does not open, both tables stay empty. A constructor cannot fail a test, so
    // initTestCase() looks for that.
    UnicodeData() {
        QFile data(QStringLiteral(UNICODE_DATA_DIR "/UnicodeData.txt"));
        QFile aliasFile(QStringLiteral(UNICODE_DATA_DIR "/NameAliases.txt"));
        if (!data.open(QIODevice::ReadOnly) || !aliasFile.open(QIODevice::ReadOnly)) {
            return;
        }
        while (!data.atEnd()) {
            // The first field is the code point in hexadecimal, the second the name. The line feed
            // that readLine() keeps ends up in the last field, which is not used.
            const QList<QByteArray> fields = data.readLine().split(';');
            names.insert(fields[0].toUInt(nullptr, 16), QString::fromLatin1(fields[1]));
        }
        while (!aliasFile.atEnd()) {
            const QByteArray line = aliasFile.readLine().trimmed();
            // A blank line splits into a single field, so reading fields[1] from it would be out
            // of range.
            if (!line.isEmpty() && !line.startsWith('#')) {
                const QList<QByteArray> fields = line.split(';');
                aliases.insert(fields[0].toUInt(nullptr, 16), QString::fromLatin1(fields[1]));
            }
        }
    }
};

// No terminal control can leave: no C0 byte but the line feed, no DEL, no C1.
bool OnlyPlainText(const QByteArray &Out) {
    // The check runs on characters, not bytes: Ą is C4 84 in UTF-8, and its second byte alone
    // would look like a C1 control. A tab counts as a control here too.
    const QString text = QString::fromUtf8(Out);
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != u'\n') || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) {
            return false;
        }
    }
    // Invalid UTF-8 was replaced while decoding and so does not encode back to the same bytes.
    return text.toUtf8() == Out;
}

}  // namespace

// QtTest runs the private slots in order, initTestCase() first, and calls a test once for each row
// of the _data slot of the same name. Nearly all of them start the program through Program() and
// compare what it left with a reference: iconv, the Unicode files, or another run.
class TestTerminal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCodeLooksUpAsIconvAndUnicodeSay();
    void everyFormOfAnArgumentGivesTheSameBlock_data();
    void everyFormOfAnArgumentGivesTheSameBlock();
    void tableShowsEveryCharacterAligned();
    void explainsMixUps_data();
    void explainsMixUps();
    void explainsAGarbledWordInFineText();
    void explainLeavesFineTextAlone_data();
    void explainLeavesFineTextAlone();
    void badInput_data();
    void badInput();
    void megabytesOfArguments();
    void deadDisplayIsNoMatter();
    void answersInEnglishInAnyLanguage();
    void helpVersionAndDocsAgree();
    void pdfIsThePrintedPage_data();
    void pdfIsThePrintedPage();
    void pdfThatCannotBeWrittenIsReported();
    void qtOptionsStillOpenTheWindow();
    void terminalLoadsNeitherQtNorIcu_data();
    void terminalLoadsNeitherQtNorIcu();

private:
    // Filled when the test object is built, thus before initTestCase() runs.
    UnicodeData unicode;
    // Shared by the tests that write pages, so each uses a file name of its own. The folder goes
    // away with the test object.
    QTemporaryDir dir;
};

void TestTerminal::initTestCase() {
    // A failure here makes QtTest skip the tests, so none runs against empty tables.
    QVERIFY2(!unicode.names.isEmpty(), "no Unicode Character Database");
    // wcswidth() in tableShowsEveryCharacterAligned() follows this process's locale and, in the
    // plain C locale, returns -1 for letters outside ASCII. The programs started read their
    // environment instead and are not affected.
    std::setlocale(LC_ALL, "C.UTF-8");
}

void TestTerminal::everyCodeLooksUpAsIconvAndUnicodeSay() {
    QList<QByteArray> codes;
    for (int code = 0; code < 256; ++code) {
        codes << QByteArray::number(code);
    }
    // All 256 codes go into one run, so this also shows that blocks come in the order of the
    // arguments.
    const Run run = Program(codes);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY(OnlyPlainText(run.out));
    // A blank line separates blocks, so none may occur inside one: it would shift all later blocks
    // and spoil the count.
    const QStringList blocks = QString::fromUtf8(run.out).split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), 256);
    for (int code = 0; code < 256; ++code) {
        const QStringList lines = blocks[code].trimmed().split(QLatin1Char('\n'));
        const QString character = IsoByIconv(code);
        const uint point = character.toUcs4().value(0);
        const QString name = unicode.names.value(point);
        const QStringList aliases = unicode.aliases.values(point);
        const QString context = QStringLiteral("code %1: %2").arg(code).arg(blocks[code]);

        // The character itself where it shows, else its name in lower case.
        QVERIFY2(lines[0].endsWith(QStringLiteral(" %1").arg(code)), qPrintable(context));
        // Cuts the code and the space before it: "Ą 161" loses four characters and leaves "Ą".
        const QString shown = lines[0].chopped(QString::number(code).size() + 1);
        QVERIFY2(shown == character || shown == name.toLower() || aliases.contains(shown.toUpper()),
                 qPrintable(context));
        // A character may stand for itself only if it leaves a visible mark. The space (32), the
        // no-break space (160) and the soft hyphen (173) must therefore be named.
        QVERIFY2(shown != character || (character[0].isPrint() && !character[0].isSpace()),
                 qPrintable(context));

        // Rows and columns count from 1. For 161 the lines say A1, 241, 10100001, column 161 % 16
        // + 1 = 2 and row 161 / 16 + 1 = 11. Only the binary form is padded.
        QStringList expected{
            QStringLiteral("Decimal: %1").arg(code),
            QStringLiteral("Hexadecimal: %1").arg(Hex(code, 1)),
            QStringLiteral("Octal: %1").arg(QString::number(code, 8)),
            QStringLiteral("Binary: %1").arg(QString::number(code, 2).rightJustified(8, '0')),
            QStringLiteral("Column: %1").arg(code % 16 + 1),
            QStringLiteral("Row: %1").arg(code / 16 + 1),
        };
        QCOMPARE(lines.mid(1, 6), expected);

        // The space after the number matters: without it a longer number that begins with the same
        // digits would pass.
        QVERIFY2(lines[7].startsWith(QStringLiteral("Unicode: U+%1 ").arg(Hex(point, 4))),
                 qPrintable(context));
        // Everything from the third word on, so names of several words stay whole.
        const QString named = lines[7].section(QLatin1Char(' '), 2);
        // A control character may carry one of its aliases after "<control> ", whose ten
        // characters mid(10) skips. The bare "<control>" passes as well.
        QVERIFY2(named == name || (name == QLatin1String("<control>") &&
                                   named.startsWith(QLatin1String("<control> ")) &&
                                   aliases.contains(named.mid(10))),
                 qPrintable(context));

        const QByteArray utf8 = character.toUtf8();
        QCOMPARE(lines[8],
                 QStringLiteral("UTF-8: %1").arg(QString::fromLatin1(utf8.toHex(' ').toUpper())));
        const auto windows = ByIconv("UTF-8", "WINDOWS-1250", utf8);
        const QString windowsByte =
            windows ? Hex(uchar(windows->at(0)), 2) : QStringLiteral("none");
        // Checked both ways: the line must be there when Windows-1250 has another byte for the
        // character or none, and absent when the byte is the same. Ą is A5 there, not A1, so 161
        // needs the line; A is 65 in both, so it must not have one.
        QCOMPARE(lines.contains(QStringLiteral("Windows-1250: %1").arg(windowsByte)),
                 !windows || uchar(windows->at(0)) != code);
        const QString windowsChar = CharByIconv("WINDOWS-1250", code);
        // The other direction: what the same byte means in Windows-1250. Byte A1 is ˇ there, and a
        // byte with no character is reported as undefined.
        if (windowsChar != character) {
            QVERIFY2(lines.contains(QStringLiteral("this byte in Windows-1250: %1")
                                        .arg(windowsChar.isNull() ? QStringLiteral("undefined")
                                                                  : windowsChar)),
                     qPrintable(context));
        }
        const QString latin1 = CharByIconv("ISO-8859-1", code);
        // Again both ways: byte A1 is ¡ in Latin-1 and needs the line, while for A the line would
        // be noise and must be missing.
        QCOMPARE(lines.contains(QStringLiteral("this byte in Latin-1: %1").arg(latin1)),
                 latin1 != character);
    }
}

void TestTerminal::everyFormOfAnArgumentGivesTheSameBlock_data() {
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<int>("code");
    QTest::newRow("decimal") << QByteArray("161") << 161;
    // A leading zero does not mean octal: read that way, 0161 would be 113.
    QTest::newRow("leading zero") << QByteArray("0161") << 161;
    QTest::newRow("hexadecimal") << QByteArray("0xA1") << 161;
    QTest::newRow("hexadecimal, other cases") << QByteArray("0Xa1") << 161;
    QTest::newRow("code point") << QByteArray("U+0104") << 161;
    QTest::newRow("code point, short") << QByteArray("u+104") << 161;
    QTest::newRow("the character") << QByteArray("Ą") << 161;
    QTest::newRow("a letter") << QByteArray("A") << 65;
    QTest::newRow("a tab") << QByteArray("\t") << 9;
    QTest::newRow("a line feed") << QByteArray("\n") << 10;
    QTest::newRow("the soft hyphen") << QByteArray("\xC2\xAD") << 173;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("a dash alone") << QByteArray("-") << 45;
    // -1 is no code but a mark for the test, which then runs "-- -" and expects the block of the
    // dash, 45.
    QTest::newRow("after --") << QByteArray("--") << -1;
}

void TestTerminal::everyFormOfAnArgumentGivesTheSameBlock() {
    QFETCH(QByteArray, argument);
    QFETCH(int, code);
    // The plain decimal form is the reference. That its content is right is shown by
    // everyCodeLooksUpAsIconvAndUnicodeSay().
    const Run reference = Program({QByteArray::number(code < 0 ? 45 : code)});
    const Run run = code < 0 ? Program(Args({"--", "-"})) : Program({argument});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, reference.out);
    // Two empty outputs would be equal too. Nine is the number of lines that test reads from each
    // block by position.
    QVERIFY(run.out.count('\n') >= 9);
}

void TestTerminal::tableShowsEveryCharacterAligned() {
    const Run run = Program(Args({"--table"}));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY(OnlyPlainText(run.out));
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 18);  // the header, 16 rows, and the last line's end
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines[0].split(QLatin1Char(' '), Qt::SkipEmptyParts),
             QString("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16").split(' '));
    // Every line as wide in a terminal, each character under its number.
    const std::wstring header = lines[0].toStdWString();
    // Width in terminal cells, not in characters. It is -1 if the text holds anything unprintable.
    const int width = wcswidth(header.c_str(), header.size());
    for (int row = 0; row < 16; ++row) {
        const std::wstring line = lines[row + 1].toStdWString();
        QCOMPARE(wcswidth(line.c_str(), line.size()), width);
        QCOMPARE(lines[row + 1].left(2).trimmed(), QString::number(row + 1));
        for (int column = 0; column < 16; ++column) {
            const int code = row * 16 + column;
            // Two characters of row number, then three for each cell. Code 161 is row 10, column
            // 1, so its cell starts at 2 + 3 * 1 = 5 in lines[11].
            const QString cell = lines[row + 1].mid(2 + 3 * column, 3);
            QCOMPARE(cell.left(2), QStringLiteral("  "));
            const QString character = IsoByIconv(code);
            // A raw control character would break the grid, so some printable sign must stand in
            // its cell. The no-break space and the soft hyphen are not in this category and must
            // appear as themselves.
            if (character[0].category() == QChar::Other_Control) {
                QVERIFY2(cell[2].isPrint() && cell[2] != character[0], qPrintable(cell));
            } else {
                QCOMPARE(cell.mid(2), character);
            }
        }
    }
}

void TestTerminal::explainsMixUps_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("from");  // written as
    QTest::addColumn<QString>("to");    // read as
    QTest::addColumn<QString>("line");
    // Every UTF-8 byte of this text has to exist in Windows-1250, or iconv could not garble it. ň,
    // for one, would not do: it is C5 88, and 88 is undefined there.
    const QString czech = QString::fromUtf8("Příliš žluťoučký kůž");
    // For a single character the answer also gives its code in the table: ő is F5, that is 245.
    QTest::newRow("ő, UTF-8 as Windows-1250")
        << QString::fromUtf8("ő") << "UTF-8"
        << "WINDOWS-1250" << QString::fromUtf8("UTF-8 read as Windows-1250: ő (245)");
    QTest::newRow("UTF-8 as Windows-1250") << czech << "UTF-8"
                                           << "WINDOWS-1250"
                                           << "UTF-8 read as Windows-1250: " + czech;
    QTest::newRow("UTF-8 as Latin-1") << czech << "UTF-8"
                                      << "ISO-8859-1"
                                      << "UTF-8 read as ISO 8859-1: " + czech;
    QTest::newRow("UTF-8 as Latin-2") << czech << "UTF-8"
                                      << "ISO-8859-2"
                                      << "UTF-8 read as ISO 8859-2: " + czech;
    QTest::newRow("Latin-2 as Windows-1250") << czech << "ISO-8859-2"
                                             << "WINDOWS-1250"
                                             << "ISO 8859-2 read as Windows-1250: " + czech;
    QTest::newRow("Latin-2 as Latin-1") << czech << "ISO-8859-2"
                                        << "ISO-8859-1"
                                        << "ISO 8859-2 read as ISO 8859-1: " + czech;
    // In Windows-1250 Š is 8A and ť is 9D, which ISO 8859-2 reads as C1 controls. The garbled
    // argument thus holds invisible characters that must be accepted and undone.
    QTest::newRow("Windows-1250 as Latin-2")
        << QString::fromUtf8("Šťastný") << "WINDOWS-1250"
        << "ISO-8859-2" << QString::fromUtf8("Windows-1250 read as ISO 8859-2: Šťastný");
}

void TestTerminal::explainsMixUps() {
    QFETCH(QString, original);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, line);
    // Makes the mix-up as it happens in life: the text is written in one encoding, then its bytes
    // are read in another. ő becomes C5 91 and then Ĺ‘.
    const auto bytes = ByIconv("UTF-8", qPrintable(from), original.toUtf8());
    const auto garbled = ByIconv(qPrintable(to), "UTF-8", *bytes);
    // Text that comes through unchanged would leave nothing to explain, and the row would prove
    // nothing.
    QVERIFY(garbled && *garbled != original.toUtf8());
    const Run run = Program({"--explain", *garbled});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    // Other explanations may be printed beside it, but the expected one must be a whole line of
    // its own.
    QVERIFY2(QString::fromUtf8(run.out).split(QLatin1Char('\n')).contains(line),
             run.out.constData());
}

void TestTerminal::explainsAGarbledWordInFineText() {
    const QByteArray fine = QByteArray("Příliš žluťoučký kůň – ");
    const auto word = ByIconv("CP1250", "UTF-8", QByteArray("Příliš"));
    QVERIFY(word);
    const Run run = Program({"--explain", fine + *word});
    QCOMPARE(run.status, 0);
    // The whole output is compared: the fine words must come back untouched, only the garbled one
    // repaired, and no second explanation may follow.
    QCOMPARE(run.out, "UTF-8 read as Windows-1250, in parts: " + fine + "Příliš\n");
}

void TestTerminal::explainLeavesFineTextAlone_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Czech") << QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy");
    QTest::newRow("Polish") << QString::fromUtf8("Zażółć gęślą jaźń");
    QTest::newRow("Hungarian") << QString::fromUtf8("Árvíztűrő tükörfúrógép");
    QTest::newRow("Slovak") << QString::fromUtf8("Kŕdeľ šťastných ďatľov");
    QTest::newRow("Romanian") << QString::fromUtf8("Pe malul apei stătea un băiat trist");
    // è, û and à are not in ISO 8859-2: text need not fit the table to be left alone.
    QTest::newRow("French") << QString::fromUtf8("Crème brûlée à la carte.");
}

void TestTerminal::explainLeavesFineTextAlone() {
    QFETCH(QString, text);
    const Run run = Program({"--explain", text.toUtf8()});
    // Finding no mix-up is an answer, not an error: status 1, but the message is on standard
    // output and standard error stays empty.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QByteArray());
    QVERIFY2(run.out.startsWith("No mix-up explains " + text.toUtf8()), run.out.constData());
}

void TestTerminal::badInput_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");  // what the one line on stderr says
    // The messages hold characters beyond ASCII, such as €, so they are decoded as UTF-8 before
    // being stored.
    const auto row = [](const char *Name, QList<QByteArray> Arguments, int Status,
                        const char *Error) {
        QTest::newRow(Name) << Arguments << Status << QString::fromUtf8(Error);
    };
    // Status 2 is for a command line that makes no sense as a whole, as in the rows down to
    // "nothing after --". Status 1 is for a well-formed one whose value cannot be used.
    row("unknown option", Args({"--frobnicate"}), 2, "unknown option --frobnicate");
    row("unknown short option", Args({"-x", "161"}), 2, "unknown option -x");
    row("--explain without its text", Args({"--explain"}), 2, "--explain needs a value");
    row("--pdf without its file", Args({"--pdf"}), 2, "--pdf needs a value");
    row("--table with a code", Args({"--table", "161"}), 2, "--table takes no other argument");
    row("two modes", Args({"--table", "--explain", "x"}), 2, "go alone");
    row("nothing after --", Args({"--"}), 2, "nothing to look up");
    row("above 255", Args({"256"}), 1, "256 is outside 0 to 255");
    // A dash before digits is a negative number, not an unknown option, hence status 1 where -x
    // gives 2.
    row("negative", Args({"-1"}), 1, "-1 is outside 0 to 255");
    // Too large for a 64-bit integer: it must be refused, not wrapped round to some code in range.
    row("huge", Args({"99999999999999999999999"}), 1, "is outside 0 to 255");
    row("hexadecimal above FF", Args({"0x100"}), 1, "0x100 is outside 0 to 255");
    row("euro", Args({"€"}), 1, "€ is not in ISO 8859-2");
    row("emoji", Args({"😀"}), 1, "😀 is not in ISO 8859-2");
    row("euro's code point", Args({"U+20AC"}), 1, "U+20AC is not in ISO 8859-2");
    // The last code point is U+10FFFF, so this is the first number past it.
    row("beyond Unicode", Args({"U+110000"}), 1, "U+110000 is no Unicode code point");
    row("two characters", Args({"ab"}), 1, "ab is neither a code nor one character");
    row("empty", Args({""}), 1, "\"\" is neither a code nor one character");
    // C4 opens a two-byte sequence that never ends. Program() has to pass this row and the other
    // invalid ones through the shell.
    row("invalid UTF-8", Args({"\xC4"}), 1, "\\xC4 is not valid UTF-8");
    row("an overlong form", Args({"\xC0\x81"}), 1, "\\xC0\\x81 is not valid UTF-8");
    // The message quotes the argument with ESC spelled out. Copied raw, it would clear the user's
    // screen.
    row("a terminal escape", Args({"\x1B[2J"}), 1, "<U+001B>[2J is neither");
    // The good code comes first, and still nothing may be printed for it: all arguments are
    // checked before any output.
    row("a good code beside a bad one", Args({"161", "€"}), 1, "€ is not in ISO 8859-2");
    row("explain invalid UTF-8", Args({"--explain", "\xFF"}), 1, "\\xFF is not valid UTF-8");
}

void TestTerminal::badInput() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);
    const Run run = Program(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QByteArray());  // nothing half-written
    QVERIFY(OnlyPlainText(run.err));
    const QString err = QString::fromUtf8(run.err);
    // One line feed, so one complaint for one bad argument, with no usage text after it.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY2(err.startsWith(QLatin1String("iso8859-2-table: ")) && err.contains(error),
             qPrintable(err));
}

void TestTerminal::megabytesOfArguments() {
    // Linux takes up to 128 KiB in one argument: sixteen of them make 2 MB.
    QList<QByteArray> huge(16, QByteArray(120 * 1024, 'a'));
    Run run = Program(huge);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    const QList<QByteArray> lines = run.err.trimmed().split('\n');
    QCOMPARE(lines.size(), 16);
    for (const QByteArray &line : lines) {
        // Each argument has 120 * 1024 = 122880 bytes, so the message must shorten it and give its
        // size instead.
        QVERIFY2(line.size() < 200, line.constData());
        QVERIFY(line.contains("(122880 bytes)"));
    }
    // A megabyte-sized mix-up is repaired whole.
    const QString word = QString::fromUtf8("žluťoučký ");
    const QByteArray text = word.repeated(3000).toUtf8();  // 80 KB garbled
    const auto garbled = ByIconv("WINDOWS-1250", "UTF-8", text);
    run = Program({"--explain", *garbled});
    QCOMPARE(run.status, 0);
    // Unlike an argument quoted in an error, a repaired text may not be shortened: all 3000 words,
    // 42000 bytes, must come back.
    QVERIFY(run.out.contains("UTF-8 read as Windows-1250: " + text));
}

void TestTerminal::deadDisplayIsNoMatter() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4242"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("no-such-wayland"));
    // With xcb and no X server behind DISPLAY, a Qt window application aborts at its start.
    // Success here means the terminal modes do not get that far.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Run dead = Program(Args({"161"}), environment);
    QCOMPARE(dead.status, 0);
    QCOMPARE(dead.err, QByteArray());
    QCOMPARE(dead.out, Program(Args({"161"})).out);
    const QString pdf = dir.filePath(QStringLiteral("dead.pdf"));
    // The page must be drawn without a display as well, although drawing is the window's business
    // too.
    const Run page = Program({"--pdf", pdf.toUtf8()}, environment);
    QCOMPARE(page.status, 0);
    QCOMPARE(page.err, QByteArray());
    QVERIFY(QFileInfo(pdf).size() > 0);
}

// The window speaks the session's language; the terminal, whose output
// scripts may read, stays English.
void TestTerminal::answersInEnglishInAnyLanguage() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Program() leaves a given environment alone, so the display variables have to be removed
    // here.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("cs"));
    // One look-up, one repair (the bytes are Ĺ‘, a garbled ő) and one error, so both streams and
    // both statuses are compared.
    for (const QList<QByteArray> &arguments :
         {Args({"161"}), Args({"--explain", "\xC4\xB9\xE2\x80\x98"}), Args({"U+20AC"})}) {
        const Run czech = Program(arguments, environment);
        const Run english = Program(arguments);
        QCOMPARE(czech.out, english.out);
        QCOMPARE(czech.err, english.err);
        QCOMPARE(czech.status, english.status);
    }
}

void TestTerminal::helpVersionAndDocsAgree() {
    const Run help = Program(Args({"--help"}));
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    QCOMPARE(Program(Args({"-h"})).out, help.out);
    QVERIFY(help.out.startsWith("Usage: iso8859-2-table"));
    const Run version = Program(Args({"--version"}));
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QByteArray("iso8859-2-table " ISO_VERSION "\n"));

    // The manual page and the README name every option --help names.
    QFile manual(QStringLiteral(SOURCE_DIR "/packaging/iso8859-2-table.1"));
    QFile readme(QStringLiteral(SOURCE_DIR "/README.md"));
    QVERIFY(manual.open(QIODevice::ReadOnly) && readme.open(QIODevice::ReadOnly));
    // Manual pages write a literal dash as \-, so --explain stands there as \-\-explain.
    const QByteArray manualText = manual.readAll().replace("\\-", "-");
    const QByteArray readmeText = readme.readAll();
    // The look-behind keeps dashes inside words out: the -table of iso8859-2-table follows a digit
    // and is no option. It also stops --explain from matching again at its second dash.
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z]+"));
    QStringList options;
    for (const auto &match : option.globalMatch(QString::fromUtf8(help.out))) {
        options << match.captured();
    }
    options.removeDuplicates();
    // Proves that the pattern found options at all. With an empty list the loop below would pass
    // without checking anything.
    QVERIFY(options.contains(QLatin1String("--explain")));
    for (const QString &each : options) {
        QVERIFY2(manualText.contains(each.toUtf8()), qPrintable("manual page lacks " + each));
        // These two are Qt's own options. The manual page must name them, the README need not.
        if (each != QLatin1String("-platform") && each != QLatin1String("-style")) {
            QVERIFY2(readmeText.contains(each.toUtf8()), qPrintable("README lacks " + each));
        }
    }
}

void TestTerminal::pdfIsThePrintedPage_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("highlighted");
    QTest::newRow("161") << QByteArray("161") << 161;
    QTest::newRow("by its character") << QByteArray("ż") << 191;
    // Zero is a code like any other and must be highlighted, not taken for no code given.
    QTest::newRow("0") << QByteArray("0x00") << 0;
}

void TestTerminal::pdfIsThePrintedPage() {
    QFETCH(QByteArray, code);
    QFETCH(int, highlighted);
    const QString pdf = dir.filePath(QStringLiteral("page-%1.pdf").arg(highlighted));
    const Run run = Program({"--pdf", pdf.toUtf8(), code});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    // An empty string means the page matches. Otherwise it says what differs and becomes the
    // failure message.
    const QString mismatch = PageMismatch(pdf, highlighted);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestTerminal::pdfThatCannotBeWrittenIsReported() {
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/page.pdf"));
    Run run = Program({"--pdf", missing.toUtf8()});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("iso8859-2-table: cannot write ") && run.err.count('\n') == 1,
             run.err.constData());
    QVERIFY(!QFile::exists(missing));
    // A full device: nothing is left half-written where a file was asked for.
    run = Program(Args({"--pdf", "/dev/full"}));
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("/dev/full"), run.err.constData());
    // A bad code writes no page.
    const QString unwritten = dir.filePath(QStringLiteral("unwritten.pdf"));
    // The code has to be checked before the file is created, or a bad one would leave an empty
    // page behind.
    run = Program({"--pdf", unwritten.toUtf8(), "€"});
    QCOMPARE(run.status, 1);
    QVERIFY(!QFile::exists(unwritten));
}

void TestTerminal::qtOptionsStillOpenTheWindow() {
    // Qt's own options are the window's: the window comes up and paints.
    const QString frame = dir.filePath(QStringLiteral("frame"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISO8859_2_TABLE_FIRST_FRAME_LOG"), frame);
    QProcess window;
    window.setProcessEnvironment(environment);
    // Covers both spellings, a value as the next argument and one after an equals sign. The
    // offscreen platform needs no display.
    window.start(QStringLiteral(APP_PATH), {"-platform", "offscreen", "-style=fusion"});
    QVERIFY(window.waitForStarted());
    // The file named in the environment gets its content from the program, so the test waits for
    // it to grow instead of sleeping for a fixed time.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(frame).size() > 0, 20000);
    // The window must stay open after its first frame; a program that painted and quit would fail
    // here.
    QCOMPARE(window.state(), QProcess::Running);
    window.terminate();
    window.waitForFinished(5000);
}

void TestTerminal::terminalLoadsNeitherQtNorIcu_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("look-up") << QStringList{"161"} << QByteArray();
    QTest::newRow("a code that names nothing") << QStringList{"U+20AC"} << QByteArray();
    QTest::newRow("--table") << QStringList{"--table"} << QByteArray();
    QTest::newRow("--explain") << QStringList{"--explain", "PĹ™Ă­liĹˇ"} << QByteArray();
    // --repair and --check get their text on standard input, unlike --explain, which has it as an
    // argument.
    QTest::newRow("--repair") << QStringList{"--repair"} << QByteArray("PĹ™Ă­liĹˇ\n");
    QTest::newRow("--check") << QStringList{"--check"} << QByteArray("PĹ™Ă­liĹˇ\n");
    QTest::newRow("--help") << QStringList{"--help"} << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray();
    QTest::newRow("a wrong command line") << QStringList{"--frobnicate"} << QByteArray();
}

void TestTerminal::terminalLoadsNeitherQtNorIcu() {
    // The dynamic loader's own account of the libraries it loaded.
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    // A fresh folder for each row, so the logs of one run are not taken for those of another.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    // The loader adds the process number to this name. A program that starts others leaves several
    // logs, so the whole folder is read below.
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), folder.filePath(QStringLiteral("ld")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(APP_PATH), arguments);
    process.write(input);
    // Ends standard input. A mode that reads to the end would otherwise wait until the time limit.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QByteArray loaded;
    for (const QString &log : QDir(folder.path()).entryList(QDir::Files)) {
        QFile file(folder.filePath(log));
        QVERIFY(file.open(QIODevice::ReadOnly));
        loaded += file.readAll();
    }
    // Shows that the log was really written. Without it an empty log would satisfy both checks
    // below.
    QVERIFY2(loaded.contains("libstdc++"), loaded.left(400).constData());
    // The log also records searches, so even looking for the library counts as a failure.
    QVERIFY2(!loaded.contains("libQt6"), "Qt was loaded");
    QVERIFY2(!loaded.contains("libicu"), "ICU was loaded");
}

QTEST_MAIN(TestTerminal)
#include "tst_terminal.moc"
