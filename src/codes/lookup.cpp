#include "codes/lookup.h"

#include <algorithm>

#include "codes/charset.h"
#include "codes/mixupname.h"
#include "codes/translate.h"
#include "repair/charsets.h"
#include "repair/shown.h"

namespace codes {
namespace {

// The UTF-8 form of a Latin-2 character has two bytes, so its garbled
// forms two characters at most: anything longer names nothing, however
// long it is.
constexpr size_t LongestGarbled = 2;
constexpr size_t ShownLength = 24;

// Bytes as text, a byte that starts no well-formed sequence as U+FFFD.
std::u32string Characters(std::string_view Bytes) {
    std::u32string text;
    while (!Bytes.empty()) {
        const size_t valid = repair::ValidUtf8Prefix(Bytes);
        text += *repair::Decode(Bytes.substr(0, valid), repair::Charset::Utf8);
        if (valid < Bytes.size()) {
            text += U'\uFFFD';
            Bytes.remove_prefix(valid + 1);
        } else {
            break;
        }
    }
    return text;
}

// White space, which does not count around a text.
bool Space(char32_t C) {
    return (C >= U'\t' && C <= U'\r') || C == U' ' || C == 0x85 || C == 0xA0 || C == 0x1680 ||
           (C >= 0x2000 && C <= 0x200A) || C == 0x2028 || C == 0x2029 || C == 0x202F ||
           C == 0x205F || C == 0x3000;
}

std::u32string_view Trimmed(std::u32string_view Text) {
    while (!Text.empty() && Space(Text.front())) {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && Space(Text.back())) {
        Text.remove_suffix(1);
    }
    return Text;
}

std::string Visible(std::u32string_view Text) {
    return repair::Shown(Text, ShownLength);
}

bool IsControl(char32_t C) {
    return C < 0x20 || (C >= 0x7F && C <= 0x9F);
}

// The one ISO 8859-2 byte Text stands for, or -1.
int ByteOf(std::u32string_view Text) {
    return Text.size() == 1 ? IsoByteOf(Text.front()) : -1;
}

using repair::Charset;

// The ways one ISO 8859-2 character is garbled: its UTF-8 bytes, or its
// byte, read in another encoding.
constexpr repair::Reading CharacterReadings[] = {
    {Charset::Utf8, Charset::Windows1250},    {Charset::Utf8, Charset::Iso8859_1},
    {Charset::Utf8, Charset::Iso8859_2},      {Charset::Iso8859_2, Charset::Windows1250},
    {Charset::Iso8859_2, Charset::Iso8859_1},
};

// The engine reads the bytes Windows-1250 leaves undefined as the C1
// controls of the same number, as browsers do; but no byte of Windows-1250
// stands for one, so a text holding one was not read as Windows-1250.
bool CouldBeReadAs(std::u32string_view Text, Charset Read) {
    return Read != Charset::Windows1250 || std::none_of(Text.begin(), Text.end(), [](char32_t C) {
               return C >= 0x80 && C <= 0x9F;
           });
}

// Text as one character, or as the garbled form of one; code -1 when neither.
TextLookup Read(std::u32string_view Text) {
    const int byte = ByteOf(Text);
    if (byte >= 0 || Text.empty() || Text.size() > LongestGarbled) {
        return {byte, {}, {}};
    }
    for (const repair::Reading &how : CharacterReadings) {
        if (!CouldBeReadAs(Text, how.read)) {
            continue;
        }
        const std::optional<std::u32string> unmixed = repair::Ungarble(Text, how);
        const int repaired = unmixed ? ByteOf(*unmixed) : -1;
        // Nobody garbles a control character into text: "€" is no byte 128.
        if (repaired >= 0 && !IsControl(IsoChar(repaired)) &&
            repair::Garble(*unmixed, how) == Text) {
            return {repaired,
                    Arg(translate("LookUp", "%1 is %2 (%3): %4"),
                        {Visible(Text), repair::Utf8(*unmixed), std::to_string(repaired),
                         CharacterMixUpName(how)}),
                    how};
        }
    }
    return {};
}

}  // namespace

TextLookup LookUpText(std::string_view Text) {
    const std::u32string text = Characters(Text);
    // As it is first: a no-break space garbles into "Â" and a no-break space.
    TextLookup found = Read(text);
    const std::u32string_view trimmed = Trimmed(text);
    if (found.code < 0 && trimmed.size() != text.size()) {
        found = Read(trimmed);
    }
    if (found.code >= 0) {
        return found;
    }
    if (trimmed.size() == 1) {
        return {-1, Arg(translate("LookUp", "%1 is not in ISO 8859-2"), {Visible(trimmed)}), {}};
    }
    return {-1,
            Arg(translate("LookUp", "%1 is no ISO 8859-2 character, nor the garbled form of one"),
                {trimmed.empty() ? translate("LookUp", "The text")
                                 : Arg(translate("LookUp", "\u201C%1\u201D"), {Visible(trimmed)})}),
            {}};
}

}  // namespace codes
