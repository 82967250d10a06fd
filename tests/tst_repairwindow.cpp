// The repair window as a user meets it: a real X server with a window
// manager, real X input, files on disk and the clipboard.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>

#include "xsession.h"

namespace {

// The window's highlight colours: a changed stretch, a word left as it
// came, one chosen.
const QRgb Changed = qRgb(255, 214, 120);
const QRgb Undecided = qRgb(160, 196, 255);
const QRgb Chosen = qRgb(160, 228, 160);

// Texts of the test's own; garbled by iconv, the way a program that reads
// UTF-8 as Windows-1250 garbles them.
// Without "ň", whose UTF-8 holds a byte Windows-1250 leaves undefined.
const QString Sentence = QStringLiteral("Příliš žluťoučký koníček úpěl ďábelské ódy.");
const QString Plain = QStringLiteral("Dobrý den, toto je správný text.");

QByteArray Iconv(const QByteArray &Bytes, const QString &From, const QString &To) {
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {"-f", From, "-t", To});
    iconv.write(Bytes);
    iconv.closeWriteChannel();
    iconv.waitForFinished(10000);
    return iconv.exitCode() == 0 ? iconv.readAllStandardOutput() : QByteArray();
}

// UTF-8 read as Windows-1250.
QByteArray Garbled(const QString &Text) {
    return Iconv(Text.toUtf8(), QStringLiteral("WINDOWS-1250"), QStringLiteral("UTF-8"));
}

// A correct text with one garbled word and one that two mix-ups read as
// different words ("Üffnet" read as Windows-1250 is "öffnet" read as
// ISO 8859-2).
QByteArray InParts() {
    return Plain.toUtf8() + "\nA tady je " + Garbled(QStringLiteral("Příliš")) +
           " vložené slovo.\nDas " + Garbled(QStringLiteral("Üffnet")) + " sich heute.\n";
}

// The rows of text the repair window's list of spots shows in Shot, a
// picture of the window: the middle height of each band of ink taller than
// accents in the white box at the foot of the window, across its width but for the frame. A
// selected row would end the box: it is for a list with none.
QList<int> SpotListRows(const QImage &Shot) {
    const QImage image = Shot.convertToFormat(QImage::Format_RGB32);
    const auto white = [&](int X, int Y) { return qGray(image.pixel(X, Y)) > 250; };
    const int right = image.width() - 25;
    int bottom = image.height() - 1;
    while (bottom > 0 && !white(right, bottom)) {
        --bottom;
    }
    int top = bottom;
    while (top > 0 && white(right, top - 1)) {
        --top;
    }
    QList<int> rows;
    int start = -1;
    for (int y = top; y <= bottom + 1; ++y) {
        bool ink = false;
        for (int x = 30; y <= bottom && x < image.width() - 30 && !ink; ++x) {
            ink = qGray(image.pixel(x, y)) < 128;
        }
        if (ink && start < 0) {
            start = y;
        } else if (!ink && start >= 0) {
            // A band of a pixel or two is accents above a row, apart from it
            // in some fonts (Nimbus Mono PS).
            if (y - start > 3) {
                rows << (start + y - 1) / 2;
            }
            start = -1;
        }
    }
    return rows;
}

// The boxes of Colour in Image: one for each run of columns that hold it,
// across the strokes of the letters drawn over it.
QList<QRect> Boxes(const QImage &Image, QRgb Colour) {
    QList<QRect> boxes;
    QRect current;
    int lastColumn = -2;
    for (int x = 0; x < Image.width(); ++x) {
        QRect column;
        for (int y = 0; y < Image.height(); ++y) {
            if (Image.pixel(x, y) == Colour) {
                column |= QRect(x, y, 1, 1);
            }
        }
        if (column.isNull()) {
            continue;
        }
        if (x > lastColumn + 4 && !current.isNull()) {
            boxes << current;
            current = QRect();
        }
        current |= column;
        lastColumn = x;
    }
    if (!current.isNull()) {
        boxes << current;
    }
    return boxes;
}

bool ShowsRed(const QImage &Image) {
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            const QColor pixel(Image.pixel(x, y));
            if (pixel.red() - pixel.green() > 60 && pixel.red() - pixel.blue() > 60) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class TestRepairWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void highlightsStandAtTheSpots();
    void aCorrectTextShowsNothing();
    void f8ScrollsBothPanesToTheSpot();
    void ctrlOOpensAFile();
    void saveReplacesTheFileAsRepairDoes_data();
    void saveReplacesTheFileAsRepairDoes();
    void saveAsAndCopyGiveWhatRepairGives();
    void chooseAReadingAndUndoIt();
    void copiedMegabytesOutliveTheProgram();
    void firstLinesShowAndCancelStops();
    void openErrorsAreShown_data();
    void openErrorsAreShown();
    void saveErrorsChangeNothing_data();
    void saveErrorsChangeNothing();
    void closingAsksForAnUnsavedRepair_data();
    void closingAsksForAnUnsavedRepair();
    void aLegacyFileIsOneSpot_data();
    void aLegacyFileIsOneSpot();
    void aDroppedFileOrTextOpens_data();
    void aDroppedFileOrTextOpens();
    void aPastedTextIsRepairedAsRepairDoes();
    void aFileDroppedOnTheTableOpensInARepairWindow();

private:
    QString Xdo(const QStringList &Arguments) {
        return x->Run(QStringLiteral("xdotool"), Arguments);
    }
    // Starts the program with Arguments; the window whose name matches
    // Pattern, or 0.
    unsigned long Start(const QStringList &Arguments, const QString &Pattern);
    unsigned long WindowNamed(const QString &Pattern);
    QString Title(unsigned long Window) {
        return Xdo({"getwindowname", QString::number(Window)}).trimmed();
    }
    void Keys(unsigned long Window, const QString &Keys) {
        Xdo({"windowfocus", "--sync", QString::number(Window), "key", "--clearmodifiers", Keys});
    }
    QImage Shot(unsigned long Window) { return x->Grab(x->ClientGeometry(Window)); }
    // What --repair makes of File.
    QByteArray Repair(const QString &File);
    QString Write(const QString &Name, const QByteArray &Bytes);
    QByteArray Read(const QString &File);
    // Files in Folder other than Names: a temporary file left behind.
    QStringList Others(const QString &Folder, const QStringList &Names);
    void SaveShot(unsigned long Window, const QString &Name);

    std::unique_ptr<XSession> x;
    QTemporaryDir home;
    std::unique_ptr<QTemporaryDir> files;  // each test's own
    QProcess wm;
    QProcess app;
    QProcess peer;
    // Mounts of the test's own: a full disk and a read-only folder, where
    // the test may make them.
    bool ownMounts = false;
};

void TestRepairWindow::initTestCase() {
    // A mount namespace of this test's own, where it may have one: what it
    // mounts there nobody else sees, and it goes with the test.
    ownMounts = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    x = std::make_unique<XSession>();
    QVERIFY2(x->IsUp(), "Xvfb did not start");
    wm.setProcessEnvironment(x->Environment(home.path()));
    wm.setStandardOutputFile(QProcess::nullDevice());
    wm.setStandardErrorFile(QProcess::nullDevice());
    wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY2(WaitFor([&] {
                 return x->Run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                     .contains(QLatin1String("window id"));
             }),
             "openbox is not managing the display");
}

void TestRepairWindow::init() {
    files = std::make_unique<QTemporaryDir>();
}

void TestRepairWindow::cleanup() {
    EndProcess(app);
    EndProcess(peer);
}

void TestRepairWindow::cleanupTestCase() {
    EndProcess(wm);
}

unsigned long TestRepairWindow::WindowNamed(const QString &Pattern) {
    unsigned long found = 0;
    WaitFor([&] {
        found = Xdo({"search", "--onlyvisible", "--name", Pattern}).section('\n', 0, 0).toULong();
        return found != 0 && x->ClientGeometry(found) != x->FrameGeometry(found);
    });
    return found;
}

unsigned long TestRepairWindow::Start(const QStringList &Arguments, const QString &Pattern) {
    QProcessEnvironment environment = x->Environment(home.path());
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    app.setProcessEnvironment(environment);
    app.setWorkingDirectory(files->path());
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(APP_PATH), Arguments);
    if (!app.waitForStarted()) {
        return 0;
    }
    return WindowNamed(Pattern);
}

QByteArray TestRepairWindow::Repair(const QString &File) {
    QProcess repair;
    repair.setStandardErrorFile(QProcess::nullDevice());
    repair.start(QStringLiteral(APP_PATH), {"--repair", File});
    repair.waitForFinished(30000);
    return repair.readAllStandardOutput();
}

QString TestRepairWindow::Write(const QString &Name, const QByteArray &Bytes) {
    const QString path = files->filePath(Name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(Bytes) != Bytes.size()) {
        return {};
    }
    return path;
}

QByteArray TestRepairWindow::Read(const QString &File) {
    QFile file(File);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList TestRepairWindow::Others(const QString &Folder, const QStringList &Names) {
    QStringList others;
    for (const QString &each : QDir(Folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!Names.contains(each)) {
            others << each;
        }
    }
    return others;
}

void TestRepairWindow::SaveShot(unsigned long Window, const QString &Name) {
    // For the documentation: ISO8859_2_TABLE_SHOTS=docs keeps the look.
    const QString folder = qEnvironmentVariable("ISO8859_2_TABLE_SHOTS");
    if (!folder.isEmpty()) {
        x->Grab(x->FrameGeometry(Window)).save(folder + QLatin1Char('/') + Name);
    }
}

void TestRepairWindow::highlightsStandAtTheSpots() {
    const QString file = Write(QStringLiteral("parts.txt"), InParts());
    const unsigned long window = Start({"--open", file}, "^parts.txt .* Repair text\\*");
    QVERIFY2(window != 0, "no repair window with the repair done");
    QList<QRect> changed;
    QList<QRect> undecided;
    QVERIFY2(WaitFor([&] {
                 const QImage shot = Shot(window);
                 changed = Boxes(shot, Changed);
                 undecided = Boxes(shot, Undecided);
                 return changed.size() == 2 && undecided.size() == 2;
             }),
             "the two spots are not highlighted in both panes");
    SaveShot(window, QStringLiteral("repair-window.png"));
    // Line beside line: each spot at the same height in both panes, the
    // undecided word one line below the repaired one.
    QCOMPARE(changed[0].top(), changed[1].top());
    QCOMPARE(undecided[0].top(), undecided[1].top());
    QCOMPARE(undecided[0].top() - changed[0].top(), changed[0].height());
    // At their columns: "A tady je " before the one, "Das " before the other,
    // the same in both panes.
    const int left = changed[0].left() - undecided[0].left();
    QVERIFY(left > 0);
    QCOMPARE(changed[1].left() - undecided[1].left(), left);
    // The garbled word is wider than its repair; the undecided one is as it came.
    QVERIFY(changed[0].width() > changed[1].width());
    QCOMPARE(undecided[0].width(), undecided[1].width());
}

void TestRepairWindow::aCorrectTextShowsNothing() {
    const QString file =
        Write(QStringLiteral("correct.txt"), (Sentence + '\n' + Plain + '\n').toUtf8());
    const unsigned long window = Start({"--open", file}, "^correct.txt .* Repair text");
    QVERIFY(window != 0);
    // Its text shows, and nothing of it is highlighted. The ink counted is
    // that of any monospace font, a thin one too (Nimbus Mono PS gives about
    // 1100 such pixels, the window without the text about 230).
    QVERIFY2(WaitFor([&] {
                 const QImage shot = Shot(window);
                 int dark = 0;
                 for (int y = 0; y < shot.height(); ++y) {
                     for (int x = shot.width() / 2; x < shot.width(); ++x) {
                         dark += qGray(shot.pixel(x, y)) < 128;
                     }
                 }
                 return dark > 600;
             }),
             "the text does not show");
    const QImage shot = Shot(window);
    QVERIFY(Boxes(shot, Changed).isEmpty());
    QVERIFY(Boxes(shot, Undecided).isEmpty());
    QVERIFY(!Title(window).contains(QLatin1Char('*')));
    // Nothing to save: Ctrl+S leaves it as it was.
    const QFileInfo before(file);
    Keys(window, QStringLiteral("ctrl+s"));
    Keys(window, QStringLiteral("ctrl+w"));
    QVERIFY2(app.waitForFinished(10000), "closing the last window did not end the program");
    QCOMPARE(QFileInfo(file).lastModified(), before.lastModified());
}

void TestRepairWindow::f8ScrollsBothPanesToTheSpot() {
    // One garbled word, far below the first screen.
    QByteArray text = QString(Plain + '\n').repeated(500).toUtf8();
    text += "A tady je " + Garbled(QStringLiteral("Příliš")) + " vložené slovo.\n";
    text += QString(Plain + '\n').repeated(100).toUtf8();
    const QString file = Write(QStringLiteral("long.txt"), text);
    const unsigned long window = Start({"--open", file}, "^long.txt .* Repair text\\*");
    QVERIFY(window != 0);
    QVERIFY(Boxes(Shot(window), Changed).isEmpty());
    Keys(window, QStringLiteral("F8"));
    QVERIFY2(WaitFor([&] { return Boxes(Shot(window), Changed).size() == 2; }),
             "F8 did not bring the spot into view in both panes");
    const QList<QRect> boxes = Boxes(Shot(window), Changed);
    QCOMPARE(boxes[0].top(), boxes[1].top());
}

void TestRepairWindow::ctrlOOpensAFile() {
    const QString file = Write(QStringLiteral("parts.txt"), InParts());
    const unsigned long window = Start({"--open"}, "^Repair text");
    QVERIFY(window != 0);
    Keys(window, QStringLiteral("ctrl+o"));
    const unsigned long dialog = WindowNamed(QStringLiteral("^Open Text"));
    QVERIFY2(dialog != 0, "no open dialog");
    Xdo({"windowfocus", "--sync", QString::number(dialog), "key", "ctrl+a", "type", file});
    Xdo({"key", "Return"});
    QVERIFY2(WindowNamed(QStringLiteral("^parts.txt .* Repair text\\*")) == window,
             "the file chosen was not opened");
    QVERIFY(WaitFor([&] { return Boxes(Shot(window), Changed).size() == 2; }));
}

void TestRepairWindow::saveReplacesTheFileAsRepairDoes_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QString text = Sentence + '\n' + Plain + '\n' + Sentence + '\n';
    QTest::newRow("garbled through") << Garbled(text);
    QTest::newRow("in parts") << InParts();
    QTest::newRow("line ends kept") << Garbled(QString(text).replace('\n', "\r\n"));
    QTest::newRow("ISO 8859-2") << Iconv(text.toUtf8(), "UTF-8", "ISO-8859-2");
    QTest::newRow("IBM 852") << Iconv(text.toUtf8(), "UTF-8", "IBM852");
    QTest::newRow("UTF-16") << Iconv(text.toUtf8(), "UTF-8", "UTF-16");
}

void TestRepairWindow::saveReplacesTheFileAsRepairDoes() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.isEmpty());
    const QString reference = Write(QStringLiteral("reference.txt"), bytes);
    const QByteArray expected = Repair(reference);
    QVERIFY(!expected.isEmpty() && expected != bytes);
    QFile::remove(reference);
    const QString file = Write(QStringLiteral("text.txt"), bytes);
    QVERIFY(chmod(QFile::encodeName(file).constData(), 0640) == 0);
    const unsigned long window = Start({"--open", file}, "^text.txt .* Repair text\\*");
    QVERIFY2(window != 0, "no repair window with the repair done");
    Keys(window, QStringLiteral("ctrl+s"));
    QVERIFY2(WaitFor([&] { return !Title(window).contains(QLatin1Char('*')); }),
             "the repair was not saved");
    QCOMPARE(Read(file), expected);
    struct stat status {};
    QVERIFY(stat(QFile::encodeName(file).constData(), &status) == 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
    QCOMPARE(Others(files->path(), {"text.txt"}), QStringList());
    QFile::remove(file);
}

void TestRepairWindow::saveAsAndCopyGiveWhatRepairGives() {
    const QString file = Write(QStringLiteral("parts.txt"), InParts());
    const QByteArray expected = Repair(file);
    const unsigned long window = Start({"--open", file}, "^parts.txt .* Repair text\\*");
    QVERIFY(window != 0);
    // The clipboard holds the repaired text whole.
    Keys(window, QStringLiteral("ctrl+shift+c"));
    QString pasted;
    QVERIFY2(WaitFor([&] {
                 pasted = x->Run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
                 return !pasted.isEmpty();
             }),
             "nothing was copied");
    QCOMPARE(pasted.toUtf8(), expected);
    // Saved under another name, in UTF-8; the file opened stays as it was.
    Keys(window, QStringLiteral("ctrl+shift+s"));
    const unsigned long dialog = WindowNamed(QStringLiteral("^Save Repaired Text"));
    QVERIFY2(dialog != 0, "no save dialog");
    const QString target = files->filePath(QStringLiteral("repaired.txt"));
    Xdo({"windowfocus", "--sync", QString::number(dialog), "key", "ctrl+a", "type", target});
    Xdo({"key", "Return"});
    QVERIFY2(WaitFor([&] { return QFile::exists(target); }), "nothing was saved");
    QVERIFY(WaitFor([&] { return Read(target) == expected; }));
    QCOMPARE(Read(file), InParts());
    QFile::remove(target);
}

void TestRepairWindow::chooseAReadingAndUndoIt() {
    const QString file = Write(QStringLiteral("parts.txt"), InParts());
    const QByteArray repaired = Repair(file);
    const unsigned long window = Start({"--open", file}, "^parts.txt .* Repair text\\*");
    QVERIFY(window != 0);
    const QString id = QString::number(window);
    // F8 goes to the repaired word, then to the undecided one; Enter offers
    // its readings.
    Keys(window, QStringLiteral("F8"));
    Keys(window, QStringLiteral("F8"));
    Keys(window, QStringLiteral("Return"));
    QVERIFY2(WaitFor([&] { return x->MenuShown(50); }), "no readings offered");
    Xdo({"key", "Down", "Return"});
    QVERIFY2(WaitFor([&] { return Boxes(Shot(window), Chosen).size() == 2; }),
             "the chosen reading is not marked");
    SaveShot(window, QStringLiteral("repair-window-chosen.png"));
    // The repaired text takes it: one of the two words the mix-ups make.
    const QByteArray asCame = Garbled(QStringLiteral("Üffnet"));
    QSet<QByteArray> readings{QByteArray(repaired).replace(asCame, "Üffnet"),
                              QByteArray(repaired).replace(asCame, "öffnet")};
    QString pasted;
    Keys(window, QStringLiteral("ctrl+shift+c"));
    QVERIFY2(WaitFor([&] {
                 pasted = x->Run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
                 return readings.contains(pasted.toUtf8());
             }),
             qPrintable(pasted));
    // Undone, the word is as it came again.
    Keys(window, QStringLiteral("ctrl+z"));
    QVERIFY2(WaitFor([&] {
                 const QImage shot = Shot(window);
                 return Boxes(shot, Chosen).isEmpty() && Boxes(shot, Undecided).size() == 2;
             }),
             "the choice was not undone");
    Keys(window, QStringLiteral("ctrl+shift+c"));
    QVERIFY2(WaitFor([&] {
                 pasted = x->Run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
                 return pasted.toUtf8() == repaired;
             }),
             qPrintable(pasted));
}

void TestRepairWindow::copiedMegabytesOutliveTheProgram() {
    const QByteArray bytes = Garbled(QString(Sentence + '\n' + Plain + '\n').repeated(40000));
    QVERIFY(bytes.size() > 2 << 20);
    const QString file = Write(QStringLiteral("big.txt"), bytes);
    const QByteArray expected = Repair(file);
    const unsigned long window = Start({"--open", file}, "^big.txt .* Repair text\\*");
    QVERIFY(window != 0);
    Keys(window, QStringLiteral("ctrl+shift+c"));
    QVERIFY2(WaitFor([&] { return x->SelectionOwner("CLIPBOARD") != 0; }), "nothing was copied");
    // Saved, the window closes without asking, and with it the program.
    Keys(window, QStringLiteral("ctrl+s"));
    QVERIFY(WaitFor([&] { return !Title(window).contains(QLatin1Char('*')); }));
    Keys(window, QStringLiteral("ctrl+w"));
    QVERIFY2(app.waitForFinished(20000), "the program did not end");
    // Pasted afterwards, all of it, as --repair makes it.
    QVERIFY(x->SelectionOwnerPid("CLIPBOARD") > 0);
    QCOMPARE(x->Run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"}).toUtf8(), expected);
}

void TestRepairWindow::firstLinesShowAndCancelStops() {
    // A pipe that another program writes and keeps open: the rest of the
    // text is still to come.
    const QString fifo = files->filePath(QStringLiteral("coming.txt"));
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const unsigned long window = Start({"--open", fifo}, "^coming.txt .* Repair text");
    QVERIFY(window != 0);
    QFile writer(fifo);
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray lines = Garbled(QString(Sentence + '\n').repeated(3000));
    QCOMPARE(writer.write(lines), lines.size());
    QVERIFY2(WaitFor([&] { return Boxes(Shot(window), Changed).size() == 2; }),
             "the first lines do not show while the rest is to come");
    // Escape is the Cancel button: nothing is shown then, nothing offered.
    Keys(window, QStringLiteral("Escape"));
    QVERIFY2(WaitFor([&] { return Boxes(Shot(window), Changed).isEmpty(); }),
             "cancelling left the text shown");
    writer.close();
    QVERIFY(!Title(window).contains(QLatin1Char('*')));
    QCOMPARE(app.state(), QProcess::Running);
}

void TestRepairWindow::openErrorsAreShown_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("NUL byte") << Garbled(Sentence) + QByteArray("\0 and more\n", 11) << true;
    QTest::newRow("broken UTF-8") << Garbled(Sentence) + "\xC3\n" << true;
    QTest::newRow("code page uncertain") << QByteArray("Rej\xE8te la porte\n") << true;
}

void TestRepairWindow::openErrorsAreShown() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString file = exists ? Write(QStringLiteral("bad.txt"), bytes)
                                : files->filePath(QStringLiteral("bad.txt"));
    const unsigned long window = Start({"--open", file}, "^(bad.txt .* )?Repair text");
    QVERIFY(window != 0);
    QVERIFY2(WaitFor([&] { return ShowsRed(Shot(window)); }), "no error shown");
    // Nothing is offered to save, and nothing on disk changed.
    QVERIFY(!Title(window).contains(QLatin1Char('*')));
    if (exists) {
        QCOMPARE(Read(file), bytes);
    }
    QCOMPARE(Others(files->path(), exists ? QStringList{"bad.txt"} : QStringList()), QStringList());
    QFile::remove(file);
}

void TestRepairWindow::saveErrorsChangeNothing_data() {
    QTest::addColumn<QString>("why");
    QTest::newRow("changed on disk") << "changed";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("full disk") << "full";
}

void TestRepairWindow::saveErrorsChangeNothing() {
    QFETCH(QString, why);
    const QByteArray bytes = Garbled(QString(Sentence + '\n').repeated(why == "full" ? 2000 : 3));
    QString folder = files->filePath(why);
    QVERIFY(QDir().mkpath(folder));
    if (why == "full" || (why == "read-only" && geteuid() == 0)) {
        if (!ownMounts) {
            QSKIP("needs a mount of the test's own");
        }
        // Room for the file and a third of its repair.
        const QByteArray size =
            "size=" + QByteArray::number((bytes.size() * 4 / 3 / 4096 + 1) * 4096);
        QVERIFY(mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                      size.constData()) == 0);
    }
    const QString file = folder + QStringLiteral("/text.txt");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    if (why == "read-only") {
        if (geteuid() == 0) {
            QVERIFY(mount("none", QFile::encodeName(folder).constData(), nullptr,
                          MS_REMOUNT | MS_RDONLY, nullptr) == 0);
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
    }
    const unsigned long window = Start({"--open", file}, "^text.txt .* Repair text\\*");
    QVERIFY(window != 0);
    QByteArray now = bytes;
    if (why == "changed") {
        // Written by another program meanwhile: that must not be lost.
        now = (Plain + '\n').toUtf8();
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                out.write(now) == now.size());
    }
    Keys(window, QStringLiteral("ctrl+s"));
    QVERIFY2(WaitFor([&] { return ShowsRed(Shot(window)); }), "no error shown");
    QVERIFY(Title(window).contains(QLatin1Char('*')));
    QCOMPARE(Read(file), now);
    QCOMPARE(Others(folder, {"text.txt"}), QStringList());
    EndProcess(app);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (why == "full" || (why == "read-only" && geteuid() == 0)) {
        QVERIFY(umount(QFile::encodeName(folder).constData()) == 0);
    }
    QDir(folder).removeRecursively();
}

void TestRepairWindow::closingAsksForAnUnsavedRepair_data() {
    QTest::addColumn<QStringList>("keys");  // in the question
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancelled") << QStringList{"Escape"} << false << false;
    QTest::newRow("saved, the default") << QStringList{"Return"} << true << true;
    // From Save, the default button, Tab goes on to Discard.
    QTest::newRow("discarded") << QStringList{"Tab", "space"} << false << true;
}

void TestRepairWindow::closingAsksForAnUnsavedRepair() {
    QFETCH(QStringList, keys);
    QFETCH(bool, saved);
    QFETCH(bool, closed);
    const QString file = Write(QStringLiteral("parts.txt"), InParts());
    const QByteArray repaired = Repair(file);
    QVERIFY(!repaired.isEmpty() && repaired != InParts());
    const unsigned long window = Start({"--open", file}, "^parts.txt .* Repair text\\*");
    QVERIFY(window != 0);
    x->RequestClose(window);
    const unsigned long question = WindowNamed(QStringLiteral("^Repair text"));
    QVERIFY2(question != 0, "closing did not ask");
    Xdo(QStringList{"windowfocus", "--sync", QString::number(question), "key"} + keys);
    QVERIFY(WaitFor([&] {
        return Xdo({"search", "--onlyvisible", "--name", "^Repair text"}).isEmpty();
    }));
    if (closed) {
        // The last window closed ends the program.
        QVERIFY2(app.waitForFinished(10000), "the window did not close");
        QCOMPARE(app.exitCode(), 0);
    } else {
        // Cancelled, the window stays with its repair.
        QCOMPARE(app.state(), QProcess::Running);
        QVERIFY(Title(window).contains(QLatin1Char('*')));
    }
    // Saved as --repair --in-place saves it, or left as it was.
    QCOMPARE(Read(file), saved ? repaired : InParts());
    QCOMPARE(Others(files->path(), {"parts.txt"}), QStringList());
}

void TestRepairWindow::aLegacyFileIsOneSpot_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    const QString text = Sentence + '\n' + Plain + '\n' + Sentence + '\n';
    QTest::newRow("ISO 8859-2") << Iconv(text.toUtf8(), "UTF-8", "ISO-8859-2") << 1;
    QTest::newRow("Windows-1250") << Iconv(text.toUtf8(), "UTF-8", "WINDOWS-1250") << 1;
    QTest::newRow("UTF-16") << Iconv(text.toUtf8(), "UTF-8", "UTF-16") << 1;
    // Beside them, a text whose two spots are rows of their own.
    QTest::newRow("UTF-8 in parts") << InParts() << 2;
}

// Converted whole, a legacy file is one change: one row in the list of
// spots, however many of its characters the conversion changed.
void TestRepairWindow::aLegacyFileIsOneSpot() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    QVERIFY(!bytes.isEmpty());
    const QString file = Write(QStringLiteral("text.txt"), bytes);
    const unsigned long window = Start({"--open", file}, "^text.txt .* Repair text\\*");
    QVERIFY2(window != 0, "no repair window with the repair done");
    int shown = 0;
    QVERIFY2(WaitFor([&] { return (shown = int(SpotListRows(Shot(window)).size())) == rows; }),
             qPrintable(QStringLiteral("%1 rows in the list of spots").arg(shown)));
}

void TestRepairWindow::aDroppedFileOrTextOpens_data() {
    QTest::addColumn<bool>("file");
    QTest::newRow("file") << true;
    QTest::newRow("text") << false;
}

void TestRepairWindow::aDroppedFileOrTextOpens() {
    QFETCH(bool, file);
    const QString first = Write(QStringLiteral("correct.txt"), (Plain + '\n').toUtf8());
    const QString dropped = Write(QStringLiteral("parts.txt"), InParts());
    const unsigned long window = Start({"--open", first}, "^correct.txt .* Repair text");
    QVERIFY(window != 0);
    Xdo({"windowmove", "--sync", QString::number(window), "0", "250"});
    peer.setProcessEnvironment(x->Environment(home.path()));
    peer.start(QStringLiteral(PEER_PATH),
               {file ? QUrl::fromLocalFile(dropped).toString() : QString::fromUtf8(InParts())});
    const unsigned long peerWindow = WindowNamed(QStringLiteral("^Peer$"));
    QVERIFY(peerWindow != 0);
    const QRect from = x->ClientGeometry(peerWindow);
    const QRect to = x->ClientGeometry(window);
    Xdo(DragSteps(from.topLeft() + QPoint(60, 80), to.center()));
    QVERIFY2(WindowNamed(file ? QStringLiteral("^parts.txt .* Repair text\\*")
                              : QStringLiteral("^Dropped text .* Repair text\\*")) == window,
             "what was dropped did not take the place of the text");
    // Shown as --repair repairs it.
    Keys(window, QStringLiteral("ctrl+shift+c"));
    const QByteArray expected = Repair(dropped);
    QString pasted;
    QVERIFY2(WaitFor([&] {
                 pasted = x->Run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
                 return pasted.toUtf8() == expected;
             }),
             qPrintable(pasted));
}

void TestRepairWindow::aPastedTextIsRepairedAsRepairDoes() {
    const QString file = Write(QStringLiteral("parts.txt"), InParts());
    const QByteArray expected = Repair(file);
    const unsigned long window = Start({"--open"}, "^Repair text");
    QVERIFY(window != 0);
    // Another program's clipboard, as a user copies from a web page.
    QProcess source;
    source.setProcessEnvironment(x->Environment(home.path()));
    source.start(QStringLiteral("xclip"), {"-i", "-quiet", "-selection", "clipboard"});
    QVERIFY(source.waitForStarted());
    source.write(InParts());
    source.waitForBytesWritten(10000);
    source.closeWriteChannel();
    QVERIFY(WaitFor([&] { return x->SelectionOwner("CLIPBOARD") != 0; }));
    Keys(window, QStringLiteral("ctrl+v"));
    QVERIFY2(WindowNamed(QStringLiteral("^Pasted text .* Repair text\\*")) == window,
             "the pasted text is not shown");
    Keys(window, QStringLiteral("ctrl+shift+c"));
    QString pasted;
    QVERIFY2(WaitFor([&] {
                 pasted = x->Run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
                 return pasted.toUtf8() == expected;
             }),
             qPrintable(pasted));
    EndProcess(source);
}

void TestRepairWindow::aFileDroppedOnTheTableOpensInARepairWindow() {
    const QString dropped = Write(QStringLiteral("parts.txt"), InParts());
    const unsigned long table = Start({}, "^ISO 8859-2 table$");
    QVERIFY(table != 0);
    // The table starts without the repair window's module; the first repair
    // window brings it.
    const auto mapsRepairModule = [&] {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
        return maps.open(QIODevice::ReadOnly) &&
               maps.readAll().contains("/libiso8859-2-table-repair.so");
    };
    QVERIFY(!mapsRepairModule());
    Xdo({"windowmove", "--sync", QString::number(table), "400", "100"});
    peer.setProcessEnvironment(x->Environment(home.path()));
    peer.start(QStringLiteral(PEER_PATH), {QUrl::fromLocalFile(dropped).toString()});
    const unsigned long peerWindow = WindowNamed(QStringLiteral("^Peer$"));
    QVERIFY(peerWindow != 0);
    Xdo({"windowmove", "--sync", QString::number(peerWindow), "20", "20"});
    const QRect from = x->ClientGeometry(peerWindow);
    const QRect to = x->ClientGeometry(table);
    Xdo(DragSteps(from.topLeft() + QPoint(60, 80), to.topLeft() + QPoint(200, 200)));
    QVERIFY2(WindowNamed(QStringLiteral("^parts.txt .* Repair text\\*")) != 0,
             "the dropped file did not open in a repair window");
    QVERIFY(mapsRepairModule());
    // The table is as it was.
    QVERIFY(!Xdo({"search", "--onlyvisible", "--name", "^ISO 8859-2 table$"}).isEmpty());
}

QTEST_GUILESS_MAIN(TestRepairWindow)
#include "tst_repairwindow.moc"
