#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

// A private Xvfb display for end-to-end tests. The server ends with this
// object, and also with the test process, even one that is killed: its
// clients (the window manager, the program) then lose their display and end.
class XSession {
public:
    explicit XSession(const QString &Size = QStringLiteral("1280x1024"));
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    bool IsUp() const { return display != nullptr; }
    QString Name() const { return name; }
    QRect ScreenGeometry() const;

    // The environment for a client of this display; with Home, one whose home,
    // runtime, configuration, cache and data folders all lie in Home.
    QProcessEnvironment Environment() const;
    QProcessEnvironment Environment(const QString &Home) const;

    // Runs a command-line client (xdotool, xclip) on this display; its standard
    // output, or a null text when it failed.
    QString Run(const QString &program, const QStringList &arguments) const;

    QImage Grab(const QRect &area) const;

    // Sends WM_DELETE_WINDOW as a window manager's close button does.
    void RequestClose(unsigned long window) const;

    // The client area of a top-level window in root coordinates, and the
    // frame around it that the window manager says it drew
    // (_NET_FRAME_EXTENTS; empty margins without one).
    QRect ClientGeometry(unsigned long window) const;
    QRect FrameGeometry(unsigned long window) const;
    // Whether a pop-up menu shows: a window kept from the window manager
    // and taller than a tooltip; a short menu is MinHeight high at least.
    bool MenuShown(int MinHeight = 100) const;

    // The process that owns Selection ("CLIPBOARD", "PRIMARY"), as its
    // window's _NET_WM_PID tells: 0 when nobody owns it, -1 when the owner
    // names no process.
    long SelectionOwnerPid(const char *Selection) const;
    // The window that owns Selection; 0 for none.
    unsigned long SelectionOwner(const char *Selection) const;
    // Takes Selection for a window of this test that never answers anybody:
    // a clipboard manager that has hung.
    void OwnSilently(const char *Selection) const;

    // Ends the X server, as a crash or a log-out does.
    void End();

private:
    QProcess server;
    QString name;
    struct _XDisplay *display = nullptr;
};

// Makes Process, before it is started, end when the test does, even a test
// killed by a signal, so that nothing of it outlives the test.
void GoesWithTest(QProcess &Process);

// Ends a process the test started: asked first (SIGTERM to its PID), then
// killed.
void EndProcess(QProcess &Process);

// xdotool's steps for a drag with the left button from From to To, moved in
// steps as a hand moves, so that the drag starts and every target hears of it.
QStringList DragSteps(const QPoint &From, const QPoint &To);

// Whether the process Pid has ended (reaping it where it is this test's).
bool Gone(long Pid);
// Ends a process by its PID (SIGTERM, then SIGKILL); true when it is gone.
bool EndPid(long Pid);

// Polls Condition until it holds or TimeoutMs pass; true when it held.
bool WaitFor(const std::function<bool()> &Condition, int TimeoutMs = 10000);

// Compiles glibc locales ("cs_CZ", ...) in UTF-8 into Folder, for clients
// started with LOCPATH=Folder: the machine's own locales stay as they are.
// Empty when all compiled, else what failed.
QString CompileLocales(const QString &Folder, const QStringList &Locales);
