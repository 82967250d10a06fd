#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codes/lookup.h"
#include "repair/mixup.h"
#include "repair/parts.h"

// What a text is, as data: the one verdict that the terminal's --explain
// prints and the window's look-up of a dropped or pasted text shows.

namespace codes {

struct Explanation {
    enum class Verdict {
        NotUtf8,    // the bytes are no UTF-8 text
        Character,  // the garbled form of one ISO 8859-2 character: character.code, .how
        MixedUp,    // one mix-up garbled all of it: readings.front(), repaired
        Parts,      // fine as a whole, with garbled words pasted in: readings, repaired
        Undecided,  // garbled, but two mix-ups read it as different texts
        Fine,       // nothing explains it better than itself
    };
    Verdict verdict = Verdict::Fine;
    // The text as one character, or as the garbled form of one: the
    // character a fine text is, if it is one, and the words the window uses.
    TextLookup character;
    std::vector<repair::Reading> readings;  // the mix-ups undone, in the order found
    std::string repaired;                   // MixedUp, Parts: the whole text repaired
    int repairedCode = -1;  // MixedUp: the code of the repair, when it is one character
    // Garbled words left as they came, because two mix-ups read each as a
    // different word: how many, and each with those readings.
    long undecided = 0;
    std::vector<repair::UndecidedWord> left;
};

// The garbled form of one character is looked up; any other text is
// repaired as --repair repairs it. Text is bytes, meant as UTF-8.
Explanation Explain(std::string_view Text);

}  // namespace codes
