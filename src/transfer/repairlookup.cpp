/*
 * Turns what codes::Explain found into the window's message, repaired text and code. The QString
 * overload does the explaining and hands the result to the other, which serves callers that
 * already have one. Where a mix-up was found, Start supplies the excerpt for the message while the
 * whole text travels beside it.
 */
#include "transfer/repairlookup.h"

#include <QCoreApplication>
#include <QStringList>

#include "codes/mixupname.h"
#include "repair/shown.h"
#include "table/toqt.h"

namespace {

struct RepairLookUp {
    Q_DECLARE_TR_FUNCTIONS(RepairLookUp)
};

// Characters of the repaired text a message shows.
constexpr size_t ShownStart = 40;

// The start of the repaired text: its first line, cut short.
QString Start(const std::string &Repaired) {
    const size_t end = Repaired.find('\n');
    // Cutting at a newline byte cannot split a UTF-8 character. Without a newline, end is npos and
    // the minimum takes the whole text.
    std::u32string line =
        *repair::Decode(std::string_view(Repaired).substr(0, std::min(end, Repaired.size())),
                        repair::Charset::Utf8);
    while (!line.empty() && (line.back() == U'\r' || line.back() == U' ')) {
        line.pop_back();
    }
    QString shown = QString::fromStdString(repair::Shown(line, ShownStart));
    // A newline that ends the text hides nothing: "abc\n" gives 3 + 1 < 4, false, while "abc\nd"
    // gives 4 < 5, true.
    const bool more = end != std::string::npos && end + 1 < Repaired.size();
    // Skipped where the shortened line already ends in an ellipsis, so there are never two.
    if (more && !shown.endsWith(QChar(0x2026))) {
        shown += QChar(0x2026);
    }
    return shown;
}

}  // namespace

QString MixUpName(const repair::Reading &How) {
    return QString::fromStdString(codes::MixUpName(How));
}

RepairLookup LookUpRepair(const codes::Explanation &Said) {
    using Verdict = codes::Explanation::Verdict;
    const QString repaired = QString::fromStdString(Said.repaired);
    switch (Said.verdict) {
        case Verdict::Undecided:
            return {RepairLookUp::tr("Two mix-ups read the text as different words: it is left as "
                                     "it came"),
                    {}};
        case Verdict::MixedUp:
            // Needs at least one reading under this verdict. Both values go into one arg call, so
            // a "%1" or "%2" inside the repaired text is not itself replaced.
            return {RepairLookUp::tr("The text is %1; repaired it begins: %2")
                        .arg(MixUpName(Said.readings.front()), Start(Said.repaired)),
                    repaired};
        case Verdict::Parts: {
            QStringList names;
            for (const repair::Reading &reading : Said.readings) {
                names << MixUpName(reading);
            }
            const QString mixUps = names.join(QStringLiteral(", "));
            const QString start = Start(Said.repaired);
            if (Said.undecided > 0) {
                return {RepairLookUp::tr("Parts of the text are %1; repaired it begins: %2 (words "
                                         "two mix-ups read as different words are left as they "
                                         "came)")
                            .arg(mixUps, start),
                        repaired};
            }
            return {RepairLookUp::tr("Parts of the text are %1; repaired it begins: %2")
                        .arg(mixUps, start),
                    repaired};
        }
        case Verdict::NotUtf8:
        case Verdict::Character:
        case Verdict::Fine:
            break;
    }
    // The one result that sets a code; the others leave it at -1. The empty repaired text keeps
    // the menu's repair items for it away.
    return {QString::fromStdString(Said.character.message), {}, Said.character.code};
}

RepairLookup LookUpRepair(const QString &Text) {
    return LookUpRepair(codes::Explain(FromQt(Text)));
}
