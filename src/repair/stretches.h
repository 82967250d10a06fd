#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "repair/mixup.h"

// Where a repair changed a line, stretch by stretch, as a checker points at
// them.

namespace repair {

struct Stretch {
    size_t column = 0;  // characters before it in its line
    std::u32string garbled;
    std::u32string repaired;
};

// The stretches in which Repaired differs from Line: each run of changed
// words, without the quotes and stops that both have around it.
std::vector<Stretch> ChangedStretches(std::u32string_view Line, std::u32string_view Repaired);

// The mix-up that turned Repaired into Garbled: for a text garbled through,
// its one reading; else of those Found names first, then any that UTF-8 read
// as another code page can be.
Reading ReadingOf(std::u32string_view Garbled, std::u32string_view Repaired, const Finding &Found);

}  // namespace repair
