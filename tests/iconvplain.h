#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

// glibc's converter: the reference the program's own conversions are
// checked against. No value when glibc cannot convert the input.
inline std::optional<std::string> Iconv(const char *From, const char *To, std::string_view In) {
    iconv_t cd = iconv_open(To, From);
    if (cd == iconv_t(-1)) {
        return std::nullopt;
    }
    std::string in(In);
    std::string out(In.size() * 4 + 16, '\0');
    char *inPtr = in.data();
    char *outPtr = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    const bool converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    if (!converted) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

// The UTF-8 of the character a byte of a single-byte encoding stands for;
// no value when glibc leaves the byte undefined.
inline std::optional<std::string> CharacterByIconv(const char *Encoding, int Byte) {
    return Iconv(Encoding, "UTF-8", std::string(1, char(Byte)));
}
