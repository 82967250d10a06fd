#pragma once

#include <string>

// Everything the program knows of a byte, a fact a line, in the words the
// window's readouts, tooltip and screen reader use:
//   Ą 161
//   Decimal: 161
//   ...
//   Unicode: U+0104 LATIN CAPITAL LETTER A WITH OGONEK
//   UTF-8: C4 84
//   Windows-1250: A5
//   ...
std::string CodeBlock(int Byte);

// The 16 x 16 table with its column and row numbers, as lines of a
// monospace terminal. Control codes show visible stand-ins: the control
// pictures (␀ to ␟, ␡) and "·" for 128 to 159.
std::string TextTable();
