/*
 * Checks the texts that describe each byte of the ISO 8859-2 table: its Unicode name, a line of
 * details, and the wording for a screen reader. One test walks through all 256 bytes for general
 * rules; the others compare chosen bytes with exact strings. Qt Test runs each private slot as a
 * test, except that a slot ending in _data fills the rows for the slot it is named after, which
 * then runs once per row.
 */
#include <QtTest>

#include "table/qtcodes.h"

class TestUnicodeName : public QObject {
    Q_OBJECT
private slots:
    void everyByteHasItsCharactersName();
    void names_data();
    void names();
    void details_data();
    void details();
    void spoken_data();
    void spoken();
};

void TestUnicodeName::everyByteHasItsCharactersName() {
    for (int byte = 0; byte < 256; ++byte) {
        // QCOMPARE needs the same type on both sides, so the 16-bit character value is widened to
        // uint.
        QCOMPARE(UnicodeCodePoint(byte), uint(IsoChar(byte).unicode()));
        QVERIFY2(!UnicodeName(byte).isEmpty(), qPrintable(QString::number(byte)));
        // A bare "<control>" would tell the reader nothing, so a control must carry an alias too,
        // as in "<control> NULL" for 0.
        QVERIFY2(UnicodeName(byte) != QLatin1String("<control>"),
                 qPrintable(QString::number(byte)));
    }
}

void TestUnicodeName::names_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("name");
    QTest::newRow("NUL") << 0 << "<control> NULL";
    QTest::newRow("tab") << 9 << "<control> CHARACTER TABULATION";
    QTest::newRow("space") << 32 << "SPACE";
    QTest::newRow("A") << 65 << "LATIN CAPITAL LETTER A";
    QTest::newRow("DEL") << 127 << "<control> DELETE";
    QTest::newRow("C1 without a control alias") << 0x80 << "<control> PADDING CHARACTER";
    QTest::newRow("C1 with one") << 0x85 << "<control> NEXT LINE";
    QTest::newRow("no-break space") << 0xA0 << "NO-BREAK SPACE";
    // Here byte and code point part: 0xA1 is U+0104, so a lookup by the byte itself would wrongly
    // give the name of U+00A1, INVERTED EXCLAMATION MARK.
    QTest::newRow("A ogonek") << 0xA1 << "LATIN CAPITAL LETTER A WITH OGONEK";
    QTest::newRow("breve") << 0xA2 << "BREVE";
    QTest::newRow("sharp s") << 0xDF << "LATIN SMALL LETTER SHARP S";
    QTest::newRow("dot above") << 0xFF << "DOT ABOVE";
}

void TestUnicodeName::names() {
    QFETCH(int, byte);
    QTEST(UnicodeName(byte), "name");
}

void TestUnicodeName::details_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("details");
    QTest::newRow("161") << 161
                         << QString::fromUtf8(
                                "161 · 0xA1 → U+0104 LATIN CAPITAL LETTER A WITH OGONEK");
    // The hexadecimal forms are padded, to two digits for the byte and four for the code point,
    // but the decimal 9 is not.
    QTest::newRow("9") << 9
                       << QString::fromUtf8("9 · 0x09 → U+0009 <control> CHARACTER TABULATION");
    QTest::newRow("255") << 255 << QString::fromUtf8("255 · 0xFF → U+02D9 DOT ABOVE");
}

void TestUnicodeName::details() {
    QFETCH(int, byte);
    QTEST(CodeDetails(byte), "details");
}

// What a screen reader says: the character where it is visible on its own,
// its name where it is blank, invisible or a control.
void TestUnicodeName::spoken_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("details");
    // The spoken name is in lower case and drops "<control>"; the details keep the word without
    // its brackets.
    QTest::newRow("NUL") << 0 << "null"
                         << "hexadecimal 00, U+0000 control NULL";
    QTest::newRow("tab") << 9 << "character tabulation"
                         << "hexadecimal 09, U+0009 control CHARACTER TABULATION";
    QTest::newRow("space") << 32 << "space"
                           << "hexadecimal 20, U+0020 SPACE";
    QTest::newRow("A") << 65 << "A"
                       << "hexadecimal 41, U+0041 LATIN CAPITAL LETTER A";
    QTest::newRow("DEL") << 127 << "delete"
                         << "hexadecimal 7F, U+007F control DELETE";
    QTest::newRow("C1") << 0x85 << "next line"
                        << "hexadecimal 85, U+0085 control NEXT LINE";
    QTest::newRow("no-break space") << 0xA0 << "no-break space"
                                    << "hexadecimal A0, U+00A0 NO-BREAK SPACE";
    QTest::newRow("A ogonek") << 0xA1 << QString::fromUtf8("Ą")
                              << "hexadecimal A1, U+0104 LATIN CAPITAL LETTER A WITH OGONEK";
    QTest::newRow("soft hyphen") << 0xAD << "soft hyphen"
                                 << "hexadecimal AD, U+00AD SOFT HYPHEN";
    // A spacing accent is visible on its own.
    QTest::newRow("breve") << 0xA2 << QString::fromUtf8("˘") << "hexadecimal A2, U+02D8 BREVE";
    QTest::newRow("dot above") << 0xFF << QString::fromUtf8("˙")
                               << "hexadecimal FF, U+02D9 DOT ABOVE";
}

void TestUnicodeName::spoken() {
    QFETCH(int, byte);
    QTEST(SpokenCharacter(byte), "character");
    // Not reached for a row whose character failed, since QTEST returns from the function on a
    // mismatch.
    QTEST(SpokenDetails(byte), "details");
}

// No application object is created, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(TestUnicodeName)
#include "tst_unicodename.moc"
