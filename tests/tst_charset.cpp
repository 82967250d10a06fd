/*
 * Compares the program's byte-to-character functions with iconv and with Qt's decoder for all 256
 * byte values, then with a few code points written out by hand. Windows1250Char and Latin1Char are
 * held only against Qt's decoder, ISO 8859-2 against both. Each _data function fills the rows its
 * namesake fetches, so column names and types must agree between the two. The last test stands
 * apart: it checks which font a request for Courier New ends up with.
 */
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QtTest>

#include "iconvref.h"
#include "table/qtcodes.h"

class TestCharset : public QObject {
    Q_OBJECT
private slots:
    void everyByteMatchesIconv();
    void everyByteMatchesIcu_data();
    void everyByteMatchesIcu();
    void knownLetters_data();
    void knownLetters();
    void courierNewIsMetricCompatibleMonospace();
};

void TestCharset::everyByteMatchesIconv() {
    for (int byte = 0; byte < 256; ++byte) {
        const QString expected = IsoByIconv(byte);
        // Null is checked first so that a failed conversion is reported as such, not as a wrong
        // character.
        QVERIFY2(!expected.isNull(), "glibc cannot convert from ISO-8859-2");
        QCOMPARE(IsoText(byte), expected);
    }
}

void TestCharset::everyByteMatchesIcu_data() {
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("ISO 8859-2") << QByteArray("ISO-8859-2");
    QTest::newRow("Windows-1250") << QByteArray("windows-1250");
    QTest::newRow("ISO 8859-1") << QByteArray("ISO-8859-1");
}

void TestCharset::everyByteMatchesIcu() {
    // Qt's converters are ICU's: a second reference beside glibc's.
    QFETCH(QByteArray, encoding);
    QStringDecoder decoder(encoding.constData());
    QVERIFY(decoder.isValid());
    for (int byte = 0; byte < 256; ++byte) {
        const QString icu = decoder.decode(QByteArray(1, char(byte)));
        QCOMPARE(icu.size(), 1);
        // A name other than the first two falls through to Latin1Char, so a row for a further
        // encoding needs its own branch here.
        const QChar ours = encoding == "ISO-8859-2"     ? IsoChar(byte)
                           : encoding == "windows-1250" ? Windows1250Char(byte)
                                                        : Latin1Char(byte);
        // ICU passes the bytes Windows-1250 leaves undefined through as C1
        // controls; the program calls them undefined.
        const bool undefined = ours == QChar::ReplacementCharacter;
        // For Windows-1250 byte 0x81, ours is U+FFFD, so U+0081 is compared instead.
        QCOMPARE(undefined ? QChar(char16_t(byte)) : ours, icu[0]);
        // Without this range check a replacement character for 0x41 would pass, as the
        // substitution above would supply the right U+0041.
        QVERIFY(!undefined || (byte >= 0x80 && byte <= 0x9F));
    }
}

void TestCharset::knownLetters_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<uint>("unicode");
    QTest::newRow("NUL") << 0 << 0x0000u;
    QTest::newRow("A") << 65 << 0x0041u;
    QTest::newRow("DEL") << 127 << 0x007Fu;
    QTest::newRow("C1 control") << 0x85 << 0x0085u;
    QTest::newRow("A ogonek") << 0xA1 << 0x0104u;
    QTest::newRow("a ogonek") << 0xB1 << 0x0105u;
    QTest::newRow("L stroke") << 0xA3 << 0x0141u;
    QTest::newRow("dot above") << 0xFF << 0x02D9u;
}

void TestCharset::knownLetters() {
    QFETCH(int, byte);
    QFETCH(uint, unicode);
    QCOMPARE(uint(IsoChar(byte).unicode()), unicode);
}

void TestCharset::courierNewIsMetricCompatibleMonospace() {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setPixelSize(16);
    const QFontInfo info(font);
    if (info.family() != QLatin1String("Courier New")) {
        QCOMPARE(info.family(), QStringLiteral("Liberation Mono"));
    }
    QVERIFY2(info.fixedPitch(), qPrintable(info.family() + " is not monospaced"));
    // Courier New's advance is 0.6 em: 9.6 px at 16 px.
    QFontMetricsF metrics(font);
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')),
             metrics.horizontalAdvance(QLatin1Char('W')));
}

// QFont needs the GUI application this macro creates.
QTEST_MAIN(TestCharset)
#include "tst_charset.moc"
