#pragma once

#include <QChar>
#include <QString>

// The Unicode character that a byte stands for in ISO 8859-2. Every byte has
// one: 0-31 and 127-159 map to the control characters of the same number.
QChar IsoChar(int Byte);

// IsoChar as a one-character text.
QString IsoText(int Byte);
