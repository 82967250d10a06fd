#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// The encodings the repair engine reads and writes, and conversions between
// their bytes and Unicode text. Plain C++: the engine needs no Qt.

namespace repair {

enum class Charset {
    Utf8,
#define CODE_PAGE(Which, Name, Converter) Which,
#define NAME_CODE_PAGE CODE_PAGE
#include "repair/codepages.def"
#undef NAME_CODE_PAGE
#undef CODE_PAGE
    // The bytes Debian's unzip writes for IBM 852 names of a zip from
    // Windows, which it takes for IBM 850 and maps to ISO 8859-1: a byte
    // it writes for no letter, or for two, reads as a noncharacter.
    Ibm852ByUnzip,
};

inline constexpr Charset SingleByteCharsets[] = {
#define CODE_PAGE(Which, Name, Converter) Charset::Which,
#include "repair/codepages.def"
#undef CODE_PAGE
};

// Those and the code pages only file names come in: what zip tools make of
// a name in IBM 852.
inline constexpr Charset CodePageCharsets[] = {
#define CODE_PAGE(Which, Name, Converter) Charset::Which,
#define NAME_CODE_PAGE CODE_PAGE
#include "repair/codepages.def"
#undef NAME_CODE_PAGE
#undef CODE_PAGE
    Charset::Ibm852ByUnzip,
};

// "UTF-8", "ISO 8859-2", "Windows-1250", "IBM 852", "Mac Central European",
// "IBM 852 unpacked by unzip as ISO 8859-1".
const char *NameOf(Charset Which);

// Bytes as text: a single-byte code page reads every byte (a byte it leaves
// undefined as the C1 control of the same number, as browsers do); UTF-8
// only well-formed sequences, else no value.
std::optional<std::u32string> Decode(std::string_view Bytes, Charset From);

// Text as bytes: no value where the encoding lacks one of its characters.
std::optional<std::string> Encode(std::u32string_view Text, Charset To);

// The same for text given as well-formed UTF-8, without a detour through
// code points: for UTF-8 the text itself, once checked.
std::optional<std::string> EncodeUtf8(std::string_view Utf8Text, Charset To);

// The byte of one character in a single-byte code page, or -1.
int ByteIn(char32_t C, Charset Which);

// The character of one byte (0..255) in a single-byte code page; a byte it
// leaves undefined reads as the C1 control of the same number.
char32_t CharIn(int Byte, Charset Which);

// The character beyond ASCII of some single-byte code page that Unicode
// names Name ("LATIN SMALL LETTER S WITH ACUTE"), if one is.
std::optional<char32_t> CharacterNamed(std::string_view Name);

// Whether Text, encoded in the single-byte code page As, could be UTF-8: a
// quick test that allocates nothing, before the real conversion.
bool EncodesToUtf8(std::u32string_view Text, Charset As);

// Decode, giving the text as UTF-8: for UTF-8 the bytes as they are,
// unchecked.
std::string DecodeToUtf8(std::string_view Bytes, Charset From);

// Text as UTF-8; every code point has a form.
std::string Utf8(std::u32string_view Text);

// How long a well-formed UTF-8 sequence that Lead starts is: 1 to 4 bytes,
// or 0 for a byte no sequence starts with (a continuation, C0, C1, F5-FF).
constexpr int Utf8SequenceLength(int Lead) {
    return Lead < 0x80                    ? 1
           : Lead >= 0xC2 && Lead <= 0xDF ? 2
           : Lead >= 0xE0 && Lead <= 0xEF ? 3
           : Lead >= 0xF0 && Lead <= 0xF4 ? 4
                                          : 0;
}

// The length of the longest prefix of Bytes that is well-formed UTF-8.
size_t ValidUtf8Prefix(std::string_view Bytes);

// Where the run of ASCII bytes from At ends: text is mostly ASCII, and
// eight bytes at a time pass as fast as memory.
inline size_t AsciiRunEnd(std::string_view Bytes, size_t At) {
    while (At + 8 <= Bytes.size()) {
        uint64_t eight;
        std::memcpy(&eight, Bytes.data() + At, 8);
        if (eight & 0x8080808080808080u) {
            break;
        }
        At += 8;
    }
    while (At < Bytes.size() && static_cast<unsigned char>(Bytes[At]) < 0x80) {
        ++At;
    }
    return At;
}

// How many times Byte stands in Bytes, eight bytes at a time.
inline size_t CountOf(std::string_view Bytes, char Byte) {
    constexpr uint64_t Ones = 0x0101010101010101u;
    constexpr uint64_t Lows = 0x7F7F7F7F7F7F7F7Fu;
    const uint64_t pattern = Ones * static_cast<unsigned char>(Byte);
    size_t count = 0;
    size_t at = 0;
    for (; at + 8 <= Bytes.size(); at += 8) {
        uint64_t eight;
        std::memcpy(&eight, Bytes.data() + at, 8);
        const uint64_t differ = eight ^ pattern;
        // The high bit of each byte that is 0, and of no other, summed
        // into the top byte.
        const uint64_t zero = ~(((differ & Lows) + Lows) | differ | Lows);
        count += size_t(((zero >> 7) * Ones) >> 56);
    }
    for (; at < Bytes.size(); ++at) {
        count += Bytes[at] == Byte;
    }
    return count;
}

}  // namespace repair
