/*
 * Holds the program's byte and character conversions to glibc's converter over all 256 bytes, then
 * to a few expectations written by hand. ISO 8859-2 is checked in both directions, the other two
 * code pages only from byte to character.
 */
#include <gtest/gtest.h>

#include "codes/charset.h"
#include "iconvplain.h"
#include "repair/charsets.h"

using namespace codes;

namespace {

std::string Utf8Of(char32_t C) {
    return repair::Utf8(std::u32string(1, C));
}

}  // namespace

TEST(Charset, EveryByteMatchesIconv) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const auto iso = CharacterByIconv("ISO-8859-2", byte);
        ASSERT_TRUE(iso) << "glibc cannot convert from ISO-8859-2";
        EXPECT_EQ(IsoText(byte), *iso);
        EXPECT_EQ(Utf8Of(IsoChar(byte)), *iso);
        // The way back must give the same byte, so no two bytes may share a character.
        EXPECT_EQ(IsoByteOf(IsoChar(byte)), byte);

        // Windows-1250 leaves five bytes undefined, and the program says so.
        const auto windows = CharacterByIconv("WINDOWS-1250", byte);
        EXPECT_EQ(Utf8Of(Windows1250Char(byte)), windows ? *windows : Utf8Of(Undefined));
        // A gap in glibc's table is accepted only from 0x80 to 0x9F.
        EXPECT_TRUE(windows || (byte >= 0x80 && byte <= 0x9F));

        EXPECT_EQ(Utf8Of(Latin1Char(byte)), CharacterByIconv("ISO-8859-1", byte).value());
    }
}

TEST(Charset, CharactersOutsideHaveNoByte) {
    // 0x100 has the low byte 0, so a lookup that dropped the high bits would return 0 here, not
    // -1.
    for (const char32_t c : {U'€', U'å', U'😀', char32_t(0x100), char32_t(0x110000)}) {
        EXPECT_EQ(IsoByteOf(c), -1) << unsigned(c);
    }
}

TEST(Charset, KnownLetters) {
    const struct {
        const char *name;
        int byte;
        char32_t unicode;
    } cases[] = {
        {"NUL", 0, 0x0000},           {"A", 65, 0x0041},           {"DEL", 127, 0x007F},
        {"C1 control", 0x85, 0x0085}, {"A ogonek", 0xA1, 0x0104},  {"a ogonek", 0xB1, 0x0105},
        {"L stroke", 0xA3, 0x0141},   {"dot above", 0xFF, 0x02D9},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(IsoChar(each.byte), each.unicode) << each.name;
    }
}
