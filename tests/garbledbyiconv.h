#pragma once

#include <optional>
#include <string>

#include "iconvplain.h"
#include "repair/mixup.h"

// The engine's mix-ups made by glibc's converters, the reference they are
// checked against.

// glibc's name of a code page the engine reads.
inline const char *IconvName(repair::Charset Which) {
    using repair::Charset;
    switch (Which) {
        case Charset::Utf8:
            return "UTF-8";
        case Charset::Iso8859_2:
            return "ISO-8859-2";
        case Charset::Windows1250:
            return "CP1250";
        case Charset::Iso8859_1:
            return "ISO-8859-1";
        case Charset::Windows1252:
            return "CP1252";
        case Charset::Ibm852:
            return "CP852";
        case Charset::MacCentralEurope:
            break;
    }
    return "MAC-CENTRALEUROPE";
}

// Bytes as a browser shows them in a single-byte code page, in UTF-8:
// glibc's character, and a byte it leaves undefined as the C1 control of
// its number.
inline std::string ShownByIconv(const std::string &Bytes, repair::Charset Read) {
    std::string shown;
    for (const char byte : Bytes) {
        const int value = static_cast<unsigned char>(byte);
        const std::optional<std::string> c = CharacterByIconv(IconvName(Read), value);
        shown += c ? *c : repair::Utf8(std::u32string(1, char32_t(value)));
    }
    return shown;
}

// UTF-8 Text garbled by How, glibc converting; no value where the encoding
// How writes lacks one of its characters.
inline std::optional<std::string> GarbledByIconv(std::string Text, const repair::Reading &How) {
    for (int i = 0; i < How.times; ++i) {
        const std::optional<std::string> bytes = Iconv("UTF-8", IconvName(How.written), Text);
        if (!bytes) {
            return std::nullopt;
        }
        Text = How.read == repair::Charset::Utf8 ? *bytes : ShownByIconv(*bytes, How.read);
    }
    return Text;
}
