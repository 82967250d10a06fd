/*
 * Describes one ISO 8859-2 byte as other encodings see it: its character's UTF-8 bytes, the
 * Windows-1250 byte for the same character, and what the same byte means in Windows-1250 and
 * Latin-1. The tables behind this are decoded once, on first use, and MixUpLines leaves out each
 * comparison that shows no difference.
 */
#include "table/mixups.h"

#include <QCoreApplication>
#include <QStringEncoder>
#include <array>

#include "table/charset.h"

namespace {

using Chars = std::array<QChar, 256>;

// The window shows these lines in its user's language; the terminal, which
// loads no translation, in English.
struct MixUps {
    Q_DECLARE_TR_FUNCTIONS(MixUps)
};

const Chars &Windows1250() {
    static const Chars chars = [] {
        Chars decoded = DecodeCodePage("windows-1250");
        // Windows-1250 defines no C1 controls: where ICU passes a byte
        // through as one, the code page leaves that byte undefined.
        for (QChar &c : decoded) {
            if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) {
                c = QChar::ReplacementCharacter;
            }
        }
        return decoded;
    }();
    return chars;
}

QString HexByte(int Byte) {
    return QString::number(Byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

}  // namespace

QString Utf8Hex(int Byte) {
    const QByteArray utf8 = QStringEncoder(QStringEncoder::Utf8).encode(IsoText(Byte));
    QStringList bytes;
    for (const char b : utf8) {
        // Where char is signed, a byte such as 0xC4 would reach HexByte as a negative number
        // without the cast.
        bytes << HexByte(uchar(b));
    }
    return bytes.join(QLatin1Char(' '));
}

// Bytes 128 to 159 give -1: their characters are C1 controls, which Windows1250 has replaced in
// its table.
int Windows1250ByteOf(int Byte) {
    const Chars &chars = Windows1250();
    const QChar wanted = IsoChar(Byte);
    for (int i = 0; i < 256; ++i) {
        if (chars[i] == wanted) {
            return i;
        }
    }
    return -1;
}

QChar Windows1250Char(int Byte) {
    return Windows1250()[Byte & 0xFF];
}

QChar Latin1Char(int Byte) {
    static const Chars chars = DecodeCodePage("ISO-8859-1");
    return chars[Byte & 0xFF];
}

QStringList MixUpLines(int Byte) {
    QStringList lines{MixUps::tr("UTF-8: %1").arg(Utf8Hex(Byte))};
    // Byte 161 gets all four lines: UTF-8 C4 84, Windows-1250 A5, and a different character for
    // the same byte in each of the other two encodings. Byte 65 gets only the UTF-8 line, 41.
    const int sameCharacter = Windows1250ByteOf(Byte);
    if (sameCharacter != Byte) {
        lines << MixUps::tr("Windows-1250: %1")
                     .arg(sameCharacter < 0 ? MixUps::tr("none") : HexByte(sameCharacter));
    }
    const QChar windows = Windows1250Char(Byte);
    if (windows != IsoChar(Byte)) {
        lines << MixUps::tr("this byte in Windows-1250: %1")
                     .arg(windows == QChar::ReplacementCharacter ? MixUps::tr("undefined")
                                                                 : QString(windows));
    }
    const QChar latin1 = Latin1Char(Byte);
    if (latin1 != IsoChar(Byte)) {
        lines << MixUps::tr("this byte in Latin-1: %1").arg(latin1);
    }
    return lines;
}
