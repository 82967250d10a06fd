#pragma once

#include <QString>

// Texts of a character code in the radixes the readouts show. MinDigits is a
// lower bound: a value that needs more digits keeps them all, and a value of
// 0 or less gives MinDigits zeros.
QString DecToHex(int Value, int MinDigits);
QString DecToOct(int Value, int MinDigits);
QString DecToBin(int Value, int MinDigits);

// Keeps only the ASCII digits "0" to "9"; digits of other scripts are dropped.
QString DigitsOnly(const QString &Text);
