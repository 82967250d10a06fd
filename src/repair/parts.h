#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "repair/mixup.h"

// Garbled stretches in text that is fine as a whole: words and lines copied
// from a garbled page into a good file.

namespace repair {

// The mix-ups a stretch copied from a garbled page shows: UTF-8 read as a
// single-byte code page, once or twice.
const std::vector<Reading> &PartReadings();

// A garbled word left as it came, as two mix-ups or more would repair it
// into different words and none is clearly likelier.
struct UndecidedWord {
    size_t line = 0;    // from 0, in the lines repaired
    size_t column = 0;  // characters before it in its line
    std::u32string garbled;
    std::vector<std::pair<Reading, std::u32string>> repairs;  // the likeliest first
};

// Lines of well-formed UTF-8 with each garbled stretch repaired: a whole
// line, or a word, that UTF-8 read as another encoding (once or twice)
// explains clearly better than it reads as it stands. Each mix-up repaired
// is added to Used, once; each undecided word stays as it is and is added
// to Undecided.
std::string RepairParts(std::string_view Lines, std::vector<Reading> &Used,
                        std::vector<UndecidedWord> &Undecided);

}  // namespace repair
