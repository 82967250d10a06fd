#include "repair/parts.h"

#include <algorithm>
#include <climits>

#include "repair/charsets.h"
#include "repair/damage.h"
#include "repair/evidence.h"
#include "repair/knownwords.h"
#include "repair/languagemodel.h"
#include "repair/symbols.h"
#include "repair/verdict.h"
#include "repair/words.h"

namespace repair {
const std::vector<Reading> &PartReadings() {
    static const std::vector<Reading> readings = [] {
        std::vector<Reading> utf8;
        for (const Reading &reading : KnownReadings()) {
            if (reading.written == Charset::Utf8) {
                utf8.push_back(reading);
            }
        }
        return utf8;
    }();
    return readings;
}

namespace {

// A stretch repaired, and the mix-up that explained it.
struct Mended {
    std::u32string garbled;
    std::u32string repaired;
    Reading reading;
};

bool SameReading(const Reading &A, const Reading &B) {
    return A.read == B.read && A.times == B.times;
}

// Adds to Used the mix-ups that explain Done: one for all where one can,
// one already used before the others.
void NameMixUps(const std::vector<Mended> &Done, std::vector<Reading> &Used) {
    if (Done.empty()) {
        return;
    }
    std::vector<Reading> order = Used;
    order.insert(order.end(), PartReadings().begin(), PartReadings().end());
    for (const Reading &reading : order) {
        const bool explainsAll = std::all_of(Done.begin(), Done.end(), [&](const Mended &Each) {
            return Ungarble(Each.garbled, reading) == Each.repaired;
        });
        if (explainsAll) {
            if (std::none_of(Used.begin(), Used.end(),
                             [&](const Reading &R) { return SameReading(R, reading); })) {
                Used.push_back(reading);
            }
            return;
        }
    }
    for (const Mended &each : Done) {
        if (std::none_of(Used.begin(), Used.end(),
                         [&](const Reading &R) { return SameReading(R, each.reading); })) {
            Used.push_back(each.reading);
        }
    }
}

// How many characters on either side of a stretch tell its language.
constexpr size_t ContextLength = 40;

enum class StretchRepair { Repaired, Left, Undecided };

// Repairs Stretch into Out where a repair reads clearly better than it, in
// its context: Before (as repaired so far) and After; Done lists it.
// Undecided, with nothing added and the repairs in Tied, where another
// repair into a different text reads almost as well.
StretchRepair RepairStretch(std::u32string_view Before, std::u32string_view Stretch,
                            std::u32string_view After, std::u32string &Out,
                            std::vector<Mended> &Done,
                            std::vector<std::pair<Reading, std::u32string>> &Tied) {
    Before = Before.substr(Before.size() - std::min(Before.size(), ContextLength));
    After = After.substr(0, ContextLength);
    // Garbled words ahead, not yet repaired, tell nothing of the language.
    for (size_t at = 0; at < After.size();) {
        const size_t end = std::min(After.find(U' ', at), After.size());
        if (LooksGarbled(After.substr(at, end - at))) {
            After = After.substr(0, at);
            break;
        }
        at = end + 1;
    }
    const auto inContext = [&](std::u32string_view Middle) {
        std::u32string text(Before);
        text += Middle;
        text += After;
        return text;
    };
    const std::u32string asItStands = inContext(Stretch);
    // A repair is judged with the words around it, in their language.
    const long limit = Cost(asItStands) - Weigh.partMargin;
    long best = limit;
    // The cost first: most candidates read worse, and judging the signs
    // takes longer. One within the tie margin of the best so far may still
    // tie with the best, and the signs it takes away and the words it makes
    // known may yet make up for what it costs.
    long words = 0;
    ForEachWord(Stretch, [&](size_t, size_t) { ++words; });
    const long mostCredit = Weigh.signCredit * StrayCharacters(Stretch) + Weigh.wordCredit * words;
    const auto costIfMends = [&](std::u32string_view Candidate) {
        const std::u32string text = inContext(Candidate);
        const long cost = Cost(text);
        const long bound = std::min(limit, best + Weigh.tieMargin);
        if (cost - mostCredit >= bound) {
            return LONG_MAX;
        }
        const std::optional<Mending> mending = Mends(asItStands, text);
        return mending && cost + mending->doubt < bound ? cost + mending->doubt : LONG_MAX;
    };
    // The repairs within the tie margin of the best so far, ranked once
    // all are in.
    std::vector<std::pair<Reading, std::u32string>> candidates;
    std::vector<Standing> standings;
    for (const Reading &reading : PartReadings()) {
        if (!EncodesToUtf8(Stretch, reading.read)) {
            continue;
        }
        std::optional<std::u32string> candidate = Ungarble(Stretch, reading);
        if (!candidate || *candidate == Stretch) {
            continue;
        }
        const long cost = costIfMends(*candidate);
        if (cost != LONG_MAX) {
            best = std::min(best, cost);
            standings.push_back({0, 0, cost});
            candidates.emplace_back(reading, std::move(*candidate));
        }
    }
    // Of repairs as likely, one that brings in only letters of the language
    // the words around read as beats one that brings in a stranger.
    if (candidates.size() > 1) {
        std::u32string around(Before);
        around += U' ';
        around += After;
        const int language = OwnLanguage(around);
        for (size_t i = 0; i < candidates.size(); ++i) {
            standings[i].fits = FitsLanguage(Stretch, candidates[i].second, language);
        }
    }
    const auto same = [&](size_t A, size_t B) {
        return candidates[A].second == candidates[B].second;
    };
    const Ranking ranking = Rank(standings, Weigh.tieMargin, same);
    if (ranking.best && !ranking.tied.empty()) {
        const auto known = [&](const std::u32string &Text) {
            return std::any_of(Tied.begin(), Tied.end(),
                               [&](const auto &Each) { return Each.second == Text; });
        };
        for (const size_t i : ranking.tied) {
            if (known(candidates[i].second)) {
                continue;
            }
            if (Tied.empty()) {
                Tied.push_back(candidates[*ranking.best]);
            }
            Tied.push_back(candidates[i]);
        }
    }
    if (!Tied.empty()) {
        return StretchRepair::Undecided;
    }
    std::optional<Reading> chosen;
    std::u32string repaired;
    if (ranking.best) {
        chosen = candidates[*ranking.best].first;
        repaired = std::move(candidates[*ranking.best].second);
    }
    // Perhaps damaged on the way as well: only where a symbol that fine words
    // seldom hold says so, as trying costs more than a plain repair. Two
    // such repairs that tie leave the stretch as it came.
    const bool marked = std::any_of(Stretch.begin(), Stretch.end(), [](char32_t C) {
        return C == 0xFFFD || SymbolOf(C) == SymbolRare;
    });
    if (!chosen && marked) {
        candidates.clear();
        standings.clear();
        for (const Reading &reading : PartReadings()) {
            if (reading.times != 1) {
                continue;
            }
            std::optional<DamagedRepair> candidate =
                UngarbleDamaged(Stretch, reading.read, Before, After);
            if (!candidate || candidate->restored + candidate->left == 0) {
                continue;
            }
            const long cost = costIfMends(candidate->text);
            if (cost != LONG_MAX) {
                best = std::min(best, cost);
                standings.push_back({0, 0, cost});
                candidates.emplace_back(reading, std::move(candidate->text));
            }
        }
        const Ranking damaged = Rank(standings, Weigh.tieMargin, same);
        if (damaged.best && damaged.tied.empty()) {
            chosen = candidates[*damaged.best].first;
            repaired = std::move(candidates[*damaged.best].second);
        }
    }
    if (!chosen) {
        return StretchRepair::Left;
    }
    Out += repaired;
    Done.push_back({std::u32string(Stretch), std::move(repaired), *chosen});
    return StretchRepair::Repaired;
}

// One line, word by word: a line garbled through is so in every word.
void RepairLine(std::u32string_view Line, size_t LineIndex, std::u32string &Out,
                std::vector<Mended> &Done, std::vector<UndecidedWord> &Undecided) {
    for (size_t at = 0; at < Line.size();) {
        size_t end = at;
        while (end < Line.size() && IsWordSpace(Line[end]) == IsWordSpace(Line[at])) {
            ++end;
        }
        std::u32string_view word = Line.substr(at, end - at);
        // Without the quotes and stops around it, which garbled text can
        // end in too ("Ĺ„" is ń).
        const auto [first, last] = InnerWord(word);
        // A word of the dictionaries is no garbled one, though its letters
        // may look so ("těžší": ě and ž are a lead and a continuation in
        // Windows-1250).
        if (IsWordSpace(Line[at]) || !LooksGarbled(word) ||
            KnownWord(word.substr(first, last - first))) {
            Out += word;
        } else {
            const std::u32string_view after = Line.substr(end);
            UndecidedWord left{LineIndex, at, std::u32string(word), {}};
            StretchRepair repair = RepairStretch(Out, word, after, Out, Done, left.repairs);
            if (repair == StretchRepair::Left) {
                Out += word.substr(0, first);
                const std::u32string_view inner = word.substr(first, last - first);
                repair = RepairStretch(Out, inner, Line.substr(at + last), Out, Done, left.repairs);
                if (repair != StretchRepair::Repaired) {
                    Out += inner;
                }
                Out += word.substr(last);
                left.column = at + first;
                left.garbled = inner;
            } else if (repair == StretchRepair::Undecided) {
                Out += word;
                // Pointed at without the marks around it, where every
                // repair keeps them.
                const std::u32string_view before = word.substr(0, first);
                const std::u32string_view behind = word.substr(last);
                const bool kept =
                    std::all_of(left.repairs.begin(), left.repairs.end(), [&](const auto &Each) {
                        const std::u32string_view text = Each.second;
                        return text.size() >= before.size() + behind.size() &&
                               text.substr(0, before.size()) == before &&
                               text.substr(text.size() - behind.size()) == behind;
                    });
                if (kept) {
                    for (auto &each : left.repairs) {
                        each.second = each.second.substr(
                            before.size(), each.second.size() - before.size() - behind.size());
                    }
                    left.column = at + first;
                    left.garbled = word.substr(first, last - first);
                }
            }
            if (repair == StretchRepair::Undecided) {
                Undecided.push_back(std::move(left));
            }
        }
        at = end;
    }
}

}  // namespace

std::string RepairParts(std::string_view Lines, std::vector<Reading> &Used,
                        std::vector<UndecidedWord> &Undecided) {
    size_t garbled = GarbledUtf8At(Lines, 0);
    if (garbled == std::string_view::npos) {
        return std::string(Lines);
    }
    std::string out;
    out.reserve(Lines.size());
    std::vector<Mended> done;
    size_t index = 0;
    for (size_t at = 0; at < Lines.size(); ++index) {
        // The lines before the next that looks garbled stay as they are.
        const size_t before = Lines.rfind('\n', garbled);
        const size_t start = before == std::string_view::npos ? at : std::max(at, before + 1);
        out.append(Lines.substr(at, start - at));
        index += CountOf(Lines.substr(at, start - at), '\n');
        const size_t end = std::min(Lines.find('\n', start), Lines.size() - 1) + 1;
        std::string_view line = Lines.substr(start, end - start);
        const bool ended = line.back() == '\n';
        if (ended) {
            line.remove_suffix(1);
        }
        std::u32string repaired;
        RepairLine(*Decode(line, Charset::Utf8), index, repaired, done, Undecided);
        out += Utf8(repaired);
        if (ended) {
            out += '\n';
        }
        at = end;
        garbled = GarbledUtf8At(Lines, at);
        if (garbled == std::string_view::npos) {
            out.append(Lines.substr(at));
            break;
        }
    }
    NameMixUps(done, Used);
    return out;
}

}  // namespace repair
