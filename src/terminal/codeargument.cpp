#include "terminal/codeargument.h"

#include <QList>
#include <QStringDecoder>

#include "table/charset.h"
#include "table/numbertext.h"

namespace {

constexpr int ShownLength = 40;

// A cut-off sequence is an error, and a byte order mark a character.
constexpr auto Strict = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;

bool IsDigits(QLatin1String Text, int Base) {
    if (Text.isEmpty()) {
        return false;
    }
    for (const char c : Text) {
        const bool digit = c >= '0' && c <= '9';
        const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!(digit || (Base == 16 && hex))) {
            return false;
        }
    }
    return true;
}

// The value of Text's digits, or -1 where it passes Limit.
qint64 Value(QLatin1String Text, int Base, qint64 Limit) {
    qint64 value = 0;
    for (const char c : Text) {
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        value = value * Base + digit;
        if (value > Limit) {
            return -1;
        }
    }
    return value;
}

bool StartsWithCaseless(const QByteArray &Text, const char *Prefix) {
    return Text.size() > 2 && qstrnicmp(Text.constData(), Prefix, 2) == 0;
}

CodeArgument Code(qint64 Value, const QByteArray &Argument) {
    if (Value < 0 || Value > 255) {
        return {-1, QStringLiteral("%1 is outside 0 to 255").arg(Shown(Argument))};
    }
    return {int(Value), {}};
}

CodeArgument CodePoint(char32_t Point, const QString &Named) {
    const int byte = IsoByteOf(Point);
    if (byte < 0) {
        return {-1, QStringLiteral("%1 is not in ISO 8859-2").arg(Named)};
    }
    return {byte, {}};
}

}  // namespace

CodeArgument ReadCodeArgument(const QByteArray &Argument) {
    const QLatin1String text(Argument);
    if (IsDigits(text, 10)) {
        return Code(Value(text, 10, 255), Argument);
    }
    if (Argument.startsWith('-') && IsDigits(text.mid(1), 10)) {
        return Code(-1, Argument);
    }
    if (StartsWithCaseless(Argument, "0x") && IsDigits(text.mid(2), 16)) {
        return Code(Value(text.mid(2), 16, 255), Argument);
    }
    if (StartsWithCaseless(Argument, "u+") && IsDigits(text.mid(2), 16)) {
        const qint64 point = Value(text.mid(2), 16, 0x10FFFF);
        if (point < 0) {
            return {-1, QStringLiteral("%1 is no Unicode code point").arg(Shown(Argument))};
        }
        return CodePoint(char32_t(point), Shown(Argument));
    }

    QStringDecoder decoder(QStringDecoder::Utf8, Strict);
    const QString decoded = decoder.decode(Argument);
    if (decoder.hasError()) {
        return {-1, QStringLiteral("%1 is not valid UTF-8").arg(Shown(Argument))};
    }
    const QList<uint> points = decoded.toUcs4();
    if (points.size() != 1) {
        return {-1, QStringLiteral("%1 is neither a code nor one character").arg(Shown(Argument))};
    }
    return CodePoint(points.front(), Shown(Argument));
}

QString Shown(const QByteArray &Argument) {
    if (Argument.isEmpty()) {
        return QStringLiteral("\"\"");
    }
    QString shown;
    qsizetype at = 0;
    for (int characters = 0; at < Argument.size() && characters < ShownLength; ++characters) {
        // The UTF-8 sequence this byte starts, where it is a valid one.
        const uchar lead = uchar(Argument[at]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const QByteArray sequence = Argument.mid(at, length);
        QStringDecoder decoder(QStringDecoder::Utf8, Strict);
        const QString c = decoder.decode(sequence);
        if (decoder.hasError() || sequence.size() != length || c.isEmpty()) {
            shown += QStringLiteral("\\x") + DecToHex(lead, 2);
            ++at;
            continue;
        }
        const char32_t point = c.toUcs4().value(0);
        const QChar::Category category = QChar::category(point);
        const bool invisible =
            category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        shown += invisible ? QStringLiteral("<U+%1>").arg(DecToHex(int(point), 4)) : c;
        at += length;
    }
    if (at < Argument.size()) {
        shown += QStringLiteral("\u2026 (%1 bytes)").arg(Argument.size());
    }
    return shown;
}
