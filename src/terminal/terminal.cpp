#include "terminal/terminal.h"

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstring>

#include "guimodule.h"
#include "repair/mixup.h"
#include "repair/parts.h"
#include "table/charset.h"
#include "terminal/codeargument.h"
#include "terminal/codetext.h"
#include "terminal/repaircommand.h"

namespace {

constexpr const char *Program = "iso8859-2-table";

const char *const HelpText =
    "Usage: iso8859-2-table [ARG...]\n"
    "       iso8859-2-table --table\n"
    "       iso8859-2-table --explain TEXT\n"
    "       iso8859-2-table --repair [-o OUTPUT | --in-place] [FILE...]\n"
    "       iso8859-2-table --pdf FILE [ARG]\n"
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
    "                  Central European, ISO 8859-1 and UTF-16 text is converted\n"
    "  -o OUTPUT       with --repair: write to OUTPUT, whole or not at all\n"
    "  --in-place      with --repair: replace each FILE that needed repair\n"
    "  --pdf FILE      write the page the Print button prints to the PDF file\n"
    "                  FILE, with ARG's code on the green square\n"
    "  -h, --help      show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "The window also takes Qt's own options, such as -platform and -style.\n"
    "\n"
    "Exit status: 0 when done; 1 when an argument names no code of ISO 8859-2,\n"
    "no mix-up explains TEXT, a file cannot be read, is not text or cannot be\n"
    "written; 2 for a wrong command line.\n";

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

struct Output {
    QByteArray out;
    QByteArray errors;
    int status = 0;

    void Fail(int Status, const QString &Message) {
        errors += QByteArray(Program) + ": " + Message.toUtf8() + '\n';
        status = std::max(status, Status);
    }
};

struct CommandLine {
    bool help = false;
    bool version = false;
    bool table = false;
    QList<QByteArray> explain;
    QList<QByteArray> pdf;
    QList<QByteArray> arguments;
    bool repair = false;
    QList<QByteArray> output;  // -o
    bool inPlace = false;
};

// Reads the options; a wrong command line is told in Errors.
CommandLine Read(int Argc, char **Argv, Output &Errors) {
    CommandLine line;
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
        } else if (arg == "--in-place") {
            line.inPlace = true;
        } else if (arg == "--explain" || arg == "--pdf" || arg == "-o" || arg == "--output") {
            QList<QByteArray> &values = arg == "--pdf"       ? line.pdf
                                        : arg == "--explain" ? line.explain
                                                             : line.output;
            if (at + 1 < Argc) {
                values << QByteArray(Argv[++at]);
            } else {
                Errors.Fail(2, QStringLiteral("%1 needs a value").arg(QString::fromLatin1(arg)));
            }
        } else if (arg.startsWith("--explain=")) {
            line.explain << arg.mid(int(std::strlen("--explain=")));
        } else if (arg.startsWith("--pdf=")) {
            line.pdf << arg.mid(int(std::strlen("--pdf=")));
        } else if (arg.startsWith("--output=")) {
            line.output << arg.mid(int(std::strlen("--output=")));
        } else {
            Errors.Fail(2, QStringLiteral("unknown option %1 (see --help)").arg(Shown(arg)));
        }
    }
    if (Errors.status != 0) {
        return line;
    }
    const int modes = int(line.table) + int(!line.explain.isEmpty()) + int(!line.pdf.isEmpty()) +
                      int(line.repair);
    if (modes > 1 || line.explain.size() > 1 || line.pdf.size() > 1) {
        Errors.Fail(2,
                    QStringLiteral("--table, --explain, --pdf and --repair each go alone, once"));
    } else if ((!line.output.isEmpty() || line.inPlace) && !line.repair) {
        Errors.Fail(2, QStringLiteral("-o and --in-place go with --repair"));
    } else if (line.output.size() > 1 || (!line.output.isEmpty() && line.inPlace)) {
        Errors.Fail(2, QStringLiteral("--repair takes one -o, or --in-place"));
    } else if (line.inPlace && (line.arguments.isEmpty() || line.arguments.contains("-"))) {
        Errors.Fail(2, QStringLiteral("--in-place repairs files, not standard input"));
    } else if (line.repair) {
        // Its arguments are files, any number of them.
    } else if ((line.table || !line.explain.isEmpty()) && !line.arguments.isEmpty()) {
        Errors.Fail(2, QStringLiteral("%1 takes no other argument")
                           .arg(QLatin1String(line.table ? "--table" : "--explain")));
    } else if (!line.pdf.isEmpty() && line.arguments.size() > 1) {
        Errors.Fail(2, QStringLiteral("--pdf takes one code to highlight, at most"));
    } else if (modes == 0 && line.arguments.isEmpty()) {
        Errors.Fail(2, QStringLiteral("nothing to look up (see --help)"));
    }
    return line;
}

void LookUp(const QList<QByteArray> &Arguments, Output &Result) {
    for (const QByteArray &argument : Arguments) {
        const CodeArgument read = ReadCodeArgument(argument);
        if (read.code < 0) {
            Result.Fail(1, read.error);
        } else {
            Result.out += (Result.out.isEmpty() ? QString() : QStringLiteral("\n")).toUtf8() +
                          CodeBlock(read.code).toUtf8();
        }
    }
}

void Explain(const QByteArray &Text, Output &Result) {
    const std::optional<std::u32string> garbled = repair::Decode(
        std::string_view(Text.constData(), size_t(Text.size())), repair::Charset::Utf8);
    if (!garbled) {
        Result.Fail(1, QStringLiteral("%1 is not valid UTF-8").arg(Shown(Text)));
        return;
    }
    std::u32string repaired;
    const repair::Finding finding = repair::DiagnoseText(*garbled, &repaired);
    QString line;
    if (finding.kind == repair::Finding::Kind::MixedUp) {
        line = QStringLiteral("%1: %2").arg(QString::fromStdString(repair::NameOf(finding.reading)),
                                            QString::fromStdString(repair::Utf8(repaired)));
        if (repaired.size() == 1 && IsoByteOf(repaired.front()) >= 0) {
            line += QStringLiteral(" (%1)").arg(IsoByteOf(repaired.front()));
        }
    } else {
        // Fine as a whole, perhaps with garbled words pasted in.
        std::vector<repair::Reading> used;
        const std::string inParts = repair::RepairParts(Text.toStdString(), used);
        if (used.empty()) {
            Result.out += QStringLiteral(
                              "No mix-up explains %1: it reads as it stands better than any "
                              "repair.\n")
                              .arg(Shown(Text))
                              .toUtf8();
            Result.status = 1;
            return;
        }
        for (const repair::Reading &reading : used) {
            line += QString::fromStdString(repair::NameOf(reading)) + QStringLiteral(", ");
        }
        line += QStringLiteral("in parts: ") + QString::fromStdString(inParts);
    }
    Result.out += line.toUtf8() + '\n';
}

void WritePdf(const QByteArray &File, const QList<QByteArray> &Code, Output &Result) {
    int code = -1;
    if (!Code.isEmpty()) {
        const CodeArgument read = ReadCodeArgument(Code.front());
        if (read.code < 0) {
            Result.Fail(1, read.error);
            return;
        }
        code = read.code;
    }
    const char *missing = nullptr;
    using Writer = int(const char *, int, char *, int);
    auto *write = reinterpret_cast<Writer *>(GuiFunction("IsoWritePdf", &missing));
    if (write == nullptr) {
        Result.Fail(1,
                    QStringLiteral("cannot write a page: %1").arg(QString::fromLocal8Bit(missing)));
        return;
    }
    char error[512] = {};
    if (write(File.constData(), code, error, int(sizeof error)) != 0) {
        Result.Fail(
            1, QStringLiteral("cannot write %1: %2").arg(Shown(File), QString::fromUtf8(error)));
    }
}

// Terminal users get the program's own words, not Qt's diagnostics.
void Quiet(QtMsgType Type, const QMessageLogContext &, const QString &Message) {
    if (Type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", Program, Message.toLocal8Bit().constData());
    }
}

}  // namespace

bool WantsTerminal(int Argc, char **Argv) {
    for (int at = 1; at < Argc; at += std::max(1, QtOptionLength(Argc, Argv, at))) {
        if (QtOptionLength(Argc, Argv, at) == 0) {
            return true;
        }
    }
    return false;
}

int RunTerminal(int Argc, char **Argv) {
    qInstallMessageHandler(Quiet);
    Output result;
    const CommandLine line = Read(Argc, Argv, result);
    if (line.repair && !line.help && !line.version && result.status == 0) {
        // It streams, so it writes as it goes rather than whole at the end.
        RepairRequest request;
        for (const QByteArray &file : line.arguments) {
            request.inputs.push_back(file.toStdString());
        }
        request.output = line.output.isEmpty() ? std::string() : line.output.front().toStdString();
        request.inPlace = line.inPlace;
        return RunRepair(request);
    }
    if (line.help || line.version) {
        result = Output();
        result.out =
            line.help ? QByteArray(HelpText) : QByteArray(Program) + " " + ISO_VERSION + "\n";
    } else if (result.status == 0) {
        if (line.table) {
            result.out = TextTable().toUtf8();
        } else if (!line.explain.isEmpty()) {
            Explain(line.explain.front(), result);
        } else if (!line.pdf.isEmpty()) {
            WritePdf(line.pdf.front(), line.arguments, result);
        } else {
            LookUp(line.arguments, result);
        }
    }
    // Nothing half-written: the answer goes out whole, or only the errors do.
    if (!result.errors.isEmpty()) {
        std::fwrite(result.errors.constData(), 1, size_t(result.errors.size()), stderr);
        return result.status;
    }
    if (std::fwrite(result.out.constData(), 1, size_t(result.out.size()), stdout) !=
            size_t(result.out.size()) ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write the output: %s\n", Program, std::strerror(errno));
        return 1;
    }
    return result.status;
}
