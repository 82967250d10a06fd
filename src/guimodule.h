#pragma once

// The graphical half of the program, a module of its own that the program
// loads only when it needs it: a look-up in the terminal then starts as fast
// as any small Qt program, without the widget, print and font libraries.

// The module's entry points, by the names the program looks them up by.
#define ISO_GUI_ENTRY __attribute__((visibility("default")))
extern "C" {
// Runs the window until it is closed; returns the exit status.
ISO_GUI_ENTRY int IsoRunWindow(int *Argc, char **Argv);
// Runs a repair window for each of the Count files Files (an empty one for
// none) until the last is closed; returns the exit status.
ISO_GUI_ENTRY int IsoRunRepairWindows(int *Argc, char **Argv, int Count, const char *const *Files);
// Writes the printed page, Code (-1 for none) on the green square, to the
// PDF file Path, with no display; returns 0, or 1 with the error in Error.
ISO_GUI_ENTRY int IsoWritePdf(const char *Path, int Code, char *Error, int ErrorSize);
}

// The program's modules, by file name: the table window and the page, and
// the repair window, which the first loads only when a repair window opens.
inline constexpr const char *GuiModule = "libiso8859-2-table-gui.so";
inline constexpr const char *RepairModule = "libiso8859-2-table-repair.so";

// The function Name of Module, loaded on first use; null with the reason in
// Error when the module or the function cannot be had.
void *ModuleFunction(const char *Module, const char *Name, const char **Error);
void *GuiFunction(const char *Name, const char **Error);
