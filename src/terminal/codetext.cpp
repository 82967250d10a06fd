#include "terminal/codetext.h"

#include <QStringList>

#include "table/charset.h"
#include "table/mixups.h"
#include "table/numbertext.h"
#include "table/unicodename.h"

namespace {

constexpr int GridColumns = 16;

// One terminal column wide, and never a control character.
QChar StandIn(int Byte) {
    const char16_t c = IsoChar(Byte).unicode();
    if (c < 0x20) {
        return QChar(char16_t(0x2400 + c));  // the control pictures
    }
    if (c == 0x7F) {
        return QChar(char16_t(0x2421));
    }
    if (c >= 0x80 && c <= 0x9F) {
        return QChar(char16_t(0x00B7));
    }
    return QChar(c);
}

}  // namespace

QString CodeBlock(int Byte) {
    QStringList lines{
        CellName(Byte),
        QStringLiteral("Decimal: %1").arg(Byte),
        QStringLiteral("Hexadecimal: %1").arg(DecToHex(Byte, 1)),
        QStringLiteral("Octal: %1").arg(DecToOct(Byte, 1)),
        QStringLiteral("Binary: %1").arg(DecToBin(Byte, 8)),
        QStringLiteral("Column: %1").arg(Byte % GridColumns + 1),
        QStringLiteral("Row: %1").arg(Byte / GridColumns + 1),
        QStringLiteral("Unicode: %1").arg(UnicodeDetails(Byte)),
    };
    lines += MixUpLines(Byte);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TextTable() {
    QString table = QStringLiteral("  ");
    for (int column = 1; column <= GridColumns; ++column) {
        table += QStringLiteral("%1").arg(column, 3);
    }
    table += QLatin1Char('\n');
    for (int row = 0; row < GridColumns; ++row) {
        table += QStringLiteral("%1").arg(row + 1, 2);
        for (int column = 0; column < GridColumns; ++column) {
            table += QStringLiteral("  ") + StandIn(row * GridColumns + column);
        }
        table += QLatin1Char('\n');
    }
    return table;
}
