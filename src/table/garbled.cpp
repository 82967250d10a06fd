/*
 * Garbles text by encoding it in one charset and decoding the bytes in another, and ungarbles it
 * by going the other way. RouteOf gives the pair of charsets for a mix-up, Garble runs Convert
 * along it and Unmix runs it backwards. Repairs tries each mix-up backwards and keeps those whose
 * result passes its tests. A step that cannot be done gives no value, and that carries through to
 * the result.
 */
#include "table/garbled.h"

#include "repair/charsets.h"
#include "table/translate.h"

namespace codes {
namespace {

using repair::Charset;

struct Route {
    Charset written;
    Charset read;
};

Route RouteOf(MixUp How) {
    switch (How) {
        case MixUp::Utf8AsWindows1250:
            return {Charset::Utf8, Charset::Windows1250};
        case MixUp::Utf8AsLatin1:
            return {Charset::Utf8, Charset::Iso8859_1};
        case MixUp::Utf8AsLatin2:
            return {Charset::Utf8, Charset::Iso8859_2};
        case MixUp::Latin2AsWindows1250:
            return {Charset::Iso8859_2, Charset::Windows1250};
        case MixUp::Latin2AsLatin1:
            return {Charset::Iso8859_2, Charset::Iso8859_1};
        case MixUp::Windows1250AsLatin2:
            return {Charset::Windows1250, Charset::Iso8859_2};
        case MixUp::Latin1AsLatin2:
            // Leaves by the return after the switch, so the function has a result for whatever
            // value it is given.
            break;
    }
    return {Charset::Iso8859_1, Charset::Iso8859_2};
}

bool IsC1(char32_t C) {
    return C >= 0x80 && C <= 0x9F;
}

// Windows-1250 defines no C1 controls: the engine reads its undefined bytes
// as them, as browsers do, but no byte of it stands for one.
bool Defined(std::u32string_view Text, Charset Which) {
    if (Which != Charset::Windows1250) {
        return true;
    }
    for (const char32_t c : Text) {
        if (IsC1(c)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> Written(std::u32string_view Text, Charset Which) {
    // Checked before encoding, or a C1 control would be written as a byte that Windows-1250 leaves
    // undefined.
    return Defined(Text, Which) ? repair::Encode(Text, Which) : std::nullopt;
}

std::optional<std::u32string> Read(std::string_view Bytes, Charset Which) {
    std::optional<std::u32string> text = repair::Decode(Bytes, Which);
    // Checked after decoding, when an undefined byte shows up as a C1 control. "Ł" is C5 81 in
    // UTF-8 and Windows-1250 has nothing at 81, so Utf8AsWindows1250 gives no value for it.
    return text && Defined(*text, Which) ? text : std::nullopt;
}

// Text read, written as Route writes it, and read back as Route reads it.
std::optional<std::u32string> Convert(std::string_view Text, Charset From, Charset To) {
    const std::optional<std::u32string> text = repair::Decode(Text, Charset::Utf8);
    const std::optional<std::string> bytes = text ? Written(*text, From) : std::nullopt;
    return bytes ? Read(*bytes, To) : std::nullopt;
}

bool IsPlainText(std::u32string_view Text) {
    for (const char32_t c : Text) {
        const bool lineBreakOrTab = c == U'\t' || c == U'\n' || c == U'\r';
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        // U+FFFD marks a character already lost, so a text holding it is refused along with the
        // controls.
        if ((control && !lineBreakOrTab) || c == 0xFFFD) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string MixUpName(MixUp How) {
    const Route route = RouteOf(How);
    return std::string(repair::NameOf(route.written)) + " read as " + repair::NameOf(route.read);
}

std::string CharacterMixUpName(MixUp How) {
    const Route route = RouteOf(How);
    const char *read = repair::NameOf(route.read);
    return route.written == Charset::Utf8
               ? Arg(translate("Garbled", "its UTF-8 bytes read as %1"), {read})
               : Arg(translate("Garbled", "its byte read as %1"), {read});
}

std::optional<std::string> Garble(std::string_view Text, MixUp How) {
    const Route route = RouteOf(How);
    const std::optional<std::u32string> garbled = Convert(Text, route.written, route.read);
    return garbled ? std::optional(repair::Utf8(*garbled)) : std::nullopt;
}

std::optional<std::string> Unmix(std::string_view Garbled, MixUp How) {
    const Route route = RouteOf(How);
    // The charsets are swapped: writing the garbled characters in the one they were read in brings
    // back the bytes. "Ä…" in Windows-1250 is C4 85, which is "ą" in UTF-8.
    const std::optional<std::u32string> text = Convert(Garbled, route.read, route.written);
    return text ? std::optional(repair::Utf8(*text)) : std::nullopt;
}

std::vector<Repair> Repairs(std::string_view Garbled) {
    std::vector<Repair> repairs;
    for (const MixUp how : AllMixUps) {
        const Route route = RouteOf(how);
        const std::optional<std::u32string> text = Convert(Garbled, route.read, route.written);
        if (!text || !IsPlainText(*text)) {
            continue;
        }
        const std::string utf8 = repair::Utf8(*text);
        // Plain ASCII comes back unchanged, which explains nothing.
        if (utf8 == Garbled) {
            continue;
        }
        const bool wasLatin2Text =
            route.written == Charset::Utf8 || route.written == Charset::Iso8859_2;
        // Under Utf8AsWindows1250 "â‚¬" gives "€", which ISO 8859-2 lacks, so it is dropped. The
        // two mix-ups that start from other code pages skip this test.
        if (wasLatin2Text && !repair::Encode(*text, Charset::Iso8859_2)) {
            continue;
        }
        if (Garble(utf8, how) == Garbled) {
            repairs.push_back({how, utf8});
        }
    }
    return repairs;
}

}  // namespace codes
