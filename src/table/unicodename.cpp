#include "table/unicodename.h"

namespace {

struct Entry {
    unsigned codePoint;
    const char *name;
};

// One entry per byte, made at build time from the Unicode Character Database.
constexpr Entry Entries[256] = {
#include "unicodenames.inc"
};

}  // namespace

unsigned UnicodeCodePoint(int Byte) {
    return Entries[Byte & 0xFF].codePoint;
}

QString UnicodeName(int Byte) {
    return QString::fromLatin1(Entries[Byte & 0xFF].name);
}

QString CodeDetails(int Byte) {
    const auto hex = [](unsigned value, int width) {
        return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
    };
    return QStringLiteral("%1 \u00B7 0x%2 \u2192 U+%3 %4")
        .arg(QString::number(Byte), hex(unsigned(Byte), 2), hex(UnicodeCodePoint(Byte), 4),
             UnicodeName(Byte));
}
