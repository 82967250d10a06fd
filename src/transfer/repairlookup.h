#pragma once

#include <QString>

#include "repair/mixup.h"

// A text of more than one character looked up in the window: whether it is
// garbled, how, and the whole of it repaired.

struct RepairLookup {
    QString message;   // "The text is UTF-8 read as Windows-1250; repaired it begins: …"
    QString repaired;  // the whole text repaired; empty when it is not garbled
};

// What the repair engine makes of Text, as --repair would; an empty message
// when Text is fine or nothing explains it, and no repaired text where two
// readings disagree on all of it.
RepairLookup LookUpRepair(const QString &Text);

// Texts this long and longer are repaired off the window's thread.
inline constexpr int LongText = 64 * 1024;

// A mix-up as the window words it: "UTF-8 read as Windows-1250".
QString MixUpName(const repair::Reading &How);
