#include "terminal/terminal.h"

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstring>

#include "guimodule.h"
#include "repair/mixup.h"
#include "repair/stream.h"
#include "table/charset.h"
#include "terminal/checkcommand.h"
#include "terminal/codeargument.h"
#include "terminal/codetext.h"
#include "terminal/commandline.h"
#include "terminal/repaircommand.h"

namespace {

constexpr const char *Program = "iso8859-2-table";

const char *const HelpText =
    "Usage: iso8859-2-table [ARG...]\n"
    "       iso8859-2-table --table\n"
    "       iso8859-2-table --explain TEXT\n"
    "       iso8859-2-table --repair [-o OUTPUT | --in-place] [FILE...]\n"
    "       iso8859-2-table --check [FILE...]\n"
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
    "  --check         point at every garbled stretch of each FILE (standard input\n"
    "                  when none, or for -), one line each, as compilers do:\n"
    "                  FILE:LINE:COLUMN: MIX-UP: \u201CGARBLED\u201D should be "
    "\u201CREPAIRED\u201D;\n"
    "                  a FILE in a legacy encoding gets FILE: ENCODING, not UTF-8.\n"
    "                  It points at exactly what --repair changes.\n"
    "  --pdf FILE      write the page the Print button prints to the PDF file\n"
    "                  FILE, with ARG's code on the green square\n"
    "  -h, --help      show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "The window also takes Qt's own options, such as -platform and -style.\n"
    "\n"
    "Exit status: 0 when done; 1 when an argument names no code of ISO 8859-2,\n"
    "no mix-up explains TEXT, --check found anything, a file cannot be read, is\n"
    "not text or cannot be written; 2 for a wrong command line.\n";

struct Output {
    QByteArray out;
    QByteArray errors;
    int status = 0;

    void Fail(int Status, const QString &Message) {
        errors += QByteArray(Program) + ": " + Message.toUtf8() + '\n';
        status = std::max(status, Status);
    }
};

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
    // As --repair and the window find it.
    const repair::TextRepair text =
        repair::RepairText(std::string_view(Text.constData(), size_t(Text.size())));
    const repair::Finding &finding = text.outcome.finding;
    const QString repaired = QString::fromStdString(text.repaired);
    QString line;
    if (finding.kind == repair::Finding::Kind::MixedUp) {
        line = QStringLiteral("%1: %2").arg(QString::fromStdString(repair::NameOf(finding.reading)),
                                            repaired);
        const QList<uint> points = repaired.toUcs4();
        if (points.size() == 1 && IsoByteOf(char32_t(points.front())) >= 0) {
            line += QStringLiteral(" (%1)").arg(IsoByteOf(char32_t(points.front())));
        }
    } else if (finding.kind == repair::Finding::Kind::Parts) {
        // Fine as a whole, with garbled words pasted in.
        for (const repair::Reading &reading : finding.parts) {
            line += QString::fromStdString(repair::NameOf(reading)) + QStringLiteral(", ");
        }
        line += QStringLiteral("in parts: ") + repaired;
    } else {
        Result.out += QStringLiteral(
                          "No mix-up explains %1: it reads as it stands better than any "
                          "repair.\n")
                          .arg(Shown(Text))
                          .toUtf8();
        Result.status = 1;
        return;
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

int RunTerminal(int Argc, char **Argv) {
    qInstallMessageHandler(Quiet);
    const CommandLine line = ReadCommandLine(Argc, Argv);
    Output result;
    for (const QString &error : line.errors) {
        result.Fail(2, error);
    }
    if (!line.errors.isEmpty()) {
        // A wrong command line: nothing is done.
    } else if (line.help || line.version) {
        result.out =
            line.help ? QByteArray(HelpText) : QByteArray(Program) + " " + ISO_VERSION + "\n";
    } else if (line.repair) {
        // It streams, so it writes as it goes rather than whole at the end.
        RepairRequest request;
        for (const QByteArray &file : line.arguments) {
            request.inputs.push_back(file.toStdString());
        }
        request.output = line.output.isEmpty() ? std::string() : line.output.front().toStdString();
        request.inPlace = line.inPlace;
        return RunRepair(request);
    } else if (line.check) {
        std::vector<std::string> inputs;
        for (const QByteArray &file : line.arguments) {
            inputs.push_back(file.toStdString());
        }
        return RunCheck(inputs);
    } else if (line.table) {
        result.out = TextTable().toUtf8();
    } else if (!line.explain.isEmpty()) {
        Explain(line.explain.front(), result);
    } else if (!line.pdf.isEmpty()) {
        WritePdf(line.pdf.front(), line.arguments, result);
    } else {
        LookUp(line.arguments, result);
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
