#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "repair/mixup.h"

namespace codes {

// What a dropped or pasted text names in ISO 8859-2: its one character, or
// the character it is the garbled form of (its UTF-8 bytes read as
// Windows-1250, ISO 8859-1 or ISO 8859-2, or its byte read as Windows-1250
// or ISO 8859-1). Space around the text does not count; a character that is
// itself in ISO 8859-2 is taken as it is; the garbled forms of control
// characters are not looked up ("€" is Windows-1250's byte 0x80, but no
// text holds ISO 8859-2's control 0x80). Texts are UTF-8.
struct TextLookup {
    int code = -1;                       // 0..255, or -1 when the text names none
    std::string message;                 // how a garbled text was read, or why it names none
    std::optional<repair::Reading> how;  // the mix-up that garbled the character
};
TextLookup LookUpText(std::string_view Text);

}  // namespace codes
