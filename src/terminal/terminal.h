#pragma once

// The program's terminal interface: look-ups, the table as text, mix-ups
// explained and the printed page, with no window and no display.

#include "terminal/commandline.h"

// Does what the command line asks; returns the exit status: 0 done, 1 an
// argument names nothing, 2 a wrong command line.
int RunTerminal(int Argc, char **Argv);
