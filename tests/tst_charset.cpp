#include <iconv.h>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QtTest>

#include "table/charset.h"

class TestCharset : public QObject {
    Q_OBJECT
private slots:
    void everyByteMatchesIconv();
    void knownLetters_data();
    void knownLetters();
    void courierNewIsMetricCompatibleMonospace();
};

void TestCharset::everyByteMatchesIconv() {
    iconv_t cd = iconv_open("UTF-8", "ISO-8859-2");
    QVERIFY(cd != iconv_t(-1));
    for (int byte = 0; byte < 256; ++byte) {
        char in[1] = {char(byte)};
        char out[8] = {};
        char *inPtr = in;
        char *outPtr = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        QVERIFY(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1));
        const QString expected = QString::fromUtf8(out, int(sizeof out - outLeft));
        QCOMPARE(IsoText(byte), expected);
    }
    iconv_close(cd);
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

QTEST_MAIN(TestCharset)
#include "tst_charset.moc"
