/*
 * Puts a byte into the chosen copy form, leaving the character, number and reference work to the
 * other helpers of this namespace.
 */
#include "codes/copyforms.h"

#include "codes/charset.h"
#include "codes/mixups.h"
#include "codes/numbertext.h"
#include "codes/unicodename.h"

namespace codes {

std::string CopyText(int Byte, CopyForm Form) {
    switch (Form) {
        case CopyForm::Character:
            return Byte == 0 ? std::string() : IsoText(Byte);
        case CopyForm::HexByte:
            return "0x" + DecToHex(Byte, 2);
        case CopyForm::EscapedByte:
            return "\\x" + DecToHex(Byte, 2);
        case CopyForm::Decimal:
            return std::to_string(Byte);
        case CopyForm::CodePoint:
            // Byte 161 is U+0104, hexadecimal 104, so the minimum of four digits adds the leading
            // zero.
            return "U+" + DecToHex(int(UnicodeCodePoint(Byte)), 4);
        case CopyForm::HtmlReference:
            return HtmlReference(Byte);
        case CopyForm::Utf8Bytes:
            break;
    }
    return Utf8Hex(Byte);
}

}  // namespace codes
