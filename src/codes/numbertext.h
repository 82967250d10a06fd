#pragma once

#include <string>
#include <string_view>

namespace codes {

// Texts of a character code in the radixes the readouts show. MinDigits is a
// lower bound: a value that needs more digits keeps them all, and a value of
// 0 or less gives MinDigits zeros.
std::string DecToHex(int Value, int MinDigits);
std::string DecToOct(int Value, int MinDigits);
std::string DecToBin(int Value, int MinDigits);

// Keeps only the ASCII digits "0" to "9" of a UTF-8 text; digits of other
// scripts are dropped.
std::string DigitsOnly(std::string_view Text);

}  // namespace codes
