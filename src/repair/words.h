#pragma once

#include <algorithm>
#include <string_view>

#include "repair/symbols.h"

// How the engine splits a line into words.

namespace repair {

// What separates words. Not the no-break space: garbled UTF-8 is full of it.
constexpr bool IsWordSpace(char32_t C) {
    return C == U' ' || C == U'\t' || C == U'\r';
}

// What separates words within a text of lines.
constexpr bool IsWordBreak(char32_t C) {
    return IsWordSpace(C) || C == U'\n';
}

// Calls Each(first, last) for each word of Text: the characters between
// word breaks, first to one past the last.
template <typename Function>
void ForEachWord(std::u32string_view Text, Function Each) {
    for (size_t at = 0; at < Text.size();) {
        if (IsWordBreak(Text[at])) {
            ++at;
            continue;
        }
        size_t end = at + 1;
        while (end < Text.size() && !IsWordBreak(Text[end])) {
            ++end;
        }
        Each(at, end);
        at = end;
    }
}

// Marks that may stand around a garbled word without being part of it.
inline constexpr std::u32string_view OuterPunctuation =
    U"\"'()[]{}<>.,;:!?\u201E\u201C\u201D\u201A\u2018\u2019\u00AB\u00BB";
// Its ASCII ones, which most words are made of, as a table.
struct AsciiSet {
    bool in[0x80] = {};
};
inline constexpr AsciiSet OuterAscii = [] {
    AsciiSet set;
    for (const char32_t c : OuterPunctuation) {
        if (c < 0x80) {
            set.in[c] = true;
        }
    }
    return set;
}();
constexpr bool IsOuterPunctuation(char32_t C) {
    return C < 0x80 ? OuterAscii.in[C] : OuterPunctuation.find(C) != std::u32string_view::npos;
}

// Where the word lies within Token, the marks around it left out: its first
// character and the one after its last.
struct WordSpan {
    size_t first = 0;
    size_t last = 0;
};
constexpr WordSpan InnerWord(std::u32string_view Token) {
    WordSpan span{0, Token.size()};
    while (span.first < span.last && IsOuterPunctuation(Token[span.first])) {
        ++span.first;
    }
    while (span.last > span.first && IsOuterPunctuation(Token[span.last - 1])) {
        --span.last;
    }
    return span;
}

// A letter of a Latin script, as the language model tells its letters.
constexpr bool IsLatinLetter(char32_t C) {
    const int symbol = SymbolOf(C);
    return symbol >= SymbolFirstLetter && symbol < SymbolOtherLetter;
}

// Where a word of Latin letters and digits ends: space, or ASCII that is
// neither.
constexpr bool IsWordEdge(char32_t C) {
    return C == U' ' || C == U'\t' || C == U'\r' || C == U'\n' ||
           (C < 0x80 && !((C >= U'0' && C <= U'9') || IsLatinLetter(C)));
}

// Whether the ’ at At, after a letter, reads as an apostrophe: beside a
// vowel, before an h or a capital ("l’excursion", "o’clock", "ma’lumot",
// "O’Brien"), in a contraction ("don’t", "we’ll", "rock’n’roll"), or at the
// end of a word cut ("students’", "po’", "nothin’"). Between consonants
// ("pel’cula", "s’mbolos") or at a word's end after others ("mysl’",
// "Aqu’") it stands where a letter would.
inline bool ReadsAsApostrophe(std::u32string_view Text, size_t At) {
    const auto vowel = [](char32_t C) {
        const char32_t c = C | 0x20;
        return C >= 0x80 || c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u' ||
               c == U'y';
    };
    const char32_t before = Text[At - 1] | 0x20;
    size_t end = At + 1;
    while (end < Text.size() && IsLatinLetter(Text[end])) {
        ++end;
    }
    if (end == At + 1) {
        return before == U's' || before == U'n' || before == U'a' || before == U'e' ||
               before == U'i' || before == U'o';
    }
    const char32_t next = Text[At + 1];
    if (vowel(Text[At - 1]) || vowel(next) || (next | 0x20) == U'h' || IsUpper(next) ||
        (before == U'n' && At >= 2 && Text[At - 2] == U'’')) {
        return true;
    }
    const bool betweenMarks = end < Text.size() && Text[end] == U'’';
    for (const std::u32string_view ending : {U"s", U"t", U"d", U"m", U"ll", U"re", U"ve", U"n"}) {
        if (ending.size() == end - At - 1 && (ending != U"n" || betweenMarks) &&
            std::equal(ending.begin(), ending.end(), Text.begin() + long(At) + 1,
                       [](char32_t A, char32_t B) { return A == (B | 0x20); })) {
            return true;
        }
    }
    return false;
}

// Whether the em dash at At joins two words closed up, as English sets it
// ("results—though"): two small letters on each side. Beside one letter
// ("versi—n", "c—digo") it stands where a letter would.
constexpr bool JoinsWords(std::u32string_view Text, size_t At) {
    const auto small = [&](size_t I) {
        return I < Text.size() && IsLatinLetter(Text[I]) && !IsUpper(Text[I]);
    };
    return Text[At] == U'—' && At > 1 && small(At - 2) && small(At - 1) && small(At + 1) &&
           small(At + 2);
}

// A combining mark, of any of the blocks that hold them.
constexpr bool IsCombiningMark(char32_t C) {
    return (C >= 0x0300 && C < 0x0370) || (C >= 0x1AB0 && C < 0x1B00) ||
           (C >= 0x1DC0 && C < 0x1E00) || (C >= 0x20D0 && C < 0x2100) ||
           (C >= 0xFE20 && C < 0xFE30);
}

// Whether the small letter at At stands among capitals: its word holds two
// capitals or more and no other small letter. German ß has no capital in
// most text ("STRAßE").
constexpr bool SmallAmongCapitals(std::u32string_view Text, size_t At) {
    const char32_t c = Text[At];
    if (IsUpper(c) || c == 0xDF || IsCombiningMark(c) || SymbolOf(c) == SymbolBoundary ||
        SymbolOf(c) == SymbolRare) {
        return false;
    }
    size_t first = At;
    while (first > 0 && !IsWordEdge(Text[first - 1]) && SymbolOf(Text[first - 1]) != SymbolRare) {
        --first;
    }
    size_t last = At + 1;
    while (last < Text.size() && !IsWordEdge(Text[last]) && SymbolOf(Text[last]) != SymbolRare) {
        ++last;
    }
    int capitals = 0;
    for (size_t i = first; i < last; ++i) {
        if (i == At || !IsLatinLetter(Text[i])) {
            continue;
        }
        if (!IsUpper(Text[i])) {
            return false;
        }
        ++capitals;
    }
    return capitals >= 2;
}

// Whether the word around At holds a Latin letter or a digit: a character
// of another script stuck to one is no text's.
constexpr bool InLatinWord(std::u32string_view Text, size_t At) {
    const auto latin = [](char32_t C) { return (C >= U'0' && C <= U'9') || IsLatinLetter(C); };
    for (size_t i = At; i > 0 && !IsWordEdge(Text[i - 1]); --i) {
        if (latin(Text[i - 1])) {
            return true;
        }
    }
    for (size_t i = At + 1; i < Text.size() && !IsWordEdge(Text[i]); ++i) {
        if (latin(Text[i])) {
            return true;
        }
    }
    return false;
}

}  // namespace repair
