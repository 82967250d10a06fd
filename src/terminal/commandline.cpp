/*
 * Sorts the command line into a CommandLine record and checks which options may stand together.
 * Qt's window options are set aside first; the remaining words go to getopt_long, with negative
 * numbers disguised as plain arguments until they are stored. Problems are collected as texts in
 * the record, and the rules on combinations run only when reading raised none and neither help nor
 * version was asked for. WantsTerminal shares the recognition of Qt's options but does without
 * getopt.
 */
#include "terminal/commandline.h"

#include <getopt.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "terminal/codeargument.h"

namespace {

// Qt's window options, and whether each takes a value.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"title", true},           {"name", true},
    {"visual", true},          {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", false},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

// How many arguments from Argv[At] form a Qt option: 0 for none of Qt's.
int QtOptionLength(int Argc, char **Argv, int At) {
    const char *arg = Argv[At];
    // A lone "-" is an ordinary argument, not an option.
    if (arg[0] != '-' || arg[1] == '\0') {
        return 0;
    }
    arg += arg[1] == '-' ? 2 : 1;  // Qt takes -option and --option alike
    const char *equals = std::strchr(arg, '=');
    const size_t length = equals != nullptr ? size_t(equals - arg) : std::strlen(arg);
    for (const QtOption &option : QtOptions) {
        // The whole name must match, lengths included, so this program's --names is not taken for
        // Qt's "name".
        if (std::strlen(option.name) == length && std::strncmp(arg, option.name, length) == 0) {
            // "-style fusion" takes two words and "-style=fusion" one. An option at the very end,
            // with its value missing, also counts as one, which keeps the caller inside Argv.
            const bool valueFollows = option.takesValue && equals == nullptr && At + 1 < Argc;
            return valueFollows ? 2 : 1;
        }
    }
    return 0;
}

// Starting at 256 keeps these values clear of the characters getopt_long returns, such as 'h',
// 'o', ':' and '?', and of the 1 that marks a plain argument.
enum Option { Table = 256, Explain, Pdf, Repair, Check, Names, InPlace, Version, OpenWindows };

// Giving "help" and "output" the letters of their short forms lets one case serve both spellings.
// The entry of nulls ends the table for getopt_long.
constexpr struct option Options[] = {
    {"help", no_argument, nullptr, 'h'},         {"version", no_argument, nullptr, Version},
    {"table", no_argument, nullptr, Table},      {"explain", required_argument, nullptr, Explain},
    {"pdf", required_argument, nullptr, Pdf},    {"repair", no_argument, nullptr, Repair},
    {"check", no_argument, nullptr, Check},      {"output", required_argument, nullptr, 'o'},
    {"in-place", no_argument, nullptr, InPlace}, {"names", no_argument, nullptr, Names},
    {"open", no_argument, nullptr, OpenWindows}, {nullptr, 0, nullptr, 0},
};

bool IsNegativeNumber(const char *Arg) {
    // One digit after the minus is enough: "-5x" counts too, so it is judged as an argument and
    // not as an unknown option.
    return Arg[0] == '-' && Arg[1] >= '0' && Arg[1] <= '9';
}

bool Contains(const std::vector<std::string> &List, const char *Wanted) {
    return std::find(List.begin(), List.end(), Wanted) != List.end();
}

}  // namespace

CommandLine ReadCommandLine(int Argc, char **Argv) {
    CommandLine line;
    const auto fail = [&line](std::string Message) { line.errors.push_back(std::move(Message)); };

    // What getopt reads: Qt's window options left out, and negative numbers,
    // which are codes to look up, without their minus: so they read as
    // arguments, and get it back once read.
    std::vector<char *> args{Argv[0]};
    // Holds addresses, not texts: a "5" typed as such stays distinct from the "5" left of "-5".
    std::unordered_set<const char *> standIns;
    bool optionsEnd = false;
    for (int at = 1; at < Argc; ++at) {
        // After "--" nothing is taken as Qt's, so a file called "-style" can still be named.
        const int qt = optionsEnd ? 0 : QtOptionLength(Argc, Argv, at);
        if (qt > 0) {
            for (int each = at; each < at + qt; ++each) {
                line.qtOptions.emplace_back(Argv[each]);
            }
            // The loop's own ++at takes the last step.
            at += qt - 1;
            continue;
        }
        optionsEnd = optionsEnd || std::strcmp(Argv[at], "--") == 0;
        const bool standIn = IsNegativeNumber(Argv[at]);
        // Points one character further into the same Argv string; nothing is copied or changed, so
        // the minus still stands just before it.
        args.push_back(Argv[at] + int(standIn));
        if (standIn) {
            standIns.insert(args.back());
        }
    }
    const auto original = [&standIns](const char *Arg) {
        // Stepping back one is valid just for the recorded pointers, which start one past the
        // beginning of their word. This serves option values as well: "--explain -5" stores "-5".
        return std::string(standIns.count(Arg) != 0 ? Arg - 1 : Arg);
    };
    args.push_back(nullptr);

    // Arguments in their order, options as they come; one error per word.
    const int count = int(args.size()) - 1;
    int failedAt = -1;
    // Silences getopt's own messages; the errors are worded here.
    opterr = 0;
    // Zero makes glibc's getopt start afresh, so an earlier scan leaves no state behind. It is
    // also why the loop reads optind through max: the first word is 1.
    optind = 0;
    for (;;) {
        const int before = std::max(optind, 1);
        // The leading "-" returns plain arguments in place, as option 1, without reordering args,
        // which the word index below depends on. The ":" makes a missing value come back as ':'
        // instead of '?'.
        const int option = getopt_long(count, args.data(), "-:ho:", Options, nullptr);
        if (option == -1) {
            break;
        }
        // The word the option came in: getopt moves on once a word is done.
        const int word = optind > before ? optind - 1 : before;
        switch (option) {
            case 1:
                line.arguments.push_back(original(optarg));
                break;
            case 'h':
                line.help = true;
                break;
            case Version:
                line.version = true;
                break;
            case Table:
                line.table = true;
                break;
            case Repair:
                line.repair = true;
                break;
            case Check:
                line.check = true;
                break;
            case Names:
                line.names = true;
                break;
            case InPlace:
                line.inPlace = true;
                break;
            case OpenWindows:
                line.open = true;
                break;
            case Explain:
                line.explain.push_back(original(optarg));
                break;
            case Pdf:
                line.pdf.push_back(original(optarg));
                break;
            case 'o':
                line.output.push_back(original(optarg));
                break;
            case ':':
                fail(Shown(args[word]) + " needs a value");
                break;
            default:
                // In "-xyz" three unknown letters share one word: optind stays put for x and y and
                // moves on after z, so word is the same for all three and one error is recorded.
                if (word != failedAt) {
                    fail("unknown option " + Shown(args[word]) + " (see --help)");
                }
                failedAt = word;
                break;
        }
    }
    // getopt_long stops at "--" with optind just past it; what follows is taken over as arguments,
    // whatever it looks like.
    for (int at = optind; at < count; ++at) {
        line.arguments.push_back(original(args[at]));
    }

    if (line.help || line.version) {
        line.errors.clear();  // asked for help, it gets it
        return line;
    }
    // With a word misread, the rules below would judge an incomplete line and add misleading
    // errors.
    if (!line.errors.empty()) {
        return line;
    }
    const int modes = int(line.table) + int(!line.explain.empty()) + int(!line.pdf.empty()) +
                      int(line.repair) + int(line.check) + int(line.names) + int(line.open);
    // A repeated --explain or --pdf counts once in modes, so the list sizes are tested too. The
    // chain reports just the first rule broken, and later branches lean on earlier ones: from here
    // on, at most one mode is set.
    if (modes > 1 || line.explain.size() > 1 || line.pdf.size() > 1) {
        fail(
            "--table, --explain, --pdf, --repair, --check, --names and --open each go alone, once");
    } else if (!line.output.empty() && !line.repair) {
        fail("-o goes with --repair");
    } else if (line.inPlace && !line.repair && !line.names) {
        fail("--in-place goes with --repair or --names");
    } else if (line.names && line.arguments.empty()) {
        fail("--names needs a PATH to walk");
    } else if (line.names) {
        // Its arguments are paths, any number of them; "-" is a file.
    } else if (line.output.size() > 1 || (!line.output.empty() && line.inPlace)) {
        // Reached with --repair alone, since the branches above have dealt with -o and --in-place
        // in other modes.
        fail("--repair takes one -o, or --in-place");
    } else if (line.inPlace && (line.arguments.empty() || Contains(line.arguments, "-"))) {
        fail("--in-place repairs files, not standard input");
    } else if (line.open && Contains(line.arguments, "-")) {
        fail("--open opens files, not standard input");
    } else if (line.repair || line.check || line.open) {
        // Their arguments are files, any number of them.
    } else if ((line.table || !line.explain.empty()) && !line.arguments.empty()) {
        fail(std::string(line.table ? "--table" : "--explain") + " takes no other argument");
    } else if (!line.pdf.empty() && line.arguments.size() > 1) {
        fail("--pdf takes one code to highlight, at most");
    } else if (modes == 0 && line.arguments.empty()) {
        // With no mode the arguments are codes to look up, so at least one is needed.
        fail("nothing to look up (see --help)");
    }
    return line;
}

bool WantsTerminal(int Argc, char **Argv) {
    // Steps over a Qt option together with its value: "-style fusion -reverse" advances by 2, then
    // 1, and the answer is false, as it is for an empty command line. Any other word, "--"
    // included, answers true at once.
    for (int at = 1; at < Argc; at += std::max(1, QtOptionLength(Argc, Argv, at))) {
        if (QtOptionLength(Argc, Argv, at) == 0) {
            return true;
        }
    }
    return false;
}
