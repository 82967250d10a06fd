#pragma once

#include <string>
#include <string_view>

// What a command-line argument names: a byte of ISO 8859-2 or why it names
// none.
struct CodeArgument {
    int code = -1;      // 0..255, or -1 with an error
    std::string error;  // "€ is not in ISO 8859-2"
};

// Reads a decimal code "161", a hexadecimal one "0xA1", a code point
// "U+0104", or one character "Ą" (UTF-8). Digits are codes: the character
// "1" is U+0031.
CodeArgument ReadCodeArgument(std::string_view Argument);

// An argument as an error message may show it: invalid bytes as \xNN,
// invisible characters as <U+NNNN>, cut short after 40 characters.
std::string Shown(std::string_view Argument);
