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

// Lines of well-formed UTF-8 with each garbled stretch repaired: a whole
// line, or a word, that UTF-8 read as another encoding (once or twice)
// explains clearly better than it reads as it stands. Each mix-up repaired
// is added to Used, once; a word two mix-ups would repair into different
// words, neither clearly likelier, stays as it is and counts in Undecided.
std::string RepairParts(std::string_view Lines, std::vector<Reading> &Used, int &Undecided);

}  // namespace repair
