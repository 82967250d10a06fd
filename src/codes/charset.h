#pragma once

#include <string>

// The characters of ISO 8859-2 and of the code pages it is confused with,
// from the code pages the repair engine reads.

namespace codes {

// The Unicode character that a byte stands for in ISO 8859-2. Every byte has
// one: 0-31 and 127-159 map to the control characters of the same number.
char32_t IsoChar(int Byte);

// IsoChar as a one-character UTF-8 text.
std::string IsoText(int Byte);

// The ISO 8859-2 byte of a Unicode code point, or -1 where ISO 8859-2 has
// no such character.
int IsoByteOf(char32_t CodePoint);

// Stands for a byte that a code page leaves undefined.
inline constexpr char32_t Undefined = 0xFFFD;

// The character Windows-1250 has at this byte, or Undefined: it defines no
// C1 controls.
char32_t Windows1250Char(int Byte);

// The Windows-1250 byte that holds the same character as this ISO 8859-2
// byte, or -1 when Windows-1250 lacks the character.
int Windows1250ByteOf(int Byte);

// The character ISO 8859-1 has at this byte.
char32_t Latin1Char(int Byte);

}  // namespace codes
