/*
 * Checks Garble, Unmix and Repairs against glibc's iconv, which serves as an independent
 * reference. IconvNames turns a MixUp into two encoding names, and GarbledByIconv writes a text in
 * the first and reads the bytes back in the second. One test takes single characters through the
 * entries of AllMixUps in both directions, another asks Repairs to recover whole texts, and the
 * last gives it text with nothing to repair and a very long one. An empty optional means the
 * mix-up cannot be carried out on that text.
 */
#include <QtTest>

#include "iconvref.h"
#include "table/qtcodes.h"

namespace {

// The encodings each mix-up writes and reads, as glibc names them.
struct Names {
    const char *written;
    const char *read;
};

// Latin1AsLatin2 leaves the switch and takes the return at the end, so every path returns a pair
// without a default label.
Names IconvNames(MixUp How) {
    switch (How) {
        case MixUp::Utf8AsWindows1250:
            return {"UTF-8", "WINDOWS-1250"};
        case MixUp::Utf8AsLatin1:
            return {"UTF-8", "ISO-8859-1"};
        case MixUp::Utf8AsLatin2:
            return {"UTF-8", "ISO-8859-2"};
        case MixUp::Latin2AsWindows1250:
            return {"ISO-8859-2", "WINDOWS-1250"};
        case MixUp::Latin2AsLatin1:
            return {"ISO-8859-2", "ISO-8859-1"};
        case MixUp::Windows1250AsLatin2:
            return {"WINDOWS-1250", "ISO-8859-2"};
        case MixUp::Latin1AsLatin2:
            break;
    }
    return {"ISO-8859-1", "ISO-8859-2"};
}

// Text garbled by glibc: written in one encoding, read in the other.
std::optional<QString> GarbledByIconv(const QString &Text, MixUp How) {
    const Names names = IconvNames(How);
    // "ő" under Utf8AsWindows1250 becomes the bytes C5 91, which read as Windows-1250 give "Ĺ‘".
    const auto bytes = ByIconv("UTF-8", names.written, Text.toUtf8());
    if (!bytes) {
        return std::nullopt;
    }
    const auto read = ByIconv(names.read, "UTF-8", *bytes);
    return read ? std::optional<QString>(QString::fromUtf8(*read)) : std::nullopt;
}

}  // namespace

// Lets a QVariant, and so a test data column, hold a MixUp; the macro has to stand at global
// scope.
Q_DECLARE_METATYPE(MixUp)

class TestGarbled : public QObject {
    Q_OBJECT
private slots:
    void everyCodeThroughEveryMixUp_data();
    void everyCodeThroughEveryMixUp();
    void repairs_data();
    void repairs();
    void largeAndBrokenInput();
};

void TestGarbled::everyCodeThroughEveryMixUp_data() {
    QTest::addColumn<MixUp>("how");
    for (const MixUp how : AllMixUps) {
        QTest::addRow("%s", qPrintable(MixUpName(how))) << how;
    }
}

void TestGarbled::everyCodeThroughEveryMixUp() {
    // Each ISO 8859-2 character (and, the other way round, each character of
    // the code page shown as ISO 8859-2) garbles as glibc garbles it, and
    // unmixes back.
    QFETCH(MixUp, how);
    const Names names = IconvNames(how);
    for (int byte = 0; byte < 256; ++byte) {
        // UTF-8 has no table of single bytes, so those mix-ups take their characters from ISO
        // 8859-2; the others use the encoding they write.
        const QString character =
            CharByIconv(QByteArray(names.written) == "UTF-8" ? "ISO-8859-2" : names.written, byte);
        if (character.isNull()) {
            continue;  // a byte the code page leaves undefined
        }
        const std::optional<QString> expected = GarbledByIconv(character, how);
        const std::optional<QString> garbled = Garble(character, how);
        // Both sides must agree that garbling is impossible, too: Á is C3 81 in UTF-8, and
        // Windows-1250 leaves 81 undefined.
        QVERIFY2(garbled.has_value() == expected.has_value(), qPrintable(QString::number(byte)));
        if (expected) {
            QCOMPARE(*garbled, *expected);
            QCOMPARE(Unmix(*expected, how), std::optional<QString>(character));
        }
    }
}

void TestGarbled::repairs_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<MixUp>("how");
    const QString czech = QString::fromUtf8("Příliš žluťoučký kůž úpěl ďábelské ódy");
    const QString polish = QString::fromUtf8("Zażółć gęślą jaźń");
    const QString hungarian = QString::fromUtf8("Árvíztűrő tükörfúrógép");
    // Five mix-ups by four texts. The other two mix-ups get texts of their own below, as Latin-1,
    // for one, cannot write ř or ż.
    for (const MixUp how : {MixUp::Utf8AsWindows1250, MixUp::Utf8AsLatin1, MixUp::Utf8AsLatin2,
                            MixUp::Latin2AsWindows1250, MixUp::Latin2AsLatin1}) {
        for (const QString &text : {czech, polish, hungarian, QString::fromUtf8("ő")}) {
            QTest::addRow("%s, %s", qPrintable(text.left(8)), qPrintable(MixUpName(how)))
                << text << how;
        }
    }
    QTest::newRow("Windows-1250 shown as Latin-2")
        << QString::fromUtf8("Šťastný") << MixUp::Windows1250AsLatin2;
    // ñ is F1 in Latin-1, which Latin-2 reads as ń.
    QTest::newRow("Latin-1 shown as Latin-2")
        << QString::fromUtf8("España, señor") << MixUp::Latin1AsLatin2;
}

void TestGarbled::repairs() {
    QFETCH(QString, original);
    QFETCH(MixUp, how);
    const std::optional<QString> garbled = GarbledByIconv(original, how);
    if (!garbled || *garbled == original) {
        QSKIP(
            "this mix-up cannot garble this text (a byte it leaves undefined), or leaves it as it "
            "is");
    }
    const QList<Repair> repairs = Repairs(*garbled);
    // Repairs may offer several readings; the right one may stand anywhere in the list.
    const auto found = std::find_if(repairs.begin(), repairs.end(), [&](const Repair &Each) {
        return Each.How == how && Each.Text == original;
    });
    QVERIFY2(found != repairs.end(), qPrintable(*garbled));
    // Every repair offered garbles back to exactly the text given.
    for (const Repair &repair : repairs) {
        QCOMPARE(GarbledByIconv(repair.Text, repair.How), garbled);
    }
}

void TestGarbled::largeAndBrokenInput() {
    // Text no mix-up explains.
    for (const char *text : {"abc", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "", "\x01\x1B[31m"}) {
        QVERIFY2(Repairs(QString::fromUtf8(text)).isEmpty(), text);
    }
    // Megabytes, repaired whole.
    const QString word = QString::fromUtf8("žluťoučký ");
    const QString original = word.repeated(200000);
    // The dereference holds because Windows-1250 defines each byte of this word's UTF-8 form. Here
    // the right repair must come first.
    const QList<Repair> repairs = Repairs(*GarbledByIconv(original, MixUp::Utf8AsWindows1250));
    QVERIFY(!repairs.isEmpty());
    QCOMPARE(repairs.front().Text, original);
}

QTEST_MAIN(TestGarbled)
#include "tst_garbled.moc"
