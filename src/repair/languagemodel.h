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

}  // namespace repair
