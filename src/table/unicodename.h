#pragma once

#include <QString>

// The Unicode code point of byte Byte (0..255) of ISO 8859-2, and its name
// from the Unicode Character Database; control characters are named
// "<control>" and their alias ("<control> CHARACTER TABULATION").
unsigned UnicodeCodePoint(int Byte);
QString UnicodeName(int Byte);

// A line that tells what a byte is: "161 · 0xA1 → U+0104 LATIN CAPITAL
// LETTER A WITH OGONEK".
QString CodeDetails(int Byte);
