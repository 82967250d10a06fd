#include "repair/damage.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "repair/languagemodel.h"
#include "repair/verdict.h"

namespace repair {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr unsigned char SoftHyphen = 0xAD;
constexpr unsigned char NoBreakSpace = 0xA0;

// The code point of a UTF-8 sequence, or 0 where it is not well-formed.
char32_t CodePointOf(const std::vector<unsigned char> &Bytes) {
    const std::string text(Bytes.begin(), Bytes.end());
    const std::optional<std::u32string> decoded = Decode(text, Charset::Utf8);
    return decoded && decoded->size() == 1 ? decoded->front() : 0;
}

// The bytes Read leaves undefined, which a reader may show as U+FFFD.
std::vector<unsigned char> UndefinedBytes(Charset Read) {
    std::vector<unsigned char> bytes;
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        if (ByteIn(char32_t(byte), Read) == byte) {
            bytes.push_back(static_cast<unsigned char>(byte));
        }
    }
    return bytes;
}

// One way a continuation byte may have gone: the byte, how many characters
// of the garbled text it stands for (0 when it was lost), and whether it is
// a guess.
struct Way {
    unsigned char byte;
    size_t takes;
    bool guessed;
};

// The ways the continuation at Garbled[At] may have gone.
std::vector<Way> WaysAt(std::u32string_view Garbled, size_t At, Charset Read,
                        const std::vector<unsigned char> &Undefined) {
    const char32_t here = At < Garbled.size() ? Garbled[At] : U'\0';
    const int byte = here >= 0x80 && here != Replacement ? ByteIn(here, Read) : -1;
    if (byte >= 0x80 && byte < 0xC0) {
        return {{static_cast<unsigned char>(byte), 1, false}};
    }
    if (here == Replacement) {
        std::vector<Way> ways;
        for (const unsigned char undefined : Undefined) {
            ways.push_back({undefined, 1, true});
        }
        return ways;
    }
    std::vector<Way> ways{{SoftHyphen, 0, true}, {NoBreakSpace, 0, true}};
    if (here == U' ') {
        ways.push_back({NoBreakSpace, 1, true});
    }
    return ways;
}

}  // namespace

namespace {

// One pass over Garbled; each guess judged in Language, or in the language
// that fits its context best where Language is -1.
std::optional<DamagedRepair> Restore(std::u32string_view Garbled, Charset Read, int Language) {
    const std::vector<unsigned char> undefined = UndefinedBytes(Read);
    DamagedRepair repair;
    size_t at = 0;
    while (at < Garbled.size()) {
        const char32_t c = Garbled[at];
        if (c < 0x80 || c == Replacement) {
            repair.text += c;
            ++at;
            continue;
        }
        const int lead = ByteIn(c, Read);
        const int length = lead < 0x80 ? 0 : Utf8SequenceLength(lead);
        if (length == 0) {
            return std::nullopt;
        }
        // Every way the sequence's continuations can have gone, each judged
        // after what was repaired before it.
        struct Candidate {
            long cost;
            char32_t point;
            size_t next;
            bool guessed;
        };
        std::vector<Candidate> candidates;
        const std::function<void(std::vector<unsigned char> &, size_t, bool)> fill =
            [&](std::vector<unsigned char> &Bytes, size_t Next, bool Guessed) {
                if (int(Bytes.size()) == length) {
                    const char32_t point = CodePointOf(Bytes);
                    if (point == 0) {
                        return;
                    }
                    std::u32string context = repair.text.substr(
                        repair.text.size() - std::min<size_t>(repair.text.size(), 12));
                    context += point;
                    // What follows, up to the same place for every way, so
                    // that ways that take more or fewer characters compare.
                    for (size_t after = Next;
                         after < Garbled.size() && after < at + size_t(length) + 4 &&
                         Garbled[after] < 0x80;
                         ++after) {
                        context += Garbled[after];
                    }
                    candidates.push_back({Language < 0 ? Cost(context) : CostIn(context, Language),
                                          point, Next, Guessed});
                    return;
                }
                for (const Way &way : WaysAt(Garbled, Next, Read, undefined)) {
                    Bytes.push_back(way.byte);
                    fill(Bytes, Next + way.takes, Guessed || way.guessed);
                    Bytes.pop_back();
                }
            };
        std::vector<unsigned char> bytes{static_cast<unsigned char>(lead)};
        fill(bytes, at + 1, false);
        if (candidates.empty()) {
            return std::nullopt;
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate &A, const Candidate &B) { return A.cost < B.cost; });
        const Candidate &best = candidates.front();
        if (candidates.size() == 1 || candidates[1].cost >= best.cost + Weigh.guessMargin) {
            repair.text += best.point;
            repair.restored += best.guessed ? 1 : 0;
            at = best.next;
        } else {
            // No one reading: the garbled character stays.
            repair.text += c;
            ++repair.left;
            ++at;
        }
    }
    if (repair.restored == 0 && repair.left == 0) {
        return std::nullopt;
    }
    return repair;
}

}  // namespace

std::optional<DamagedRepair> UngarbleDamaged(std::u32string_view Garbled, Charset Read) {
    // The text's language, from a first pass, tells each guess in the second.
    const std::optional<DamagedRepair> first = Restore(Garbled, Read, -1);
    return first ? Restore(Garbled, Read, BestLanguage(first->text)) : std::nullopt;
}

}  // namespace repair
