/*
 * Writes numbers in hexadecimal, octal and binary through one shared conversion, and filters the
 * digits out of a text.
 */
#include "codes/numbertext.h"

namespace codes {
namespace {

std::string ToRadix(int Value, int MinDigits, int Base) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string result;
    while (Value > 0) {
        // Digits come out lowest first, so each goes in front: 161 in base 16 gives "1", then 10
        // gives "A", making "A1".
        result.insert(result.begin(), Digits[Value % Base]);
        Value /= Base;
    }
    if (int(result.size()) < MinDigits) {
        result.insert(0, size_t(MinDigits) - result.size(), '0');
    }
    return result;
}

}  // namespace

std::string DecToHex(int Value, int MinDigits) {
    return ToRadix(Value, MinDigits, 16);
}
std::string DecToOct(int Value, int MinDigits) {
    return ToRadix(Value, MinDigits, 8);
}
std::string DecToBin(int Value, int MinDigits) {
    return ToRadix(Value, MinDigits, 2);
}

std::string DigitsOnly(std::string_view Text) {
    std::string result;
    for (const char c : Text) {
        if (c >= '0' && c <= '9') {
            result += c;
        }
    }
    return result;
}

}  // namespace codes
