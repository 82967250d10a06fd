#include "repair/parts.h"

#include <algorithm>
#include <array>

#include "repair/damage.h"
#include "repair/languagemodel.h"
#include "repair/symbols.h"
#include "repair/words.h"

namespace repair {
namespace {

// A stretch is repaired when that makes it cheaper by this many quarter bits.
constexpr long PartMargin = 8;

}  // namespace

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

// For each character below the end of the symbols block, which of the four
// single-byte readings of UTF-8 show a lead byte (low bits) or a
// continuation byte (high bits) as it. Garbled UTF-8 has a lead followed by
// a continuation of the same reading; fine text seldom does.
constexpr char32_t SignsEnd = 0x2200;

const std::array<unsigned char, SignsEnd> &Signs() {
    static const auto signs = [] {
        std::array<unsigned char, SignsEnd> made{};
        const Charset reads[] = {Charset::Windows1250, Charset::Iso8859_1, Charset::Iso8859_2,
                                 Charset::Windows1252};
        for (int r = 0; r < 4; ++r) {
            for (int byte = 0x80; byte < 0x100; ++byte) {
                const char32_t c = Decode(std::string(1, char(byte)), reads[r])->front();
                if (c >= SignsEnd) {
                    continue;
                }
                if (Utf8SequenceLength(byte) > 1) {
                    made[c] |= (1 << r);
                } else if (byte < 0xC0) {
                    made[c] |= (0x10 << r);
                }
            }
        }
        return made;
    }();
    return signs;
}

unsigned SignOf(char32_t C) {
    return C < SignsEnd ? Signs()[C] : 0;
}

// LooksGarbled for well-formed UTF-8, without decoding all of it: fine text
// goes by at the speed of a scan.
bool LooksGarbledUtf8(std::string_view Text) {
    const auto &signs = Signs();
    unsigned previous = 0;
    for (size_t at = 0; at < Text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(Text[at]);
        if (lead < 0x80) {
            previous = 0;
            continue;
        }
        // Every sign lies below U+2200: two- and three-byte forms.
        char32_t c = 0;
        if (lead < 0xE0 && at + 1 < Text.size()) {
            c = char32_t(lead & 0x1F) << 6 | (Text[at + 1] & 0x3F);
            at += 1;
        } else if (lead < 0xF0 && at + 2 < Text.size()) {
            c = char32_t(lead & 0x0F) << 12 | char32_t(Text[at + 1] & 0x3F) << 6 |
                (Text[at + 2] & 0x3F);
            at += 2;
        } else {
            previous = 0;
            at += 3;
            continue;
        }
        const unsigned sign = c < SignsEnd ? signs[c] : 0;
        if ((previous & 0x0F) & (sign >> 4)) {
            return true;
        }
        previous = sign;
    }
    return false;
}

// Whether Text holds a lead followed by a continuation of one reading.
bool LooksGarbled(std::u32string_view Text) {
    unsigned previous = 0;
    for (const char32_t c : Text) {
        const unsigned sign = SignOf(c);
        if ((previous & 0x0F) & (sign >> 4)) {
            return true;
        }
        previous = sign;
    }
    return false;
}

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

// Repairs Stretch into Out where a repair reads clearly better than it, in
// its context: Before (as repaired so far) and After; Done lists it.
bool RepairStretch(std::u32string_view Before, std::u32string_view Stretch,
                   std::u32string_view After, std::u32string &Out, std::vector<Mended> &Done) {
    Before = Before.substr(Before.size() - std::min(Before.size(), ContextLength));
    After = After.substr(0, ContextLength);
    const auto inContext = [&](std::u32string_view Middle) {
        std::u32string text(Before);
        text += Middle;
        text += After;
        return Cost(text);
    };
    long best = inContext(Stretch) - PartMargin;
    std::optional<Reading> chosen;
    std::u32string repaired;
    for (const Reading &reading : PartReadings()) {
        if (!EncodesToUtf8(Stretch, reading.read)) {
            continue;
        }
        std::optional<std::u32string> candidate = Ungarble(Stretch, reading);
        if (!candidate || *candidate == Stretch) {
            continue;
        }
        const long cost = inContext(*candidate);
        if (cost < best) {
            best = cost;
            chosen = reading;
            repaired = std::move(*candidate);
        }
    }
    // Perhaps damaged on the way as well: only where a symbol that fine words
    // seldom hold says so, as trying costs more than a plain repair.
    const bool marked = std::any_of(Stretch.begin(), Stretch.end(), [](char32_t C) {
        return C == 0xFFFD || SymbolOf(C) == SymbolRare;
    });
    if (!chosen && marked) {
        for (const Reading &reading : PartReadings()) {
            if (reading.times != 1) {
                continue;
            }
            std::optional<DamagedRepair> candidate = UngarbleDamaged(Stretch, reading.read);
            if (!candidate || candidate->restored + candidate->left == 0) {
                continue;
            }
            const long cost = inContext(candidate->text);
            if (cost < best) {
                best = cost;
                chosen = reading;
                repaired = std::move(candidate->text);
            }
        }
    }
    if (!chosen) {
        return false;
    }
    Out += repaired;
    Done.push_back({std::u32string(Stretch), std::move(repaired), *chosen});
    return true;
}

// One line, word by word: a line garbled through is so in every word.
void RepairLine(std::u32string_view Line, std::u32string &Out, std::vector<Mended> &Done) {
    for (size_t at = 0; at < Line.size();) {
        size_t end = at;
        while (end < Line.size() && IsWordSpace(Line[end]) == IsWordSpace(Line[at])) {
            ++end;
        }
        std::u32string_view word = Line.substr(at, end - at);
        if (IsWordSpace(Line[at]) || !LooksGarbled(word)) {
            Out += word;
        } else {
            // Else without the quotes and stops around it, which garbled
            // text can end in too ("Ĺ„" is ń).
            size_t first = 0;
            size_t last = word.size();
            while (first < last && IsOuterPunctuation(word[first])) {
                ++first;
            }
            while (last > first && IsOuterPunctuation(word[last - 1])) {
                --last;
            }
            const std::u32string_view after = Line.substr(end);
            if (!RepairStretch(Out, word, after, Out, Done)) {
                Out += word.substr(0, first);
                const std::u32string_view inner = word.substr(first, last - first);
                if (!RepairStretch(Out, inner, word.substr(last), Out, Done)) {
                    Out += inner;
                }
                Out += word.substr(last);
            }
        }
        at = end;
    }
}

}  // namespace

std::string RepairParts(std::string_view Lines, std::vector<Reading> &Used) {
    if (!LooksGarbledUtf8(Lines)) {
        return std::string(Lines);
    }
    std::string out;
    out.reserve(Lines.size());
    std::vector<Mended> done;
    for (size_t at = 0; at < Lines.size();) {
        const size_t end = std::min(Lines.find('\n', at), Lines.size() - 1) + 1;
        std::string_view line = Lines.substr(at, end - at);
        const bool ended = line.back() == '\n';
        if (ended) {
            line.remove_suffix(1);
        }
        if (LooksGarbledUtf8(line)) {
            std::u32string repaired;
            RepairLine(*Decode(line, Charset::Utf8), repaired, done);
            out += Utf8(repaired);
        } else {
            out += line;
        }
        if (ended) {
            out += '\n';
        }
        at = end;
    }
    NameMixUps(done, Used);
    return out;
}

}  // namespace repair
