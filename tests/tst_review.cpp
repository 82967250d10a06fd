// The review a repair window shows: the text as it came beside its repair,
// spot by spot, held against the engine's own answers for the same text.
#include <QtTest>

#include "iconvref.h"
#include "repair/charsets.h"
#include "repair/stream.h"
#include "review/review.h"

namespace {

// UTF-8 read as Windows-1250, as iconv shows it.
QByteArray Garbled(const QString &Text) {
    return ShownAs(Text.toUtf8(), "CP1250").toUtf8();
}

// The test texts of every language, over and over to about Bytes: enough
// that the engine finds their stretches on threads of their own.
QString TestTexts(int Bytes) {
    QString one;
    const QDir texts(QStringLiteral(TEXTS_DIR));
    for (const QString &name : texts.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(texts.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            one += QString::fromUtf8(file.readAll());
        }
    }
    QString text;
    while (!one.isEmpty() && text.toUtf8().size() < Bytes) {
        text += one;
    }
    return text;
}

std::string Bytes(const QByteArray &Text) {
    return std::string(Text.constData(), size_t(Text.size()));
}

std::u32string Chars(const std::string &Utf8) {
    return *repair::Decode(Utf8, repair::Charset::Utf8);
}

// What --check reports of Text: each spot's line, column, as it came and
// repaired (the first reading of a word left as it came).
struct Checked {
    size_t line;
    size_t column;
    std::u32string garbled;
    std::u32string repaired;
    bool undecided;
};

std::vector<Checked> Check(const std::string &Text) {
    std::vector<Checked> found;
    size_t at = 0;
    repair::CheckStream(
        [&](char *Buffer, size_t Room) -> long {
            const size_t n = std::min(Room, Text.size() - at);
            std::memcpy(Buffer, Text.data() + at, n);
            at += n;
            return long(n);
        },
        [&](const repair::Finding &, size_t Line, const repair::Stretch &Each) {
            found.push_back({Line - 1, Each.column, Each.garbled, Each.repaired, false});
        },
        [&](const repair::Finding &, size_t Line, const repair::UndecidedWord &Each) {
            found.push_back({Line - 1, Each.column, Each.garbled, Each.garbled, true});
        },
        [] { return std::string(); });
    return found;
}

}  // namespace

class TestReview : public QObject {
    Q_OBJECT
private slots:
    void spotsAndRepairAreTheEngines_data();
    void spotsAndRepairAreTheEngines();
    void aChosenReadingGoesInAndComesOut();
};

void TestReview::spotsAndRepairAreTheEngines_data() {
    QTest::addColumn<QByteArray>("text");
    const QString sentence = QString::fromUtf8("Příliš žluťoučký koníček úpěl ďábelské ódy.");
    QTest::newRow("garbled through") << Garbled(sentence + "\n" + sentence + "\n");
    QTest::newRow("two words on a line")
        << "Dobry den, " + Garbled(QString::fromUtf8("příliš")) + " a tady " +
               Garbled(QString::fromUtf8("žluťoučký")) + " text.\n";
    QTest::newRow("line ends kept") << Garbled(sentence + "\r\n" + sentence + "\r\n");
    QTest::newRow("no line end at the end") << Garbled(sentence + "\n" + sentence);
    QTest::newRow("a word left undecided before a repaired one")
        << "Der Mann " + Garbled(QString::fromUtf8("Üffnet")) + " es, " +
               Garbled(QString::fromUtf8("příliš")) + " gut.\n";
    QTest::newRow("correct") << QString(sentence + "\n").toUtf8();
    // Big texts go through the engine in pieces, found side by side and
    // told in order.
    const QString big = TestTexts(400 << 10);
    QTest::newRow("a big text garbled through") << Garbled(big);
    QByteArray someLines;
    int index = 0;
    for (const QString &line : big.split(QLatin1Char('\n'))) {
        someLines += (index++ % 3 == 1 ? Garbled(line) : line.toUtf8()) + "\n";
    }
    QTest::newRow("a big text with garbled lines among good ones") << someLines;
    const QByteArray stretch = TestTexts(100 << 10).toUtf8();
    QTest::newRow("a big text garbled in paragraphs far apart")
        << stretch + Garbled(sentence + "\n" + sentence + "\n") + stretch +
               Garbled(sentence + "\n") + stretch;
    QTest::newRow("legacy") << QByteArray("P\xF8\xEDli\xB9 \xBEluou\xE8k\xFD\n");
}

void TestReview::spotsAndRepairAreTheEngines() {
    QFETCH(QByteArray, text);
    const std::string bytes = Bytes(text);
    review::Review shown;
    shown.LoadText(bytes);
    QVERIFY(shown.Done());
    QCOMPARE(QString::fromStdString(shown.Error()), QString());
    // Saved whole, as --repair writes it.
    const repair::TextRepair engine = repair::RepairText(bytes);
    QCOMPARE(shown.Repaired(), engine.repaired);
    // The very spots --check points at.
    const std::vector<Checked> checked = Check(bytes);
    QCOMPARE(shown.SpotCount(), checked.size());
    for (size_t i = 0; i < checked.size(); ++i) {
        const review::Spot spot = shown.SpotAt(i);
        QCOMPARE(spot.line, checked[i].line);
        QCOMPARE(size_t(spot.column), checked[i].column);
        QVERIFY(shown.GarbledOf(i) == checked[i].garbled);
        QVERIFY(shown.RepairedOf(i) == checked[i].repaired);
        QCOMPARE(spot.undecided >= 0, checked[i].undecided);
    }
    // Each line as it came, its spots replaced by their repairs, is the
    // line repaired; both keep every line where it was.
    for (size_t line = 0; line < shown.LineCount(); ++line) {
        std::u32string before = Chars(shown.Before(line));
        const auto [first, last] = shown.SpotsOf(line);
        for (size_t i = last; i > first; --i) {
            const review::Spot spot = shown.SpotAt(i - 1);
            before.replace(spot.column, spot.garbledLength, shown.RepairedOf(i - 1));
        }
        QVERIFY(before == Chars(shown.After(line)));
    }
    QCOMPARE(shown.Changed(), engine.repaired != bytes);
}

void TestReview::aChosenReadingGoesInAndComesOut() {
    // "Ăśffnet" is "öffnet" read as ISO 8859-2 and "Üffnet" read as
    // Windows-1250: the word stays as it came, after one that is repaired
    // into fewer characters.
    const QByteArray text =
        ShownAs(QString::fromUtf8("Der Bäcker öffnet schon um halb sechs.\n").toUtf8(),
                "ISO-8859-2")
            .toUtf8();
    review::Review shown;
    shown.LoadText(Bytes(text));
    long undecided = -1;
    for (size_t i = 0; i < shown.SpotCount(); ++i) {
        if (shown.SpotAt(i).undecided >= 0) {
            undecided = long(i);
        }
    }
    QVERIFY2(undecided > 0, "no word left undecided after a repaired one");
    const std::string asCame = shown.Repaired();
    const review::Undecided word = shown.UndecidedOf(shown.SpotAt(size_t(undecided)));
    QVERIFY(word.repairs.size() >= 2);
    for (int choice = 0; choice < int(word.repairs.size()); ++choice) {
        QCOMPARE(shown.Choose(size_t(undecided), choice), choice == 0 ? -1 : choice - 1);
        // In its place in the line, and in the text saved.
        QVERIFY(shown.RepairedOf(size_t(undecided)) == word.repairs[size_t(choice)].second);
        std::string expected = asCame;
        const std::string garbled = repair::Utf8(word.garbled);
        expected.replace(expected.find(garbled), garbled.size(),
                         repair::Utf8(word.repairs[size_t(choice)].second));
        QCOMPARE(shown.Repaired(), expected);
        QCOMPARE(shown.After(0) + "\n", expected);
        QVERIFY(shown.Changed());
    }
    // Undone, the word is as it came again.
    shown.Choose(size_t(undecided), -1);
    QCOMPARE(shown.Repaired(), asCame);
    QVERIFY(shown.RepairedOf(size_t(undecided)) == word.garbled);
}

QTEST_GUILESS_MAIN(TestReview)
#include "tst_review.moc"
