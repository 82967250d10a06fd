/*
 * Writes character codes in hexadecimal, octal and binary through one shared digit loop, and
 * strips a text down to its ASCII digits.
 */
#include "table/numbertext.h"

namespace {

QString ToRadix(int Value, int MinDigits, int Base) {
    static const char Digits[] = "0123456789ABCDEF";
    QString result;
    // Each remainder is the next digit from the right, hence prepend: 161 in base 16 gives 1, then
    // 10, so "A1". Zero and negative values skip the loop and come out as padding alone.
    while (Value > 0) {
        result.prepend(QLatin1Char(Digits[Value % Base]));
        Value /= Base;
    }
    if (result.size() < MinDigits) {
        result.prepend(QString(MinDigits - result.size(), QLatin1Char('0')));
    }
    return result;
}

}  // namespace

QString DecToHex(int Value, int MinDigits) {
    return ToRadix(Value, MinDigits, 16);
}
QString DecToOct(int Value, int MinDigits) {
    return ToRadix(Value, MinDigits, 8);
}
QString DecToBin(int Value, int MinDigits) {
    return ToRadix(Value, MinDigits, 2);
}

QString DigitsOnly(const QString &Text) {
    QString result;
    result.reserve(Text.size());
    for (QChar c : Text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            result.append(c);
        }
    }
    return result;
}
