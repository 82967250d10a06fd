/*
 * Brings up, one after another, the processes a screen reader test needs, each given the addresses
 * of those it depends on. Start() fills the shared environment and has to succeed before
 * StartProgram(), which works on a copy of it and keeps the window it finds for later queries. A
 * failure returns at once with its text, and what had started by then runs on until the
 * destructor.
 */
#include "a11ysession.h"

A11ySession::A11ySession() = default;

A11ySession::~A11ySession() {
    for (QProcess *process : {&app, &registry, &launcher, &bus}) {
        EndProcess(*process);
    }
}

QString A11ySession::Start() {
    if (!x.IsUp()) {
        return QStringLiteral("Xvfb did not start");
    }
    environment = x.Environment(home.path());
    // Nothing of the desktop the tests may run on.
    for (const char *variable : {"AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                                 "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"}) {
        environment.remove(QLatin1String(variable));
    }

    GoesWithTest(bus);
    bus.setProcessEnvironment(environment);
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"),
               QStringLiteral("--print-address")});
    // The daemon prints its address once it listens, so the first output both tells the address
    // and shows that clients can connect.
    if (!bus.waitForStarted() || !bus.waitForReadyRead(10000)) {
        return QStringLiteral("dbus-daemon did not start");
    }
    const QString busAddress = QString::fromUtf8(bus.readLine().trimmed());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);

    GoesWithTest(launcher);
    launcher.setProcessEnvironment(environment);
    launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                   {QStringLiteral("--launch-immediately")});
    if (!launcher.waitForStarted()) {
        return QStringLiteral("at-spi-bus-launcher did not start");
    }
    // The launcher tells the accessibility bus's address on the session bus.
    QString a11yAddress;
    // A started launcher may not have claimed its name on the bus yet, so the question is repeated
    // until dbus-send succeeds with an address.
    WaitFor([&] {
        QProcess ask;
        ask.start(QStringLiteral("dbus-send"),
                  {"--bus=" + busAddress, "--print-reply=literal", "--dest=org.a11y.Bus",
                   "/org/a11y/bus", "org.a11y.Bus.GetAddress"});
        ask.waitForFinished();
        a11yAddress = QString::fromUtf8(ask.readAllStandardOutput()).trimmed();
        return ask.exitCode() == 0 && !a11yAddress.isEmpty();
    });
    if (a11yAddress.isEmpty()) {
        return QStringLiteral("no accessibility bus");
    }
    // Started here rather than by the bus, so that it is ended by its PID.
    QProcessEnvironment registryEnvironment = environment;
    // Set in a copy only: the program started later gets no such variable and has to find the
    // accessibility bus through the session bus.
    registryEnvironment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), a11yAddress);
    GoesWithTest(registry);
    registry.setProcessEnvironment(registryEnvironment);
    registry.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    registry.start(QStringLiteral("/usr/libexec/at-spi2-registryd"), {});
    if (!registry.waitForStarted()) {
        return QStringLiteral("at-spi2-registryd did not start");
    }
    return {};
}

QString A11ySession::StartProgram(bool AlwaysOn, const QStringList &Settings, const QString &Title,
                                  const QStringList &Arguments) {
    QProcessEnvironment programEnvironment = environment;
    if (AlwaysOn) {
        programEnvironment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
                                  QStringLiteral("1"));
    }
    for (const QString &setting : Settings) {
        // Split at the first equals sign, so A=b=c sets A to b=c. Coming after AlwaysOn, a setting
        // of the same name replaces its value.
        programEnvironment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    app.setProcessEnvironment(programEnvironment);
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(APP_PATH), Arguments);
    const bool shown = WaitFor([&] {
        // The title is matched as a regular expression, anchored so that a longer title does not
        // count. Of several windows the first line is taken; no output converts to 0, which keeps
        // the wait going.
        window = XDoTool({"search", "--onlyvisible", "--name", '^' + Title + '$'})
                     .section(QLatin1Char('\n'), 0, 0)
                     .toULong();
        return window != 0;
    });
    if (!shown) {
        return QStringLiteral("the window did not show");
    }
    // No window manager gives it the focus.
    XDoTool({"windowfocus", "--sync", QString::number(window)});
    return {};
}

QString A11ySession::XDoTool(const QStringList &Arguments) const {
    return x.Run(QStringLiteral("xdotool"), Arguments);
}
