/*
 * Turns what the repair engine and a review report into translated sentences. Findings are told by
 * their kind, opening errors by matching the engine's English wording, and spots by whether they
 * were repaired, chosen by the user or left undecided. Text taken from the document is passed
 * through repair::Shown, which cuts it at ShownLength, before it enters a sentence. Nothing is
 * kept between calls.
 */
#include "window/repairwords.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstring>

#include "repair/shown.h"
#include "repair/stream.h"
#include "review/review.h"
#include "transfer/repairlookup.h"

namespace {

// Gives the free functions below a tr() with the translation context "RepairWords"; translations
// are looked up under that name, so changing it would detach the existing ones.
struct RepairWords {
    Q_DECLARE_TR_FUNCTIONS(RepairWords)
};

// Characters a quoted stretch shows before it is cut, as in --check.
constexpr size_t ShownLength = 60;

// One word has a sentence of its own; other counts are put after a colon, so the wording need not
// agree with the number.
QString Undecided(long Count) {
    return Count == 1
               ? RepairWords::tr("left 1 word as it came: two mix-ups read it as different words")
               : RepairWords::tr(
                     "words left as they came: %1; two mix-ups read each as different "
                     "words")
                     .arg(Count);
}

}  // namespace

QString InQuotes(const QString &Text) {
    // Each language has its own quotation marks: „…“ in Czech, „…” in Polish.
    return RepairWords::tr("\u201C%1\u201D").arg(Text);
}

// The text is cut before the marks go round it, so the closing mark is there even for a long
// stretch.
QString Quoted(const std::u32string &Text) {
    return InQuotes(QString::fromStdString(repair::Shown(Text, ShownLength)));
}

QString DescribeFinding(const repair::Finding &What) {
    using Kind = repair::Finding::Kind;
    switch (What.kind) {
        case Kind::Clean:
            return What.undecided > 0
                       ? Undecided(What.undecided)
                       : RepairWords::tr("No mix-up found: the text is left as it came");
        // The mix-up's name comes first; the counts of restored and left characters follow after
        // semicolons, each only when above zero.
        case Kind::MixedUp: {
            QString said = MixUpName(What.reading);
            if (What.restored > 0) {
                said += QStringLiteral("; ") +
                        RepairWords::tr("characters lost or unreadable on the way restored: %1")
                            .arg(What.restored);
            }
            if (What.left > 0) {
                said += QStringLiteral("; ") +
                        RepairWords::tr("characters damaged on the way left as they came: %1")
                            .arg(What.left);
            }
            return said;
        }
        case Kind::Legacy:
            return RepairWords::tr("%1, not UTF-8")
                .arg(QString::fromStdString(repair::NameOf(What.legacy)));
        case Kind::Utf16:
            return RepairWords::tr("%1, not UTF-8").arg(QStringLiteral("UTF-16"));
        case Kind::Parts: {
            QStringList names;
            for (const repair::Reading &reading : What.parts) {
                names << MixUpName(reading);
            }
            QString said = RepairWords::tr("in parts: %1").arg(names.join(QStringLiteral(", ")));
            if (What.undecided > 0) {
                said += QStringLiteral("; ") + Undecided(What.undecided);
            }
            return said;
        }
    }
    // Each case above returns, so this empty string is reached only by a kind that has no case
    // here.
    return {};
}

// Recognises the engine's messages by their English text, so a change of wording there must be
// made here too, or the message falls through to the last line and is shown untranslated.
QString DescribeOpenError(const std::string &Error) {
    // Reads the number that follows After: with "at byte " and "binary data (a NUL byte at byte
    // 12)" it starts at "12)", and atoll stops at the bracket, giving 12. Without After in the
    // message the result is empty.
    const auto number = [&Error](const char *After) {
        const size_t at = Error.find(After);
        return at == std::string::npos
                   ? QString()
                   : QString::number(std::atoll(Error.c_str() + at + std::strlen(After)));
    };
    // rfind with position 0 tests only the start of the message, unlike the find calls below,
    // which match anywhere in it.
    if (Error.rfind("binary data", 0) == 0) {
        return RepairWords::tr("it is not text: a NUL byte at byte %1").arg(number("at byte "));
    }
    if (Error.rfind("invalid UTF-8", 0) == 0) {
        return RepairWords::tr("it is not text: broken UTF-8 at byte %1").arg(number("at byte "));
    }
    if (Error.find("invalid UTF-16") != std::string::npos) {
        return RepairWords::tr("it is not text: broken UTF-16");
    }
    if (Error.find("16 MiB") != std::string::npos) {
        return RepairWords::tr("it is not text: a line longer than 16 MiB");
    }
    if (Error.rfind(repair::UncertainCodePage, 0) == 0) {
        // The code pages' names, as they are in every language.
        const std::string pages = Error.substr(std::strlen(repair::UncertainCodePage));
        // The two names stand on either side of " or ", whose four characters are skipped to reach
        // the second.
        const size_t either = pages.find(" or ");
        return RepairWords::tr("its code page cannot be told: %1 or %2")
            .arg(QString::fromStdString(pages.substr(0, either)),
                 QString::fromStdString(pages.substr(either + 4)));
    }
    // The system's words, in the user's language where the C library has it.
    return QString::fromLocal8Bit(Error.c_str());
}

QString DescribeSpot(const review::Review &Shown, size_t Index) {
    const review::Spot spot = Shown.SpotAt(Index);
    const QString place = QStringLiteral("%1:%2: ").arg(spot.line + 1).arg(spot.column + 1);
    const std::u32string garbled = Shown.GarbledOf(Index);
    // A negative undecided marks a spot that was repaired outright; otherwise the spot leads to a
    // word with several possible repairs.
    if (spot.undecided < 0) {
        return place +
               RepairWords::tr("%1: %2 should be %3")
                   .arg(MixUpName(spot.reading), Quoted(garbled), Quoted(Shown.RepairedOf(Index)));
    }
    const review::Undecided word = Shown.UndecidedOf(spot);
    // chosen is an index into repairs, negative while the user has not picked one.
    if (word.chosen >= 0) {
        const auto &[reading, repaired] = word.repairs[size_t(word.chosen)];
        return place + RepairWords::tr("%1 is %2, as chosen (%3)")
                           .arg(Quoted(garbled), Quoted(repaired), MixUpName(reading));
    }
    QStringList may;
    for (const auto &[reading, repaired] : word.repairs) {
        may << RepairWords::tr("%1 if %2").arg(Quoted(repaired), MixUpName(reading));
    }
    return place + RepairWords::tr("%1 left as it came: %2")
                       .arg(Quoted(garbled), may.join(QStringLiteral(", ")));
}

QString SpokenSpot(const review::Review &Shown, size_t Index) {
    const review::Spot spot = Shown.SpotAt(Index);
    const QString garbled =
        QString::fromStdString(repair::Shown(Shown.GarbledOf(Index), ShownLength));
    const QString where =
        RepairWords::tr("line %1, column %2").arg(spot.line + 1).arg(spot.column + 1);
    if (spot.undecided >= 0 && Shown.UndecidedOf(spot).chosen < 0) {
        return RepairWords::tr("%1: %2, left as it came").arg(where, garbled);
    }
    // All three strings go into one arg call, which fills the markers in a single pass, so a "%1"
    // inside the document's text is not taken for a marker.
    return RepairWords::tr("%1: %2, repaired %3")
        .arg(where, garbled,
             QString::fromStdString(repair::Shown(Shown.RepairedOf(Index), ShownLength)));
}
