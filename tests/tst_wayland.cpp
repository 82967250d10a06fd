// The program in a Wayland session: a weston compositor nested in the test's
// own Xvfb (so X input reaches it), the program started as a Wayland
// session starts it. Title-bar actions must never end it.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtTest>

#include "xsession.h"

namespace {

const QColor Navy(0, 0, 128);
// Weston's output, at the top left of the X screen.
const QSize OutputSize(1200, 900);
// Where the client area lies on the window's surface, which begins with its
// frame: 3 pixels right of the surface's left edge and 30 below its top.
const QPoint ClientOnSurface(3, 30);

// A point of the title bar away from its buttons.
QPoint TitleBar(const QRect &Client) {
    return Client.topLeft() + QPoint(170, -15);
}

class Session {
public:
    explicit Session(bool Xwayland) : xwayland(Xwayland) {}
    ~Session() {
        for (QProcess *process : {&app, &weston}) {
            EndProcess(*process);
        }
        // What the program and weston said, every Wayland message included,
        // kept for a failed test.
        if (QTest::currentTestFailed()) {
            home.setAutoRemove(false);
            qWarning("logs of the program, weston and their peers kept in %s",
                     qPrintable(home.path()));
        }
    }

    // The log of a client of this session: WAYLAND_DEBUG=1 and what it says.
    QString LogPath(const QString &Client) const {
        return home.filePath(Client + QStringLiteral(".log"));
    }
    QProcessEnvironment Logged(QProcessEnvironment Environment) const {
        Environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
        return Environment;
    }
    QString Log(const QString &Client) const {
        QFile log(LogPath(Client));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }
    // Whether the program's window has the keyboard focus and weston has
    // shown a frame it drew since, as their Wayland messages tell. Until
    // then its title bar shows it inactive.
    bool ShownActive() const {
        static const QRegularExpression event(
            QStringLiteral("wl_keyboard@\\d+\\.(enter|leave)\\(\\d+, (wl_surface@\\d+)|"
                           "-> (wl_surface@\\d+)\\.frame\\(new id "
                           "(wl_callback@\\d+)\\)|(wl_callback@\\d+)\\.done\\("));
        QString focused;
        QString callback;
        bool shown = false;
        for (const QString &line : Log(QStringLiteral("app")).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = event.match(line);
            if (!match.hasMatch()) {
                continue;
            }
            if (!match.captured(1).isEmpty()) {
                focused =
                    match.captured(1) == QLatin1String("enter") ? match.captured(2) : QString();
                callback.clear();
                shown = false;
            } else if (!match.captured(3).isEmpty()) {
                if (match.captured(3) == focused && !shown) {
                    callback = match.captured(4);
                }
            } else if (!callback.isEmpty() && match.captured(5) == callback) {
                shown = true;
            }
        }
        return !focused.isEmpty() && shown;
    }

    // The end of the program's log, for a failure message.
    QString AppLog() const {
        QFile log(LogPath(QStringLiteral("app")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(4000))
                                             : QString();
    }

    // Empty when the program's window shows, or what went wrong.
    QString Start() {
        if (!x.IsUp()) {
            return QStringLiteral("Xvfb did not start");
        }
        QProcessEnvironment environment = x.Environment(home.path());
        QFile::setPermissions(
            home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        weston.setProcessEnvironment(environment);
        weston.setProcessChannelMode(QProcess::MergedChannels);
        weston.setStandardOutputFile(QProcess::nullDevice());
        QStringList arguments{"--log=" + LogPath(QStringLiteral("weston")),
                              "--backend=x11-backend.so",
                              "--use-pixman",
                              "--socket=wayland-test",
                              "--width=" + QString::number(OutputSize.width()),
                              "--height=" + QString::number(OutputSize.height()),
                              "--idle-time=0"};
        if (xwayland) {
            arguments << QStringLiteral("--xwayland");
        }
        GoesWithTest(weston);
        weston.start(QStringLiteral("weston"), arguments);
        QString log;
        const bool up = WaitFor([&] {
            QFile file(LogPath(QStringLiteral("weston")));
            log =
                file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
            return QFile::exists(home.filePath(QStringLiteral("wayland-test"))) &&
                   (!xwayland || log.contains(QLatin1String("xserver listening on display")));
        });
        if (!up) {
            return QStringLiteral("weston did not start: ") + log.right(500);
        }
        // As a Wayland session starts it: no platform chosen.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-test"));
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        if (xwayland) {
            const QString display = log.section(QLatin1String("listening on display "), 1)
                                        .section(QLatin1Char('\n'), 0, 0)
                                        .trimmed();
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        app.setProcessEnvironment(Logged(environment));
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.setStandardOutputFile(LogPath(QStringLiteral("app")));
        app.start(QStringLiteral(APP_PATH), {});
        if (!WaitFor([&] { return !Client().isNull(); }, 20000)) {
            return QStringLiteral("the window did not show");
        }
        // Clicks and pictures of the title bar are for the window as the
        // user gets it: focused, and drawn so.
        if (!xwayland && !WaitFor([&] { return ShownActive(); }, 20000)) {
            return QStringLiteral("the window was not shown focused");
        }
        return xwayland ? QString() : AlignPointer();
    }

    // Weston's X11 backend moves its pointer by the difference between two X
    // motions and keeps it on its output. Under load it may start with its
    // pointer in its output's corner and X's elsewhere; the two then stay
    // apart for good, and clicks land on weston's panel. Pushing against two
    // opposite corners brings them together; the program's messages then
    // tell that the pointer is where X has it. Empty when it is, else what
    // failed.
    QString AlignPointer() {
        const QRect client = Client();
        const QPoint title = TitleBar(client);
        x.Run(QStringLiteral("xdotool"),
              {"mousemove", "0", "0", "mousemove", QString::number(OutputSize.width() - 1),
               QString::number(OutputSize.height() - 1), "mousemove", QString::number(title.x()),
               QString::number(title.y())});
        const QPointF expected = title - client.topLeft() + ClientOnSurface;
        return WaitFor([&] { return PointerOnWindow() == expected; })
                   ? QString()
                   : QStringLiteral("the compositor's pointer is not where the X pointer is");
    }

    // Where the compositor last put the pointer on a surface of the
    // program, as the program's Wayland messages tell.
    QPointF PointerOnWindow() const {
        static const QRegularExpression event(
            QStringLiteral("wl_pointer@\\d+\\.(?:enter\\(\\d+, wl_surface@\\d+, |motion\\(\\d+, )"
                           "(-?[\\d.]+), (-?[\\d.]+)\\)"));
        QPointF at;
        QRegularExpressionMatchIterator found = event.globalMatch(Log(QStringLiteral("app")));
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            at = QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
        }
        return at;
    }

    // The client area, found on screen by the navy outline of the table.
    QRect Client() const {
        const QImage shot = x.Grab(QRect(QPoint(0, 0), OutputSize));
        for (int y = 0; y < shot.height(); ++y) {
            for (int xx = 0; xx < shot.width(); ++xx) {
                if (shot.pixel(xx, y) == Navy.rgb() && xx + 1 < shot.width() &&
                    shot.pixel(xx + 1, y) == Navy.rgb() && y + 1 < shot.height() &&
                    shot.pixel(xx, y + 1) == Navy.rgb()) {
                    return {xx - 8, y - 8, 467, 610};
                }
            }
        }
        return {};
    }

    // The client area once it has stopped moving: the program corrects its
    // place once, when the window manager's frame shows.
    QRect SettledClient() const {
        QRect settled;
        WaitFor([&] {
            const QRect before = Client();
            QTest::qWait(300);
            settled = Client();
            return !settled.isNull() && settled == before;
        });
        return settled;
    }

    // Moves there, one pixel beside first so that the program is told of
    // the pointer even where it is already, and clicks once the program
    // has it there. False, with no click, when it never does.
    bool Click(const QPoint &At, int Count = 1) {
        const QPointF expected = At - Client().topLeft() + ClientOnSurface;
        for (const QPoint &point : {At - QPoint(1, 1), At}) {
            x.Run(QStringLiteral("xdotool"),
                  {"mousemove", QString::number(point.x()), QString::number(point.y())});
        }
        if (!WaitFor([&] { return PointerOnWindow() == expected; })) {
            return false;
        }
        x.Run(QStringLiteral("xdotool"),
              {"click", "--repeat", QString::number(Count), "--delay", "80", "1"});
        return true;
    }

    // Drags with the left button from From to To as a hand does: the button
    // is let go once the target has taken the drag, which the compositor
    // tells the source (the client whose log is Source); let go earlier, the
    // compositor drops nothing.
    bool Drag(const QPoint &From, const QPoint &To, const QString &Source) {
        static const QRegularExpression answer(QStringLiteral(
            "wl_data_source@\\d+\\.(target\\(\"text/|target\\(|action\\(1|action\\()"));
        const qsizetype before = Log(Source).size();
        QStringList steps = DragSteps(From, To);
        steps.erase(steps.end() - 4, steps.end());  // not let go yet
        x.Run(QStringLiteral("xdotool"), steps);
        int nudge = 0;
        const bool taken = WaitFor([&] {
            bool target = false;
            bool action = false;
            QRegularExpressionMatchIterator found = answer.globalMatch(Log(Source).mid(before));
            while (found.hasNext()) {
                const QString what = found.next().captured(1);
                if (what.startsWith(QLatin1String("target"))) {
                    target = what == QLatin1String("target(\"text/");
                } else {
                    action = what == QLatin1String("action(1");
                }
            }
            // The compositor finds the target under the pointer as it moves.
            const QPoint at = To + QPoint(0, ++nudge % 2);
            x.Run(QStringLiteral("xdotool"),
                  {"mousemove", QString::number(at.x()), QString::number(at.y())});
            return target && action;
        });
        x.Run(QStringLiteral("xdotool"), {"mouseup", "1"});
        return taken;
    }

    bool Alive() const { return app.state() == QProcess::Running; }

    XSession x;
    QProcess app;

private:
    bool xwayland;
    QTemporaryDir home;
    QProcess weston;
};

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void withXwaylandItRunsOnX();
    void copiedCharacterOutlivesTheWindow();
    void dragAndDropWithAnotherProgram();
    void titleBarActionsAreSurvived_data();
    void titleBarActionsAreSurvived();
};

void TestWayland::titleBarActionsAreSurvived_data() {
    QTest::addColumn<bool>("xwayland");
    QTest::newRow("Wayland only") << false;
}

void TestWayland::titleBarActionsAreSurvived() {
    QFETCH(bool, xwayland);
    Session session(xwayland);
    const QString started = session.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    const QRect client = session.SettledClient();
    // The maximise button at the title bar's right end, where the frame
    // draws one, and a double click on the title. The button's picture
    // turns to "restore" and back once the window has taken each.
    const QRect button(client.right() - 47, client.top() - 25, 20, 20);
    const QImage unmaximised = session.x.Grab(button);
    QVERIFY(session.Click(QPoint(client.right() - 37, client.top() - 15)));
    QVERIFY(WaitFor([&] { return !session.Alive() || session.x.Grab(button) != unmaximised; }));
    QVERIFY2(session.Alive(), qPrintable(session.AppLog()));
    QVERIFY(session.Click(TitleBar(client), 2));
    QVERIFY(WaitFor([&] { return !session.Alive() || session.x.Grab(button) == unmaximised; }));
    QVERIFY2(session.Alive(), qPrintable(session.AppLog()));
    // Still the fixed window, and its Close button ends it as usual.
    QVERIFY(WaitFor([&] { return session.Client().size() == QSize(467, 610); }));
    const QRect now = session.SettledClient();
    QVERIFY(session.Click(now.topLeft() + QRect(335, 577, 122, 25).center()));
    QVERIFY(session.app.waitForFinished(10000));
    QCOMPARE(session.app.exitStatus(), QProcess::NormalExit);
    QVERIFY2(session.app.exitCode() == 0, qPrintable(session.AppLog()));
}

void TestWayland::withXwaylandItRunsOnX() {
    // Where an X server is reachable the program runs on it, framed by the
    // compositor's own window manager, which gives the fixed-size window no
    // maximise button.
    Session session(true);
    const QString started = session.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QProcess search;
    search.setProcessEnvironment(session.app.processEnvironment());
    search.start(QStringLiteral("xdotool"), {"search", "--name", "^ISO 8859-2 table$"});
    QVERIFY(search.waitForFinished(10000));
    QVERIFY2(!search.readAllStandardOutput().trimmed().isEmpty(),
             "no X window of the program on the Xwayland display");
}

void TestWayland::initTestCase() {
    // What serves the clipboard outlives the program: as its subreaper
    // this test finds it among its children, and reaps it.
    QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void TestWayland::cleanup() {
    // Weston's own clients, orphaned when it ended, came here: reap them.
    WaitFor(
        [] {
            while (waitpid(-1, nullptr, WNOHANG) > 0) {
            }
            return waitpid(-1, nullptr, WNOHANG) < 0;
        },
        3000);
}

void TestWayland::copiedCharacterOutlivesTheWindow() {
    Session session(false);
    const QString started = session.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    const QProcessEnvironment wayland = session.app.processEnvironment();
    const auto paste = [&] {
        QProcess process;
        process.setProcessEnvironment(wayland);
        process.setStandardErrorFile(session.LogPath(QStringLiteral("wl-paste")),
                                     QIODevice::Append);
        process.start(QStringLiteral("wl-paste"), {"--no-newline"});
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QRect client = session.SettledClient();
    QVERIFY(session.Click(client.topLeft() + QPoint(8, 8) + QPoint(80, 305)));  // 161
    QVERIFY(session.Click(client.topLeft() + QRect(335, 508, 122, 32).center()));
    QVERIFY(WaitFor([&] { return paste() == QString::fromUtf8("Ą"); }));
    QVERIFY(session.Click(client.topLeft() + QRect(335, 577, 122, 25).center()));
    QVERIFY(session.app.waitForFinished(10000));
    QVERIFY2(session.app.exitCode() == 0, qPrintable(session.AppLog()));

    QCOMPARE(paste(), QString::fromUtf8("Ą"));
    // What serves it now: the wl-copy the program left, told by the private
    // runtime folder of this session, where weston has not taken it over.
    const QByteArray runtime = "XDG_RUNTIME_DIR=" + wayland.value("XDG_RUNTIME_DIR").toUtf8();
    QList<long> servers;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        QFile environment(QStringLiteral("/proc/%1/environ").arg(entry));
        if (entry.toLong() > 0 && comm.open(QIODevice::ReadOnly) &&
            comm.readAll().trimmed() == "wl-copy" && environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains(runtime) && !Gone(entry.toLong())) {
            servers << entry.toLong();
        }
    }
    // Weston keeps a copy of every selection itself and may take it over
    // from wl-copy, which then ends: at most one is left serving.
    QVERIFY(servers.size() <= 1);
    // Another program takes the clipboard: nothing of the program is left.
    QProcess other;
    other.setProcessEnvironment(wayland);
    other.setStandardErrorFile(session.LogPath(QStringLiteral("wl-copy")));
    other.start(QStringLiteral("wl-copy"), {"--foreground", "other"});
    QVERIFY(WaitFor([&] { return paste() == QLatin1String("other"); }));
    for (const long server : servers) {
        QVERIFY(WaitFor([&] { return Gone(server); }));
    }
    EndProcess(other);
}

void TestWayland::dragAndDropWithAnotherProgram() {
    Session session(false);
    const QString started = session.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    // The compositor places windows at random: the peer is started again
    // until it does not cover the window, and found by its magenta.
    const QRect client = session.SettledClient();
    QProcess peer;
    QRect found;
    for (int attempt = 0; attempt < 20 && (found.isNull() || found.intersects(client)); ++attempt) {
        EndProcess(peer);
        peer.setProcessEnvironment(session.app.processEnvironment());
        peer.setStandardErrorFile(session.LogPath(QStringLiteral("peer")), QIODevice::Append);
        peer.start(QStringLiteral(PEER_PATH), {QString::fromUtf8("Ĺ‘")});
        WaitFor([&] {
            const QImage shot = session.x.Grab(QRect(QPoint(0, 0), OutputSize));
            found = QRect();
            for (int y = 0; y < shot.height(); y += 2) {
                for (int x = 0; x < shot.width(); x += 2) {
                    if (shot.pixel(x, y) == qRgb(255, 0, 255)) {
                        found |= QRect(x, y, 2, 2);
                    }
                }
            }
            return found.width() >= 290 && found.height() >= 110;
        });
    }
    QVERIFY2(!found.isNull() && !found.intersects(client), "no peer beside the window");
    const QPoint picture = client.topLeft() + QPoint(8, 8);
    // Out: the cell of 161 into the peer's field.
    QVERIFY2(session.Drag(picture + QPoint(77, 302), found.topLeft() + QPoint(150, 25),
                          QStringLiteral("app")),
             "the peer did not take the drag");
    QByteArray typed;
    QVERIFY2(WaitFor([&] {
                 peer.waitForReadyRead(50);
                 typed += peer.readAllStandardOutput();
                 return typed.contains('\n');
             }),
             "nothing was dropped into the peer");
    QCOMPARE(QString::fromUtf8(typed).trimmed(), QString::fromUtf8("Ą"));
    // In: the peer's garbled ő onto the table picks 245.
    QVERIFY2(session.Drag(found.topLeft() + QPoint(150, 80), picture + QPoint(300, 100),
                          QStringLiteral("peer")),
             "the window did not take the drag");
    QVERIFY(WaitFor([&] {
        const QImage top =
            session.x.Grab(QRect(picture + QPoint(35 + 5 * 25, 35 + 15 * 25), QSize(37, 4)));
        return !top.isNull() && top.pixel(0, 0) == qRgb(142, 232, 68) &&
               top.pixel(36, 3) == qRgb(142, 232, 68);
    }));
    EndProcess(peer);
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
