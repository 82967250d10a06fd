/*
 * Checks LookUpText, which takes a text to an ISO 8859-2 code and a message, with glibc's iconv as
 * the reference. Garbled makes the garbled form of a byte, and the main test looks up each such
 * form and garbles the answer again to see that it leads to the same text. The table of texts then
 * fixes exact codes and messages for ordinary and odd input, and the last test gives a text of
 * millions of characters. A code of -1 means that no character was found.
 */
#include <QtTest>

#include "iconvref.h"
#include "table/qtcodes.h"

namespace {

// The ways a character is garbled, by glibc: written as one encoding, read
// as another, and the words the program uses for each.
struct Garbling {
    const char *written;
    const char *read;
    // Compared with the end of the program's message, so it must match that wording to the letter.
    const char *words;
};
// The loop in everyGarbledCharacterIsFound_data counts to 5, the size of this table; a new entry
// needs that bound raised.
constexpr Garbling Garblings[] = {
    {"UTF-8", "WINDOWS-1250", "its UTF-8 bytes read as Windows-1250"},
    {"UTF-8", "ISO-8859-1", "its UTF-8 bytes read as ISO 8859-1"},
    {"UTF-8", "ISO-8859-2", "its UTF-8 bytes read as ISO 8859-2"},
    {"ISO-8859-2", "WINDOWS-1250", "its byte read as Windows-1250"},
    {"ISO-8859-2", "ISO-8859-1", "its byte read as ISO 8859-1"},
};

// Byte is a code in ISO 8859-2: 245, "ő", written as UTF-8 is C5 91, and read as Windows-1250
// gives "Ĺ‘". Either conversion failing gives nothing.
std::optional<QString> Garbled(int Byte, const Garbling &How) {
    const auto written = ByIconv("ISO-8859-2", How.written, QByteArray(1, char(Byte)));
    const auto read = written ? ByIconv(How.read, "UTF-8", *written) : std::nullopt;
    return read ? std::optional<QString>(QString::fromUtf8(*read)) : std::nullopt;
}

}  // namespace

class TestLookup : public QObject {
    Q_OBJECT
private slots:
    void everyGarbledCharacterIsFound_data();
    void everyGarbledCharacterIsFound();
    void texts_data();
    void texts();
    void megabytesAreNoCharacter();
};

void TestLookup::everyGarbledCharacterIsFound_data() {
    QTest::addColumn<int>("how");
    for (int how = 0; how < 5; ++how) {
        QTest::addRow("%s", Garblings[how].words) << how;
    }
}

void TestLookup::everyGarbledCharacterIsFound() {
    QFETCH(int, how);
    for (int byte = 0; byte < 256; ++byte) {
        const std::optional<QString> garbled = Garbled(byte, Garblings[how]);
        if (!garbled || IsoByIconv(byte)[0].category() == QChar::Other_Control) {
            continue;  // a byte this mix-up leaves undefined; a control code
        }
        const TextLookup found = LookUpText(*garbled);
        const QString context =
            QStringLiteral("%1 as %2: %3").arg(byte).arg(*garbled, found.message);
        // A garbled form that is itself an ISO 8859-2 character is taken as
        // that character; every other one leads back to the byte.
        const auto itself = ByIconv("UTF-8", "ISO-8859-2", garbled->toUtf8());
        // Byte 161 read as Windows-1250 is "ˇ", which ISO 8859-2 has at 183: the lookup must
        // answer 183 with no message, not 161.
        if (itself && itself->size() == 1) {
            // char may be signed; without uchar, codes from 128 up would compare as negative
            // numbers.
            QVERIFY2(found.code == uchar(itself->at(0)) && found.message.isEmpty(),
                     qPrintable(context));
            continue;
        }
        // It leads to a byte the mix-up it names garbles so: this one, or,
        // where two readings meet ("Ĺš" is Ś read one way and Ź another),
        // the other.
        QVERIFY2(found.code >= 0, qPrintable(context));
        // The message ends like "ő (245): its UTF-8 bytes read as Windows-1250"; what follows the
        // first "): " names the mix-up.
        const QString words = found.message.section(QStringLiteral("): "), 1);
        const auto named =
            std::find_if(std::begin(Garblings), std::end(Garblings),
                         [&](const Garbling &Each) { return words == QLatin1String(Each.words); });
        QVERIFY2(named != std::end(Garblings), qPrintable(context));
        // The answer is judged by garbling it again, not by comparing it with byte. Ś is C5 9A and
        // Ź is C5 B9; 9A in Windows-1250 and B9 in ISO 8859-2 are both "š", so either answer can
        // be right.
        QCOMPARE(Garbled(found.code, *named), garbled);
        QVERIFY2(found.message.contains(
                     QStringLiteral(" is %1 (%2): ").arg(IsoByIconv(found.code)).arg(found.code)),
                 qPrintable(context));
    }
}

void TestLookup::texts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("a character") << QString::fromUtf8("ő") << 245 << "";
    QTest::newRow("with space and a line end around") << QString::fromUtf8(" ő\n") << 245 << "";
    // Space and tab are characters of the table themselves: ignoring white space around a text
    // must not leave these two empty.
    QTest::newRow("a space alone") << " " << 32 << "";
    QTest::newRow("a tab alone") << "\t" << 9 << "";
    QTest::newRow("UTF-8 read as Windows-1250")
        << QString::fromUtf8("Ĺ‘") << 245
        << QString::fromUtf8("Ĺ‘ is ő (245): its UTF-8 bytes read as Windows-1250");
    QTest::newRow("not in ISO 8859-2")
        << QString::fromUtf8("€") << -1 << QString::fromUtf8("€ is not in ISO 8859-2");
    // Two UTF-16 units but one character, so the message is the one for a single character.
    QTest::newRow("beyond the BMP")
        << QString::fromUtf8("😀") << -1 << QString::fromUtf8("😀 is not in ISO 8859-2");
    QTest::newRow("two characters")
        << "ab" << -1
        << QString::fromUtf8("“ab” is no ISO 8859-2 character, nor the garbled form of one");
    QTest::newRow("nothing") << "" << -1
                             << "The text is no ISO 8859-2 character, nor the garbled form of one";
    // A control code is spelled out in the message, so that the raw escape never reaches whoever
    // prints it.
    QTest::newRow("a terminal escape")
        << "\x1B[2J" << -1
        << QString::fromUtf8(
               "“<U+001B>[2J” is no ISO 8859-2 character, nor the garbled form of one");
    // Half a surrogate pair is no valid text; the message shows U+FFFD in its place.
    QTest::newRow("a lone surrogate")
        << QString(QChar(0xD800)) << -1 << QString::fromUtf8("\uFFFD is not in ISO 8859-2");
}

void TestLookup::texts() {
    QFETCH(QString, text);
    const TextLookup found = LookUpText(text);
    // QTEST compares with the named data column directly, so code and message need no QFETCH.
    QTEST(found.code, "code");
    QTEST(found.message, "message");
}

void TestLookup::megabytesAreNoCharacter() {
    const TextLookup found = LookUpText(QString::fromUtf8("ő").repeated(8 * 1024 * 1024));
    QCOMPARE(found.code, -1);
    // The text is over eight million characters long, so the message must quote it cut short, with
    // an ellipsis (U+2026).
    QVERIFY(found.message.size() < 120);
    QVERIFY(found.message.contains(QChar(0x2026)));
}

QTEST_MAIN(TestLookup)
#include "tst_lookup.moc"
