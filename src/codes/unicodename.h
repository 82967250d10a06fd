#pragma once

#include <string>

namespace codes {

// The Unicode code point of byte Byte (0..255) of ISO 8859-2, and its name
// from the Unicode Character Database; control characters are named
// "<control>" and their alias ("<control> CHARACTER TABULATION").
unsigned UnicodeCodePoint(int Byte);
std::string UnicodeName(int Byte);

// The code point and name of a byte: "U+0104 LATIN CAPITAL LETTER A WITH
// OGONEK".
std::string UnicodeDetails(int Byte);

// The byte's character as an HTML character reference: the named one where
// HTML has one ("&Aogon;", "&nbsp;"), else the decimal one ("&#65;").
std::string HtmlReference(int Byte);

// A line that tells what a byte is: "161 · 0xA1 → U+0104 LATIN CAPITAL
// LETTER A WITH OGONEK".
std::string CodeDetails(int Byte);

// What a screen reader says for byte Byte: the character itself where it is
// visible on its own, else its Unicode name in lower case ("no-break space",
// "soft hyphen", control characters by their alias: "start of heading").
std::string SpokenCharacter(int Byte);

// How a cell is named to a screen reader: the spoken character and its
// decimal code, "Ą 161", "no-break space 160".
std::string CellName(int Byte);

// The rest of what a screen reader says of a byte: "hexadecimal A1,
// U+0104 LATIN CAPITAL LETTER A WITH OGONEK".
std::string SpokenDetails(int Byte);

}  // namespace codes
