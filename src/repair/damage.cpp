#include "repair/damage.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "repair/evidence.h"
#include "repair/knownwords.h"
#include "repair/languagemodel.h"
#include "repair/symbols.h"
#include "repair/verdict.h"
#include "repair/words.h"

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

// The bytes Read leaves undefined, which a reader may show as U+FFFD: the
// Windows code pages leave five each; the ISO ones give every byte a
// character, the C1 controls included. Where the lead byte shows the same
// in the other Windows code page, its five too: the text cannot tell the
// two apart there ("Ä\uFFFD" is č or ď in Windows-1252, ā or Ę in 1250).
std::vector<unsigned char> UndefinedBytes(Charset Read, char32_t Lead) {
    std::vector<unsigned char> bytes;
    for (const Charset page : {Charset::Windows1250, Charset::Windows1252}) {
        if (page != Read && (ByteIn(Lead, page) != ByteIn(Lead, Read) ||
                             (Read != Charset::Windows1250 && Read != Charset::Windows1252))) {
            continue;
        }
        for (int byte = 0x80; byte < 0xA0; ++byte) {
            if (ByteIn(char32_t(byte), page) == byte &&
                std::find(bytes.begin(), bytes.end(), byte) == bytes.end()) {
                bytes.push_back(static_cast<unsigned char>(byte));
            }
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
// Whether Point fits after Before and before the rest of Garbled from
// Next in its case: small after a small letter, a capital between
// capitals; no symbol text seldom holds.
bool FitsCase(std::u32string_view Before, char32_t Point, std::u32string_view Garbled,
              size_t Next) {
    if (!IsLatinLetter(Point)) {
        return SymbolOf(Point) != SymbolRare && !Unreal(Point);
    }
    // What is repaired so far is letters; what follows, only where ASCII.
    const auto before = [&](size_t Back) {
        return Before.size() >= Back && IsLatinLetter(Before[Before.size() - Back]);
    };
    const bool after =
        Next < Garbled.size() && Garbled[Next] < 0x80 && IsLatinLetter(Garbled[Next]);
    const bool smallBefore = before(1) && !IsUpper(Before.back());
    const bool capitalBefore = before(1) && IsUpper(Before.back());
    const bool capitalsBefore = capitalBefore && before(2) && IsUpper(Before[Before.size() - 2]);
    const bool capitalAfter = after && IsUpper(Garbled[Next]);
    const bool smallAfter = after && !IsUpper(Garbled[Next]);
    if (IsUpper(Point)) {
        return !smallBefore && !(smallAfter && capitalBefore);
    }
    // A sentence starts with a capital: "Ä\uFFFDon mi se odlijepio" is
    // Croatian Đon, not čon.
    size_t back = Before.size();
    while (back > 0 && Before[back - 1] == U' ') {
        --back;
    }
    const bool lineStarts = back == 0 || Before[back - 1] == U'\n';
    const bool afterStop =
        back > 0 && back < Before.size() &&
        (Before[back - 1] == U'.' || Before[back - 1] == U'!' || Before[back - 1] == U'?');
    if (lineStarts || afterStop) {
        return false;
    }
    return !(capitalBefore && capitalAfter) && !(capitalsBefore && !smallAfter);
}

// Whether Point, between what is repaired so far and the rest of Garbled
// from Next, completes a word of the dictionaries of four letters or more,
// the rest of it plain letters: the dictionaries speak louder than a
// language told from a few words ("Ĺ ibenik je ljeti" reads as
// Indonesian, and is Šibenik). Shorter words, "ša", tell too little.
bool MakesKnownWord(std::u32string_view Before, char32_t Point, std::u32string_view Garbled,
                    size_t Next) {
    size_t first = Before.size();
    while (first > 0 && !IsWordBreak(Before[first - 1])) {
        --first;
    }
    std::u32string word(Before.substr(first));
    word += Point;
    for (size_t at = Next; at < Garbled.size() && !IsWordBreak(Garbled[at]); ++at) {
        if (Garbled[at] >= 0x80) {
            return false;  // not repaired yet
        }
        word += Garbled[at];
    }
    const WordSpan inner = InnerWord(word);
    const std::u32string_view known =
        std::u32string_view(word).substr(inner.first, inner.last - inner.first);
    return known.size() >= 4 && KnownWord(known);
}

// Whether Point fits there in Language too: a letter of its own, and not
// at the start of a word where no word of it has the letter ("Ńódka").
bool FitsHere(std::u32string_view Before, char32_t Point, std::u32string_view Garbled, size_t Next,
              int Language, bool Lost) {
    if (Language < 0 || !FitsCase(Before, Point, Garbled, Next)) {
        return false;  // with no language known yet, nothing is guessed
    }
    if (!IsLatinLetter(Point)) {
        return true;
    }
    // A capital alone is seldom a word: "Ĺ etali" is Šetali with its
    // no-break space made plain, not "Š etali" with it lost. Where the
    // byte was shown as U+FFFD, it is the only way: Hungarian Ő.
    const bool starts = Before.empty() || IsWordBreak(Before.back());
    if (Lost && starts && IsUpper(Point) &&
        (Next >= Garbled.size() || IsWordBreak(Garbled[Next]))) {
        return false;
    }
    if (MakesKnownWord(Before, Point, Garbled, Next)) {
        return true;
    }
    return NativeLetter(Point, Language) &&
           !(starts && ForeignLetters(std::u32string{U' ', Point}, Language) > 0);
}

std::optional<DamagedRepair> Restore(std::u32string_view Garbled, Charset Read, int Language,
                                     std::u32string_view Before) {
    DamagedRepair repair;
    repair.text = Before;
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
            bool lost;  // a byte gone, not one shown as U+FFFD
        };
        std::vector<Candidate> candidates;
        const std::vector<unsigned char> undefined = UndefinedBytes(Read, c);
        const std::function<void(std::vector<unsigned char> &, size_t, bool, bool)> fill =
            [&](std::vector<unsigned char> &Bytes, size_t Next, bool Guessed, bool Lost) {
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
                                          point, Next, Guessed, Lost});
                    return;
                }
                for (const Way &way : WaysAt(Garbled, Next, Read, undefined)) {
                    Bytes.push_back(way.byte);
                    fill(Bytes, Next + way.takes, Guessed || way.guessed,
                         Lost || (way.guessed && way.takes == 0));
                    Bytes.pop_back();
                }
            };
        std::vector<unsigned char> bytes{static_cast<unsigned char>(lead)};
        fill(bytes, at + 1, false, false);
        if (candidates.empty()) {
            return std::nullopt;
        }
        // Only a character that fits where it stands may be restored: a
        // letter of the text's language, in the case of its word. Of two
        // such letters the language model cannot choose ("noć", "noč").
        // Nor where one that does not fit reads nearly as well, for the
        // language may be another: "Ĺ\uFFFDeka" in a Polish line may be
        // Czech Řeka.
        const std::vector<Candidate> all = candidates;
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](const Candidate &C) {
                                            return C.guessed &&
                                                   !FitsHere(repair.text, C.point, Garbled, C.next,
                                                             Language, C.lost);
                                        }),
                         candidates.end());
        std::vector<Standing> standings;
        for (const Candidate &each : candidates) {
            standings.push_back({0, 0, each.cost});
        }
        const Ranking ranking = Rank(standings, Weigh.guessMargin, [&](size_t A, size_t B) {
            return candidates[A].point == candidates[B].point &&
                   candidates[A].next == candidates[B].next;
        });
        if (ranking.best) {
            std::swap(candidates.front(), candidates[*ranking.best]);
        }
        const bool oneLetter =
            !candidates.empty() &&
            std::all_of(candidates.begin(), candidates.end(), [&](const Candidate &C) {
                return C.point == candidates.front().point || !C.guessed ||
                       !IsLatinLetter(C.point) || !IsLatinLetter(candidates.front().point);
            });
        const bool likeliest =
            !candidates.empty() && std::none_of(all.begin(), all.end(), [&](const Candidate &C) {
                return C.point != candidates.front().point &&
                       C.cost < candidates.front().cost + Weigh.guessMargin &&
                       (!C.guessed || FitsCase(repair.text, C.point, Garbled, C.next));
            });
        if (ranking.best && ranking.tied.empty() && oneLetter && likeliest) {
            const Candidate &best = candidates.front();
            repair.text += best.point;
            repair.restored += best.guessed ? 1 : 0;
            at = best.next;
        } else {
            // No one reading: the garbled character stays.
            repair.text += c;
            ++repair.left;
            repair.leftShown += at + 1 < Garbled.size() && Garbled[at + 1] == Replacement;
            ++at;
        }
    }
    if (repair.restored == 0 && repair.left == 0) {
        return std::nullopt;
    }
    repair.text.erase(0, Before.size());
    return repair;
}

}  // namespace

std::optional<DamagedRepair> UngarbleDamaged(std::u32string_view Garbled, Charset Read,
                                             std::u32string_view Before,
                                             std::u32string_view After) {
    // The text's language, from a first pass that guesses nothing (a guess
    // would speak for its own language: Ő for Hungarian where Ř was lost),
    // tells each guess in the second; so do the words around a word, which
    // alone tells little ("Ä\uFFFDak" is čak or Đak).
    const std::optional<DamagedRepair> first = Restore(Garbled, Read, -1, Before);
    if (!first) {
        return std::nullopt;
    }
    // What stays unreadable says nothing of it: "Ĺ\uFFFD a legjobb" is
    // Hungarian Ő.
    std::u32string text(Before);
    for (const char32_t c : first->text) {
        if (c != Replacement) {
            text += c;
        }
    }
    text.append(After);
    return Restore(Garbled, Read, BestLanguage(text), Before);
}

}  // namespace repair
