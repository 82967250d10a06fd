/*
 * Compares the byte conversions of the table code with iconv for all 256 byte values, so that the
 * reference is an independent converter. One data-driven test takes each byte through UTF-8,
 * Windows-1250 and Latin-1; the other compares the lines given for a few chosen bytes with texts
 * written out by hand. Each data function fills the rows that the test of the same name then
 * fetches one at a time.
 */
#include <QtTest>

#include "iconvref.h"
#include "table/qtcodes.h"

class TestMixUps : public QObject {
    Q_OBJECT
private slots:
    void everyByteMatchesIconv_data();
    void everyByteMatchesIconv();
    void lines_data();
    void lines();
};

void TestMixUps::everyByteMatchesIconv_data() {
    QTest::addColumn<int>("byte");
    for (int byte = 0; byte < 256; ++byte) {
        QTest::addRow("%02X", byte) << byte;
    }
}

void TestMixUps::everyByteMatchesIconv() {
    QFETCH(int, byte);
    const auto utf8 = ByIconv("ISO-8859-2", "UTF-8", QByteArray(1, char(byte)));
    // Must come before the first use of *utf8: a failed conversion holds no value, and QVERIFY2
    // leaves the function here.
    QVERIFY2(utf8, "glibc cannot convert from ISO-8859-2");
    QCOMPARE(Utf8Hex(byte), QString::fromLatin1(utf8->toHex(' ').toUpper()));

    const auto sameCharacter = ByIconv("UTF-8", "WINDOWS-1250", *utf8);
    // -1 stands for a character that Windows-1250 lacks. Byte 0xA1 is C4 84 in UTF-8, which
    // converts back to 0xA5, so 165 is expected; 0x8A has no counterpart and expects -1.
    QCOMPARE(Windows1250ByteOf(byte), sameCharacter ? int(uchar(sameCharacter->at(0))) : -1);

    const QString windows = CharByIconv("WINDOWS-1250", byte);
    QCOMPARE(QString(Windows1250Char(byte)),
             windows.isNull() ? QString(QChar::ReplacementCharacter) : windows);

    QCOMPARE(QString(Latin1Char(byte)), CharByIconv("ISO-8859-1", byte));
}

void TestMixUps::lines_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<QStringList>("lines");
    // The rows expect a further line only where another encoding gives a different answer, so
    // plain ASCII has just its UTF-8 bytes.
    QTest::newRow("A: the same everywhere") << 65 << QStringList{"UTF-8: 41"};
    QTest::newRow("NUL") << 0 << QStringList{"UTF-8: 00"};
    QTest::newRow("A ogonek: elsewhere in Windows-1250")
        << 0xA1
        << QStringList{"UTF-8: C4 84", "Windows-1250: A5",
                       QString::fromUtf8("this byte in Windows-1250: ˇ"),
                       QString::fromUtf8("this byte in Latin-1: ¡")};
    QTest::newRow("S caron: the classic swap")
        << 0xA9
        << QStringList{"UTF-8: C5 A0", "Windows-1250: 8A",
                       QString::fromUtf8("this byte in Windows-1250: ©"),
                       QString::fromUtf8("this byte in Latin-1: ©")};
    QTest::newRow("C1 control: a letter in Windows-1250")
        << 0x8A
        << QStringList{"UTF-8: C2 8A", "Windows-1250: none",
                       QString::fromUtf8("this byte in Windows-1250: Š")};
    QTest::newRow("undefined in Windows-1250")
        << 0x81
        << QStringList{"UTF-8: C2 81", "Windows-1250: none",
                       "this byte in Windows-1250: undefined"};
    QTest::newRow("same in Windows-1250, not in Latin-1") << 0xA4 << QStringList{"UTF-8: C2 A4"};
    QTest::newRow("dot above: last byte")
        << 0xFF << QStringList{"UTF-8: CB 99", "this byte in Latin-1: ÿ"};
}

void TestMixUps::lines() {
    QFETCH(int, byte);
    QTEST(MixUpLines(byte), "lines");
}

QTEST_APPLESS_MAIN(TestMixUps)
#include "tst_mixups.moc"
