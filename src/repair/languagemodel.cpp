#include "repair/languagemodel.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "repair/symbols.h"
#include "repair/verdict.h"

namespace repair {
namespace {

#include "repair/data/languagemodel.inc"

// SymbolOf and IsUpper looked up for the characters most text is made
// of, the Latin letters up to Extended-A and their symbols: each is asked
// for every character of every name and text.
constexpr char32_t TabledEnd = 0x180;

struct Letter {
    unsigned char symbol;
    bool upper;
};

const std::array<Letter, TabledEnd> &Letters() {
    static const auto letters = [] {
        std::array<Letter, TabledEnd> made{};
        for (char32_t c = 0; c < TabledEnd; ++c) {
            made[c] = {static_cast<unsigned char>(SymbolOf(c)), IsUpper(c)};
        }
        return made;
    }();
    return letters;
}

Letter LetterOf(char32_t C) {
    return C < TabledEnd ? Letters()[C]
                         : Letter{static_cast<unsigned char>(SymbolOf(C)), IsUpper(C)};
}

}  // namespace

namespace {

// Text's cost in every language, its case breaks counted in each.
std::array<long, LanguageCount> Costs(std::u32string_view Text) {
    std::array<long, LanguageCount> costs{};
    // Summed in 32 bits, which the compiler adds many languages at a time
    // in, and moved into the totals before they could overflow.
    std::array<uint32_t, LanguageStride> sums{};
    constexpr size_t Flush = 1 << 20;
    size_t since = 0;
    int previous = SymbolBoundary;
    bool previousLower = false;
    long caseBreaks = 0;
    for (const char32_t c : Text) {
        const Letter known = LetterOf(c);
        const int symbol = known.symbol;
        const int pair = previous * SymbolCount + symbol;
        // Spaces and stops in a row say nothing of a language; a word
        // list, which never has them, would price them by its length.
        if (pair != SymbolBoundary * SymbolCount + SymbolBoundary) {
            const unsigned char *each = PairCosts[pair];
            for (int language = 0; language < LanguageStride; ++language) {
                sums[size_t(language)] += each[language];
            }
            if (++since == Flush) {
                for (int language = 0; language < LanguageCount; ++language) {
                    costs[size_t(language)] += sums[size_t(language)];
                    sums[size_t(language)] = 0;
                }
                since = 0;
            }
        }
        const bool letter = symbol != SymbolBoundary && symbol != SymbolRare;
        if (previousLower && letter && known.upper) {
            ++caseBreaks;
        }
        previousLower = letter && !known.upper && symbol != SymbolOtherLetter;
        previous = symbol;
    }
    for (int language = 0; language < LanguageCount; ++language) {
        costs[size_t(language)] +=
            long(sums[size_t(language)]) +
            (previous == SymbolBoundary
                 ? 0
                 : PairCosts[previous * SymbolCount + SymbolBoundary][language]) +
            caseBreaks * Weigh.caseBreakCost;
    }
    return costs;
}

}  // namespace

long Cost(std::u32string_view Text) {
    const std::array<long, LanguageCount> costs = Costs(Text);
    return *std::min_element(costs.begin(), costs.end());
}

int BestLanguage(std::u32string_view Text) {
    const std::array<long, LanguageCount> costs = Costs(Text);
    return int(std::min_element(costs.begin(), costs.end()) - costs.begin());
}

long CostIn(std::u32string_view Text, int Language) {
    return Costs(Text)[size_t(Language)];
}

namespace {

// ForeignLetters, up to Enough.
int CountForeign(std::u32string_view Text, int Language, int Enough) {
    int foreign = 0;
    int previous = SymbolBoundary;
    bool name = false;           // in a word that starts with a capital
    bool sentenceStarts = true;  // where a capital tells no name
    for (const char32_t c : Text) {
        const Letter known = LetterOf(c);
        const bool upper = known.upper;
        // (Below 0x80 SymbolOf gives letters their symbol and all else the
        // boundary already.)
        const int symbol = known.symbol;
        const bool letter = symbol >= SymbolFirstLetter && symbol < SymbolOtherLetter;
        if (previous == SymbolBoundary) {
            name = letter && upper && !sentenceStarts;
        }
        if (c == U'.' || c == U'!' || c == U'?' || c == U'\n' || c == U':') {
            sentenceStarts = true;
        } else if (letter || (c >= U'0' && c <= U'9')) {
            sentenceStarts = false;
        }
        // Pairs of two ASCII letters say little of a mix-up, and names
        // travel: "Vaľková" in Czech, "Győr" in Polish.
        const bool wide = symbol >= 27 || previous >= 27;
        if (name && previous != SymbolBoundary && !upper) {
            // neither a sign nor a pair to judge
        } else if (letter && !NativeLetters[Language][symbol]) {
            ++foreign;
        } else if (wide && previous < SymbolOtherLetter && symbol < SymbolOtherLetter) {
            const int pair = previous * SymbolCount + symbol;
            if (!(SeenPairs[Language][pair / 8] & (1 << (pair % 8)))) {
                ++foreign;
            }
        }
        if (foreign >= Enough) {
            break;
        }
        previous = symbol;
    }
    return foreign;
}

}  // namespace

int ForeignLetters(std::u32string_view Text, int Language) {
    return CountForeign(Text, Language, INT_MAX);
}

bool NativeToSome(std::u32string_view Text) {
    // The languages that have each of its letters are asked first: mostly
    // the first of them holds its pairs too.
    static const auto having = [] {
        static_assert(LanguageCount <= 64, "a bit for each language");
        std::array<uint64_t, SymbolCount> made{};
        for (int language = 0; language < LanguageCount; ++language) {
            for (int symbol = 0; symbol < SymbolCount; ++symbol) {
                made[size_t(symbol)] |=
                    NativeLetters[language][symbol] ? uint64_t(1) << language : 0;
            }
        }
        return made;
    }();
    uint64_t likely = LanguageCount == 64 ? ~uint64_t(0) : (uint64_t(1) << LanguageCount) - 1;
    for (const char32_t c : Text) {
        const int symbol = SymbolOf(c);
        if (symbol >= 27 && symbol < SymbolOtherLetter) {
            likely &= having[size_t(symbol)];
        }
    }
    for (const bool first : {true, false}) {
        for (int language = 0; language < LanguageCount; ++language) {
            if (bool(likely & (uint64_t(1) << language)) == first &&
                CountForeign(Text, language, 1) == 0) {
                return true;
            }
        }
    }
    return false;
}

int FewestForeignLetters(std::u32string_view Text) {
    if (NativeToSome(Text)) {
        return 0;
    }
    int fewest = INT_MAX;
    for (int language = 0; language < LanguageCount && fewest > 0; ++language) {
        fewest = std::min(fewest, CountForeign(Text, language, fewest));
    }
    return fewest;
}

int OwnLanguage(std::u32string_view Text) {
    const std::array<long, LanguageCount> costs = Costs(Text);
    // Only a language the text reads nearly as well in as in its best: the
    // letters of a garbled line fit some language far away ("Az õrség" in
    // Guarani), its words do not.
    const long within =
        *std::min_element(costs.begin(), costs.end()) + Weigh.ownLanguageWindow * long(Text.size());
    int best = -1;
    std::pair<int, long> bestScore;
    for (int language = 0; language < LanguageCount; ++language) {
        if (costs[size_t(language)] > within) {
            continue;
        }
        const std::pair<int, long> score(ForeignLetters(Text, language), costs[size_t(language)]);
        if (best < 0 || score < bestScore) {
            best = language;
            bestScore = score;
        }
    }
    return best;
}

std::vector<int> FlawlessLanguages(std::u32string_view Text) {
    std::vector<int> languages;
    for (int language = 0; language < LanguageCount; ++language) {
        if (ForeignLetters(Text, language) == 0) {
            languages.push_back(language);
        }
    }
    return languages;
}

int KnownLanguages() {
    return LanguageCount;
}

const char *LanguageCode(int Language) {
    return LanguageNames[Language];
}

bool NativeLetter(char32_t C, int Language) {
    const int symbol = SymbolOf(C);
    return symbol >= SymbolFirstLetter && symbol < SymbolOtherLetter &&
           NativeLetters[Language][symbol];
}

}  // namespace repair
