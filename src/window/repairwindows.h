#pragma once

#include <QString>

#include "repairmodule.h"

// Opens a repair window for Path (an empty one for none), showing Text named
// Name where Text is not empty. The repair window is a module of its own,
// loaded when the first one opens, so that the table window starts without
// it. Null, with the reason in Error, where the module cannot be had.
QWidget *OpenRepairWindow(const QString &Path, const QString &Text, const QString &Name,
                          QString *Error);

// For a program that holds the repair window itself: opens them with Opener.
void UseRepairWindowOpener(RepairWindowOpener *Opener);
