/*
 * Checks the conversion of codes to hexadecimal, octal and binary text and the filter that keeps
 * only ASCII digits. The expected texts are written out by hand in data tables, and each test
 * function compares one row at a time. The radix tests use the digit counts 1, 1 and 8; a separate
 * table covers widths that are too small, zero or negative.
 */
#include <QtTest>

#include "table/qtcodes.h"

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void radixes_data();
    void radixes();
    void minDigitsIsALowerBound_data();
    void minDigitsIsALowerBound();
    void digitsOnly_data();
    void digitsOnly();
};

void TestNumberText::radixes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("oct");
    QTest::addColumn<QString>("bin");
    QTest::newRow("0") << 0 << "0"
                       << "0"
                       << "00000000";
    QTest::newRow("7") << 7 << "7"
                       << "7"
                       << "00000111";
    QTest::newRow("10") << 10 << "A"
                        << "12"
                        << "00001010";
    QTest::newRow("15") << 15 << "F"
                        << "17"
                        << "00001111";
    QTest::newRow("16") << 16 << "10"
                        << "20"
                        << "00010000";
    QTest::newRow("65") << 65 << "41"
                        << "101"
                        << "01000001";
    // 169 is 10 * 16 + 9, so A9, and 2 * 64 + 5 * 8 + 1, so 251.
    QTest::newRow("169") << 169 << "A9"
                         << "251"
                         << "10101001";
    QTest::newRow("255") << 255 << "FF"
                         << "377"
                         << "11111111";
}

void TestNumberText::radixes() {
    QFETCH(int, code);
    QTEST(DecToHex(code, 1), "hex");
    QTEST(DecToOct(code, 1), "oct");
    QTEST(DecToBin(code, 8), "bin");
}

void TestNumberText::minDigitsIsALowerBound_data() {
    // The conversions run here, while the table is filled; the test itself only compares the two
    // stored texts.
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // The width pads but never cuts: 256 is a one and eight zeros, nine digits although eight were
    // asked for.
    QTest::newRow("bin 256 needs nine") << DecToBin(256, 8) << "100000000";
    QTest::newRow("hex 4096 needs four") << DecToHex(4096, 1) << "1000";
    QTest::newRow("hex padded") << DecToHex(10, 4) << "000A";
    QTest::newRow("oct padded") << DecToOct(8, 3) << "010";
    // Zero has no digits of its own, only padding, so a width of 0 or less gives an empty text.
    QTest::newRow("zero, width 0") << DecToHex(0, 0) << "";
    QTest::newRow("zero, width -3") << DecToBin(0, -3) << "";
    QTest::newRow("zero, width 3") << DecToOct(0, 3) << "000";
    // A negative number likewise gives nothing but padding: -5 with width 2 is "00".
    QTest::newRow("negative gives zeros") << DecToHex(-5, 2) << "00";
    QTest::newRow("width 0 keeps digits") << DecToBin(5, 0) << "101";
}

void TestNumberText::minDigitsIsALowerBound() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestNumberText::digitsOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::newRow("mixed") << "a1b2c3"
                           << "123";
    QTest::newRow("sign") << "-5"
                          << "5";
    QTest::newRow("none") << "abc"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks") << " 4 2 "
                            << "42";
    QTest::newRow("all digits") << "0123456789"
                                << "0123456789";
    QTest::newRow("latin-2 letters") << QString::fromUtf8("ą1ł2") << "12";
    // These characters count as digits in Unicode, so a filter built on QChar::isDigit would let
    // them through; only 0 to 9 may stay.
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("٣7") << "7";
    QTest::newRow("fullwidth digit") << QString::fromUtf8("３8") << "8";
    QTest::newRow("devanagari digit") << QString::fromUtf8("७") << "";
    QTest::newRow("superscript two") << QString::fromUtf8("²9") << "9";
    // The emoji takes two UTF-16 units, and both have to go.
    QTest::newRow("emoji") << QString::fromUtf8("1😀2") << "12";
    QTest::newRow("control chars") << QString::fromUtf8("\t1\n\x01") << "1";
}

void TestNumberText::digitsOnly() {
    QFETCH(QString, text);
    QTEST(DigitsOnly(text), "digits");
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
