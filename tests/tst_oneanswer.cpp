#include <QDir>
#include <QProcess>
#include <QtTest>

#include "codes/lookup.h"
#include "iconvref.h"
#include "table/toqt.h"
#include "transfer/repairlookup.h"

// A text dropped on the window and the same text given to --explain get one
// verdict: the same character, the same repair, or nothing to repair.

namespace {

// What the window makes of Text: the code of the character it is the
// garbled form of, the text repaired, or nothing.
QString WindowVerdict(const QString &Text) {
    const codes::TextLookup character = codes::LookUpText(FromQt(Text));
    if (character.code >= 0) {
        return character.message.empty() ? QStringLiteral("fine")
                                         : QStringLiteral("code %1").arg(character.code);
    }
    const RepairLookup whole = LookUpRepair(Text);
    return whole.repaired.isEmpty() ? QStringLiteral("fine")
                                    : QStringLiteral("repaired ") + whole.repaired;
}

// What --explain makes of Text, in the same terms.
QString TerminalVerdict(const QString &Text) {
    QProcess process;
    process.start(QStringLiteral(APP_PATH), {QStringLiteral("--explain"), Text});
    if (!process.waitForFinished(60000)) {
        return QStringLiteral("no answer");
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Nothing repaired: no mix-up fits, or two fit and disagree.
    if (process.exitCode() == 1 && (out.startsWith(QLatin1String("No mix-up explains")) ||
                                    out.startsWith(QLatin1String("No one mix-up explains")))) {
        return QStringLiteral("fine");
    }
    if (process.exitCode() != 0 || !out.endsWith(QLatin1Char('\n'))) {
        return QStringLiteral("failed: ") + out;
    }
    // "READING: TEXT", "READING, ..., in parts: TEXT", a character with its
    // code after it; after a repair in parts, a line on the words left.
    const QString line = out.section(QLatin1Char('\n'), 0, 0);
    const qsizetype parts = line.indexOf(QLatin1String(", in parts: "));
    const QString repaired =
        parts >= 0 ? line.mid(parts + 12) : line.section(QStringLiteral(": "), 1);
    static const QRegularExpression character(QStringLiteral("^(.) \\((\\d+)\\)$"));
    const QRegularExpressionMatch code = character.match(repaired);
    if (parts < 0 && code.hasMatch()) {
        return QStringLiteral("code ") + code.captured(2);
    }
    return QStringLiteral("repaired ") + repaired;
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
}

void TestOneAnswer::windowAndTerminalAgree() {
    QFETCH(QString, text);
    QCOMPARE(TerminalVerdict(text), WindowVerdict(text));
}

QTEST_GUILESS_MAIN(TestOneAnswer)
#include "tst_oneanswer.moc"
