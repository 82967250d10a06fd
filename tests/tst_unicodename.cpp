/*
 * Checks what is told about a byte of ISO 8859-2: its code point, its Unicode name, and the
 * written and spoken texts that contain them. The first test compares the code point of each byte
 * with iconv's answer, a source independent of the tested code. The others compare fixed rows
 * chosen among controls, blanks, letters and accents. The tests share no state, so their order
 * does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "codes/charset.h"
#include "codes/unicodename.h"
#include "iconvplain.h"

using namespace codes;

TEST(UnicodeName, EveryByteHasItsCharactersName) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const auto utf32 = Iconv("ISO-8859-2", "UTF-32LE", std::string(1, char(byte)));
        // Must stop the test on failure: the copy below writes size() bytes into the four of
        // point.
        ASSERT_TRUE(utf32 && utf32->size() == 4);
        char32_t point = 0;
        // Right on a little-endian host, where the low byte comes first: 0xA1 arrives as 04 01 00
        // 00 and reads as 0x0104.
        std::copy(utf32->begin(), utf32->end(), reinterpret_cast<char *>(&point));
        EXPECT_EQ(UnicodeCodePoint(byte), unsigned(point));
        EXPECT_FALSE(UnicodeName(byte).empty());
        // A bare label would not tell one control from another; an alias has to follow it.
        EXPECT_NE(UnicodeName(byte), "<control>");
    }
}

TEST(UnicodeName, Names) {
    const struct {
        const char *name;
        int byte;
        const char *expected;
    } cases[] = {
        {"NUL", 0, "<control> NULL"},
        {"tab", 9, "<control> CHARACTER TABULATION"},
        {"space", 32, "SPACE"},
        {"A", 65, "LATIN CAPITAL LETTER A"},
        {"DEL", 127, "<control> DELETE"},
        {"C1 without a control alias", 0x80, "<control> PADDING CHARACTER"},
        {"C1 with one", 0x85, "<control> NEXT LINE"},
        {"no-break space", 0xA0, "NO-BREAK SPACE"},
        {"A ogonek", 0xA1, "LATIN CAPITAL LETTER A WITH OGONEK"},
        {"breve", 0xA2, "BREVE"},
        {"sharp s", 0xDF, "LATIN SMALL LETTER SHARP S"},
        {"dot above", 0xFF, "DOT ABOVE"},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(UnicodeName(each.byte), each.expected) << each.name;
    }
}

TEST(UnicodeName, Details) {
    EXPECT_EQ(CodeDetails(161), "161 · 0xA1 → U+0104 LATIN CAPITAL LETTER A WITH OGONEK");
    // A small value shows the padding: two hexadecimal digits for the byte, four for the code
    // point.
    EXPECT_EQ(CodeDetails(9), "9 · 0x09 → U+0009 <control> CHARACTER TABULATION");
    EXPECT_EQ(CodeDetails(255), "255 · 0xFF → U+02D9 DOT ABOVE");
}

// What a screen reader says: the character where it is visible on its own,
// its name where it is blank, invisible or a control.
TEST(UnicodeName, Spoken) {
    const struct {
        const char *name;
        int byte;
        const char *character, *details;
    } cases[] = {
        {"NUL", 0, "null", "hexadecimal 00, U+0000 control NULL"},
        {"tab", 9, "character tabulation", "hexadecimal 09, U+0009 control CHARACTER TABULATION"},
        {"space", 32, "space", "hexadecimal 20, U+0020 SPACE"},
        {"A", 65, "A", "hexadecimal 41, U+0041 LATIN CAPITAL LETTER A"},
        {"DEL", 127, "delete", "hexadecimal 7F, U+007F control DELETE"},
        {"C1", 0x85, "next line", "hexadecimal 85, U+0085 control NEXT LINE"},
        {"no-break space", 0xA0, "no-break space", "hexadecimal A0, U+00A0 NO-BREAK SPACE"},
        {"A ogonek", 0xA1, "Ą", "hexadecimal A1, U+0104 LATIN CAPITAL LETTER A WITH OGONEK"},
        {"soft hyphen", 0xAD, "soft hyphen", "hexadecimal AD, U+00AD SOFT HYPHEN"},
        // A spacing accent is visible on its own.
        {"breve", 0xA2, "˘", "hexadecimal A2, U+02D8 BREVE"},
        {"dot above", 0xFF, "˙", "hexadecimal FF, U+02D9 DOT ABOVE"},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(SpokenCharacter(each.byte), each.character) << each.name;
        // Spoken details carry no angle brackets: "<control> NULL" is expected as "control NULL".
        EXPECT_EQ(SpokenDetails(each.byte), each.details) << each.name;
        // The cell's name ends with the decimal byte, as in "Ą 161" or "space 32".
        EXPECT_EQ(CellName(each.byte),
                  std::string(each.character) + " " + std::to_string(each.byte))
            << each.name;
    }
}
