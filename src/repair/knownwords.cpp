#include "repair/knownwords.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "repair/evidence.h"
#include "repair/words.h"

namespace repair {

// Of external linkage, so that debug information holds where the tables
// are, not every value a second time.
extern const uint32_t KnownWordStarts[65537];
extern const uint16_t KnownWordLows[];
extern const char *const KnownWordLanguages[];
#include "wordlist.inc"

bool KnowsEveryWordOf(const char *Language) {
    for (const char *const *code = KnownWordLanguages; *code != nullptr; ++code) {
        if (std::strcmp(*code, Language) == 0) {
            return true;
        }
    }
    return false;
}

bool KnownWord(std::u32string_view Word) {
    // A letter alone is a word in some dictionaries, and tells nothing.
    if (!HoldsTellingLetter(Word) || Word.size() < 2) {
        return false;
    }
    const uint32_t hash = WordHash(Word);
    const uint16_t *first = KnownWordLows + KnownWordStarts[hash >> 16];
    const uint16_t *last = KnownWordLows + KnownWordStarts[(hash >> 16) + 1];
    return std::binary_search(first, last, uint16_t(hash & 0xFFFF));
}

namespace {

// A unit with the micro sign, "µm", "µg": a word of every language. In
// ISO 8859-2 the sign's byte is ľ, and "ľm" would be taken for a word.
bool MicroUnit(std::u32string_view Word) {
    if (Word.size() < 2 || Word.front() != 0xB5) {
        return false;
    }
    // The units of SI and those beside it, with the litre.
    static constexpr std::u32string_view Units[] = {
        U"m",  U"g",  U"s",  U"l",  U"L",  U"A",  U"K",   U"V",   U"W",   U"F",   U"H",
        U"T",  U"J",  U"N",  U"C",  U"S",  U"Ω",  U"Hz",  U"Pa",  U"cd",  U"Wb",  U"lm",
        U"lx", U"Bq", U"Gy", U"Sv", U"eV", U"sr", U"mol", U"kat", U"bar", U"rad", U"min"};
    const std::u32string_view unit = Word.substr(1);
    return std::find(std::begin(Units), std::end(Units), unit) != std::end(Units);
}

}  // namespace

namespace {

// The known words of Text between First and Last, widened to whole words.
std::vector<std::u32string_view> KnownWordsOf(std::u32string_view Text, size_t First, size_t Last) {
    while (First > 0 && !IsWordBreak(Text[First - 1])) {
        --First;
    }
    while (Last < Text.size() && !IsWordBreak(Text[Last])) {
        ++Last;
    }
    std::vector<std::u32string_view> known;
    const std::u32string_view span = Text.substr(First, Last - First);
    ForEachWord(span, [&](size_t At, size_t End) {
        const WordSpan inner = InnerWord(span.substr(At, End - At));
        const std::u32string_view word = span.substr(At + inner.first, inner.last - inner.first);
        if (KnownWord(word)) {
            known.push_back(word);
        }
    });
    return known;
}

// ChangedWords for a repair that restores or takes characters away: the
// words between the first and the last place where the two differ.
WordChanges ChangedWordsAround(std::u32string_view Line, std::u32string_view Repaired) {
    const size_t shorter = std::min(Line.size(), Repaired.size());
    size_t same = 0;
    while (same < shorter && Line[same] == Repaired[same]) {
        ++same;
    }
    size_t tail = 0;
    while (tail < shorter - same &&
           Line[Line.size() - 1 - tail] == Repaired[Repaired.size() - 1 - tail]) {
        ++tail;
    }
    const std::vector<std::u32string_view> was = KnownWordsOf(Line, same, Line.size() - tail);
    const std::vector<std::u32string_view> is =
        KnownWordsOf(Repaired, same, Repaired.size() - tail);
    const auto among = [](const std::vector<std::u32string_view> &Words, std::u32string_view W) {
        return std::find(Words.begin(), Words.end(), W) != Words.end();
    };
    WordChanges changes;
    for (const std::u32string_view word : is) {
        changes.mended += among(was, word) ? 0 : 1;
    }
    for (const std::u32string_view word : was) {
        changes.spoiled += among(is, word) ? 0 : 1;
    }
    return changes;
}

}  // namespace

TellingWords TellingWordsOf(std::u32string_view Line) {
    TellingWords words;
    ForEachWord(Line, [&](size_t At, size_t End) {
        const std::u32string_view token = Line.substr(At, End - At);
        const WordSpan inner = InnerWord(token);
        const std::u32string_view word = token.substr(inner.first, inner.last - inner.first);
        if (word.size() >= 2 && HoldsTellingLetter(word)) {
            (KnownWord(word) ? words.known : words.unknown) += 1;
        }
    });
    return words;
}

WordChanges ChangedWords(std::u32string_view Line, std::u32string_view Repaired) {
    WordChanges changes;
    if (Line.size() != Repaired.size()) {
        return ChangedWordsAround(Line, Repaired);
    }
    for (size_t at = 0; at < Line.size();) {
        const auto space = [&](size_t I) {
            return IsWordBreak(Line[I]) || IsWordBreak(Repaired[I]);
        };
        if (space(at)) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < Line.size() && !space(end)) {
            ++end;
        }
        // The word without the marks around it, as the repair reads them.
        const WordSpan inner = InnerWord(Repaired.substr(at, end - at));
        const size_t from = at + inner.first;
        const size_t length = inner.last - inner.first;
        const std::u32string_view word = Line.substr(from, length);
        const std::u32string_view repaired = Repaired.substr(from, length);
        if (word != repaired) {
            const bool was = KnownWord(word) || MicroUnit(word);
            const bool is = KnownWord(repaired);
            changes.mended += is && !was ? 1 : 0;
            changes.spoiled += was && !is ? 1 : 0;
        }
        at = end;
    }
    return changes;
}

std::u32string KeepKnownWords(std::u32string_view Text, std::u32string_view Repaired) {
    std::u32string kept(Repaired);
    if (Text.size() != Repaired.size()) {
        return kept;
    }
    // The words the repair changes, as they stand and repaired.
    struct Changed {
        size_t at;
        size_t end;
        bool known;  // a word of the dictionaries as it stands
        bool stays;  // and repaired into none
        bool shows;  // a sign of the mix-up in it
    };
    std::vector<Changed> changed;
    for (size_t at = 0; at < Text.size();) {
        const auto space = [&](size_t I) {
            return IsWordBreak(Text[I]) || IsWordBreak(Repaired[I]);
        };
        if (space(at)) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < Text.size() && !space(end)) {
            ++end;
        }
        const WordSpan inner = InnerWord(Text.substr(at, end - at));
        const std::u32string_view word = Text.substr(at + inner.first, inner.last - inner.first);
        const std::u32string_view repaired =
            Repaired.substr(at + inner.first, inner.last - inner.first);
        if (word != repaired) {
            changed.push_back({at, end, KnownWord(word), !KnownWord(repaired),
                               SignsOfMixUp(Text.substr(at, end - at)) > 0});
        }
        at = end;
    }
    // A word of the dictionaries turned into another goes with the reading
    // only where two words with signs of it speak for it ("\u009Atyri
    // rožky" is no "štyri roľky"; a line garbled through is garbled so in
    // every word).
    const long shown =
        std::count_if(changed.begin(), changed.end(), [](const Changed &C) { return C.shows; });
    for (const Changed &each : changed) {
        if (each.known && (each.stays || (!each.shows && shown < 2))) {
            kept.replace(each.at, each.end - each.at, Text.substr(each.at, each.end - each.at));
        }
    }
    return kept;
}

}  // namespace repair
