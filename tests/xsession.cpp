/*
 * Runs a private Xvfb server for a test, starts programs against it and inspects what they show.
 * The constructor starts the server, learns its display number and opens one Xlib connection,
 * which the window, screen and selection methods share, so they need a successful start and must
 * come before End(). Programs get the server through the environment built here, while windows and
 * selections are queried or changed over the shared connection. The free functions build pointer
 * drags, poll for conditions, end processes and compile locales.
 */
#include "xsession.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>

// After Qt: Xlib's macros would clash with Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

XSession::XSession(const QString &Size) {
    // The modifier runs in the child before exec, so it has to be set before start().
    GoesWithTest(server);
    // Xvfb picks a free display itself and writes its number to stdout.
    server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", Size + "x24",
                                          "-nolisten", "tcp", "-terminate"});
    if (!server.waitForStarted(10000)) {
        return;
    }
    QByteArray number;
    const QDeadlineTimer deadline(15000);
    // Output may arrive in pieces, so only the newline proves the number complete: "1" followed by
    // "2\n" must give :12, not :1. The loop also ends when the server exits or 15 seconds pass.
    while (!number.contains('\n') && !deadline.hasExpired() &&
           server.state() == QProcess::Running) {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        return;
    }
    name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    // With -terminate, Xvfb exits once its last client disconnects. Holding this connection keeps
    // the server up between the programs a test runs.
    display = XOpenDisplay(name.toLatin1().constData());
}

XSession::~XSession() {
    if (display != nullptr) {
        XCloseDisplay(display);
    }
    EndProcess(server);
}

QRect XSession::ScreenGeometry() const {
    const int screen = DefaultScreen(display);
    return {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

QProcessEnvironment XSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name);
    // Makes Qt programs use X11 even when the surrounding session is a Wayland one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// Points home, runtime and XDG directories below Home, so that a program honouring them leaves the
// user's own settings alone. Only the paths are set; no directory is created here.
QProcessEnvironment XSession::Environment(const QString &Home) const {
    QProcessEnvironment environment = Environment();
    const QDir home(Home);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    return environment;
}

// Blocks for up to 20 seconds. A null string means that the program failed to start, timed out,
// crashed or returned a nonzero code; success without output gives an empty but non-null string,
// so callers must test isNull() to tell them apart.
QString XSession::Run(const QString &program, const QStringList &arguments) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        return {};
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return out.isNull() ? QStringLiteral("") : out;
}

// Returns a null image when the server delivers none.
QImage XSession::Grab(const QRect &area) const {
    XImage *shot = XGetImage(display, DefaultRootWindow(display), area.x(), area.y(),
                             unsigned(area.width()), unsigned(area.height()), AllPlanes, ZPixmap);
    if (shot == nullptr) {
        return {};
    }
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            // The 24-bit screen holds a pixel as 0xRRGGBB: 0x336699 splits into red 51, green 102
            // and blue 153.
            line[x] = qRgb(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF));
        }
    }
    XDestroyImage(shot);
    return image;
}

// Sends the message a window manager sends when its close button is pressed, so the program can
// still ask or refuse. Nothing here waits for the window to go.
void XSession::RequestClose(unsigned long window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Xlib buffers requests; without the flush the event could stay in this process.
    XFlush(display);
}

QRect XSession::ClientGeometry(unsigned long window) const {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return {};
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    // The x and y in the attributes are relative to the parent, which may be a window manager's
    // frame, so the window's origin is translated to root coordinates instead.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

// Looks for a visible direct child of the root that bypasses the window manager, as menus and
// tooltips do. The height must exceed MinHeight; an equal one does not count.
bool XSession::MenuShown(int MinHeight) const {
    // A window may go between the query and the look at it; that error
    // says only that it no longer shows.
    const auto previous = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    bool shown = false;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !shown; ++i) {
            XWindowAttributes attributes{};
            shown = XGetWindowAttributes(display, children[i], &attributes) &&
                    attributes.map_state == IsViewable && attributes.override_redirect &&
                    attributes.height > MinHeight;
        }
        XFree(children);
    }
    // Collects outstanding errors while the silent handler is still in place. The handler is
    // shared by the whole process, so the previous one must be restored afterwards.
    XSync(display, False);
    XSetErrorHandler(previous);
    return shown;
}

// Adds the window manager's borders to the client area, or returns the client area alone if the
// property does not hold four values.
QRect XSession::FrameGeometry(unsigned long window) const {
    const QRect client = ClientGeometry(window);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        count != 4) {
        if (data != nullptr) {
            XFree(data);
        }
        return client;
    }
    // Xlib delivers format 32 items as longs, even where a long has 64 bits. With sides 2, 2, 30,
    // 2, a 400x300 client at (100, 130) gives a 404x332 frame at (98, 100).
    const auto *sides = reinterpret_cast<const long *>(data);  // left, right, top, bottom
    const QRect frame =
        client.adjusted(int(-sides[0]), int(-sides[2]), int(sides[1]), int(sides[3]));
    XFree(data);
    return frame;
}

unsigned long XSession::SelectionOwner(const char *Selection) const {
    return XGetSelectionOwner(display, XInternAtom(display, Selection, False));
}

// Returns 0 when nobody owns the selection and -1 when the owner's window carries no process id.
long XSession::SelectionOwnerPid(const char *Selection) const {
    const Window owner = SelectionOwner(Selection);
    if (owner == None) {
        return 0;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, owner, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        count == 1) {
        pid = *reinterpret_cast<const long *>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

// Takes the selection with an unmapped window and answers no request for its content, so a program
// that asks for it is left waiting.
void XSession::OwnSilently(const char *Selection) const {
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, XInternAtom(display, Selection, False), window, CurrentTime);
    XSync(display, False);
}

void XSession::End() {
    if (display != nullptr) {
        XCloseDisplay(display);
        // Keeps the destructor from closing the connection a second time.
        display = nullptr;
    }
    EndProcess(server);
}

// Builds one xdotool command chain: press at From, move in ten equal steps, release at To. The
// pauses add up to 1.6 seconds and let the program see a movement rather than a jump.
QStringList DragSteps(const QPoint &From, const QPoint &To) {
    QStringList steps{"mousemove",
                      QString::number(From.x()),
                      QString::number(From.y()),
                      "sleep",
                      "0.3",
                      "mousedown",
                      "1"};
    for (int step = 1; step <= 10; ++step) {
        // Multiplying before dividing keeps the rounding error from adding up: over a distance of
        // 105, step 1 lies at 11 and step 10 exactly at 105.
        const QPoint at = From + (To - From) * step / 10;
        steps << "sleep"
              << "0.1"
              << "mousemove" << QString::number(at.x()) << QString::number(at.y());
    }
    return steps << "sleep"
                 << "0.3"
                 << "mouseup"
                 << "1";
}

bool Gone(long Pid) {
    waitpid(pid_t(Pid), nullptr, WNOHANG);  // a child of this test's is reaped here
    // The state letter follows the program name, which stands in parentheses and may itself
    // contain spaces or a closing one. Cutting after the last parenthesis turns "42 (a) b) Z 1"
    // into "Z 1".
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    // A zombie has ended; its parent has yet to reap it.
    return QString::fromLatin1(stat.readAll()).section(')', -1).trimmed().startsWith('Z');
}

bool EndPid(long Pid) {
    // kill() reads 0 as the caller's process group and -1 as every process it may signal, and
    // SelectionOwnerPid() can return both. They count as ended, as does process 1.
    if (Pid <= 1 || Gone(Pid)) {
        return true;
    }
    kill(pid_t(Pid), SIGTERM);
    if (!WaitFor([&] { return Gone(Pid); }, 5000)) {
        kill(pid_t(Pid), SIGKILL);
    }
    return WaitFor([&] { return Gone(Pid); }, 5000);
}

void GoesWithTest(QProcess &Process) {
    // The kernel sends SIGTERM to the child when the thread that started it ends, so a crashed
    // test leaves no process behind. The setting survives exec.
    Process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void EndProcess(QProcess &Process) {
    if (Process.state() == QProcess::NotRunning) {
        return;
    }
    Process.terminate();
    if (!Process.waitForFinished(5000)) {
        Process.kill();
        Process.waitForFinished(5000);
    }
}

// Checks the condition before the deadline, so it runs at least once even with a timeout of 0. The
// thread sleeps between checks and processes no Qt events.
bool WaitFor(const std::function<bool()> &Condition, int TimeoutMs) {
    const QDeadlineTimer deadline(TimeoutMs);
    while (!Condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(25);
    }
    return true;
}

// Returns a null string on success, otherwise the error output of the first failure found. Five
// locales run as batches of two, two and one, and each batch must finish before the next starts.
QString CompileLocales(const QString &Folder, const QStringList &Locales) {
    // Two at a time, one for each core of a small machine.
    for (qsizetype first = 0; first < Locales.size(); first += 2) {
        // QProcess can be neither copied nor moved, hence the pointers. On an early return their
        // destructors kill whatever is still running.
        std::vector<std::unique_ptr<QProcess>> running;
        for (qsizetype i = first; i < std::min(first + 2, Locales.size()); ++i) {
            running.push_back(std::make_unique<QProcess>());
            running.back()->start(QStringLiteral("localedef"),
                                  {"-i", Locales[i], "-f", "UTF-8",
                                   Folder + '/' + Locales[i] + QStringLiteral(".UTF-8")});
        }
        for (const auto &localedef : running) {
            if (!localedef->waitForFinished(60000) || localedef->exitCode() != 0) {
                return QStringLiteral("localedef failed: ") +
                       QString::fromLocal8Bit(localedef->readAllStandardError());
            }
        }
    }
    return {};
}
