/*
 * Looks up a byte's code point, name and HTML reference in a constant table of 256 entries, and
 * composes texts for display and speech from them. The longer texts build on the shorter:
 * CodeDetails and SpokenDetails wrap UnicodeDetails, and CellName wraps SpokenCharacter.
 */
#include "table/unicodename.h"

#include <QCoreApplication>

#include "table/charset.h"

namespace {

struct Entry {
    unsigned codePoint;
    const char *name;
    const char *html;  // the HTML reference name, or ""
};

// One entry per byte, made at build time from the Unicode Character Database.
constexpr Entry Entries[256] = {
#include "unicodenames.inc"
};

}  // namespace

unsigned UnicodeCodePoint(int Byte) {
    // The mask keeps the index inside the table whatever int comes in: 256 reads entry 0, -1 reads
    // entry 255.
    return Entries[Byte & 0xFF].codePoint;
}

QString UnicodeName(int Byte) {
    return QString::fromLatin1(Entries[Byte & 0xFF].name);
}

namespace {

struct UnicodeNames {
    Q_DECLARE_TR_FUNCTIONS(UnicodeNames)
};

QString Hex(unsigned Value, int Width) {
    return QString::number(Value, 16).toUpper().rightJustified(Width, QLatin1Char('0'));
}

}  // namespace

QString UnicodeDetails(int Byte) {
    return QStringLiteral("U+%1 %2").arg(Hex(UnicodeCodePoint(Byte), 4), UnicodeName(Byte));
}

QString CodeDetails(int Byte) {
    return QStringLiteral("%1 \u00B7 0x%2 \u2192 %3")
        .arg(QString::number(Byte), Hex(unsigned(Byte), 2), UnicodeDetails(Byte));
}

QString SpokenCharacter(int Byte) {
    const QChar c = IsoChar(Byte);
    if (c.isPrint() && !c.isSpace()) {
        return QString(c);
    }
    QString name = UnicodeName(Byte);
    // Byte 9 is spoken as "character tabulation". The pattern ends in a space, so a bare
    // "<control>" with no alias would stay.
    name.remove(QLatin1String("<control> "));
    return name.toLower();
}

QString CellName(int Byte) {
    return QStringLiteral("%1 %2").arg(SpokenCharacter(Byte), QString::number(Byte));
}

QString SpokenDetails(int Byte) {
    QString details = UnicodeDetails(Byte);
    details.replace(QLatin1String("<control>"), QLatin1String("control"));
    return UnicodeNames::tr("hexadecimal %1, %2").arg(Hex(unsigned(Byte), 2), details);
}

QString HtmlReference(int Byte) {
    const Entry &entry = Entries[Byte & 0xFF];
    // Without a name the reference is numeric and decimal: U+0104 would give "&#260;".
    return *entry.html != '\0' ? QStringLiteral("&%1;").arg(QLatin1String(entry.html))
                               : QStringLiteral("&#%1;").arg(entry.codePoint);
}
