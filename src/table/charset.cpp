/*
 * Builds byte-to-character tables with Qt's converters, decoding all 256 bytes in one go. The ISO
 * 8859-2 table is made on the first IsoChar call and kept, and the text and reverse lookups both
 * go through it.
 */
#include "table/charset.h"

#include <QStringDecoder>

std::array<QChar, 256> DecodeCodePage(const char *Encoding) {
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i) {
        bytes[i] = char(i);
    }
    QStringDecoder decoder(Encoding);
    const QString text = decoder.isValid() ? decoder.decode(bytes) : QString();
    // A table of wrong characters is worse than none.
    if (text.size() != 256) {
        qFatal("No %s converter in this Qt build", Encoding);
    }
    std::array<QChar, 256> chars{};
    for (int i = 0; i < 256; ++i) {
        chars[i] = text[i];
    }
    return chars;
}

QChar IsoChar(int Byte) {
    static const std::array<QChar, 256> chars = DecodeCodePage("ISO-8859-2");
    return chars[Byte & 0xFF];
}

QString IsoText(int Byte) {
    return QString(IsoChar(Byte));
}

// Compares whole code points, so nothing above 0xFFFF can match by its low bits; U+0104 gives 161.
int IsoByteOf(char32_t CodePoint) {
    for (int byte = 0; byte < 256; ++byte) {
        if (IsoChar(byte).unicode() == CodePoint) {
            return byte;
        }
    }
    return -1;
}
