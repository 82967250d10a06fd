#pragma once

#include <string_view>
#include <vector>

// How much a text looks like each language the engine knows, learned from
// their Debian dictionaries (repair/data/languages.txt lists them).

namespace repair {

// The text's cost in the language it fits best, in quarter bits: how
// unlikely its letters follow one another, and a capital letter right after
// a small one, which garbled text is full of. Lower is more plausible.
long Cost(std::u32string_view Text);

// The language Text fits best, and Text's cost in one language.
int BestLanguage(std::u32string_view Text);
long CostIn(std::u32string_view Text, int Language);

// How many of Text's letters are strangers to Language: not its own, or
// after a letter no word of it puts them after ("oą" in Polish). None for
// most texts of that language, some for one garbled.
int ForeignLetters(std::u32string_view Text, int Language);

// Whether some language holds every letter of Text and every pair of them:
// FewestForeignLetters is none. Quicker than asking it, for it
// stops at the first such language, trying the one that was last first.
bool NativeToSome(std::u32string_view Text);

// The fewest ForeignLetters of any language, however Text's words read
// there: each language is counted only as far as the best so far.
int FewestForeignLetters(std::u32string_view Text);

// The language Text fits best of those with the fewest foreign letters,
// among those it reads nearly as well in as in its best: the most
// charitable reading of it. Letters decide before their pairs,
// which a word repeated can sway ("AACR AACR … federalizační" as French).
int OwnLanguage(std::u32string_view Text);

// The languages none of Text's letters are strangers to, however its words
// read there: those it may be written in as it stands.
std::vector<int> FlawlessLanguages(std::u32string_view Text);

// How many languages are known, and each one's code: "cs", "pt-BR".
int KnownLanguages();
const char *LanguageCode(int Language);

// Whether C, a Latin letter, is one of Language's own.
bool NativeLetter(char32_t C, int Language);

}  // namespace repair
