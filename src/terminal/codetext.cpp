/*
 * Builds two plain-text views of the character codes: a block of facts about one byte, and the
 * whole table. Both come back as strings for the caller to print. Codes count from 0, while the
 * columns and rows shown count from 1.
 */
#include "terminal/codetext.h"

#include <cstdio>

#include "codes/charset.h"
#include "codes/mixups.h"
#include "codes/numbertext.h"
#include "codes/unicodename.h"
#include "repair/charsets.h"

namespace {

constexpr int GridColumns = 16;

// One terminal column wide, and never a control character.
char32_t StandIn(int Byte) {
    const char32_t c = codes::IsoChar(Byte);
    if (c < 0x20) {
        // The control pictures stand in the order of the codes they depict, so tab, 9, becomes
        // U+2409. Delete lies outside that run and needs its own case.
        return 0x2400 + c;  // the control pictures
    }
    if (c == 0x7F) {
        return 0x2421;
    }
    if (c >= 0x80 && c <= 0x9F) {
        return 0x00B7;
    }
    return c;
}

// Value right-aligned in Width columns.
std::string Aligned(int Value, int Width) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", Width, Value);
    return text;
}

}  // namespace

std::string CodeBlock(int Byte) {
    // Column and row are the remainder and quotient by 16, plus one: 161 is in column 2, row 11.
    std::string block = codes::CellName(Byte) + "\n" + "Decimal: " + std::to_string(Byte) + "\n" +
                        "Hexadecimal: " + codes::DecToHex(Byte, 1) + "\n" +
                        "Octal: " + codes::DecToOct(Byte, 1) + "\n" +
                        "Binary: " + codes::DecToBin(Byte, 8) + "\n" +
                        "Column: " + std::to_string(Byte % GridColumns + 1) + "\n" +
                        "Row: " + std::to_string(Byte / GridColumns + 1) + "\n" +
                        "Unicode: " + codes::UnicodeDetails(Byte) + "\n";
    for (const std::string &line : codes::MixUpLines(Byte)) {
        block += line + "\n";
    }
    return block;
}

std::string TextTable() {
    // Two spaces match the width of the row numbers below, and the three-wide headings match a
    // cell's two spaces and one character, so the columns line up.
    std::string table = "  ";
    for (int column = 1; column <= GridColumns; ++column) {
        table += Aligned(column, 3);
    }
    table += '\n';
    // The grid is square, so GridColumns serves as the number of rows too: 16 x 16 covers codes 0
    // to 255.
    for (int row = 0; row < GridColumns; ++row) {
        table += Aligned(row + 1, 2);
        std::u32string cells;
        for (int column = 0; column < GridColumns; ++column) {
            cells += U"  ";
            cells += StandIn(row * GridColumns + column);
        }
        table += repair::Utf8(cells) + '\n';
    }
    return table;
}
