#include "repair/mixup.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "repair/damage.h"
#include "repair/evidence.h"
#include "repair/languagemodel.h"
#include "repair/parts.h"

namespace repair {
namespace {

// How much cheaper, in quarter bits, a repair must look than the text as it
// stands before the text is changed: a little more than a coin toss.
constexpr long RepairMargin = 8;

std::optional<std::u32string> ReadOnce(std::u32string_view Text, Charset Written, Charset Read) {
    const std::optional<std::string> bytes = Encode(Text, Written);
    return bytes ? Decode(*bytes, Read) : std::nullopt;
}

// Whether a line of Repaired, the text repaired as a whole, reads clearly
// worse than it did in Text. Repairs keep the lines where they were.
bool SpoilsALine(std::u32string_view Text, std::u32string_view Repaired) {
    while (!Text.empty() && !Repaired.empty()) {
        const size_t end = std::min(Text.find(U'\n'), Text.size());
        const size_t repairedEnd = std::min(Repaired.find(U'\n'), Repaired.size());
        const std::u32string_view line = Text.substr(0, end);
        const std::u32string_view repaired = Repaired.substr(0, repairedEnd);
        if (line != repaired && Cost(repaired) > Cost(line) + RepairMargin) {
            return true;
        }
        Text.remove_prefix(std::min(end + 1, Text.size()));
        Repaired.remove_prefix(std::min(repairedEnd + 1, Repaired.size()));
    }
    return false;
}

}  // namespace

const std::vector<Reading> &KnownReadings() {
    static const std::vector<Reading> readings = [] {
        std::vector<Reading> all;
        for (const Charset read :
             {Charset::Windows1250, Charset::Iso8859_1, Charset::Iso8859_2, Charset::Windows1252}) {
            all.push_back({Charset::Utf8, read, 1});
            all.push_back({Charset::Utf8, read, 2});
        }
        all.push_back({Charset::Iso8859_2, Charset::Windows1250});
        all.push_back({Charset::Iso8859_2, Charset::Iso8859_1});
        all.push_back({Charset::Windows1250, Charset::Iso8859_2});
        all.push_back({Charset::Windows1250, Charset::Windows1252});
        all.push_back({Charset::Iso8859_1, Charset::Iso8859_2});
        return all;
    }();
    return readings;
}

std::optional<std::u32string> Garble(std::u32string_view Text, const Reading &How) {
    std::optional<std::u32string> text(Text);
    for (int i = 0; i < How.times && text; ++i) {
        text = ReadOnce(*text, How.written, How.read);
    }
    return text;
}

std::optional<std::u32string> Ungarble(std::u32string_view Garbled, const Reading &How) {
    std::optional<std::u32string> text(Garbled);
    for (int i = 0; i < How.times && text; ++i) {
        text = ReadOnce(*text, How.read, How.written);
    }
    return text;
}

std::optional<std::string> UngarbleUtf8(std::string_view Garbled, const Reading &How) {
    std::optional<std::string> text(Garbled);
    for (int i = 0; i < How.times && text; ++i) {
        std::optional<std::string> bytes = EncodeUtf8(*text, How.read);
        if (!bytes || How.written != Charset::Utf8) {
            text = bytes ? std::optional(DecodeToUtf8(*bytes, How.written)) : std::nullopt;
        } else if (ValidUtf8Prefix(*bytes) == bytes->size()) {
            text = std::move(bytes);
        } else {
            return std::nullopt;
        }
    }
    return text;
}

Finding DiagnoseText(std::u32string_view Text, std::u32string *Repaired,
                     std::vector<UndecidedWord> *Undecided) {
    Finding best;
    std::u32string bestText;
    // Of the repairs that read clearly better than the text as it stands,
    // the one that leaves fewest signs of a mix-up, then the one that makes
    // most words known, then the likeliest.
    const long asItStands = Cost(Text) - RepairMargin;
    std::tuple<long, long, long> bestScore(LONG_MAX, 0, asItStands);
    // The others that tie with it so far: as good but for their letters.
    std::vector<std::pair<std::tuple<long, long, long>, std::u32string>> rivals;
    const auto ties = [&](const std::tuple<long, long, long> &Score) {
        return std::get<0>(Score) == std::get<0>(bestScore) &&
               std::get<1>(Score) == std::get<1>(bestScore) &&
               std::get<2>(Score) < std::get<2>(bestScore) + TieMargin;
    };
    const auto consider = [&](std::u32string &&Candidate, const Finding &How) {
        const long cost = Cost(Candidate);
        // Only a repair that keeps each character's place can make words
        // known and so be let off some of the margin.
        if (cost >= asItStands && Candidate.size() != Text.size()) {
            return;
        }
        const std::optional<Mending> mending = Mends(Text, Candidate);
        if (!mending || cost + mending->doubt >= asItStands) {
            return;
        }
        const std::tuple<long, long, long> score(mending->signsLeft, -mending->wordsMended, cost);
        if (score < bestScore) {
            if (best.kind != Finding::Kind::Clean) {
                rivals.emplace_back(bestScore, std::move(bestText));
            }
            best = How;
            bestScore = score;
            bestText = std::move(Candidate);
            rivals.erase(std::remove_if(rivals.begin(), rivals.end(),
                                        [&](const auto &Rival) { return !ties(Rival.first); }),
                         rivals.end());
        } else if (ties(score)) {
            rivals.emplace_back(score, std::move(Candidate));
        }
    };
    // What was lost on the way is restored only where the text shows the
    // mix-up itself, a lead and a continuation as a code page shows them:
    // "Å vernal" is as likely a word "Å" as "Švernal" with its no-break space
    // made plain.
    const bool showsMixUp = LooksGarbled(Text);
    for (const Reading &reading : KnownReadings()) {
        std::optional<std::u32string> repaired = Ungarble(Text, reading);
        if (repaired && *repaired != Text) {
            consider(std::move(*repaired),
                     {Finding::Kind::MixedUp, reading, Charset::Utf8, {}, 0, 0});
        } else if (!repaired && showsMixUp && reading.written == Charset::Utf8 &&
                   reading.times == 1) {
            // Perhaps UTF-8 read once, then damaged on the way.
            std::optional<DamagedRepair> damaged = UngarbleDamaged(Text, reading.read);
            if (damaged && damaged->restored + damaged->left > 0) {
                consider(std::move(damaged->text), {Finding::Kind::MixedUp,
                                                    reading,
                                                    Charset::Utf8,
                                                    {},
                                                    damaged->restored,
                                                    damaged->left});
            }
        }
    }
    // Two readings as good but for their letters, which tell different
    // texts: no one reading is taken for the whole.
    const bool tied = std::any_of(rivals.begin(), rivals.end(),
                                  [&](const auto &Rival) { return Rival.second != bestText; });
    // Nor where a reading of the whole that explains garbled lines pasted
    // into a fine text spoils the fine lines. Each garbled word is then
    // repaired on its own, where its readings agree.
    if (best.kind == Finding::Kind::MixedUp && (tied || SpoilsALine(Text, bestText))) {
        std::vector<Reading> used;
        std::vector<UndecidedWord> undecided;
        const std::string inParts = RepairParts(Utf8(Text), used, undecided);
        if (!used.empty() || tied) {
            best = {used.empty() ? Finding::Kind::Clean : Finding::Kind::Parts,
                    {},
                    Charset::Utf8,
                    used,
                    0,
                    0,
                    long(undecided.size())};
            bestText = *Decode(inParts, Charset::Utf8);
            if (Undecided != nullptr) {
                *Undecided = std::move(undecided);
            }
        }
    }
    if (Repaired != nullptr && best.kind != Finding::Kind::Clean) {
        *Repaired = std::move(bestText);
    }
    return best;
}

Charset DiagnoseLegacy(std::string_view Bytes) {
    // The code pages differ in a handful of letters: the one whose reading
    // shows the fewest signs of a mix-up in them, then the likeliest text.
    Charset best = Charset::Iso8859_2;
    std::pair<long, long> bestScore;
    for (const Charset charset : SingleByteCharsets) {
        // Every single-byte code page reads every byte.
        const std::u32string text = *Decode(Bytes, charset);
        long signs = 0;
        for (std::u32string_view rest = text; !rest.empty();) {
            const size_t end = std::min(rest.find(U'\n'), rest.size());
            const std::u32string_view line = rest.substr(0, end);
            signs += SignsOfMixUp(line, OwnLanguage(line));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        const std::pair<long, long> score(signs, Cost(text));
        if (charset == SingleByteCharsets[0] || score < bestScore) {
            best = charset;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace repair
