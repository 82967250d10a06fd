/*
 * Looks bytes and code points up in the repair engine's code pages, and turns the C1 controls read
 * for Windows-1250 into Undefined.
 */
#include "codes/charset.h"

#include "repair/charsets.h"

namespace codes {

using repair::Charset;

char32_t IsoChar(int Byte) {
    return repair::CharIn(Byte, Charset::Iso8859_2);
}

std::string IsoText(int Byte) {
    return repair::Utf8(std::u32string(1, IsoChar(Byte)));
}

int IsoByteOf(char32_t CodePoint) {
    return repair::ByteIn(CodePoint, Charset::Iso8859_2);
}

char32_t Windows1250Char(int Byte) {
    const char32_t c = repair::CharIn(Byte, Charset::Windows1250);
    return c >= 0x80 && c <= 0x9F ? Undefined : c;
}

int Windows1250ByteOf(int Byte) {
    const char32_t wanted = IsoChar(Byte);
    const int byte = repair::ByteIn(wanted, Charset::Windows1250);
    // Reading the byte back rejects C1 controls: 0x81 comes back as Undefined, not U+0081, so the
    // answer is -1.
    return byte >= 0 && Windows1250Char(byte) == wanted ? byte : -1;
}

char32_t Latin1Char(int Byte) {
    return repair::CharIn(Byte, Charset::Iso8859_1);
}

}  // namespace codes
