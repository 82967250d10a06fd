#pragma once

#include <QChar>
#include <QString>
#include <array>

// The Unicode character that a byte stands for in ISO 8859-2. Every byte has
// one: 0-31 and 127-159 map to the control characters of the same number.
QChar IsoChar(int Byte);

// IsoChar as a one-character text.
QString IsoText(int Byte);

// The ISO 8859-2 byte of a Unicode code point, or -1 where ISO 8859-2 has
// no such character.
int IsoByteOf(char32_t CodePoint);

// The characters of all 256 bytes of a single-byte encoding, by Qt's
// converter; stops the program where Qt lacks that converter.
std::array<QChar, 256> DecodeCodePage(const char *Encoding);
