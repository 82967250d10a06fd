#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "iconvplain.h"

// glibc's converter on Qt's bytes.
inline std::optional<QByteArray> ByIconv(const char *From, const char *To, const QByteArray &In) {
    const std::optional<std::string> out =
        Iconv(From, To, std::string_view(In.constData(), size_t(In.size())));
    return out ? std::optional(QByteArray::fromStdString(*out)) : std::nullopt;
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
