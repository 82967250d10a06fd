/*
 * Checks how a code becomes hexadecimal, octal and binary text, and how a text is cut down to its
 * ASCII digits, row by row from tables; a failed row does not stop the rows after it.
 */
#include <gtest/gtest.h>

#include "codes/numbertext.h"

using namespace codes;

TEST(NumberText, Radixes) {
    const struct {
        int code;
        const char *hex, *oct, *bin;
    } cases[] = {
        {0, "0", "0", "00000000"},      {7, "7", "7", "00000111"},
        {10, "A", "12", "00001010"},    {15, "F", "17", "00001111"},
        {16, "10", "20", "00010000"},   {65, "41", "101", "01000001"},
        {169, "A9", "251", "10101001"}, {255, "FF", "377", "11111111"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.code);
        // Width 1 adds no padding here, yet keeps 0 as "0": width 0 would make it empty.
        EXPECT_EQ(DecToHex(each.code, 1), each.hex);
        EXPECT_EQ(DecToOct(each.code, 1), each.oct);
        EXPECT_EQ(DecToBin(each.code, 8), each.bin);
    }
}

// The width pads but does not cut: 256 keeps its nine binary digits when eight are asked for. Zero
// has only padding, so width 3 gives "000" and width 0 or less gives nothing.
TEST(NumberText, MinDigitsIsALowerBound) {
    const struct {
        const char *name;
        // Filled while the table is built, so these conversions all run before the first
        // comparison.
        std::string actual;
        const char *expected;
    } cases[] = {
        {"bin 256 needs nine", DecToBin(256, 8), "100000000"},
        {"hex 4096 needs four", DecToHex(4096, 1), "1000"},
        {"hex padded", DecToHex(10, 4), "000A"},
        {"oct padded", DecToOct(8, 3), "010"},
        {"zero, width 0", DecToHex(0, 0), ""},
        {"zero, width -3", DecToBin(0, -3), ""},
        {"zero, width 3", DecToOct(0, 3), "000"},
        {"negative gives zeros", DecToHex(-5, 2), "00"},
        {"width 0 keeps digits", DecToBin(5, 0), "101"},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(each.actual, each.expected) << each.name;
    }
}

// In the broken UTF-8 row, the 2 after the stray lead byte must survive. Its literal is split
// because \xC4 would otherwise take that 2 as another hex digit.
TEST(NumberText, DigitsOnly) {
    const struct {
        const char *name, *text, *digits;
    } cases[] = {
        {"mixed", "a1b2c3", "123"},
        {"sign", "-5", "5"},
        {"none", "abc", ""},
        {"empty", "", ""},
        {"blanks", " 4 2 ", "42"},
        {"all digits", "0123456789", "0123456789"},
        {"latin-2 letters", "ą1ł2", "12"},
        {"arabic-indic digit", "٣7", "7"},
        {"fullwidth digit", "３8", "8"},
        {"devanagari digit", "७", ""},
        {"superscript two", "²9", "9"},
        {"emoji", "1😀2", "12"},
        {"control chars", "\t1\n\x01", "1"},
        {"broken UTF-8",
         "1\xC4"
         "2\xFF",
         "12"},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(DigitsOnly(each.text), each.digits) << each.name;
    }
}
