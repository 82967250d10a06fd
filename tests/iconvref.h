#pragma once

#include <iconv.h>
#include <QString>

// The character glibc's converter makes of an ISO 8859-2 byte: the
// reference the program's own conversion is checked against. A null text
// when the conversion fails.
inline QString IsoByIconv(int Byte) {
    iconv_t cd = iconv_open("UTF-8", "ISO-8859-2");
    if (cd == iconv_t(-1)) {
        return {};
    }
    char in[1] = {char(Byte)};
    char out[8] = {};
    char *inPtr = in;
    char *outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const bool converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    return converted ? QString::fromUtf8(out, int(sizeof out - outLeft)) : QString();
}
