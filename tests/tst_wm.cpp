// The window under real window managers, each in its own Xvfb: placed once
// at the right edge, then left where the user puts it.
#include <QtTest>

#include "xsession.h"

namespace {

const QSize Client(467, 610);

// An X display with a window manager (and, for xfwm4, the session bus it
// keeps its settings on) and the program, all started here and ended by
// their PIDs.
class Desktop {
public:
    // The X server comes up with x in this constructor; the rest waits for Start(), which can
    // report a failure as text.
    Desktop(const QString &Wm, const QString &Size) : x(Size), wmName(Wm) {}
    ~Desktop() {
        // Clients go before what they lean on: the program, the window manager, then the bus. x is
        // declared first and so destroyed last, which keeps the X server up until these have
        // ended.
        for (QProcess *process : {&app, &wm, &bus}) {
            EndProcess(*process);
        }
    }

    // Empty when the program's window is up and framed, or what went wrong.
    QString Start() {
        if (!x.IsUp()) {
            return QStringLiteral("Xvfb did not start");
        }
        QProcessEnvironment environment = x.Environment(home.path());
        if (wmName == QLatin1String("xfwm4")) {
            // --nofork keeps the daemon a direct child of this test, so that EndProcess() reaches
            // it; --print-address writes the bus address to the standard output read below.
            bus.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
            if (!bus.waitForStarted() || !bus.waitForReadyRead(10000)) {
                return QStringLiteral("dbus-daemon did not start");
            }
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                               QString::fromUtf8(bus.readLine().trimmed()));
        }
        wm.setProcessEnvironment(environment);
        wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        wm.setStandardOutputFile(QProcess::nullDevice());
        wm.start(wmName, wmName == QLatin1String("xfwm4")
                             ? QStringList{"--compositor=off", "--sm-client-disable"}
                             : QStringList{"--sm-disable"});
        // xprop prints "window id" once a window manager has announced itself on the root window.
        // The program has to wait for that, or its window could appear with nobody there to frame
        // it.
        const bool managing = WaitFor([&] {
            return x.Run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                .contains(QLatin1String("window id"));
        });
        if (!managing) {
            return wmName + QStringLiteral(" is not managing the display");
        }
        // As a desktop starts it: the program chooses its platform itself.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        app.setProcessEnvironment(environment);
        app.setStandardOutputFile(QProcess::nullDevice());
        app.setStandardErrorFile(QProcess::nullDevice());
        app.start(QStringLiteral(APP_PATH), {});
        // xdotool prints one ID a line and the first is taken; no match gives 0, which is tested
        // first to keep it out of the X requests. FrameGeometry() returns the client area itself
        // until the frame's margins are known, so a difference between the two means that the
        // window is framed.
        const bool shown = WaitFor([&] {
            window = x.Run(QStringLiteral("xdotool"),
                           {"search", "--onlyvisible", "--name", "^ISO 8859-2 table$"})
                         .section(QLatin1Char('\n'), 0, 0)
                         .toULong();
            return window != 0 && Frame() != Geometry();
        });
        return shown ? QString() : QStringLiteral("no framed window");
    }

    // Both rectangles need the window that Start() finds.
    QRect Geometry() const { return x.ClientGeometry(window); }
    QRect Frame() const { return x.FrameGeometry(window); }
    QString Wm(const QStringList &arguments) const {
        return x.Run(QStringLiteral("wmctrl"), arguments);
    }
    QString Id() const { return QString::number(window); }

    XSession x;
    QProcess app;

private:
    QString wmName;
    QTemporaryDir home;
    QProcess bus;
    QProcess wm;
    unsigned long window = 0;
};

// Holds Condition for a while: for what must not change after a request.
bool Stays(const std::function<bool()> &Condition) {
    // An immediate check would see the state from before the request and pass, so the window
    // manager and the program get 700 ms to act. The polling after it allows up to 3 s more for a
    // change to be undone.
    QTest::qWait(700);
    return WaitFor(Condition, 3000);
}

}  // namespace

class TestWindowManagers : public QObject {
    Q_OBJECT
private slots:
    void placedOnceAtTheRightEdge_data();
    void placedOnceAtTheRightEdge();
    void theUsersPlaceSurvivesFullscreen_data();
    void theUsersPlaceSurvivesFullscreen();
    void neitherResizedNorMaximised_data();
    void neitherResizedNorMaximised();
    void theFramesCloseEndsTheProgram_data();
    void theFramesCloseEndsTheProgram();
    void aSmallScreenKeepsTheTitleBarOnIt();

private:
    // Not a slot, so Qt Test does not take it for a test. The _data slots call it, and each test
    // then runs once for each row.
    void WindowManagers();
};

void TestWindowManagers::WindowManagers() {
    QTest::addColumn<QString>("wm");
    QTest::newRow("openbox") << "openbox";
    QTest::newRow("xfwm4") << "xfwm4";
}

void TestWindowManagers::placedOnceAtTheRightEdge_data() {
    WindowManagers();
}

void TestWindowManagers::placedOnceAtTheRightEdge() {
    QFETCH(QString, wm);
    Desktop desktop(wm, QStringLiteral("1280x1024"));
    const QString started = desktop.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    // The right edge is x + width, as QRect::right() would be one less. Vertically the frame is
    // centred on the screen's middle, 1024 / 2 = 512: a frame 635 high has to start at 512 - 317 =
    // 195.
    const auto placed = [&] {
        const QRect frame = desktop.Frame();
        return frame.x() + frame.width() == 1280 && frame.y() == 512 - frame.height() / 2;
    };
    QVERIFY2(WaitFor(placed), qPrintable(QStringLiteral("frame at %1,%2 %3x%4")
                                             .arg(desktop.Frame().x())
                                             .arg(desktop.Frame().y())
                                             .arg(desktop.Frame().width())
                                             .arg(desktop.Frame().height())));
    QCOMPARE(desktop.Geometry().size(), Client);
}

void TestWindowManagers::theUsersPlaceSurvivesFullscreen_data() {
    WindowManagers();
}

void TestWindowManagers::theUsersPlaceSurvivesFullscreen() {
    QFETCH(QString, wm);
    Desktop desktop(wm, QStringLiteral("1280x1024"));
    const QString started = desktop.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    desktop.x.Run(QStringLiteral("xdotool"), {"windowmove", desktop.Id(), "100", "100"});
    // At the right edge the frame starts at 813 or less, as it is at least 467 wide; below 200 it
    // has clearly moved. The bound is loose because window managers may apply the 100 to the frame
    // or to the client area. The second check catches a program that moves itself back.
    QVERIFY(WaitFor([&] { return desktop.Frame().x() < 200; }));
    QVERIFY(Stays([&] { return desktop.Frame().x() < 200; }));
    const QRect usersPlace = desktop.Frame();
    // The frame has to be the same after each of the two requests, not merely after the pair of
    // them.
    for (int toggle = 0; toggle < 2; ++toggle) {
        desktop.Wm({"-i", "-r", desktop.Id(), "-b", "toggle,fullscreen"});
        QVERIFY2(Stays([&] { return desktop.Frame() == usersPlace; }),
                 qPrintable(QStringLiteral("after toggle %1 the frame is at %2,%3 %4x%5")
                                .arg(toggle + 1)
                                .arg(desktop.Frame().x())
                                .arg(desktop.Frame().y())
                                .arg(desktop.Frame().width())
                                .arg(desktop.Frame().height())));
    }
}

void TestWindowManagers::neitherResizedNorMaximised_data() {
    WindowManagers();
}

void TestWindowManagers::neitherResizedNorMaximised() {
    QFETCH(QString, wm);
    Desktop desktop(wm, QStringLiteral("1280x1024"));
    const QString started = desktop.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    const QRect before = desktop.Frame();
    desktop.Wm({"-i", "-r", desktop.Id(), "-b", "add,maximized_vert,maximized_horz"});
    QVERIFY(Stays([&] { return desktop.Frame() == before; }));
    // 900 x 900 fits the screen but exceeds the client area both ways, so a granted request would
    // show in the frame.
    desktop.x.Run(QStringLiteral("xdotool"), {"windowsize", desktop.Id(), "900", "900"});
    QVERIFY(Stays([&] { return desktop.Frame() == before; }));
    QCOMPARE(desktop.Geometry().size(), Client);
}

void TestWindowManagers::theFramesCloseEndsTheProgram_data() {
    WindowManagers();
}

void TestWindowManagers::theFramesCloseEndsTheProgram() {
    QFETCH(QString, wm);
    Desktop desktop(wm, QStringLiteral("1280x1024"));
    const QString started = desktop.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    // What the close button of the frame does: the window manager asks the
    // window to close.
    desktop.Wm({"-i", "-c", desktop.Id()});
    QVERIFY(desktop.app.waitForFinished(10000));
    // A crash would also end the wait above; the status and the code tell it from an orderly end.
    QCOMPARE(desktop.app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(desktop.app.exitCode(), 0);
}

void TestWindowManagers::aSmallScreenKeepsTheTitleBarOnIt() {
    // 800 x 600 is lower than the framed window: its top, with the title bar
    // to move it by, stays on the screen, its right edge on the screen's.
    Desktop desktop(QStringLiteral("openbox"), QStringLiteral("800x600"));
    const QString started = desktop.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    // Centring alone would push the top off the screen: a frame 635 high would start at 300 - 317
    // = -17. The expected place is therefore 0.
    QVERIFY(WaitFor([&] {
        const QRect frame = desktop.Frame();
        return frame.y() == 0 && frame.x() + frame.width() == 800;
    }));
    // With the frame at 0, a client area further down proves that the title bar's height lies on
    // the screen.
    QVERIFY(desktop.Geometry().y() > 0);
}

// The test itself needs no display, just the core application; each Desktop brings its own X
// server.
QTEST_GUILESS_MAIN(TestWindowManagers)
#include "tst_wm.moc"
