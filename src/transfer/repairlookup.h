#pragma once

#include <QString>

#include "codes/explain.h"
#include "repair/mixup.h"

// What the window makes of a dropped or pasted text: the character it
// selects, what it says, and the repair the menu offers.

struct RepairLookup {
    QString message;   // "The text is UTF-8 read as Windows-1250; repaired it begins: …"
    QString repaired;  // the whole text repaired; empty when it is not garbled
    int code = -1;     // the character to select: the text, or what it is the garbled form of
};

// Said, codes::Explain of a text, as the window shows it: no repaired text
// where two readings disagree on all of it, and the look-up's words where
// nothing explains it.
RepairLookup LookUpRepair(const codes::Explanation &Said);
RepairLookup LookUpRepair(const QString &Text);

// Texts this long and longer are repaired off the window's thread.
inline constexpr int LongText = 64 * 1024;

// A mix-up as the window words it: "UTF-8 read as Windows-1250".
QString MixUpName(const repair::Reading &How);
