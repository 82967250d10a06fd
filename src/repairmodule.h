#pragma once

#include "guimodule.h"

class QString;
class QWidget;

// The repair module's entry point, by the name the table window's module
// looks it up by: opens a repair window for Path (an empty one for an empty
// path) and shows Text, named Name, in it where Text is not empty.
extern "C" {
ISO_GUI_ENTRY QWidget *IsoOpenRepairWindow(const QString *Path, const QString *Text,
                                           const QString *Name);
}
using RepairWindowOpener = QWidget *(const QString *Path, const QString *Text, const QString *Name);
