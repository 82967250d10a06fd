#include "table/charset.h"

#include <QStringDecoder>
#include <array>

namespace {

std::array<QChar, 256> DecodeAll() {
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i) {
        bytes[i] = char(i);
    }
    QStringDecoder decoder("ISO-8859-2");
    const QString text = decoder.isValid() ? decoder.decode(bytes) : QString();
    // A table of wrong characters is worse than none.
    if (text.size() != 256) {
        qFatal("No ISO-8859-2 converter in this Qt build");
    }
    std::array<QChar, 256> chars{};
    for (int i = 0; i < 256; ++i) {
        chars[i] = text[i];
    }
    return chars;
}

}  // namespace

QChar IsoChar(int Byte) {
    static const std::array<QChar, 256> chars = DecodeAll();
    return chars[Byte & 0xFF];
}

QString IsoText(int Byte) {
    return QString(IsoChar(Byte));
}
