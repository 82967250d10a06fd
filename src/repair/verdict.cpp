#include "repair/verdict.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "repair/evidence.h"
#include "repair/knownwords.h"
#include "repair/languagemodel.h"
#include "repair/symbols.h"
#include "repair/words.h"

namespace repair {
namespace {

// Blocks a repair may bring into Latin text: Latin letters up to
// Extended-B, punctuation, and the symbols and emoji text holds. Others
// (Vietnamese letters, Hebrew points) only where the text has their block
// already.
bool LatinCompanion(char32_t C) {
    return C < 0x0250 || (C >= 0x2000 && C < 0x2C00) || (C >= 0x1F000 && C < 0x1FB00) ||
           C == 0xFE0F;
}

// IPA and the spacing modifiers beside it, box drawing, blocks and shapes:
// what a code page makes of letters, which no sentence holds in a word.
bool IsIpaOrBox(char32_t C) {
    return (C >= 0x0250 && C < 0x02B0) || (C >= 0x2500 && C < 0x2600);
}

// Extended-B letters a language of the engine's writes: Romanian ș ț,
// Vietnamese ơ ư, the pinyin tones and Azerbaijani Ə.
// The rest, brought in by a repair, come of a code page.
bool WrittenExtendedB(char32_t C) {
    return (C >= 0x0218 && C <= 0x021B) || C == 0x01A0 || C == 0x01A1 || C == 0x01AF ||
           C == 0x01B0 || (C >= 0x01CD && C <= 0x01DC) || C == 0x018F;
}

// Whether a Latin letter is one of some known language's own: ĸ, ŉ and
// ŧ are no language's the engine knows, and come of a code page.
bool NativeLetterAnywhere(char32_t C) {
    for (int language = 0; language < KnownLanguages(); ++language) {
        if (NativeLetter(C, language)) {
            return true;
        }
    }
    return false;
}

// How many letters a repair changes: in place where it keeps their count.
long ChangedLetters(std::u32string_view Line, std::u32string_view Repaired) {
    if (Line.size() != Repaired.size()) {
        return long(std::max(Line.size(), Repaired.size()) -
                    std::min(Line.size(), Repaired.size()));
    }
    long changed = 0;
    for (size_t i = 0; i < Line.size(); ++i) {
        changed += Line[i] != Repaired[i] ? 1 : 0;
    }
    return changed;
}

// Whether each word Repaired changes in Line holds one letter at most,
// before and after: " Ě ", "x ů y", "(Ţ)", not "¿e" for "że". An initial,
// an item's mark or a letter named is as much at home in one code page's
// letters as in another's.
bool ChangesOnlyLettersAlone(std::u32string_view Line, std::u32string_view Repaired) {
    if (Line.size() != Repaired.size()) {
        return false;
    }
    bool alone = true;
    ForEachWord(Line, [&](size_t First, size_t Last) {
        if (Line.substr(First, Last - First) == Repaired.substr(First, Last - First)) {
            return;
        }
        const auto letters = [&](std::u32string_view Word) {
            return std::count_if(Word.begin(), Word.end(),
                                 [](char32_t C) { return IsLatinLetter(C); });
        };
        alone = alone && letters(Line.substr(First, Last - First)) <= 1 &&
                letters(Repaired.substr(First, Last - First)) <= 1;
    });
    return alone;
}

// How much cheaper the words Repaired changes in Line read in Language
// than they did in the likeliest of the languages Line may be written in:
// the words around, which read differently in each, do not count, nor do
// words of one letter. Where the repair moves letters about, the whole
// lines.
long ChangedWordsGain(std::u32string_view Line, std::u32string_view Repaired,
                      const std::vector<int> &Flawless, int Language) {
    std::vector<long> gains(Flawless.size(), 0);
    const auto add = [&](std::u32string_view Was, std::u32string_view Is) {
        const long is = CostIn(Is, Language);
        for (size_t i = 0; i < Flawless.size(); ++i) {
            gains[i] += CostIn(Was, Flawless[i]) - is;
        }
    };
    if (Line.size() != Repaired.size()) {
        add(Line, Repaired);
    } else {
        ForEachWord(Line, [&](size_t At, size_t End) {
            // A word of one letter reads as well as its letter starts and
            // ends words: "è" and "č" alike, though only one is a word.
            if (End - At > 1 && Line.substr(At, End - At) != Repaired.substr(At, End - At)) {
                add(Line.substr(At, End - At), Repaired.substr(At, End - At));
            }
        });
    }
    return gains.empty() ? 0 : *std::min_element(gains.begin(), gains.end());
}

// Whether a word Repaired changes in Line holds a letter that tells
// ISO 8859-2 from Windows-1250 and is no word of the dictionaries that
// know every such word: there the letters are no evidence the words deny.
bool MakesUnknownTellingWord(std::u32string_view Line, std::u32string_view Repaired) {
    if (Line.size() != Repaired.size()) {
        return false;
    }
    bool unknown = false;
    ForEachWord(Repaired, [&](size_t At, size_t End) {
        const std::u32string_view word = Repaired.substr(At, End - At);
        unknown = unknown || (word != Line.substr(At, End - At) && word.size() > 1 &&
                              HoldsTellingLetter(word) && !KnownWord(word));
    });
    return unknown;
}

// Line's words, each once, in their first order: what a line says of its
// language, however often it says it.
std::u32string DistinctWords(std::u32string_view Line) {
    std::vector<std::u32string_view> seen;
    std::u32string words;
    ForEachWord(Line, [&](size_t At, size_t End) {
        const std::u32string_view word = Line.substr(At, End - At);
        if (std::find(seen.begin(), seen.end(), word) == seen.end()) {
            seen.push_back(word);
            words.append(words.empty() ? U"" : U" ").append(word);
        }
    });
    return words;
}

// Whether each letter Repaired brings into Text in place of another is one
// Text has elsewhere.
bool WritesAlready(std::u32string_view Text, std::u32string_view Repaired) {
    if (Text.size() != Repaired.size()) {
        return false;
    }
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != Repaired[i] &&
            (!IsLatinLetter(Repaired[i]) || Text.find(Repaired[i]) == std::u32string_view::npos)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Ranking Rank(const std::vector<Standing> &Candidates, long Margin,
             const std::function<bool(size_t, size_t)> &Same) {
    Ranking ranking;
    const auto order = [&](size_t I) {
        const Standing &c = Candidates[I];
        return std::make_tuple(c.signsLeft, -c.wordsMended, c.cost);
    };
    for (size_t i = 0; i < Candidates.size(); ++i) {
        if (!ranking.best || order(i) < order(*ranking.best)) {
            ranking.best = i;
        }
    }
    if (!ranking.best) {
        return ranking;
    }
    const Standing first = Candidates[*ranking.best];
    const auto ties = [&](size_t I) {
        const Standing &c = Candidates[I];
        return c.signsLeft == first.signsLeft && c.wordsMended == first.wordsMended &&
               c.cost < first.cost + Margin;
    };
    std::vector<size_t> tied;
    for (size_t i = 0; i < Candidates.size(); ++i) {
        if (i != *ranking.best && ties(i)) {
            tied.push_back(i);
        }
    }
    std::sort(tied.begin(), tied.end(),
              [&](size_t A, size_t B) { return Candidates[A].cost < Candidates[B].cost; });
    if (!first.fits) {
        const auto fitting =
            std::find_if(tied.begin(), tied.end(), [&](size_t I) { return Candidates[I].fits; });
        if (fitting != tied.end()) {
            std::swap(*ranking.best, *fitting);
        }
    }
    const bool fits = Candidates[*ranking.best].fits;
    for (const size_t i : tied) {
        const bool known = std::any_of(ranking.tied.begin(), ranking.tied.end(),
                                       [&](size_t Each) { return Same(Each, i); });
        if ((!fits || Candidates[i].fits) && !Same(i, *ranking.best) && !known) {
            ranking.tied.push_back(i);
        }
    }
    return ranking;
}

const char *NameOf(Forbidden Rule) {
    switch (Rule) {
        case Forbidden::Unreal:
            return "unreal";
        case Forbidden::StuckSymbol:
            return "stuck symbol";
        case Forbidden::UnpairedOpening:
            return "unpaired opening";
        case Forbidden::ForeignScript:
            return "foreign script";
        case Forbidden::CombiningMark:
            return "combining mark";
        case Forbidden::IpaOrBox:
            return "IPA or box";
        case Forbidden::SmallInCapitals:
            return "small in capitals";
        case Forbidden::ForeignLetter:
            break;
    }
    return "foreign letter";
}

std::optional<Forbidden> ForbiddenBy(std::u32string_view Text, std::u32string_view Repaired) {
    std::unordered_set<char32_t> had;
    std::unordered_set<char32_t> hadBlocks;
    std::array<bool, 0x250> hadLatin{};
    for (const char32_t c : Text) {
        if (c < hadLatin.size()) {
            hadLatin[c] = true;
        } else {
            had.insert(c);
            hadBlocks.insert(c >> 7);
        }
    }
    for (size_t i = 0; i < Repaired.size(); ++i) {
        const char32_t c = Repaired[i];
        if (c < hadLatin.size() ? hadLatin[c] : had.count(c) > 0) {
            continue;
        }
        if (Unreal(c)) {
            return Forbidden::Unreal;
        }
        if (StuckToWord(Repaired, i)) {
            return Forbidden::StuckSymbol;
        }
        if (IsCombiningMark(c)) {
            return Forbidden::CombiningMark;
        }
        if (IsIpaOrBox(c)) {
            return Forbidden::IpaOrBox;
        }
        if (!LatinCompanion(c) && hadBlocks.count(c >> 7) == 0 && InLatinWord(Repaired, i)) {
            return Forbidden::ForeignScript;
        }
        // Spanish opens a question or an exclamation that it closes.
        const std::u32string_view rest = Repaired.substr(i);
        if ((c == U'¿' || c == U'¡') && rest.find(c == U'¿' ? U'?' : U'!') >= rest.find(U'\n')) {
            return Forbidden::UnpairedOpening;
        }
        if (SmallAmongCapitals(Repaired, i)) {
            return Forbidden::SmallInCapitals;
        }
        if (c >= 0x0180 && c < 0x0250 && !WrittenExtendedB(c)) {
            return Forbidden::ForeignLetter;
        }
        if (IsLatinLetter(c) && c >= 0x80 && !NativeLetterAnywhere(c)) {
            return Forbidden::ForeignLetter;
        }
    }
    return std::nullopt;
}

bool BringsInWhatTextLacks(std::u32string_view Text, std::u32string_view Repaired) {
    return ForbiddenBy(Text, Repaired).has_value();
}

bool FitsLanguage(std::u32string_view Text, std::u32string_view Repaired, int Language) {
    for (const char32_t c : Repaired) {
        if (c >= 0x80 && IsLatinLetter(c) && !NativeLetter(c, Language) &&
            Text.find(c) == std::u32string_view::npos) {
            return false;
        }
    }
    return true;
}

bool LinesFitTheirLanguage(std::u32string_view Text, std::u32string_view Repaired) {
    while (!Text.empty() || !Repaired.empty()) {
        const size_t end = std::min(Text.find(U'\n'), Text.size());
        const size_t repairedEnd = std::min(Repaired.find(U'\n'), Repaired.size());
        const std::u32string_view line = Text.substr(0, end);
        const std::u32string_view repaired = Repaired.substr(0, repairedEnd);
        if (line != repaired && !FitsLanguage(line, repaired, BestLanguage(repaired)) &&
            !FitsLanguage(line, repaired, OwnLanguage(repaired))) {
            return false;
        }
        Text.remove_prefix(std::min(end + 1, Text.size()));
        Repaired.remove_prefix(std::min(repairedEnd + 1, Repaired.size()));
    }
    return true;
}

std::optional<Mending> Mends(std::u32string_view Text, std::u32string_view Repaired) {
    if (ForbiddenBy(Text, Repaired)) {
        return std::nullopt;
    }
    const std::u32string_view wholeText = Text;
    const std::u32string_view wholeRepaired = Repaired;
    long own = 0;     // the signs the changed lines show as they stand
    long before = 0;  // and in the language of their repair
    long after = 0;   // that the repair leaves
    long doubt = 0;
    long plainSigns = 0;
    long mended = 0;
    long lettersStrange = 0;  // changed in lines foreign to every language
    while (!Text.empty() || !Repaired.empty()) {
        const size_t end = std::min(Text.find(U'\n'), Text.size());
        const size_t repairedEnd = std::min(Repaired.find(U'\n'), Repaired.size());
        const std::u32string_view line = Text.substr(0, end);
        const std::u32string_view repaired = Repaired.substr(0, repairedEnd);
        if (line != repaired) {
            // The dictionaries speak louder than letters: a word no language
            // holds turned into one of theirs is two signs taken away, and a
            // word of theirs turned into none two brought in.
            WordChanges words = ChangedWords(line, repaired);
            const int plain = SignsOfMixUp(line);
            plainSigns += plain;
            // A word of the dictionaries made out of a word of a line that
            // shows no sign and may be written in a language whose words
            // they do not all hold is no evidence: the word may be that
            // language's. Lithuanian "guža" is no Slovak "guľa". Its letters
            // alone may still speak, as in any line that shows no sign
            // ("izaąlo" among Croatian words is izašlo).
            bool foreignToLine = false;
            if (plain == 0 && words.mended > 0) {
                for (const int language : FlawlessLanguages(line)) {
                    foreignToLine = foreignToLine || !KnowsEveryWordOf(LanguageCode(language));
                }
                if (foreignToLine) {
                    words = WordChanges{0, words.spoiled};
                }
            }
            // A letter standing alone, where only letters speak, says
            // nothing: Ě alone is as good ISO 8859-2 as Ì is ISO 8859-1.
            // Such a line goes only with a repair other lines speak for.
            const bool lettersAlone =
                plain == 0 && words.mended == 0 && ChangesOnlyLettersAlone(line, repaired);
            if (lettersAlone) {
                // speaks not for the repair
            } else if (plain > 0) {
                own += plain;
                doubt -= Weigh.signCredit *
                         std::max(0, StrayCharacters(line) - StrayCharacters(repaired));
            } else {
                const std::vector<int> flawless =
                    words.mended == 0 ? FlawlessLanguages(line) : std::vector<int>();
                if (!flawless.empty()) {
                    // A line of a known language, all its letters its own
                    // however its words read there, speaks for a repair
                    // only where the words it changes read better in the
                    // repair's language than in any such language, whatever
                    // the words around them; and the repair must read far
                    // better than the line, for every letter it changes.
                    // Else the lines around may speak.
                    // A line that reads far better as the repair's
                    // language than as any of those speaks for it where
                    // its changed words read no clearly worse ("az esõ" in
                    // a Hungarian line, whose letters are Guarani, where
                    // "esõ" reads a little better); words repeated sway a
                    // line ("rekonstrukcija" four times beside Lithuanian
                    // "sprąstis" reads as Upper Sorbian).
                    const long changed = ChangedLetters(line, repaired);
                    long cheapest = CostIn(line, flawless.front());
                    for (const int language : flawless) {
                        cheapest = std::min(cheapest, CostIn(line, language));
                    }
                    const long wordsGain =
                        ChangedWordsGain(line, repaired, flawless, BestLanguage(repaired));
                    // Not for a word of one letter, which any language
                    // may have ("Ĺ ibenik", Š with its no-break space
                    // made plain, is no Norwegian "Å ibenik"), nor where
                    // the repair moves letters about.
                    bool oneLetterWord = line.size() != repaired.size();
                    if (!oneLetterWord) {
                        ForEachWord(line, [&](size_t First, size_t Last) {
                            oneLetterWord = oneLetterWord ||
                                            (Last - First == 1 && line[First] != repaired[First]);
                        });
                    }
                    const std::u32string said = DistinctWords(line);
                    long saidCheapest = CostIn(said, flawless.front());
                    for (const int language : flawless) {
                        saidCheapest = std::min(saidCheapest, CostIn(said, language));
                    }
                    const long lineGain = saidCheapest - Cost(DistinctWords(repaired));
                    const bool lineSpeaks =
                        !oneLetterWord && wordsGain > -Weigh.lettersAloneWordGain * changed &&
                        lineGain > Weigh.lettersAloneLineGain * changed &&
                        lineGain > Weigh.lettersAloneLineGainPerCharacter * long(said.size());
                    // Nor where the repair's language lacks a letter of
                    // the rest of the line ("šalitvorė" says Lithuanian),
                    // or the language the line's words read as, each
                    // counted once, one the repair brings in (Occitan
                    // "petofièira" among "tomista" repeated is no
                    // Croatian-looking "petofičira"),
                    // nor where it makes a word with a telling letter that
                    // the dictionaries holding all of them lack
                    // (Lithuanian "sąauginis" is no "sšauginis").
                    const bool ownLetters = ForeignLetters(repaired, BestLanguage(repaired)) == 0 &&
                                            ForeignLetters(repaired, BestLanguage(said)) == 0 &&
                                            !MakesUnknownTellingWord(line, repaired);
                    if (ownLetters &&
                        (wordsGain > Weigh.lettersAloneWordGain * changed || lineSpeaks)) {
                        doubt += Weigh.lettersAloneGain * changed - (cheapest - Cost(line));
                        own += 2;
                    }
                } else {
                    // Text real text could be, in the language it reads
                    // best as: the signs a repair brings into it must be
                    // paid.
                    const int language = OwnLanguage(line);
                    const int had = ForeignLetters(line, language);
                    lettersStrange += ChangedLetters(line, repaired);
                    own += had;
                    doubt += std::max(0, SignsOfMixUp(repaired, language) - had) * Weigh.signCost;
                }
            }
            const int repairLanguage = BestLanguage(repaired);
            before += lettersAlone ? 0 : plain + ForeignLetters(line, repairLanguage);
            after += SignsOfMixUp(repaired, repairLanguage);
            own += 2 * words.mended;
            before += 2 * words.mended;
            after += 2 * words.spoiled;
            mended += words.mended;
        }
        Text.remove_prefix(std::min(end + 1, Text.size()));
        Repaired.remove_prefix(std::min(repairedEnd + 1, Repaired.size()));
    }
    // A foreign letter alone may be a name from next door ("Mihaľová" in
    // Czech): letters alone must say so twice.
    if (own == 0 || after >= before || (plainSigns == 0 && before - after < 2)) {
        return std::nullopt;
    }
    // And one letter alone, in a line no language holds all the letters
    // of, where no sign or word speaks for it, must read far better:
    // "tambień", a typo in a Spanish page, is no "tambieñ". Less so where
    // the letter it brings in is one the text writes already: "hèi" beside
    // "uči" is hči.
    if (plainSigns == 0 && mended == 0 && lettersStrange == 1) {
        doubt = std::max(doubt, WritesAlready(wholeText, wholeRepaired) ? Weigh.oneLetterDoubt / 2
                                                                        : Weigh.oneLetterDoubt);
    }
    return Mending{doubt - Weigh.wordCredit * mended, after, mended};
}

}  // namespace repair
