// What was copied outlives the window: Copy, Close, then paste in another
// program, on a real X server with and without a clipboard manager.
#include <sys/prctl.h>

#include <QtTest>

#include "xsession.h"

namespace {

const QRect CopyButton(335, 508, 122, 32);
const QRect CloseButton(335, 577, 122, 25);
const QString Helper = QStringLiteral("iso8859-2-table-selection");

// The processes whose parent is Parent (a process of this test's).
QList<long> ChildrenOf(long Parent) {
    QList<long> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (entry.toLong() > 0 && stat.open(QIODevice::ReadOnly) &&
            QString::fromLatin1(stat.readAll()).section(')', -1).split(' ').value(2).toLong() ==
                Parent) {
            children << entry.toLong();
        }
    }
    return children;
}

// The selection helpers running on Display.
QList<long> Helpers(const QString &Display) {
    QList<long> helpers;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile environment(QStringLiteral("/proc/%1/environ").arg(entry));
        if (entry.toLong() > 0 && !Gone(entry.toLong()) &&
            QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget().endsWith(Helper) &&
            environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains("DISPLAY=" + Display.toLatin1())) {
            helpers << entry.toLong();
        }
    }
    return helpers;
}

// A private X desktop with the program started from a shell as a script
// would, "out=$(iso8859-2-table)", and, where asked, a clipboard manager.
class Desktop {
public:
    ~Desktop() {
        for (const long helper : Helpers(x.Name())) {
            EndPid(helper);
        }
        EndProcess(shell);
        EndProcess(manager);
        // The settings daemon the bus started for the manager.
        if (bus.processId() > 0) {
            for (const long child : ChildrenOf(bus.processId())) {
                EndPid(child);
            }
        }
        EndProcess(bus);
    }

    // Starts xfsettingsd, which owns CLIPBOARD_MANAGER, on a bus of its own.
    QString StartManager() {
        bus.start(QStringLiteral("dbus-daemon"),
                  {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        QByteArray address;
        WaitFor([&] {
            bus.waitForReadyRead(25);
            address += bus.readAllStandardOutput();
            return address.contains('\n');
        });
        if (!address.contains('\n')) {
            return QStringLiteral("no session bus");
        }
        QProcessEnvironment environment = x.Environment(home.path());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromLatin1(address.trimmed()));
        manager.setProcessEnvironment(environment);
        manager.start(QStringLiteral("xfsettingsd"), {"--no-daemon", "--disable-wm-check"});
        return WaitFor([&] { return x.SelectionOwnerPid("CLIPBOARD_MANAGER") != 0; })
                   ? QString()
                   : QStringLiteral("xfsettingsd took no CLIPBOARD_MANAGER");
    }

    // The display, then the program on it: empty, or what went wrong.
    QString Start() { return x.IsUp() ? StartProgram() : QStringLiteral("Xvfb did not start"); }

    QString StartProgram() {
        QProcessEnvironment environment = x.Environment(home.path());
        environment.insert(QStringLiteral("CUPS_SERVER"), home.filePath(QStringLiteral("no-cups")));
        shell.setProcessEnvironment(environment);
        shell.start(QStringLiteral("/bin/sh"),
                    {"-c", "out=$(\"$0\"); echo \"status $?\"", QStringLiteral(APP_PATH)});
        WaitFor([&] {
            window = x.Run(QStringLiteral("xdotool"),
                           {"search", "--onlyvisible", "--name", "^ISO 8859-2 table$"})
                         .section('\n', 0, 0);
            return !window.isEmpty();
        });
        if (window.isEmpty()) {
            return QStringLiteral("the window did not appear");
        }
        x.Run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window});
        frame = x.ClientGeometry(window.toULong());
        return {};
    }

    void Type(const QString &Text) { x.Run(QStringLiteral("xdotool"), {"type", Text}); }

    void Click(const QRect &Control) {
        const QPoint at = frame.topLeft() + Control.center();
        x.Run(QStringLiteral("xdotool"),
              {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }

    QString Paste(const char *Selection, const char *Target = "UTF8_STRING") {
        return x.Run(QStringLiteral("xclip"), {"-o", "-selection", Selection, "-t", Target});
    }

    XSession x;
    QTemporaryDir home;
    QProcess shell;
    QProcess bus;
    QProcess manager;
    QString window;
    QRect frame;
};

}  // namespace

class TestClipboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void copyCloseThenPaste_data();
    void copyCloseThenPaste();
    void nothingCopiedLeavesNothing();
    void endingTheXServerEndsTheHelper();
};

void TestClipboard::initTestCase() {
    // The helper outlives the program: as its subreaper this test reaps it.
    QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void TestClipboard::copyCloseThenPaste_data() {
    QTest::addColumn<QString>("manager");
    QTest::newRow("no clipboard manager") << "";
    QTest::newRow("xfsettingsd, a clipboard manager") << "xfsettingsd";
    QTest::newRow("a clipboard manager that never answers") << "silent";
}

void TestClipboard::copyCloseThenPaste() {
    QFETCH(QString, manager);
    Desktop desktop;
    QVERIFY2(desktop.x.IsUp(), "Xvfb did not start");
    if (manager == QLatin1String("xfsettingsd")) {
        const QString started = desktop.StartManager();
        QVERIFY2(started.isEmpty(), qPrintable(started));
    } else if (manager == QLatin1String("silent")) {
        desktop.x.OwnSilently("CLIPBOARD_MANAGER");
    }
    const QString started = desktop.StartProgram();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    desktop.Type(QStringLiteral("161"));
    desktop.Click(CopyButton);
    QVERIFY(WaitFor([&] { return desktop.Paste("CLIPBOARD") == QString::fromUtf8("Ą"); }));

    // Close: the window goes, the program ends with 0, and the shell's
    // $(...) returns: nothing kept its output open.
    QElapsedTimer closing;
    closing.start();
    desktop.Click(CloseButton);
    QVERIFY(desktop.shell.waitForFinished(10000));
    QCOMPARE(desktop.shell.readAllStandardOutput(), QByteArray("status 0\n"));
    // Well before the 5 s Qt would wait for a silent manager.
    QVERIFY2(closing.elapsed() < 4000, qPrintable(QString::number(closing.elapsed())));

    if (manager == QLatin1String("xfsettingsd")) {
        // The manager took the clipboard over: nothing of the program is
        // left, and the character pastes in every text format.
        QVERIFY(WaitFor([&] { return Helpers(desktop.x.Name()).isEmpty(); }, 5000));
        QCOMPARE(desktop.x.SelectionOwner("CLIPBOARD"),
                 desktop.x.SelectionOwner("CLIPBOARD_MANAGER"));
        QCOMPARE(desktop.Paste("CLIPBOARD"), QString::fromUtf8("Ą"));
        QCOMPARE(desktop.Paste("CLIPBOARD", "text/plain"), QString::fromUtf8("Ą"));
        QCOMPARE(desktop.Paste("CLIPBOARD", "STRING"), QStringLiteral("?"));
        return;
    }

    // Pasted in another program, in every format the window offered.
    for (const char *selection : {"CLIPBOARD", "PRIMARY"}) {
        QCOMPARE(desktop.Paste(selection), QString::fromUtf8("Ą"));
        QCOMPARE(desktop.Paste(selection, "text/plain"), QString::fromUtf8("Ą"));
        QCOMPARE(desktop.Paste(selection, "STRING"), QStringLiteral("?"));
        const QStringList targets = desktop.Paste(selection, "TARGETS").split('\n');
        for (const char *target : {"TARGETS", "UTF8_STRING", "text/plain", "STRING", "TEXT"}) {
            QVERIFY2(targets.contains(QLatin1String(target)), target);
        }
    }
    const QList<long> helpers = Helpers(desktop.x.Name());
    QCOMPARE(helpers.size(), 1);
    QCOMPARE(desktop.x.SelectionOwnerPid("CLIPBOARD"), helpers.front());

    // Another program takes the clipboard, then the primary selection: the
    // helper has nothing left to serve and ends.
    desktop.x.OwnSilently("CLIPBOARD");
    QTest::qWait(200);
    QVERIFY(!Gone(helpers.front()));  // still serves the primary selection
    QCOMPARE(desktop.Paste("PRIMARY"), QString::fromUtf8("Ą"));
    desktop.x.OwnSilently("PRIMARY");
    QVERIFY(WaitFor([&] { return Gone(helpers.front()); }));
}

void TestClipboard::nothingCopiedLeavesNothing() {
    Desktop desktop;
    const QString started = desktop.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    desktop.Type(QStringLiteral("161"));
    desktop.Click(CloseButton);
    QVERIFY(desktop.shell.waitForFinished(10000));
    QCOMPARE(desktop.shell.readAllStandardOutput(), QByteArray("status 0\n"));
    QCOMPARE(desktop.x.SelectionOwnerPid("CLIPBOARD"), 0L);
    QCOMPARE(desktop.x.SelectionOwnerPid("PRIMARY"), 0L);
    QCOMPARE(Helpers(desktop.x.Name()), QList<long>());
}

void TestClipboard::endingTheXServerEndsTheHelper() {
    Desktop desktop;
    const QString started = desktop.Start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    desktop.Type(QStringLiteral("65"));
    desktop.Click(CopyButton);
    QVERIFY(WaitFor([&] { return desktop.Paste("CLIPBOARD") == QLatin1String("A"); }));
    desktop.Click(CloseButton);
    QVERIFY(desktop.shell.waitForFinished(10000));
    const QList<long> helpers = Helpers(desktop.x.Name());
    QCOMPARE(helpers.size(), 1);
    desktop.x.End();
    QVERIFY(WaitFor([&] { return Gone(helpers.front()); }));
}

QTEST_GUILESS_MAIN(TestClipboard)
#include "tst_clipboard.moc"
