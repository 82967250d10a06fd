#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include "xsession.h"

// A private desktop session for screen reader tests: an Xvfb, a session bus,
// the accessibility bus of at-spi-bus-launcher and its registry, and the
// program. All are started here and ended by their PIDs, last first.
class A11ySession {
public:
    A11ySession();
    ~A11ySession();
    A11ySession(const A11ySession &) = delete;
    A11ySession &operator=(const A11ySession &) = delete;

    // Empty when the buses are up, else what failed.
    QString Start();

    // Starts the program, with Settings (NAME=value) in its environment;
    // with AlwaysOn it exposes itself whether or not a screen reader runs.
    // Empty when its window is up with Title, else what failed.
    QString StartProgram(bool AlwaysOn, const QStringList &Settings = {},
                         const QString &Title = QStringLiteral("ISO 8859-2 table"),
                         const QStringList &Arguments = {});
    void EndProgram() { EndProcess(app); }

    // For a client of this session: display, buses and a private home.
    QProcessEnvironment Environment() const { return environment; }
    QString Home() const { return home.path(); }

    // Runs xdotool on this display.
    QString XDoTool(const QStringList &Arguments) const;
    // The program's window, in root coordinates.
    QRect WindowGeometry() const { return x.ClientGeometry(window); }
    bool MenuShown() const { return x.MenuShown(); }

private:
    XSession x;
    QTemporaryDir home;
    QProcessEnvironment environment;
    QProcess bus;
    QProcess launcher;
    QProcess registry;
    QProcess app;
    unsigned long window = 0;
};
