#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "codes/lookup.h"
#include "iconvplain.h"
#include "repair/charsets.h"

using codes::LookUpText;

namespace {

// The ways a character is garbled, by glibc: written as one encoding, read
// as another, and the words the program uses for each.
struct Garbling {
    const char *written;
    const char *read;
    // Compared with the end of the program's message, so it must match that wording to the letter.
    const char *words;
};
// The loop in everyGarbledCharacterIsFound_data counts to 5, the size of this table; a new entry
// needs that bound raised.
constexpr Garbling Garblings[] = {
    {"UTF-8", "WINDOWS-1250", "its UTF-8 bytes read as Windows-1250"},
    {"UTF-8", "ISO-8859-1", "its UTF-8 bytes read as ISO 8859-1"},
    {"UTF-8", "ISO-8859-2", "its UTF-8 bytes read as ISO 8859-2"},
    {"ISO-8859-2", "WINDOWS-1250", "its byte read as Windows-1250"},
    {"ISO-8859-2", "ISO-8859-1", "its byte read as ISO 8859-1"},
};

std::optional<std::string> Garbled(int Byte, const Garbling &How) {
    const auto written = Iconv("ISO-8859-2", How.written, std::string(1, char(Byte)));
    return written ? Iconv(How.read, "UTF-8", *written) : std::nullopt;
}

bool IsControl(int Byte) {
    return Byte < 0x20 || (Byte >= 0x7F && Byte <= 0x9F);
}

}  // namespace

TEST(LookUp, EveryGarbledCharacterIsFound) {
    for (const Garbling &how : Garblings) {
        SCOPED_TRACE(how.words);
        for (int byte = 0; byte < 256; ++byte) {
            const std::optional<std::string> garbled = Garbled(byte, how);
            if (!garbled || IsControl(byte)) {
                continue;  // a byte this mix-up leaves undefined; a control code
            }
            const codes::TextLookup found = LookUpText(*garbled);
            SCOPED_TRACE(std::to_string(byte) + " as " + *garbled + ": " + found.message);
            // A garbled form that is itself an ISO 8859-2 character is taken
            // as that character; every other one leads back to the byte.
            const auto itself = Iconv("UTF-8", "ISO-8859-2", *garbled);
            if (itself && itself->size() == 1) {
                EXPECT_EQ(found.code, int(static_cast<unsigned char>(itself->at(0))));
                EXPECT_TRUE(found.message.empty());
                continue;
            }
            // It leads to a byte the mix-up it names garbles so: this one,
            // or, where two readings meet ("Ĺš" is Ś read one way and Ź
            // another), the other.
            ASSERT_GE(found.code, 0);
            const size_t said = found.message.find("): ");
            ASSERT_NE(said, std::string::npos);
            const std::string words = found.message.substr(said + 3);
            const auto named =
                std::find_if(std::begin(Garblings), std::end(Garblings),
                             [&](const Garbling &Each) { return words == Each.words; });
            ASSERT_NE(named, std::end(Garblings));
            EXPECT_EQ(Garbled(found.code, *named), garbled);
            const std::string character = CharacterByIconv("ISO-8859-2", found.code).value();
            EXPECT_NE(
                found.message.find(" is " + character + " (" + std::to_string(found.code) + "): "),
                std::string::npos);
        }
    }
}

TEST(LookUp, Texts) {
    const struct {
        const char *name;
        std::string text;
        int code;
        const char *message;
    } cases[] = {
        {"a character", "ő", 245, ""},
        {"with space and a line end around", " ő\n", 245, ""},
        {"a space alone", " ", 32, ""},
        {"a tab alone", "\t", 9, ""},
        {"UTF-8 read as Windows-1250", "Ĺ‘", 245,
         "Ĺ‘ is ő (245): its UTF-8 bytes read as Windows-1250"},
        {"not in ISO 8859-2", "€", -1, "€ is not in ISO 8859-2"},
        {"beyond the BMP", "😀", -1, "😀 is not in ISO 8859-2"},
        {"two characters", "ab", -1,
         "“ab” is no ISO 8859-2 character, nor the garbled form of one"},
        {"nothing", "", -1, "The text is no ISO 8859-2 character, nor the garbled form of one"},
        {"a terminal escape", "\x1B[2J", -1,
         "“<U+001B>[2J” is no ISO 8859-2 character, nor the garbled form of one"},
        {"broken UTF-8", "\xED\xA0\x80", -1,
         "“\uFFFD\uFFFD\uFFFD” is no ISO 8859-2 character, nor the garbled form of one"},
        // Windows-1250 leaves 0x81 undefined and shows no C1 control, so
        // this is Ł's UTF-8 read as ISO 8859-2, not as Windows-1250.
        {"a C1 control is no Windows-1250 byte", "Ĺ\u0081", 163,
         "Ĺ<U+0081> is Ł (163): its UTF-8 bytes read as ISO 8859-2"},
    };
    for (const auto &each : cases) {
        const codes::TextLookup found = LookUpText(each.text);
        EXPECT_EQ(found.code, each.code) << each.name;
        EXPECT_EQ(found.message, each.message) << each.name;
    }
}

TEST(LookUp, MegabytesAreNoCharacter) {
    std::string text;
    for (int i = 0; i < 8 * 1024 * 1024; ++i) {
        text += "ő";
    }
    const codes::TextLookup found = LookUpText(text);
    EXPECT_EQ(found.code, -1);
    EXPECT_LT(found.message.size(), 120u);
    EXPECT_NE(found.message.find("…"), std::string::npos);
}
