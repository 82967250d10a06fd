/*
 * Wraps functions of namespace codes under the same names in the global namespace. Texts go in
 * through FromQt as UTF-8 and come back through QString::fromStdString; numbers pass straight
 * through, and single characters go through ToQChar. The codes:: prefix in the wrappers is
 * essential where the parameters are the same: without it, a wrapper such as UnicodeName would
 * call itself without end.
 */
#pragma once

// The facts of a code as the window takes them, in Qt's types: the plain
// facts converted at this edge, and nothing decided here.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "repair/charsets.h"
#include "table/charset.h"
#include "table/copyforms.h"
#include "table/garbled.h"
#include "table/lookup.h"
#include "table/mixups.h"
#include "table/numbertext.h"
#include "table/unicodename.h"

// Keeps the order of the lines, which must be UTF-8, as fromStdString decodes them as such.
inline QStringList ToQt(const std::vector<std::string> &Lines) {
    QStringList list;
    for (const std::string &line : Lines) {
        list << QString::fromStdString(line);
    }
    return list;
}

// Text as UTF-8, a lone surrogate as U+FFFD: it is no character to look up.
inline std::string FromQt(const QString &Text) {
    // toUcs4 joins a surrogate pair into one code point, so a character beyond the BMP reaches
    // repair::Utf8 whole and not as two halves.
    const QList<uint> points = Text.toUcs4();
    return repair::Utf8(std::u32string(points.begin(), points.end()));
}

inline QChar ToQChar(char32_t C) {
    return QChar(char16_t(C));  // every code page here stays in the BMP
}

inline QChar IsoChar(int Byte) {
    return ToQChar(codes::IsoChar(Byte));
}
// Made from the QChar wrapper above, so it needs no detour through UTF-8, and the text is exactly
// one QChar long.
inline QString IsoText(int Byte) {
    return QString(IsoChar(Byte));
}
// Takes a Unicode code point, not a byte; the result is negative where ISO 8859-2 lacks the
// character.
inline int IsoByteOf(char32_t CodePoint) {
    return codes::IsoByteOf(CodePoint);
}
// QChar::ReplacementCharacter where Windows-1250 leaves the byte undefined.
inline QChar Windows1250Char(int Byte) {
    return ToQChar(codes::Windows1250Char(Byte));
}
// Takes an ISO 8859-2 byte, unlike IsoByteOf, and gives the Windows-1250 byte of the same
// character: 0xA1 becomes 0xA5. The result is negative where there is none, so test it before
// using it as a byte.
inline int Windows1250ByteOf(int Byte) {
    return codes::Windows1250ByteOf(Byte);
}
inline QChar Latin1Char(int Byte) {
    return ToQChar(codes::Latin1Char(Byte));
}

inline QString DecToHex(int Value, int MinDigits) {
    return QString::fromStdString(codes::DecToHex(Value, MinDigits));
}
inline QString DecToOct(int Value, int MinDigits) {
    return QString::fromStdString(codes::DecToOct(Value, MinDigits));
}
inline QString DecToBin(int Value, int MinDigits) {
    return QString::fromStdString(codes::DecToBin(Value, MinDigits));
}
inline QString DigitsOnly(const QString &Text) {
    return QString::fromStdString(codes::DigitsOnly(FromQt(Text)));
}

inline unsigned UnicodeCodePoint(int Byte) {
    return codes::UnicodeCodePoint(Byte);
}
inline QString UnicodeName(int Byte) {
    return QString::fromStdString(codes::UnicodeName(Byte));
}
inline QString UnicodeDetails(int Byte) {
    return QString::fromStdString(codes::UnicodeDetails(Byte));
}
inline QString HtmlReference(int Byte) {
    return QString::fromStdString(codes::HtmlReference(Byte));
}
inline QString CodeDetails(int Byte) {
    return QString::fromStdString(codes::CodeDetails(Byte));
}
inline QString SpokenCharacter(int Byte) {
    return QString::fromStdString(codes::SpokenCharacter(Byte));
}
inline QString CellName(int Byte) {
    return QString::fromStdString(codes::CellName(Byte));
}
inline QString SpokenDetails(int Byte) {
    return QString::fromStdString(codes::SpokenDetails(Byte));
}

inline QString Utf8Hex(int Byte) {
    return QString::fromStdString(codes::Utf8Hex(Byte));
}
inline QStringList MixUpLines(int Byte) {
    return ToQt(codes::MixUpLines(Byte));
}

inline QString CopyText(int Byte, CopyForm Form) {
    return QString::fromStdString(codes::CopyText(Byte, Form));
}

inline QString MixUpName(MixUp How) {
    return QString::fromStdString(codes::MixUpName(How));
}
inline QString CharacterMixUpName(MixUp How) {
    return QString::fromStdString(codes::CharacterMixUpName(How));
}
inline std::optional<QString> Garble(const QString &Text, MixUp How) {
    const std::optional<std::string> garbled = codes::Garble(FromQt(Text), How);
    // An empty optional stays empty, so callers can tell "no result" from an empty text. The
    // explicit std::optional gives both branches a common type, which a bare QString and
    // std::nullopt lack.
    return garbled ? std::optional(QString::fromStdString(*garbled)) : std::nullopt;
}
inline std::optional<QString> Unmix(const QString &Garbled, MixUp How) {
    const std::optional<std::string> text = codes::Unmix(FromQt(Garbled), How);
    return text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
}
// The Qt twin of codes::Repair; Repairs fills it by position, so the order of the fields matters.
struct Repair {
    MixUp How;
    QString Text;
};
// Keeps the order in which codes::Repairs lists them; the list is empty when it finds none.
inline QList<Repair> Repairs(const QString &Garbled) {
    QList<Repair> repairs;
    for (const codes::Repair &each : codes::Repairs(FromQt(Garbled))) {
        repairs.append({each.How, QString::fromStdString(each.Text)});
    }
    return repairs;
}

// Carries less than codes::TextLookup: the mix-up itself is left out, and only the message still
// tells of it.
struct TextLookup {
    int code = -1;
    QString message;
};
// A code of -1 passes through unchanged, so check it before using the code as a byte.
inline TextLookup LookUpText(const QString &Text) {
    const codes::TextLookup found = codes::LookUpText(FromQt(Text));
    return {found.code, QString::fromStdString(found.message)};
}
