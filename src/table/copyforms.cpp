/*
 * Turns one byte into the text to be copied, in the form asked for. Most forms are made from the
 * byte's own value, but the U+ form takes its character's: byte 161 gives 0x104.
 */
#include "table/copyforms.h"

#include "table/charset.h"
#include "table/mixups.h"
#include "table/numbertext.h"
#include "table/unicodename.h"

QString CopyText(int Byte, CopyForm Form) {
    switch (Form) {
        case CopyForm::Character:
            return Byte == 0 ? QString() : IsoText(Byte);
        case CopyForm::HexByte:
            return QStringLiteral("0x") + DecToHex(Byte, 2);
        case CopyForm::EscapedByte:
            return QStringLiteral("\\x") + DecToHex(Byte, 2);
        case CopyForm::Decimal:
            return QString::number(Byte);
        case CopyForm::CodePoint:
            return QStringLiteral("U+") + DecToHex(int(UnicodeCodePoint(Byte)), 4);
        case CopyForm::HtmlReference:
            return HtmlReference(Byte);
        // Leaves the switch for the return below it, so every path returns a text.
        case CopyForm::Utf8Bytes:
            break;
    }
    return Utf8Hex(Byte);
}
