#include "transfer/keepselection.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <string>
#include <vector>

#include "programfolder.h"

namespace {

constexpr int WaitMs = 1000;

struct Kept {
    QByteArray selection;  // the X name: CLIPBOARD, PRIMARY
    QClipboard::Mode mode;
    QByteArray utf8;
};

// Starts a program in a session of its own, with Input on its standard input
// and neither the caller's terminal nor its output; returns its pid and, in
// Output where given, the read end of its standard output.
pid_t Spawn(const std::vector<std::string> &Arguments, const QByteArray &Input, int *Output) {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) {
        return -1;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return -1;
    }
    std::vector<char *> argv;
    for (const std::string &argument : Arguments) {
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec.
        setsid();
        const int null = open("/dev/null", O_RDWR);
        dup2(in[0], 0);
        dup2(Output != nullptr ? out[1] : null, 1);
        dup2(null, 2);
        close_range(3, ~0U, 0);
        signal(SIGPIPE, SIG_DFL);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (pid > 0) {
        // A helper that died early must not kill the program by SIGPIPE.
        const auto old = signal(SIGPIPE, SIG_IGN);
        qsizetype done = 0;
        while (done < Input.size()) {
            const ssize_t written =
                write(in[1], Input.constData() + done, size_t(Input.size() - done));
            if (written <= 0) {
                break;
            }
            done += written;
        }
        signal(SIGPIPE, old);
    }
    close(in[1]);
    if (Output != nullptr && pid > 0) {
        *Output = out[0];
    } else {
        close(out[0]);
    }
    return pid;
}

// Reads Fd until it ends or WaitMs pass; what was read.
QByteArray ReadFor(int Fd, const QElapsedTimer &Since) {
    QByteArray read;
    char buffer[64];
    pollfd poll{Fd, POLLIN, 0};
    while (Since.elapsed() < WaitMs && ::poll(&poll, 1, int(WaitMs - Since.elapsed())) > 0) {
        const ssize_t got = ::read(Fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        read.append(buffer, got);
    }
    return read;
}

bool ServeOnX(const QList<Kept> &Selections) {
    std::vector<std::string> arguments{ProgramFolder() + "/iso8859-2-table-selection"};
    if (access(arguments[0].c_str(), X_OK) != 0) {
        arguments[0] = ProgramFolder() + "/../lib/iso8859-2-table/iso8859-2-table-selection";
    }
    QByteArray input;
    for (const Kept &kept : Selections) {
        arguments.push_back(kept.selection.toStdString());
        input += kept.utf8 + '\0';
    }
    int output = -1;
    QElapsedTimer since;
    since.start();
    if (Spawn(arguments, input, &output) <= 0) {
        return false;
    }
    const bool owned = ReadFor(output, since) == "owned\n";
    close(output);
    return owned;
}

// wl-copy under load may take seconds to start; this long the program
// waits for it to take the selections over.
constexpr int WaylandWaitMs = 10000;

// Starts a wl-copy for each selection, which sets it and then leaves a
// process of its own serving it: the way Wayland lets a client without a
// window keep a selection. Returns their pids, each its process group.
std::vector<pid_t> ServeOnWayland(const QList<Kept> &Selections) {
    std::vector<pid_t> helpers;
    for (const Kept &kept : Selections) {
        std::vector<std::string> arguments{"wl-copy", "--type", "text/plain;charset=utf-8"};
        if (kept.mode == QClipboard::Selection) {
            arguments.push_back("--primary");
        }
        const pid_t pid = Spawn(arguments, kept.utf8, nullptr);
        if (pid > 0) {
            helpers.push_back(pid);
        }
    }
    return helpers;
}

// Waits until the compositor has taken the selections from the program,
// which it does once wl-copy has set them, or a wl-copy has failed.
// One that has not taken over by then is ended: set later, it would take
// the clipboard from whatever another program copied meanwhile.
void WaitForWaylandHelpers(const std::vector<pid_t> &Helpers) {
    const QClipboard *clipboard = QGuiApplication::clipboard();
    QElapsedTimer since;
    since.start();
    bool failed = Helpers.empty();
    while ((clipboard->ownsClipboard() || clipboard->ownsSelection()) && !failed &&
           since.elapsed() < WaylandWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (const pid_t pid : Helpers) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid &&
                !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                failed = true;
            }
        }
        usleep(10000);
    }
    if (clipboard->ownsClipboard() || clipboard->ownsSelection()) {
        for (const pid_t pid : Helpers) {
            kill(-pid, SIGTERM);
        }
    }
}

}  // namespace

void KeepSelectionsServed() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard()) {
        // Nothing was copied: a selection in the entry box goes with it.
        if (clipboard->ownsSelection()) {
            clipboard->clear(QClipboard::Selection);
        }
        return;
    }
    QList<Kept> kept{{"CLIPBOARD", QClipboard::Clipboard, clipboard->text().toUtf8()}};
    if (clipboard->ownsSelection()) {
        kept.append(
            {"PRIMARY", QClipboard::Selection, clipboard->text(QClipboard::Selection).toUtf8()});
    }
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) {
        WaitForWaylandHelpers(ServeOnWayland(kept));
        return;
    }
    if (platform != QLatin1String("xcb") || !ServeOnX(kept)) {
        return;
    }
    // Once Qt has seen the selections go, it no longer offers them to a
    // clipboard manager at exit, which a silent one makes it wait 5 s for.
    QElapsedTimer since;
    since.start();
    while ((clipboard->ownsClipboard() || clipboard->ownsSelection()) && since.elapsed() < WaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}
