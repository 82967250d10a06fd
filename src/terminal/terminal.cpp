/*
 * Carries out the command line for the terminal and returns the exit status. RunTerminal reads the
 * arguments once, then picks a single command. Repairing, checking, renaming and the repair
 * windows run on their own and return their status directly. The other commands fill an Output,
 * which is printed only after they finish: the errors alone if there are any, otherwise the text.
 * The PDF page and the windows come from functions looked up by name in the graphical module, so
 * each has an error path for when the lookup fails.
 */
#include "terminal/terminal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "guimodule.h"
#include "terminal/checkcommand.h"
#include "terminal/codeargument.h"
#include "terminal/codetext.h"
#include "terminal/commandline.h"
#include "terminal/errorline.h"
#include "terminal/explaincommand.h"
#include "terminal/namescommand.h"
#include "terminal/repaircommand.h"

namespace {

// Printed as it stands by --help, so a change to an option or an exit status elsewhere has to be
// made here too.
const char *const HelpText =
    "Usage: iso8859-2-table [ARG...]\n"
    "       iso8859-2-table --table\n"
    "       iso8859-2-table --explain TEXT\n"
    "       iso8859-2-table --repair [-o OUTPUT | --in-place] [FILE...]\n"
    "       iso8859-2-table --check [FILE...]\n"
    "       iso8859-2-table --names [--in-place] PATH...\n"
    "       iso8859-2-table --pdf FILE [ARG]\n"
    "       iso8859-2-table --open [FILE...]\n"
    "\n"
    "Shows the 256 codes of ISO 8859-2 (Latin-2). Without arguments it opens its\n"
    "window; with them it answers in the terminal, with no window or display.\n"
    "\n"
    "  ARG             a code to look up: decimal 161, hexadecimal 0xA1, code\n"
    "                  point U+0104, or the character itself, Ą\n"
    "  --table         print the 16 x 16 table\n"
    "  --explain TEXT  tell which mix-up of encodings garbled TEXT, and what it was\n"
    "  --repair        repair garbled text: each FILE (standard input when none, or\n"
    "                  for -) is read, what happened to it is said on standard\n"
    "                  error, and the repaired text goes to standard output as\n"
    "                  UTF-8; legacy ISO 8859-2, Windows-1250, IBM 852, Mac\n"
    "                  Central European, ISO 8859-1 and UTF-16 text is converted,\n"
    "                  or left as it came where its letters cannot tell which of\n"
    "                  two code pages it is in\n"
    "  -o OUTPUT       with --repair: write to OUTPUT, whole or not at all\n"
    "  --in-place      with --repair: replace each FILE that needed repair; with\n"
    "                  --names: rename, never over an existing name\n"
    "  --check         point at every garbled stretch of each FILE (standard input\n"
    "                  when none, or for -), one line each, as compilers do:\n"
    "                  FILE:LINE:COLUMN: MIX-UP: \u201CGARBLED\u201D should be "
    "\u201CREPAIRED\u201D;\n"
    "                  a FILE in a legacy encoding gets FILE: ENCODING, not UTF-8.\n"
    "                  It points at exactly what --repair changes.\n"
    "  --names         find the garbled file names under each PATH (a file or a\n"
    "                  folder, walked without following symbolic links) and say\n"
    "                  how each would be renamed: DIR: 'OLD' -> 'NEW' (WHAT);\n"
    "                  a name that is not UTF-8 is converted. The names of a\n"
    "                  folder are decided together; a correct name is never renamed\n"
    "  --pdf FILE      write the page the Print button prints to the PDF file\n"
    "                  FILE, with ARG's code on the green square\n"
    "  --open          open a repair window for each FILE (an empty one for none),\n"
    "                  showing it as it came beside its repair, spot by spot\n"
    "  -h, --help      show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "The window also takes Qt's own options, such as -platform and -style.\n"
    "\n"
    "Exit status: 0 when done; 1 when an argument names no code of ISO 8859-2,\n"
    "no mix-up explains TEXT, --check found anything, a file cannot be read, is\n"
    "not text or cannot be written, --names found a name to rename (with\n"
    "--in-place: left one); 2 for a wrong command line.\n";

// The gathered answer of a command that does not stream. Text in out can go with a status of 1, as
// when nothing explains a text, but once errors holds anything, out is not printed.
struct Output {
    std::string out;
    std::string errors;
    int status = 0;

    // Keeps the highest status seen: Fail(2) followed by Fail(1) leaves 2. Messages pile up in the
    // order they were reported.
    void Fail(int Status, const std::string &Message) {
        errors += ErrorLine(Message) + '\n';
        status = std::max(status, Status);
    }
};

// Goes on after a bad argument so that each one is reported in the same run. With 161 and an
// unreadable argument, the block for 161 is built, but only the error is printed and the status is
// 1.
void LookUp(const std::vector<std::string> &Arguments, Output &Result) {
    for (const std::string &argument : Arguments) {
        const CodeArgument read = ReadCodeArgument(argument);
        if (read.code < 0) {
            Result.Fail(1, read.error);
        } else {
            // The line end goes before every block but the first, which separates blocks without a
            // stray one at either end.
            Result.out += (Result.out.empty() ? "" : "\n") + CodeBlock(read.code);
        }
    }
}

void Explain(const std::string &Text, Output &Result) {
    const ExplainAnswer answer = AnswerExplain(Text, codes::Explain(Text));
    if (!answer.error.empty()) {
        Result.Fail(answer.status, answer.error);
        return;
    }
    Result.out += answer.out;
    // A text that nothing explains arrives here with status 1 and no error, so its answer still
    // goes to standard output.
    Result.status = std::max(Result.status, answer.status);
}

// Reads the optional code before looking up the writer, so a bad code is reported without the
// graphical module being asked for and no file is touched.
void WritePdf(const std::string &File, const std::vector<std::string> &Code, Output &Result) {
    // Stays -1 when no code was given, and is passed on to the writer like that.
    int code = -1;
    if (!Code.empty()) {
        const CodeArgument read = ReadCodeArgument(Code.front());
        if (read.code < 0) {
            Result.Fail(1, read.error);
            return;
        }
        code = read.code;
    }
    const char *missing = nullptr;
    using Writer = int(const char *, int, char *, int);
    // The cast is unchecked: Writer has to match the real signature of IsoWritePdf, and the two
    // must change together.
    auto *write = reinterpret_cast<Writer *>(GuiFunction("IsoWritePdf", &missing));
    if (write == nullptr) {
        Result.Fail(1, std::string("cannot write a page: ") + missing);
        return;
    }
    // Zeroed, so the message ends cleanly even if the writer fails without filling it in.
    char error[512] = {};
    if (write(File.c_str(), code, error, int(sizeof error)) != 0) {
        Result.Fail(1, "cannot write " + Shown(File) + ": " + error);
    }
}

// The repair windows, in the graphical module, with Qt's options of the
// command line and nothing else.
int OpenWindows(char *Program, const CommandLine &Line) {
    const char *missing = nullptr;
    using Windows = int(int *, char **, int, const char *const *);
    // As in WritePdf, nothing checks that this type matches the function behind the name.
    auto *run = reinterpret_cast<Windows *>(GuiFunction("IsoRunRepairWindows", &missing));
    if (run == nullptr) {
        std::fprintf(stderr, "%s: cannot open the window: %s\n", Program, missing);
        return 1;
    }
    std::vector<char *> argv{Program};
    for (const std::string &option : Line.qtOptions) {
        // The pointers borrow from Line's strings, as those in files do, so Line must stay alive
        // and unchanged until run returns.
        argv.push_back(const_cast<char *>(option.c_str()));
    }
    // Counted before the closing null pointer is added: with "-platform" and "xcb", argc is 3 and
    // argv holds 4 elements.
    int argc = int(argv.size());
    argv.push_back(nullptr);
    std::vector<const char *> files;
    for (const std::string &file : Line.arguments) {
        files.push_back(file.c_str());
    }
    return run(&argc, argv.data(), int(files.size()), files.data());
}

}  // namespace

// The order of the branches is the precedence between options: errors come first, then help and
// version, and plain codes are looked up only when nothing else was asked for. With --help and
// --repair together, the help is printed and no file is touched.
int RunTerminal(int Argc, char **Argv) {
    const CommandLine line = ReadCommandLine(Argc, Argv);
    Output result;
    for (const std::string &error : line.errors) {
        result.Fail(2, error);
    }
    if (!line.errors.empty()) {
        // A wrong command line: nothing is done.
    } else if (line.help || line.version) {
        // Help wins when both were given.
        result.out =
            line.help ? std::string(HelpText) : std::string(ProgramName) + " " + ISO_VERSION + "\n";
    } else if (line.repair) {
        // It streams, so it writes as it goes rather than whole at the end.
        RepairRequest request;
        request.inputs = line.arguments;
        // An empty string tells RunRepair that there is no OUTPUT.
        request.output = line.output.empty() ? std::string() : line.output.front();
        request.inPlace = line.inPlace;
        return RunRepair(request);
    } else if (line.check) {
        return RunCheck(line.arguments);
    } else if (line.names) {
        return RunNames({line.arguments, line.inPlace});
    } else if (line.open) {
        return OpenWindows(Argv[0], line);
    } else if (line.table) {
        result.out = TextTable();
    } else if (!line.explain.empty()) {
        Explain(line.explain.front(), result);
    } else if (!line.pdf.empty()) {
        WritePdf(line.pdf.front(), line.arguments, result);
    } else {
        LookUp(line.arguments, result);
    }
    // Nothing half-written: the answer goes out whole, or only the errors do.
    if (!result.errors.empty()) {
        std::fwrite(result.errors.data(), 1, result.errors.size(), stderr);
        return result.status;
    }
    // The output is buffered, so a full disk may show only at the flush; checking both keeps a
    // lost answer from ending with status 0.
    if (std::fwrite(result.out.data(), 1, result.out.size(), stdout) != result.out.size() ||
        std::fflush(stdout) != 0) {
        SayError(std::string("cannot write the output: ") + std::strerror(errno));
        return 1;
    }
    return result.status;
}
