/*
 * Lends the translations before it opens the window, then shows the text and returns the window.
 */
#include "repairmodule.h"

#include "window/language.h"
#include "window/repairwindow.h"

QWidget *IsoOpenRepairWindow(const QString *Path, const QString *Text, const QString *Name) {
    LendTranslations();
    RepairWindow *window = RepairWindow::OpenWindow(*Path);
    if (!Text->isEmpty()) {
        window->ShowText(*Text, *Name);
    }
    return window;
}
