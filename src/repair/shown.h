#pragma once

#include <string>
#include <string_view>

// How messages show text a reader cannot see, the same in the terminal and
// the window.

namespace repair {

// Whether C shows as nothing or as a plain space: controls, format
// characters, no-break and other spaces than the plain one, line and
// paragraph separators, surrogates.
bool Invisible(char32_t C);

// Text as a message shows it: invisible characters by their code points,
// <U+00AD>, and cut with "…" after Longest characters.
std::string Shown(std::u32string_view Text, size_t Longest);

}  // namespace repair
