#include "transfer/repairlookup.h"

#include <QCoreApplication>
#include <QStringList>

#include "codes/mixupname.h"
#include "repair/shown.h"
#include "repair/stream.h"

namespace {

struct RepairLookUp {
    Q_DECLARE_TR_FUNCTIONS(RepairLookUp)
};

// Characters of the repaired text a message shows.
constexpr size_t ShownStart = 40;

// The start of the repaired text: its first line, cut short.
QString Start(const std::string &Repaired) {
    const size_t end = Repaired.find('\n');
    std::u32string line =
        *repair::Decode(std::string_view(Repaired).substr(0, std::min(end, Repaired.size())),
                        repair::Charset::Utf8);
    while (!line.empty() && (line.back() == U'\r' || line.back() == U' ')) {
        line.pop_back();
    }
    QString shown = QString::fromStdString(repair::Shown(line, ShownStart));
    const bool more = end != std::string::npos && end + 1 < Repaired.size();
    if (more && !shown.endsWith(QChar(0x2026))) {
        shown += QChar(0x2026);
    }
    return shown;
}

}  // namespace

QString MixUpName(const repair::Reading &How) {
    return QString::fromStdString(codes::MixUpName(How));
}

RepairLookup LookUpRepair(const QString &Text) {
    const QByteArray bytes = Text.toUtf8();
    const repair::TextRepair text =
        repair::RepairText(std::string_view(bytes.constData(), size_t(bytes.size())));
    const repair::StreamOutcome &outcome = text.outcome;
    const std::string &repaired = text.repaired;
    const repair::Finding &found = outcome.finding;
    // A NUL, say, is no text to repair.
    if (!outcome.error.empty()) {
        return {};
    }
    // Garbled, but no repair could choose between two readings.
    if (found.kind == repair::Finding::Kind::Clean && found.undecided > 0) {
        return {RepairLookUp::tr("Two mix-ups read the text as different words: it is left as "
                                 "it came"),
                {}};
    }
    if (found.kind != repair::Finding::Kind::MixedUp &&
        found.kind != repair::Finding::Kind::Parts) {
        return {};
    }
    const QString start = Start(repaired);
    if (found.kind == repair::Finding::Kind::MixedUp) {
        return {RepairLookUp::tr("The text is %1; repaired it begins: %2")
                    .arg(MixUpName(found.reading), start),
                QString::fromStdString(repaired)};
    }
    QStringList names;
    for (const repair::Reading &reading : found.parts) {
        names << MixUpName(reading);
    }
    const QString mixUps = names.join(QStringLiteral(", "));
    if (found.undecided > 0) {
        return {RepairLookUp::tr("Parts of the text are %1; repaired it begins: %2 (words two "
                                 "mix-ups read as different words are left as they came)")
                    .arg(mixUps, start),
                QString::fromStdString(repaired)};
    }
    return {RepairLookUp::tr("Parts of the text are %1; repaired it begins: %2").arg(mixUps, start),
            QString::fromStdString(repaired)};
}
