#pragma once

#include <string_view>

// How the engine splits a line into words.

namespace repair {

// What separates words. Not the no-break space: garbled UTF-8 is full of it.
constexpr bool IsWordSpace(char32_t C) {
    return C == U' ' || C == U'\t' || C == U'\r';
}

// Marks that may stand around a garbled word without being part of it.
constexpr bool IsOuterPunctuation(char32_t C) {
    return std::u32string_view(U"\"'()[]{}<>.,;:!?\u201E\u201C\u201D\u201A\u2018\u2019\u00AB\u00BB")
               .find(C) != std::u32string_view::npos;
}

}  // namespace repair
