/*
 * Checks the lookups for one ISO 8859-2 byte against iconv, and the text lines made for such a
 * byte against a table written by hand. The first test walks the 256 byte values and builds its
 * expected results afresh from iconv, so it holds no table of its own; the second compares whole
 * lists, so a missing, extra or reordered line fails too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "codes/charset.h"
#include "codes/mixups.h"
#include "iconvplain.h"

using namespace codes;

TEST(MixUps, EveryByteMatchesIconv) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const auto utf8 = CharacterByIconv("ISO-8859-2", byte);
        ASSERT_TRUE(utf8) << "glibc cannot convert from ISO-8859-2";
        std::string hex;
        for (const char b : *utf8) {
            char two[4];
            // Without the cast through unsigned char a negative char would be widened, and C4
            // would print as FFFFFFC4.
            std::snprintf(two, sizeof two, "%02X", unsigned(static_cast<unsigned char>(b)));
            hex += (hex.empty() ? "" : " ") + std::string(two);
        }
        EXPECT_EQ(Utf8Hex(byte), hex);

        // Converts the character, not the byte: A1 is Ą, which Windows-1250 has at A5, so 165 is
        // expected. A character it lacks must give -1.
        const auto sameCharacter = Iconv("UTF-8", "WINDOWS-1250", *utf8);
        EXPECT_EQ(Windows1250ByteOf(byte),
                  sameCharacter ? int(static_cast<unsigned char>(sameCharacter->at(0))) : -1);
    }
}

TEST(MixUps, Lines) {
    using Lines = std::vector<std::string>;
    const struct {
        const char *name;
        int byte;
        Lines lines;
    } cases[] = {
        {"A: the same everywhere", 65, Lines{"UTF-8: 41"}},
        {"NUL", 0, Lines{"UTF-8: 00"}},
        {"A ogonek: elsewhere in Windows-1250", 0xA1,
         Lines{"UTF-8: C4 84", "Windows-1250: A5", "this byte in Windows-1250: ˇ",
               "this byte in Latin-1: ¡"}},
        {"S caron: the classic swap", 0xA9,
         Lines{"UTF-8: C5 A0", "Windows-1250: 8A", "this byte in Windows-1250: ©",
               "this byte in Latin-1: ©"}},
        {"C1 control: a letter in Windows-1250", 0x8A,
         Lines{"UTF-8: C2 8A", "Windows-1250: none", "this byte in Windows-1250: Š"}},
        {"undefined in Windows-1250", 0x81,
         Lines{"UTF-8: C2 81", "Windows-1250: none", "this byte in Windows-1250: undefined"}},
        {"same in Windows-1250, not in Latin-1", 0xA4, Lines{"UTF-8: C2 A4"}},
        {"dot above: last byte", 0xFF, Lines{"UTF-8: CB 99", "this byte in Latin-1: ÿ"}},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(MixUpLines(each.byte), each.lines) << each.name;
    }
}
