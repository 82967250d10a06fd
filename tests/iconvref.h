#pragma once

#include <iconv.h>
#include <QByteArray>
#include <QString>
#include <optional>

// glibc's converter: the reference the program's own conversions are
// checked against. No value when glibc cannot convert the input.
inline std::optional<QByteArray> ByIconv(const char *From, const char *To, const QByteArray &In) {
    iconv_t cd = iconv_open(To, From);
    if (cd == iconv_t(-1)) {
        return std::nullopt;
    }
    QByteArray in = In;
    QByteArray out(In.size() * 4 + 16, '\0');
    char *inPtr = in.data();
    char *outPtr = out.data();
    size_t inLeft = size_t(in.size());
    size_t outLeft = size_t(out.size());
    const bool converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    if (!converted) {
        return std::nullopt;
    }
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

// The character a byte of a single-byte encoding stands for; a null text
// when glibc leaves the byte undefined.
inline QString CharByIconv(const char *Encoding, int Byte) {
    const auto utf8 = ByIconv(Encoding, "UTF-8", QByteArray(1, char(Byte)));
    return utf8 ? QString::fromUtf8(*utf8) : QString();
}

// Bytes as a browser shows them read in a single-byte encoding: a byte the
// encoding leaves undefined as the C1 control of its number.
inline QString ShownAs(const QByteArray &Bytes, const char *Encoding) {
    QString shown;
    for (const char byte : Bytes) {
        const QString c = CharByIconv(Encoding, uchar(byte));
        shown += c.isNull() ? QString(QChar(uchar(byte))) : c;
    }
    return shown;
}

// The character glibc's converter makes of an ISO 8859-2 byte.
inline QString IsoByIconv(int Byte) {
    return CharByIconv("ISO-8859-2", Byte);
}
