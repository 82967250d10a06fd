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

// Where a stretch lies in a line and in its repair: in characters, and in
// bytes of their UTF-8.
struct StretchPlace {
    size_t column = 0;  // characters before it in its line
    size_t garbledLength = 0;
    size_t repairedLength = 0;
    size_t garbledFrom = 0;  // bytes
    size_t garbledTo = 0;
    size_t repairedFrom = 0;
    size_t repairedTo = 0;
};

// The stretches in which well-formed UTF-8 Repaired differs from Line: each
// run of changed words, without the quotes and stops that both have around
// it. Added to Places.
void ChangedPlaces(std::string_view Line, std::string_view Repaired,
                   std::vector<StretchPlace> &Places);

// The stretch at Where in Line and Repaired.
Stretch StretchAt(std::string_view Line, std::string_view Repaired, const StretchPlace &Where);

// The mix-up that turned Repaired into Garbled: for a text garbled through,
// its one reading; else of those Found names first, then any that UTF-8 read
// as another code page can be.
Reading ReadingOf(std::u32string_view Garbled, std::u32string_view Repaired, const Finding &Found);
// The same of the stretch at Where.
Reading ReadingOf(std::string_view Line, std::string_view Repaired, const StretchPlace &Where,
                  const Finding &Found);

}  // namespace repair
