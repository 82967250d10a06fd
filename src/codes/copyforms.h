#pragma once

#include <string>

// The forms a byte can be copied in, for whoever writes code or markup.
enum class CopyForm {
    Character,      // "Ą"
    HexByte,        // "0xA1"
    EscapedByte,    // "\xA1"
    Decimal,        // "161"
    CodePoint,      // "U+0104"
    HtmlReference,  // "&Aogon;", or "&#65;" where HTML names none
    Utf8Bytes,      // "C4 84"
};
inline constexpr CopyForm AllCopyForms[] = {
    CopyForm::Character, CopyForm::HexByte,       CopyForm::EscapedByte, CopyForm::Decimal,
    CopyForm::CodePoint, CopyForm::HtmlReference, CopyForm::Utf8Bytes,
};

namespace codes {

// Byte (0..255) as Form puts it, in UTF-8. The character of byte 0 is the
// empty text, as the copy button puts it: a NUL is no character anyone can
// paste.
std::string CopyText(int Byte, CopyForm Form);

}  // namespace codes
