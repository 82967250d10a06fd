/*
 * Hands a command line that asks something to the terminal code; otherwise looks up the window
 * function by name at run time and returns its status, or 1 when the look-up fails.
 */
#include "guimodule.h"
#include "terminal/terminal.h"

#include <cstdio>

int main(int argc, char *argv[]) {
    // Arguments other than Qt's own are questions for the terminal.
    if (WantsTerminal(argc, argv)) {
        return RunTerminal(argc, argv);
    }
    const char *error = nullptr;
    using Window = int(int *, char **);
    auto *window = reinterpret_cast<Window *>(GuiFunction("IsoRunWindow", &error));
    if (window == nullptr) {
        std::fprintf(stderr, "iso8859-2-table: cannot open the window: %s\n", error);
        return 1;
    }
    return window(&argc, argv);
}
