/*
 * Compares what CopyText gives for all 256 bytes with expectations built from other sources:
 * glibc's converter for the characters and perl's entity list for the HTML names. The first test
 * accepts any name HTML has for a character; the second pins which one is chosen for a few bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "codes/copyforms.h"
#include "iconvplain.h"
#include "repair/charsets.h"

using codes::CopyText;

namespace {

// HTML's named references of one character by its code point, from
// HTML::HTML5::Entities (perl).
std::map<char32_t, std::set<std::string>> HtmlNames() {
    std::map<char32_t, std::set<std::string>> names;
    // Perl prints one line per name, such as "260 Aogon;". Only names that end in a semicolon and
    // stand for a single character are kept.
    FILE *perl = popen(
        "perl -MHTML::HTML5::Entities -e 'while (my ($k, $v) = each "
        "%HTML::HTML5::Entities::entity2char) { print ord($v), qq( $k\\n) if length $v == 1 && $k "
        "=~ /;$/ }'",
        "r");
    // The map also stays empty when perl runs but lacks the module; the size check in the test
    // reports both cases.
    if (perl == nullptr) {
        return names;
    }
    unsigned point = 0;
    char name[64];
    while (std::fscanf(perl, "%u %63s", &point, name) == 2) {
        names[point].insert(name);
    }
    pclose(perl);
    return names;
}

std::string Hex(const std::string &Bytes, const char *Between) {
    std::string hex;
    for (const char b : Bytes) {
        char two[4];
        // Where char is signed, 0xA1 is negative and would print as FFFFFFA1 without the cast to
        // unsigned char.
        std::snprintf(two, sizeof two, "%02X", unsigned(static_cast<unsigned char>(b)));
        hex += (hex.empty() ? "" : Between) + std::string(two);
    }
    return hex;
}

}  // namespace

TEST(CopyForms, EveryCodeInEveryForm) {
    const auto html = HtmlNames();
    ASSERT_GT(html.size(), 1000u) << "no HTML entity list from perl";
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::string character = CharacterByIconv("ISO-8859-2", byte).value();
        // Byte 0 must copy as empty text, not as a NUL character.
        EXPECT_EQ(CopyText(byte, CopyForm::Character), byte == 0 ? std::string() : character);
        const std::string hex = Hex(std::string(1, char(byte)), "");
        EXPECT_EQ(CopyText(byte, CopyForm::HexByte), "0x" + hex);
        EXPECT_EQ(CopyText(byte, CopyForm::EscapedByte), "\\x" + hex);
        EXPECT_EQ(CopyText(byte, CopyForm::Decimal), std::to_string(byte));
        const std::string utf32 =
            Iconv("ISO-8859-2", "UTF-32BE", std::string(1, char(byte))).value();
        // UTF-32BE gives four bytes, so eight digits: 00000104 for byte 0xA1, of which substr(4)
        // leaves 0104.
        EXPECT_EQ(CopyText(byte, CopyForm::CodePoint), "U+" + Hex(utf32, "").substr(4));
        EXPECT_EQ(CopyText(byte, CopyForm::Utf8Bytes), Hex(character, " "));

        // Named where HTML names the character, else numeric.
        const std::string reference = CopyText(byte, CopyForm::HtmlReference);
        const char32_t point = repair::Decode(character, repair::Charset::Utf8)->front();
        const auto names = html.find(point);
        if (names == html.end()) {
            EXPECT_EQ(reference, "&#" + std::to_string(unsigned(point)) + ";");
        } else {
            // The names in the map keep their semicolon, so only the ampersand is cut off:
            // "&Aogon;" is looked up as "Aogon;".
            EXPECT_TRUE(names->second.count(reference.substr(1))) << reference;
        }
    }
}

TEST(CopyForms, TheNamesAPageAuthorExpects) {
    // Where HTML has several names for one character.
    const struct {
        const char *name;
        int byte;
        const char *reference;
    } cases[] = {
        {"A ogonek", 0xA1, "&Aogon;"},
        {"no-break space, not NonBreakingSpace", 0xA0, "&nbsp;"},
        {"diaeresis, HTML 4's name", 0xA8, "&uml;"},
        {"ampersand, not AMP", 0x26, "&amp;"},
        {"o double acute", 0xF5, "&odblac;"},
        {"A has none", 0x41, "&#65;"},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(CopyText(each.byte, CopyForm::HtmlReference), each.reference) << each.name;
    }
}
