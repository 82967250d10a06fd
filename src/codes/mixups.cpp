/*
 * Lists how a byte's character fares in the other encodings, as lines ready to show. Utf8Hex gives
 * the first line, and the lookups of charset.h decide which of the others appear.
 */
#include "codes/mixups.h"

#include "codes/charset.h"
#include "codes/numbertext.h"
#include "codes/translate.h"
#include "repair/charsets.h"

// The window shows these lines in its user's language; the terminal in
// English.

namespace codes {
namespace {

std::string Character(char32_t C) {
    return repair::Utf8(std::u32string(1, C));
}

}  // namespace

std::string Utf8Hex(int Byte) {
    std::string hex;
    for (const char b : IsoText(Byte)) {
        // Where char is signed, 0xC4 would arrive as -60 and DecToHex would print it as "00",
        // hence the cast.
        hex += (hex.empty() ? "" : " ") + DecToHex(static_cast<unsigned char>(b), 2);
    }
    return hex;
}

std::vector<std::string> MixUpLines(int Byte) {
    std::vector<std::string> lines{Arg(translate("MixUps", "UTF-8: %1"), {Utf8Hex(Byte)})};
    // Byte 161 (Ą) gets all four lines, with A5 as its Windows-1250 byte; byte 65 is the same
    // everywhere and gets only "UTF-8: 41".
    const int sameCharacter = Windows1250ByteOf(Byte);
    if (sameCharacter != Byte) {
        lines.push_back(
            Arg(translate("MixUps", "Windows-1250: %1"),
                {sameCharacter < 0 ? translate("MixUps", "none") : DecToHex(sameCharacter, 2)}));
    }
    const char32_t windows = Windows1250Char(Byte);
    if (windows != IsoChar(Byte)) {
        lines.push_back(
            Arg(translate("MixUps", "this byte in Windows-1250: %1"),
                {windows == Undefined ? translate("MixUps", "undefined") : Character(windows)}));
    }
    const char32_t latin1 = Latin1Char(Byte);
    if (latin1 != IsoChar(Byte)) {
        lines.push_back(Arg(translate("MixUps", "this byte in Latin-1: %1"), {Character(latin1)}));
    }
    return lines;
}

}  // namespace codes
