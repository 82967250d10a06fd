#pragma once

#include <string>
#include <vector>

// The command line, read in one step into what it asks for: the terminal
// then acts on this, and reads nothing more of the arguments.

struct CommandLine {
    bool help = false;
    bool version = false;
    bool table = false;
    std::vector<std::string> explain;  // --explain's TEXT
    std::vector<std::string> pdf;      // --pdf's FILE
    bool repair = false;
    bool check = false;
    bool names = false;
    bool open = false;                // --open: repair windows for the files
    std::vector<std::string> output;  // -o
    bool inPlace = false;
    std::vector<std::string> arguments;  // codes to look up, files to repair or check, paths
    std::vector<std::string> qtOptions;  // Qt's own window options, as given
    std::vector<std::string> errors;     // what is wrong with it: nothing is to be done
};

// Reads the arguments, as GNU tools do; Qt's own window options are passed
// over, for the window.
CommandLine ReadCommandLine(int Argc, char **Argv);

// Whether the command line is for the terminal: it holds anything other than
// Qt's own window options ("-platform xcb", "-style=fusion").
bool WantsTerminal(int Argc, char **Argv);
