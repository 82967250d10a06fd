#pragma once

#include <string_view>

// How much a text looks like Czech, Polish, Slovak, Hungarian, Slovenian,
// Croatian or German, learned from their hunspell dictionaries at build time.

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
// OwnLanguage's foreign letters are none. Quicker than asking it, for it
// stops at the first such language, trying the one that was last first.
bool NativeToSome(std::u32string_view Text);

// ForeignLetters(Text, OwnLanguage(Text)), the fewest of any language,
// without the costs: each language is counted only as far as the best so
// far.
int FewestForeignLetters(std::u32string_view Text);

// The language Text fits best of those with the fewest foreign letters:
// the most charitable reading of it. Letters decide before their pairs,
// which a word repeated can sway ("AACR AACR … federalizační" as French).
int OwnLanguage(std::u32string_view Text);

}  // namespace repair
