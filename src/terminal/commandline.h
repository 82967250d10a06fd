#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// The command line, read in one step into what it asks for: the terminal
// then acts on this, and reads nothing more of the arguments.

struct CommandLine {
    bool help = false;
    bool version = false;
    bool table = false;
    QList<QByteArray> explain;  // --explain's TEXT
    QList<QByteArray> pdf;      // --pdf's FILE
    bool repair = false;
    bool check = false;
    QList<QByteArray> output;  // -o
    bool inPlace = false;
    QList<QByteArray> arguments;  // codes to look up, or files to repair or check
    QStringList errors;           // what is wrong with it: nothing is to be done
};

// Reads the arguments; Qt's own window options are passed over, for the
// window.
CommandLine ReadCommandLine(int Argc, char **Argv);

// Whether the command line is for the terminal: it holds anything other than
// Qt's own window options ("-platform xcb", "-style=fusion").
bool WantsTerminal(int Argc, char **Argv);
