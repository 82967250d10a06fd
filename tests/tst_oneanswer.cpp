#include <QDir>
#include <QImage>
#include <QProcess>
#include <QWidget>
#include <QtTest>

#include "codes/explain.h"
#include "iconvref.h"
#include "table/toqt.h"
#include "terminal/errorline.h"
#include "terminal/explaincommand.h"
#include "transfer/repairlookup.h"
#include "transfer/tabletransfer.h"

// A text dropped on the window and the same text given to --explain get one
// verdict, codes::Explain's: the program prints it, and the window selects
// its character, says it and offers its repair.

namespace {

// The window around the table, as far as a look-up reaches it.
class Site : public TransferSite {
public:
    int SelectedCode() const override { return selected; }
    void SelectCode(int Code) override { selected = Code; }
    const QImage &PaintedTable() override { return picture; }
    void Tell(const QString &Message) override { told = Message; }
    void OpenRepairWindow(const QString &) override {}

    int selected = -1;
    QString told;

private:
    QImage picture;
};

struct Printed {
    QByteArray out;
    QByteArray errors;
    int status = -1;
};

Printed ExplainedByProgram(const QByteArray &Text) {
    QProcess process;
    process.start(QStringLiteral(APP_PATH), {QStringLiteral("--explain"), QString::fromUtf8(Text)});
    if (!process.waitForFinished(60000)) {
        return {};
    }
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

QStringList Lines(const QString &Path, int Most) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .mid(0, Most);
}

}  // namespace

class TestOneAnswer : public QObject {
    Q_OBJECT
private slots:
    void windowAndTerminalAgree_data();
    void windowAndTerminalAgree();
};
void TestOneAnswer::windowAndTerminalAgree_data() {
    QTest::addColumn<QString>("text");
    // Every character of ISO 8859-2 garbled each way, by glibc.
    const char *const ways[][2] = {{"UTF-8", "CP1250"},
                                   {"UTF-8", "ISO-8859-1"},
                                   {"UTF-8", "ISO-8859-2"},
                                   {"ISO-8859-2", "CP1250"},
                                   {"ISO-8859-2", "ISO-8859-1"}};
    for (int byte = 0xA0; byte < 256; ++byte) {
        for (const auto &way : ways) {
            const auto written = ByIconv("ISO-8859-2", way[0], QByteArray(1, char(byte)));
            if (written) {
                QTest::addRow("%d as %s read as %s", byte, way[0], way[1])
                    << ShownAs(*written, way[1]);
            }
        }
    }
    // Sentences garbled whole, and left as they are.
    const QDir texts(QStringLiteral(TEXTS_DIR));
    for (const QString &file : texts.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        for (const QString &sentence : Lines(texts.filePath(file), 2)) {
            QTest::addRow("%s: %s", qPrintable(file), qPrintable(sentence.left(24))) << sentence;
            QTest::addRow("%s as CP1250: %s", qPrintable(file), qPrintable(sentence.left(24)))
                << ShownAs(sentence.toUtf8(), "CP1250");
            const auto latin2 = ByIconv("UTF-8", "ISO-8859-2", sentence.toUtf8());
            if (latin2) {
                QTest::addRow("%s in Latin-2 as CP1250: %s", qPrintable(file),
                              qPrintable(sentence.left(24)))
                    << ShownAs(*latin2, "CP1250");
            }
        }
    }
    const QDir clean(texts.filePath(QStringLiteral("clean")));
    for (const QString &file : clean.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        for (const QString &line : Lines(clean.filePath(file), 3)) {
            QTest::addRow("clean %s: %s", qPrintable(file), qPrintable(line.left(24))) << line;
        }
    }
    // Characters that are fine as they are, and a garbled word in fine text.
    // A word that two mix-ups read as different words, alone and in a
    // sentence: öffnet read as ISO 8859-2, Üffnet as Windows-1250.
    for (const char *text : {"ő", "a", "Ĺ", "Crème brûlée", "Příliš žluťoučký kůň – PĹ™Ă­liĹˇ",
                             "Ăśffnet", "Der BĂ¤cker Ăśffnet schon um halb sechs."}) {
        QTest::addRow("%s", text) << QString::fromUtf8(text);
    }
    // A garbled character whose garbled form ends in white space, with
    // white space around it: not the character left once it is trimmed.
    const QString garbledS = ShownAs(QString::fromUtf8("Š").toUtf8(), "CP1250");
    const QString garbledA = ShownAs(QString::fromUtf8("ą").toUtf8(), "ISO-8859-2");
    QTest::addRow("space, then Š as CP1250") << QLatin1Char(' ') + garbledS;
    QTest::addRow("ą as ISO 8859-2, then a line end") << garbledA + QLatin1Char('\n');
    QTest::addRow("lines") << QString::fromUtf8("Żółw.\n") +
                                  ShownAs(QString::fromUtf8("Koń.").toUtf8(), "CP1250");
}

void TestOneAnswer::windowAndTerminalAgree() {
    QFETCH(QString, text);
    const QByteArray bytes = text.toUtf8();
    const codes::Explanation said =
        codes::Explain(std::string_view(bytes.constData(), size_t(bytes.size())));
    using Verdict = codes::Explanation::Verdict;

    // The program prints the verdict, once it has reached it on its own.
    const ExplainAnswer answer = AnswerExplain(bytes.toStdString(), said);
    const Printed printed = ExplainedByProgram(bytes);
    QCOMPARE(printed.out, QByteArray::fromStdString(answer.out));
    QCOMPARE(printed.errors, answer.error.empty()
                                 ? QByteArray()
                                 : QByteArray::fromStdString(ErrorLine(answer.error) + '\n'));
    QCOMPARE(printed.status, answer.status);
    const bool explained = said.verdict == Verdict::Character || said.verdict == Verdict::MixedUp ||
                           said.verdict == Verdict::Parts;
    QCOMPARE(printed.status == 0, explained);

    // The window shows the same verdict: the character it is, or is the
    // garbled form of, selected; the repair offered; something said.
    QWidget table;
    Site site;
    TableTransfer transfer(&table, site);
    transfer.LookUp(text, QPoint(10, 10));
    const bool repaired = said.verdict == Verdict::MixedUp || said.verdict == Verdict::Parts;
    const bool selects = said.verdict == Verdict::Character || said.verdict == Verdict::Fine;
    QCOMPARE(site.selected, selects ? said.character.code : -1);
    QCOMPARE(transfer.Repaired(), repaired ? ToQt(said.repaired) : QString());
    QCOMPARE(site.told, LookUpRepair(said).message);
    QCOMPARE(site.told.isEmpty(), said.verdict == Verdict::Fine && said.character.code >= 0);
}

QTEST_MAIN(TestOneAnswer)
#include "tst_oneanswer.moc"
