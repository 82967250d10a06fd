/*
 * Converts between Unicode text and bytes in UTF-8 or a single-byte code page. Decoding a code
 * page indexes its generated table by byte; encoding uses reverse tables built from the generated
 * ones on first use. UTF-8 is read one sequence at a time by NextUtf8, whose length of 0 makes its
 * callers stop or give no value. The table look-ups do not check the Charset they are given, so
 * Charset::Utf8 has to be dealt with before them, as the conversions do.
 */
#include "repair/charsets.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace repair {
namespace {

#include "codepages.inc"

// This compares only the counts: the generated tables must also be in the order of the enum,
// because IndexOf computes a place from it.
static_assert(std::size(CodePages) == std::size(CodePageCharsets),
              "the generated tables are of another list of code pages");

// A single-byte code page's place in the generated tables.
size_t IndexOf(Charset Which) {
    // Charset::Utf8 stands earlier in the enum, so passing it would make a negative difference
    // and, as size_t, a huge index.
    return size_t(int(Which) - int(Charset::Iso8859_2));
}

const char32_t *TableOf(Charset Which) {
    return CodePages[IndexOf(Which)];
}

// Each single-byte code page's bytes by character, made once: a direct
// table up to the end of the symbols block (Latin letters, the spacing
// marks, punctuation, € and ™), where -1 marks a character it lacks.
constexpr char32_t DirectEnd = 0x2200;

// In beyond a missing key says what -1 says in direct. The entries are short because they must
// hold 0 to 255 and -1 as well.
struct ByteTable {
    std::array<short, DirectEnd> direct;
    std::unordered_map<char32_t, unsigned char> beyond;
};

const ByteTable &BytesOf(Charset Which) {
    // The initialiser runs once, on the first call, even when several threads arrive together;
    // later calls only index the finished tables.
    static const auto tables = [] {
        std::array<ByteTable, std::size(CodePages)> made{};
        for (const Charset charset : CodePageCharsets) {
            ByteTable &table = made[IndexOf(charset)];
            table.direct.fill(-1);
            for (int byte = 0; byte < 256; ++byte) {
                const char32_t c = TableOf(charset)[byte];
                if (c < DirectEnd) {
                    table.direct[c] = short(byte);
                } else {
                    // Where several bytes share a character, emplace keeps the lowest of them,
                    // while the assignment above keeps the highest.
                    table.beyond.emplace(c, static_cast<unsigned char>(byte));
                }
            }
        }
        return made;
    }();
    return tables[IndexOf(Which)];
}

// The byte of C in a single-byte code page, or -1.
int ByteOf(const ByteTable &Table, char32_t C) {
    if (C < DirectEnd) {
        return Table.direct[C];
    }
    const auto found = Table.beyond.find(C);
    return found == Table.beyond.end() ? -1 : found->second;
}

// NextUtf8 past ASCII and two-byte forms.
std::pair<char32_t, size_t> LongerUtf8(std::string_view Bytes, size_t At) {
    const auto byte = [&](size_t I) { return static_cast<unsigned char>(Bytes[I]); };
    const unsigned char lead = byte(At);
    const size_t length = size_t(Utf8SequenceLength(lead));
    if (length == 0) {
        return {0, 0};
    }
    // The lead's own bits, and the least code point each length may hold.
    char32_t point = lead & (0x7F >> length);
    // For E2 82 AC the length is 3, the mask 0x7F >> 3 is 0x0F and the lead leaves 2; the loop
    // then makes 0x82 and 0x20AC. An ASCII lead must not come here, for its mask of 0x3F would
    // drop a bit; NextUtf8 takes those first.
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    const char32_t least = Least[length];
    // A sequence cut off by the end of Bytes is refused before the loop reads its continuations.
    if (At + length > Bytes.size()) {
        return {0, 0};
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(At + i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        point = (point << 6) | (byte(At + i) & 0x3F);
    }
    // E0 9F BF gives 0x7FF, which is below 0x800 and so overlong; ED A0 80 gives the surrogate
    // 0xD800, and F4 90 80 80 gives 0x110000.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return {0, 0};
    }
    return {point, length};
}

// The code point at Bytes[At] and its length; a length of 0 where no
// well-formed sequence starts (overlong forms, surrogates and code points
// past U+10FFFF are not well-formed). The forms of Latin letters are
// taken at once: a two-byte form from C2 on is never overlong.
inline std::pair<char32_t, size_t> NextUtf8(std::string_view Bytes, size_t At) {
    // At must be less than Bytes.size(), as the lead is read without a check.
    const auto lead = static_cast<unsigned char>(Bytes[At]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    if (lead >= 0xC2 && lead <= 0xDF && At + 1 < Bytes.size()) {
        const auto next = static_cast<unsigned char>(Bytes[At + 1]);
        if ((next & 0xC0) == 0x80) {
            // C4 8D gives 4 << 6 | 0x0D, which is 0x10D, č.
            return {char32_t(lead & 0x1F) << 6 | (next & 0x3F), 2};
        }
    }
    // A two-byte lead with no continuation after it comes here too, and gets a length of 0.
    return LongerUtf8(Bytes, At);
}

}  // namespace

const char *NameOf(Charset Which) {
    // The names must stay in the enum's order, since the value is the index. The array ends with
    // the call, but the literals it points to do not, so the result may be kept.
    constexpr const char *Names[] = {
        "UTF-8",
#define CODE_PAGE(Which, Name, Converter) Name,
#define NAME_CODE_PAGE CODE_PAGE
#include "repair/codepages.def"
#undef NAME_CODE_PAGE
#undef CODE_PAGE
        "IBM 852 unpacked by unzip as ISO 8859-1",
    };
    return Names[int(Which)];
}

std::optional<std::u32string> Decode(std::string_view Bytes, Charset From) {
    std::u32string text;
    text.reserve(Bytes.size());
    if (From != Charset::Utf8) {
        const char32_t *table = TableOf(From);
        for (const char byte : Bytes) {
            // Where char is signed, a byte from 0x80 up would be a negative index without the
            // cast.
            text += table[static_cast<unsigned char>(byte)];
        }
        return text;
    }
    for (size_t at = 0; at < Bytes.size();) {
        const auto [point, length] = NextUtf8(Bytes, at);
        if (length == 0) {
            // One malformed sequence drops all that was decoded before it.
            return std::nullopt;
        }
        text += point;
        at += length;
    }
    return text;
}

std::optional<std::string> Encode(std::u32string_view Text, Charset To) {
    if (To == Charset::Utf8) {
        return Utf8(Text);
    }
    const ByteTable &bytes = BytesOf(To);
    std::string encoded;
    encoded.reserve(Text.size());
    for (const char32_t c : Text) {
        const int byte = ByteOf(bytes, c);
        if (byte < 0) {
            return std::nullopt;
        }
        encoded += char(byte);
    }
    return encoded;
}

std::optional<std::string> EncodeUtf8(std::string_view Utf8Text, Charset To) {
    if (To == Charset::Utf8) {
        return ValidUtf8Prefix(Utf8Text) == Utf8Text.size() ? std::optional(std::string(Utf8Text))
                                                            : std::nullopt;
    }
    const ByteTable &bytes = BytesOf(To);
    std::string encoded;
    encoded.reserve(Utf8Text.size());
    for (size_t at = 0; at < Utf8Text.size();) {
        // At a byte that is not ASCII the run ends where it began, and the code below takes one
        // sequence.
        const size_t ascii = AsciiRunEnd(Utf8Text, at);
        if (ascii > at) {  // every code page here keeps ASCII
            encoded.append(Utf8Text.substr(at, ascii - at));
            at = ascii;
            continue;
        }
        const auto [point, length] = NextUtf8(Utf8Text, at);
        // Malformed input and a character the code page lacks both become -1, so the caller cannot
        // tell them apart.
        const int byte = length == 0 ? -1 : ByteOf(bytes, point);
        if (byte < 0) {
            return std::nullopt;
        }
        encoded += char(byte);
        at += length;
    }
    return encoded;
}

char32_t CharIn(int Byte, Charset Which) {
    // The mask also accepts a sign-extended char: -28 & 0xFF is 0xE4.
    return TableOf(Which)[Byte & 0xFF];
}

int ByteIn(char32_t C, Charset Which) {
    return ByteOf(BytesOf(Which), C);
}

std::optional<char32_t> CharacterNamed(std::string_view Name) {
    // The binary search needs CodePageNames sorted by name in the order string_view compares.
    const auto *found = std::lower_bound(
        std::begin(CodePageNames), std::end(CodePageNames), Name,
        [](const CodePageName &Entry, std::string_view Key) { return Entry.name < Key; });
    // lower_bound gives the first name not less than Name, which may be another name or the end.
    if (found == std::end(CodePageNames) || found->name != Name) {
        return std::nullopt;
    }
    return found->character;
}

bool EncodesToUtf8(std::u32string_view Text, Charset As) {
    const ByteTable &bytes = BytesOf(As);
    int continuations = 0;  // still owed to the sequence begun
    for (const char32_t c : Text) {
        const int byte = ByteOf(bytes, c);
        if (byte < 0) {
            return false;
        }
        // In ISO 8859-2 "Ä" is C4, which owes one continuation: "Äa" fails here because 61 is
        // none, and "Ä" alone fails after the loop.
        if (continuations > 0) {
            if ((byte & 0xC0) != 0x80) {
                return false;
            }
            --continuations;
        } else if (Utf8SequenceLength(byte) == 0) {
            return false;
        } else {
            // ASCII has length 1 and owes nothing, so plain ASCII text passes, as empty text does.
            continuations = Utf8SequenceLength(byte) - 1;
        }
    }
    // Overlong forms and surrogates are left to the full decoding.
    return continuations == 0;
}

std::string DecodeToUtf8(std::string_view Bytes, Charset From) {
    if (From == Charset::Utf8) {
        return std::string(Bytes);
    }
    // Each byte's character as UTF-8, made once for each code page.
    static const auto forms = [] {
        std::array<std::array<std::string, 256>, std::size(CodePages)> made;
        for (const Charset charset : CodePageCharsets) {
            for (int byte = 0; byte < 256; ++byte) {
                made[IndexOf(charset)][size_t(byte)] =
                    Utf8(std::u32string(1, TableOf(charset)[byte]));
            }
        }
        return made;
    }();
    const auto &form = forms[IndexOf(From)];
    std::string text;
    // Two bytes for each character is an estimate; "€" takes three, and the string grows if need
    // be.
    text.reserve(Bytes.size() * 2);
    for (const char byte : Bytes) {
        text += form[static_cast<unsigned char>(byte)];
    }
    return text;
}

std::string Utf8(std::u32string_view Text) {
    std::string bytes;
    bytes.reserve(Text.size() * 2);
    for (const char32_t c : Text) {
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xC0 | (c >> 6));
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // 0x20AC is split into 2, 0x02 and 0x2C, giving E2 82 AC.
            bytes += char(0xE0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | (c >> 18));
            bytes += char(0x80 | ((c >> 12) & 0x3F));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

size_t ValidUtf8Prefix(std::string_view Bytes) {
    size_t at = 0;
    // The position moves only past whole sequences, so the result never splits one: for 61 C4 the
    // ASCII run ends at 1, C4 is cut short, and 1 is returned.
    while ((at = AsciiRunEnd(Bytes, at)) < Bytes.size()) {
        const size_t length = NextUtf8(Bytes, at).second;
        if (length == 0) {
            break;
        }
        at += length;
    }
    return at;
}

}  // namespace repair
