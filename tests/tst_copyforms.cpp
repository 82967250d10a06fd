/*
 * Checks CopyText for all 256 bytes in each form used here, with expected values from iconv and
 * Perl's entity list. The exhaustive test accepts any name HTML has for a character; the examples
 * then settle which one is wanted.
 */
#include <QtTest>

#include "iconvref.h"
#include "table/qtcodes.h"

namespace {

// HTML's named references of one character by its code point, from
// HTML::HTML5::Entities (perl).
QMultiHash<uint, QString> HtmlNames() {
    QProcess perl;
    // Each output line is a code point, a space and a name, such as "38 amp;". The filter drops
    // entities of several characters and names without a closing semicolon.
    perl.start(QStringLiteral("perl"),
               {"-MHTML::HTML5::Entities", "-e",
                "while (my ($k, $v) = each %HTML::HTML5::Entities::entity2char) "
                "{ print ord($v), qq( $k\\n) if length $v == 1 && $k =~ /;$/ }"});
    // A missing Perl or module raises no error here; it shows as a short list, which the size
    // check in the test catches.
    perl.waitForFinished(60000);
    QMultiHash<uint, QString> names;
    for (const QString &line : QString::fromLatin1(perl.readAllStandardOutput()).split('\n')) {
        if (!line.isEmpty()) {
            // One code point can keep several names: 38 has both "amp;" and "AMP;".
            names.insert(line.section(' ', 0, 0).toUInt(), line.section(' ', 1));
        }
    }
    return names;
}

}  // namespace

class TestCopyForms : public QObject {
    Q_OBJECT
private slots:
    void everyCodeInEveryForm_data();
    void everyCodeInEveryForm();
    void examples_data();
    void examples();

private:
    // Filled once when the test object is built, so Perl does not run again for every row.
    QMultiHash<uint, QString> html = HtmlNames();
};

void TestCopyForms::everyCodeInEveryForm_data() {
    QTest::addColumn<int>("byte");
    for (int byte = 0; byte < 256; ++byte) {
        QTest::addRow("%d", byte) << byte;
    }
}

void TestCopyForms::everyCodeInEveryForm() {
    QFETCH(int, byte);
    QVERIFY2(html.size() > 2000, "no HTML entity list from perl");
    const QString character = IsoByIconv(byte);
    // Byte 0 copies as an empty string, not as a NUL character.
    QCOMPARE(CopyText(byte, CopyForm::Character), byte == 0 ? QString() : character);
    const QString hex = QString::asprintf("%02X", byte);
    QCOMPARE(CopyText(byte, CopyForm::HexByte), "0x" + hex);
    QCOMPARE(CopyText(byte, CopyForm::EscapedByte), "\\x" + hex);
    QCOMPARE(CopyText(byte, CopyForm::Decimal), QString::number(byte));
    const auto utf32 = ByIconv("ISO-8859-2", "UTF-32BE", QByteArray(1, char(byte)));
    // UTF-32BE gives eight hex digits; dropping the first four turns 00000104 for byte 0xA1 into
    // U+0104.
    QCOMPARE(CopyText(byte, CopyForm::CodePoint),
             "U+" + QString::fromLatin1(utf32->toHex().toUpper()).mid(4));
    QCOMPARE(CopyText(byte, CopyForm::Utf8Bytes),
             QString::fromLatin1(character.toUtf8().toHex(' ').toUpper()));

    // Named where HTML names the character, else numeric.
    const QString reference = CopyText(byte, CopyForm::HtmlReference);
    const uint point = character.toUcs4().front();
    const QStringList names = html.values(point);
    if (names.isEmpty()) {
        // The number is the Unicode code point, not the byte: they agree at 0x41, but 0xA1 is code
        // point 260.
        QCOMPARE(reference, QStringLiteral("&#%1;").arg(point));
    } else {
        // The list holds names without the ampersand, so it is cut off before the lookup.
        QVERIFY2(names.contains(reference.mid(1)), qPrintable(reference));
    }
}

void TestCopyForms::examples_data() {
    // The names a page author expects where HTML has several.
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("reference");
    QTest::newRow("A ogonek") << 0xA1 << "&Aogon;";
    QTest::newRow("no-break space, not NonBreakingSpace") << 0xA0 << "&nbsp;";
    QTest::newRow("diaeresis, HTML 4's name") << 0xA8 << "&uml;";
    QTest::newRow("ampersand, not AMP") << 0x26 << "&amp;";
    QTest::newRow("o double acute") << 0xF5 << "&odblac;";
    QTest::newRow("A has none") << 0x41 << "&#65;";
}

void TestCopyForms::examples() {
    QFETCH(int, byte);
    QTEST(CopyText(byte, CopyForm::HtmlReference), "reference");
}

QTEST_MAIN(TestCopyForms)
#include "tst_copyforms.moc"
