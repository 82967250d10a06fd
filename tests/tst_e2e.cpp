// The program as a user meets it: a real X server, real X input.
#include <QtTest>

#include "pdfpage.h"
#include "pixels.h"
#include "xsession.h"

namespace {

const QColor Navy(0, 0, 128);

QRect PictureOnScreen(const QRect &window) {
    return {window.topLeft() + QPoint(8, 8), QSize(449, 449)};
}

QPoint Centre(const QRect &window, const QRect &control) {
    return window.topLeft() + control.center();
}

const QRect CloseButton(335, 577, 122, 25);
const QRect PrintButton(335, 546, 122, 25);
const QRect CopyButton(335, 508, 122, 32);

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowTitleSizeAndPlace();
    void mousePressesSelect_data();
    void mousePressesSelect();
    void typingAndArrowsSelect();
    void copyPutsTheCharacterOnTheClipboard();
    void copyMenuFromTheMouseAndTheKeyboard_data();
    void copyMenuFromTheMouseAndTheKeyboard();
    void dragACharacterIntoAnotherProgram();
    void dropFromAnotherProgram_data();
    void dropFromAnotherProgram();
    void printDialogCancels();
    void printsToPdfThroughTheDialog();
    void closeButtonEndsTheProgram();
    void enterOnTheFocusedCloseEndsTheProgram_data();
    void enterOnTheFocusedCloseEndsTheProgram();
    void titleBarCloseEndsTheProgram();
    void cleanupTestCase();

private:
    QString Xdo(const QStringList &arguments) {
        return x->Run(QStringLiteral("xdotool"), arguments);
    }
    void Click(const QPoint &at, int button = 1);
    // Drags with the left button from From to To, in steps as a hand moves.
    void Drag(const QPoint &From, const QPoint &To);
    // Starts the peer program with Text to drag; its field's centre, or a
    // null point when it did not show.
    QPoint StartPeer(const QString &Text);
    bool PictureShows(int code);
    QString WindowNamed(const QString &pattern);

    std::unique_ptr<XSession> x;
    QTemporaryDir home;
    QProcess app;
    QProcess peer;
    QString window;
    QRect frame;
};

void TestEndToEnd::initTestCase() {
    x = std::make_unique<XSession>();
    QVERIFY2(x->IsUp(), "Xvfb did not start");
}

void TestEndToEnd::init() {
    QProcessEnvironment environment = x->Environment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    // No print server, whatever the machine has: the one destination the
    // print dialog offers is then a PDF file in the home folder.
    environment.insert(QStringLiteral("CUPS_SERVER"), home.filePath(QStringLiteral("no-cups")));
    app.setProcessEnvironment(environment);
    app.setWorkingDirectory(home.path());
    app.start(QStringLiteral(APP_PATH), {});
    QVERIFY(app.waitForStarted());
    window = WindowNamed(QStringLiteral("^ISO 8859-2 table$"));
    QVERIFY2(!window.isEmpty(), "the window did not appear");

    QProcessEnvironment shell;
    for (const QString &line : Xdo({"getwindowgeometry", "--shell", window}).split('\n')) {
        shell.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    frame = QRect(shell.value("X").toInt(), shell.value("Y").toInt(), shell.value("WIDTH").toInt(),
                  shell.value("HEIGHT").toInt());
    // Without a window manager nobody hands out the focus: take it as one would.
    Xdo({"windowfocus", "--sync", window});
    QVERIFY2(WaitFor([this] { return PictureShows(-1); }), "the table was not painted");
}

void TestEndToEnd::cleanup() {
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished(5000);
    }
    EndProcess(peer);
    // The user's pick in the print dialog, and this test's rendering of it.
    QFile::remove(home.filePath(QStringLiteral("print.pdf")));
    QFile::remove(home.filePath(QStringLiteral("print.pdf.page.png")));
}

void TestEndToEnd::cleanupTestCase() {
    // Apart from the page the user printed, the program wrote nothing into
    // its home or runtime folder: no settings, caches or temporary files.
    const QStringList left =
        QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(", "))));
}

QString TestEndToEnd::WindowNamed(const QString &pattern) {
    QString found;
    WaitFor([&] {
        found = Xdo({"search", "--onlyvisible", "--name", pattern}).section('\n', 0, 0);
        return !found.isEmpty();
    });
    return found;
}

void TestEndToEnd::Click(const QPoint &at, int button) {
    // No --sync: it waits forever when the pointer is already there. XTEST
    // events keep their order, so the click lands where the move went.
    Xdo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
         QString::number(button)});
}

void TestEndToEnd::Drag(const QPoint &From, const QPoint &To) {
    Xdo(DragSteps(From, To));
}

QPoint TestEndToEnd::StartPeer(const QString &Text) {
    peer.setProcessEnvironment(app.processEnvironment());
    peer.start(QStringLiteral(PEER_PATH), {Text});
    const QString found = WindowNamed(QStringLiteral("^Peer$"));
    if (found.isEmpty()) {
        return {};
    }
    return x->ClientGeometry(found.toULong()).topLeft() + QPoint(150, 25);
}

bool TestEndToEnd::PictureShows(int code) {
    const QImage shown = x->Grab(PictureOnScreen(frame));
    if (shown.isNull()) {
        return false;
    }
    for (const QPoint &corner : {QPoint(0, 0), QPoint(448, 0), QPoint(0, 448), QPoint(448, 448)}) {
        if (shown.pixelColor(corner) != Navy) {
            return false;
        }
    }
    return shown.copy(1, 1, 447, 447) == Painted(code).copy(1, 1, 447, 447);
}

void TestEndToEnd::windowTitleSizeAndPlace() {
    QCOMPARE(Xdo({"getwindowname", window}).trimmed(), QStringLiteral("ISO 8859-2 table"));
    const QRect screen = x->ScreenGeometry();
    QCOMPARE(frame.size(), QSize(467, 610));
    QCOMPARE(frame.right(), screen.right());
    QCOMPARE(frame.top(), screen.height() / 2 - frame.height() / 2);
}

void TestEndToEnd::mousePressesSelect_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("point");  // in the picture
    QTest::addColumn<int>("code");
    QTest::newRow("left on A") << 1 << QPoint(70, 150) << 65;
    QTest::newRow("middle on the first zone") << 2 << QPoint(41, 41) << 0;
    QTest::newRow("right on the last zone") << 3 << QPoint(440, 440) << 255;
}

void TestEndToEnd::mousePressesSelect() {
    QFETCH(int, button);
    QFETCH(QPoint, point);
    QFETCH(int, code);
    const QPoint picture = PictureOnScreen(frame).topLeft();
    Click(picture + point, button);
    if (button == 3) {
        // The right button's menu opens over the picture: close it.
        QVERIFY(WaitFor([&] { return x->MenuShown(); }));
        Xdo({"key", "Escape"});
    }
    QVERIFY(WaitFor([&] { return PictureShows(code); }));
    Click(picture + QPoint(15, 200));  // the row numbers: nothing selected
    QVERIFY(WaitFor([&] { return PictureShows(-1); }));
}

void TestEndToEnd::typingAndArrowsSelect() {
    Xdo({"type", "--delay", "30", "161"});
    QVERIFY(WaitFor([&] { return PictureShows(161); }));
    Xdo({"key", "Right"});
    QVERIFY(WaitFor([&] { return PictureShows(162); }));
    Xdo({"key", "Down"});
    QVERIFY(WaitFor([&] { return PictureShows(178); }));
    Xdo({"type", "9"});  // 1619 is too long for the box: nothing changes
    Xdo({"key", "BackSpace", "BackSpace"});
    QVERIFY(WaitFor([&] { return PictureShows(1); }));
    Xdo({"key", "BackSpace"});
    QVERIFY(WaitFor([&] { return PictureShows(-1); }));
}

void TestEndToEnd::copyPutsTheCharacterOnTheClipboard() {
    Xdo({"type", "161"});
    QVERIFY(WaitFor([&] { return PictureShows(161); }));
    Click(Centre(frame, CopyButton));
    QString clipboard;
    QVERIFY(WaitFor([&] {
        clipboard = x->Run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
        return clipboard == QString::fromUtf8("Ą");
    }));
}

void TestEndToEnd::copyMenuFromTheMouseAndTheKeyboard_data() {
    QTest::addColumn<QString>("open");  // "right" press on the cell, or a key
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("copied");
    QTest::newRow("right press, the character") << "right" << 0 << QString::fromUtf8("Ą");
    QTest::newRow("right press, 0xA1") << "right" << 1 << "0xA1";
    QTest::newRow("Menu key, the HTML reference") << "Menu" << 5 << "&Aogon;";
    QTest::newRow("Shift+F10, UTF-8") << "shift+F10" << 6 << "C4 84";
}

void TestEndToEnd::copyMenuFromTheMouseAndTheKeyboard() {
    QFETCH(QString, open);
    QFETCH(int, item);
    QFETCH(QString, copied);
    if (open == QLatin1String("right")) {
        Click(PictureOnScreen(frame).topLeft() + QPoint(77, 302), 3);  // 161
    } else {
        Xdo({"type", "161"});
        QVERIFY(WaitFor([&] { return PictureShows(161); }));
        Xdo({"key", open});
    }
    // The menu is a window of its own, and takes the keys once it shows;
    // walk down to the item and take it.
    QVERIFY(WaitFor([&] { return x->MenuShown(); }));
    QStringList keys{"key"};
    for (int i = 0; i <= item; ++i) {
        keys << QStringLiteral("Down");
    }
    Xdo(keys << QStringLiteral("Return"));
    QString clipboard;
    QVERIFY2(WaitFor([&] {
                 clipboard = x->Run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
                 return clipboard == copied;
             }),
             qPrintable(clipboard));
    // The menu covered part of the picture: repainted once it is gone.
    QVERIFY(WaitFor([&] { return PictureShows(161); }));
}

void TestEndToEnd::dragACharacterIntoAnotherProgram() {
    const QPoint field = StartPeer(QString());
    QVERIFY2(!field.isNull(), "the peer did not show");
    // The press picks 161 at once; the drag carries its character.
    Drag(PictureOnScreen(frame).topLeft() + QPoint(77, 302), field);
    QByteArray typed;
    QVERIFY2(WaitFor([&] {
                 peer.waitForReadyRead(50);
                 typed += peer.readAllStandardOutput();
                 return typed.contains("\n");
             }),
             "nothing was dropped into the peer");
    QCOMPARE(QString::fromUtf8(typed).trimmed(), QString::fromUtf8("Ą"));
    QVERIFY(WaitFor([&] { return PictureShows(161); }));
}

void TestEndToEnd::dropFromAnotherProgram_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");  // -1: nothing changes
    QTest::newRow("a character") << QString::fromUtf8("ő") << 245;
    QTest::newRow("its garbled form") << QString::fromUtf8("Ĺ‘") << 245;
    QTest::newRow("no ISO 8859-2 character") << QString::fromUtf8("€") << -1;
}

void TestEndToEnd::dropFromAnotherProgram() {
    QFETCH(QString, text);
    QFETCH(int, code);
    const QPoint field = StartPeer(text);
    QVERIFY2(!field.isNull(), "the peer did not show");
    Xdo({"type", "161"});
    QVERIFY(WaitFor([&] { return PictureShows(161); }));
    Drag(field + QPoint(0, 55), PictureOnScreen(frame).topLeft() + QPoint(300, 100));
    // The tooltip that says how may cover part of the picture: the square's
    // upper rows tell where it is.
    const auto squareAt = [&](int Code) {
        const QPoint at =
            PictureOnScreen(frame).topLeft() + QPoint(35 + Code % 16 * 25, 35 + Code / 16 * 25);
        const QImage top = x->Grab(QRect(at, QSize(37, 4)));
        return !top.isNull() && CountColour(top, top.rect(), QColor(142, 232, 68)) == 37 * 4;
    };
    if (code < 0) {
        QTest::qWait(1000);
        QVERIFY(squareAt(161));
    } else {
        QVERIFY(WaitFor([&] { return squareAt(code) && !squareAt(161); }));
    }
}

void TestEndToEnd::printDialogCancels() {
    Click(Centre(frame, PrintButton));
    const QString dialog = WindowNamed(QStringLiteral("^Print$"));
    QVERIFY2(!dialog.isEmpty(), "no print dialog");
    Xdo({"windowfocus", "--sync", dialog});
    Xdo({"key", "Escape"});
    QVERIFY(WaitFor([&] {
        return Xdo({"search", "--onlyvisible", "--name", "^Print$"}).trimmed().isEmpty();
    }));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("print.pdf"))));
    // What the dialog covered is repainted once it is gone.
    QVERIFY(WaitFor([&] { return PictureShows(-1); }));
}

void TestEndToEnd::printsToPdfThroughTheDialog() {
    Xdo({"type", "161"});
    QVERIFY(WaitFor([&] { return PictureShows(161); }));
    Click(Centre(frame, PrintButton));
    const QString dialog = WindowNamed(QStringLiteral("^Print$"));
    QVERIFY2(!dialog.isEmpty(), "no print dialog");
    Xdo({"windowfocus", "--sync", dialog});
    Xdo({"key", "Return"});  // the only destination here: a PDF file in the home folder

    const QString pdf = home.filePath(QStringLiteral("print.pdf"));
    QVERIFY(WaitFor([&] { return QFile::exists(pdf); }));
    const QString mismatch = PageMismatch(pdf, 161);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestEndToEnd::closeButtonEndsTheProgram() {
    Click(Centre(frame, CloseButton));
    QVERIFY(app.waitForFinished(10000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
}

void TestEndToEnd::enterOnTheFocusedCloseEndsTheProgram_data() {
    QTest::addColumn<QString>("enter");
    QTest::newRow("Return") << "Return";
    QTest::newRow("keypad Enter") << "KP_Enter";
}

void TestEndToEnd::enterOnTheFocusedCloseEndsTheProgram() {
    QFETCH(QString, enter);
    // In the entry box Enter does nothing.
    Xdo({"type", "161"});
    QVERIFY(WaitFor([&] { return PictureShows(161); }));
    Xdo({"key", enter});
    QVERIFY(!app.waitForFinished(500));
    QVERIFY(PictureShows(161));
    // Tab takes the focus from the box to "Close".
    Xdo({"key", "Tab", enter});
    QVERIFY(app.waitForFinished(10000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
}

void TestEndToEnd::titleBarCloseEndsTheProgram() {
    x->RequestClose(window.toULong());
    QVERIFY(app.waitForFinished(10000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
}

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
