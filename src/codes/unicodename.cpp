/*
 * Describes a byte by its code point, name and HTML reference, all read from one table indexed by
 * the byte. The longer texts are built from the shorter ones: CodeDetails and SpokenDetails extend
 * UnicodeDetails, and CellName extends SpokenCharacter.
 */
#include "codes/unicodename.h"

#include "codes/charset.h"
#include "codes/numbertext.h"
#include "codes/translate.h"
#include "repair/shown.h"

namespace codes {
namespace {

struct Entry {
    unsigned codePoint;
    const char *name;
    const char *html;  // the HTML reference name, or ""
};

// One entry per byte, made at build time from the Unicode Character Database.
constexpr Entry Entries[256] = {
#include "unicodenames.inc"
};

// Changes the first occurrence only, and leaves Text alone when What is not in it.
void Replace(std::string &Text, std::string_view What, std::string_view With) {
    const size_t at = Text.find(What);
    if (at != std::string::npos) {
        Text.replace(at, What.size(), With);
    }
}

}  // namespace

unsigned UnicodeCodePoint(int Byte) {
    // The mask keeps the index within the 256 entries whatever the argument: 256 reads entry 0.
    return Entries[Byte & 0xFF].codePoint;
}

std::string UnicodeName(int Byte) {
    return Entries[Byte & 0xFF].name;
}

std::string UnicodeDetails(int Byte) {
    return "U+" + DecToHex(int(UnicodeCodePoint(Byte)), 4) + " " + UnicodeName(Byte);
}

std::string CodeDetails(int Byte) {
    return std::to_string(Byte) + " \u00B7 0x" + DecToHex(Byte, 2) + " \u2192 " +
           UnicodeDetails(Byte);
}

std::string SpokenCharacter(int Byte) {
    const char32_t c = IsoChar(Byte);
    if (!repair::Invisible(c) && c != U' ') {
        return IsoText(Byte);
    }
    std::string name = UnicodeName(Byte);
    // The pattern includes the space after the tag, so that the alias starts the name: "<control>
    // START OF HEADING" ends up as "start of heading".
    Replace(name, "<control> ", "");
    for (char &letter : name) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = char(letter - 'A' + 'a');
        }
    }
    return name;
}

std::string CellName(int Byte) {
    return SpokenCharacter(Byte) + " " + std::to_string(Byte);
}

std::string SpokenDetails(int Byte) {
    std::string details = UnicodeDetails(Byte);
    Replace(details, "<control>", "control");
    return Arg(translate("UnicodeNames", "hexadecimal %1, %2"), {DecToHex(Byte, 2), details});
}

std::string HtmlReference(int Byte) {
    const Entry &entry = Entries[Byte & 0xFF];
    // An empty name in the table selects the decimal form, so byte 65 gives "&#65;".
    return *entry.html != '\0' ? "&" + std::string(entry.html) + ";"
                               : "&#" + std::to_string(entry.codePoint) + ";";
}

}  // namespace codes
