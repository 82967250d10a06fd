#include "repair/languagemodel.h"

#include <algorithm>
#include <array>

#include "repair/symbols.h"

namespace repair {
namespace {

#include "languagemodel.inc"

// What "aB" inside a word costs: rarer than any pair of letters.
constexpr long CaseBreakCost = 40;

}  // namespace

namespace {

// Text's cost in every language, its case breaks counted in each.
std::array<long, LanguageCount> Costs(std::u32string_view Text) {
    std::array<long, LanguageCount> costs{};
    int previous = SymbolBoundary;
    bool previousLower = false;
    long caseBreaks = 0;
    for (const char32_t c : Text) {
        const int symbol = SymbolOf(c);
        const int pair = previous * SymbolCount + symbol;
        // Spaces and stops in a row say nothing of a language; a word
        // list, which never has them, would price them by its length.
        if (pair != SymbolBoundary * SymbolCount + SymbolBoundary) {
            for (int language = 0; language < LanguageCount; ++language) {
                costs[size_t(language)] += PairCosts[language][pair];
            }
        }
        const bool letter = symbol != SymbolBoundary && symbol != SymbolRare;
        if (previousLower && letter && IsUpper(c)) {
            ++caseBreaks;
        }
        previousLower = letter && !IsUpper(c) && symbol != SymbolOtherLetter;
        previous = symbol;
    }
    for (int language = 0; language < LanguageCount; ++language) {
        costs[size_t(language)] +=
            (previous == SymbolBoundary
                 ? 0
                 : PairCosts[language][previous * SymbolCount + SymbolBoundary]) +
            caseBreaks * CaseBreakCost;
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

int ForeignLetters(std::u32string_view Text, int Language) {
    int foreign = 0;
    int previous = SymbolBoundary;
    bool name = false;           // in a word that starts with a capital
    bool sentenceStarts = true;  // where a capital tells no name
    for (const char32_t c : Text) {
        const int symbol =
            c < 0x80 ? (IsUpper(c) || (c >= U'a' && c <= U'z') ? SymbolOf(c) : SymbolBoundary)
                     : SymbolOf(c);
        const bool letter = symbol >= SymbolFirstLetter && symbol < SymbolOtherLetter;
        if (previous == SymbolBoundary) {
            name = letter && IsUpper(c) && !sentenceStarts;
        }
        if (c == U'.' || c == U'!' || c == U'?' || c == U'\n' || c == U':') {
            sentenceStarts = true;
        } else if (letter || (c >= U'0' && c <= U'9')) {
            sentenceStarts = false;
        }
        // Pairs of two ASCII letters say little of a mix-up, and names
        // travel: "Vaľková" in Czech, "Győr" in Polish.
        const bool wide = symbol >= 27 || previous >= 27;
        if (name && previous != SymbolBoundary && !IsUpper(c)) {
            // neither a sign nor a pair to judge
        } else if (letter && !NativeLetters[Language][symbol]) {
            ++foreign;
        } else if (wide && previous < SymbolOtherLetter && symbol < SymbolOtherLetter) {
            const int pair = previous * SymbolCount + symbol;
            if (!(SeenPairs[Language][pair / 8] & (1 << (pair % 8)))) {
                ++foreign;
            }
        }
        previous = symbol;
    }
    return foreign;
}

int OwnLanguage(std::u32string_view Text) {
    const std::array<long, LanguageCount> costs = Costs(Text);
    int best = 0;
    std::pair<int, long> bestScore;
    for (int language = 0; language < LanguageCount; ++language) {
        const std::pair<int, long> score(ForeignLetters(Text, language), costs[size_t(language)]);
        if (language == 0 || score < bestScore) {
            best = language;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace repair
