#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// What an ISO 8859-2 byte turns into when text is read in the encodings it
// is most often confused with: Windows-1250, ISO 8859-1 and UTF-8.

// The UTF-8 bytes of the byte's character in hexadecimal: "C4 84".
QString Utf8Hex(int Byte);

// The Windows-1250 byte that holds the same character as this ISO 8859-2
// byte, or -1 when Windows-1250 lacks the character.
int Windows1250ByteOf(int Byte);

// The character Windows-1250 has at this byte; QChar::ReplacementCharacter
// where Windows-1250 leaves the byte undefined.
QChar Windows1250Char(int Byte);

// The character ISO 8859-1 has at this byte.
QChar Latin1Char(int Byte);

// The lines a reader untangling garbled text needs, the UTF-8 bytes first;
// the other encodings only where they differ from ISO 8859-2.
QStringList MixUpLines(int Byte);
