#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "repair/charsets.h"

// Garbled UTF-8 that was damaged on its way: a soft hyphen (what "í" leaves
// after "Ă" in Windows-1250) that a browser or editor dropped, a no-break
// space turned into a plain space or dropped, a byte the code page leaves
// undefined shown as U+FFFD.

namespace repair {

struct DamagedRepair {
    std::u32string text;
    int restored = 0;   // damaged characters restored
    int left = 0;       // damaged characters left as they were: no one reading
    int leftShown = 0;  // of those, the ones still shown as a sign: a lead before U+FFFD
};

// The text UTF-8 read once as Read made of Garbled, with what was lost on
// the way restored where its context tells: no value where Read cannot have
// made it even so, or where nothing was damaged. Before and After, where
// given, are the text Garbled stands between: its words tell the language
// and where a sentence starts.
std::optional<DamagedRepair> UngarbleDamaged(std::u32string_view Garbled, Charset Read,
                                             std::u32string_view Before = {},
                                             std::u32string_view After = {});

}  // namespace repair
