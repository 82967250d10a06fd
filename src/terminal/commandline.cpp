#include "terminal/commandline.h"

#include <cstring>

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
    if (arg[0] != '-' || arg[1] == '\0') {
        return 0;
    }
    arg += arg[1] == '-' ? 2 : 1;  // Qt takes -option and --option alike
    const char *equals = std::strchr(arg, '=');
    const size_t length = equals != nullptr ? size_t(equals - arg) : std::strlen(arg);
    for (const QtOption &option : QtOptions) {
        if (std::strlen(option.name) == length && std::strncmp(arg, option.name, length) == 0) {
            const bool valueFollows = option.takesValue && equals == nullptr && At + 1 < Argc;
            return valueFollows ? 2 : 1;
        }
    }
    return 0;
}

}  // namespace

CommandLine ReadCommandLine(int Argc, char **Argv) {
    CommandLine line;
    const auto fail = [&line](const QString &Message) { line.errors << Message; };
    bool optionsEnd = false;
    for (int at = 1; at < Argc; ++at) {
        const QByteArray arg(Argv[at]);
        const int qt = optionsEnd ? 0 : QtOptionLength(Argc, Argv, at);
        if (qt > 0) {
            at += qt - 1;
            continue;
        }
        const bool negativeNumber = arg.size() > 1 && arg[1] >= '0' && arg[1] <= '9';
        if (optionsEnd || !arg.startsWith('-') || arg == "-" || negativeNumber) {
            line.arguments << arg;
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "-h" || arg == "--help") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--table") {
            line.table = true;
        } else if (arg == "--repair") {
            line.repair = true;
        } else if (arg == "--check") {
            line.check = true;
        } else if (arg == "--in-place") {
            line.inPlace = true;
        } else if (arg == "--explain" || arg == "--pdf" || arg == "-o" || arg == "--output") {
            QList<QByteArray> &values = arg == "--pdf"       ? line.pdf
                                        : arg == "--explain" ? line.explain
                                                             : line.output;
            if (at + 1 < Argc) {
                values << QByteArray(Argv[++at]);
            } else {
                fail(QStringLiteral("%1 needs a value").arg(QString::fromLatin1(arg)));
            }
        } else if (arg.startsWith("--explain=")) {
            line.explain << arg.mid(int(std::strlen("--explain=")));
        } else if (arg.startsWith("--pdf=")) {
            line.pdf << arg.mid(int(std::strlen("--pdf=")));
        } else if (arg.startsWith("--output=")) {
            line.output << arg.mid(int(std::strlen("--output=")));
        } else {
            fail(QStringLiteral("unknown option %1 (see --help)").arg(Shown(arg)));
        }
    }
    if (line.help || line.version) {
        line.errors.clear();  // asked for help, it gets it
        return line;
    }
    if (!line.errors.isEmpty()) {
        return line;
    }
    const int modes = int(line.table) + int(!line.explain.isEmpty()) + int(!line.pdf.isEmpty()) +
                      int(line.repair) + int(line.check);
    if (modes > 1 || line.explain.size() > 1 || line.pdf.size() > 1) {
        fail(QStringLiteral("--table, --explain, --pdf, --repair and --check each go alone, once"));
    } else if ((!line.output.isEmpty() || line.inPlace) && !line.repair) {
        fail(QStringLiteral("-o and --in-place go with --repair"));
    } else if (line.output.size() > 1 || (!line.output.isEmpty() && line.inPlace)) {
        fail(QStringLiteral("--repair takes one -o, or --in-place"));
    } else if (line.inPlace && (line.arguments.isEmpty() || line.arguments.contains("-"))) {
        fail(QStringLiteral("--in-place repairs files, not standard input"));
    } else if (line.repair || line.check) {
        // Their arguments are files, any number of them.
    } else if ((line.table || !line.explain.isEmpty()) && !line.arguments.isEmpty()) {
        fail(QStringLiteral("%1 takes no other argument")
                 .arg(QLatin1String(line.table ? "--table" : "--explain")));
    } else if (!line.pdf.isEmpty() && line.arguments.size() > 1) {
        fail(QStringLiteral("--pdf takes one code to highlight, at most"));
    } else if (modes == 0 && line.arguments.isEmpty()) {
        fail(QStringLiteral("nothing to look up (see --help)"));
    }
    return line;
}

bool WantsTerminal(int Argc, char **Argv) {
    for (int at = 1; at < Argc; at += std::max(1, QtOptionLength(Argc, Argv, at))) {
        if (QtOptionLength(Argc, Argv, at) == 0) {
            return true;
        }
    }
    return false;
}
