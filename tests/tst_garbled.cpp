#include <gtest/gtest.h>

#include "codes/mixupname.h"
#include "garbledbyiconv.h"
#include "repair/mixup.h"

// Every mix-up the engine knows garbles text as glibc's converters do, and
// undoes it.

namespace {

using repair::Charset;

std::u32string U32(const std::string &Utf8) {
    return repair::Decode(Utf8, Charset::Utf8).value();
}

}  // namespace

TEST(Garbled, EveryCharacterThroughEveryMixUp) {
    // The characters of the encoding a mix-up writes: ISO 8859-2's where
    // UTF-8 was written, as the text garbled around it is.
    for (const repair::Reading &how : repair::KnownReadings()) {
        SCOPED_TRACE(codes::MixUpName(how));
        const Charset repertoire = how.written == Charset::Utf8 ? Charset::Iso8859_2 : how.written;
        for (int byte = 0x20; byte < 256; ++byte) {
            const auto character = CharacterByIconv(IconvName(repertoire), byte);
            if (!character || (byte >= 0x7F && byte <= 0x9F)) {
                continue;  // undefined, or a control no text holds
            }
            SCOPED_TRACE(*character);
            const std::optional<std::string> expected = GarbledByIconv(*character, how);
            const auto garbled = repair::Garble(U32(*character), how);
            ASSERT_EQ(garbled.has_value(), expected.has_value());
            if (expected) {
                EXPECT_EQ(repair::Utf8(*garbled), *expected);
                EXPECT_EQ(repair::Ungarble(*garbled, how), U32(*character));
                EXPECT_EQ(repair::UngarbleUtf8(*expected, how), *character);
            }
        }
    }
}

TEST(Garbled, MixUpNames) {
    const struct {
        repair::Reading how;
        const char *name, *character;
    } cases[] = {
        {{Charset::Utf8, Charset::Windows1250, 1},
         "UTF-8 read as Windows-1250",
         "its UTF-8 bytes read as Windows-1250"},
        {{Charset::Utf8, Charset::Iso8859_1, 2},
         "UTF-8 read as ISO 8859-1 twice",
         "its UTF-8 bytes read as ISO 8859-1"},
        {{Charset::Iso8859_2, Charset::Windows1250, 1},
         "ISO 8859-2 read as Windows-1250",
         "its byte read as Windows-1250"},
        {{Charset::Iso8859_1, Charset::Iso8859_2, 1},
         "ISO 8859-1 read as ISO 8859-2",
         "its byte read as ISO 8859-2"},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(codes::MixUpName(each.how), each.name);
        EXPECT_EQ(codes::CharacterMixUpName(each.how), each.character);
    }
}
