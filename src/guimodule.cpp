#include "guimodule.h"

#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "page/tablepage.h"
#include "transfer/keepselection.h"
#include "window/errorreport.h"
#include "window/firstframe.h"
#include "window/framestyle.h"
#include "window/language.h"
#include "window/mainwindow.h"
#include "window/repairwindows.h"

namespace {

// What is left of the program once its windows are closed.
int Leave(int Status) {
    KeepSelectionsServed();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt 6.4 may deadlock tearing its Wayland connection down: its
        // event thread, told to stop just after the main thread prepared a
        // read, leaves that read pending and the frame thread waits on it
        // for good. Nothing is left to save, and the compositor frees what
        // a client held when its connection closes.
        std::fflush(nullptr);
        _exit(Status);
    }
    return Status;
}

// Where an X server is reachable (Xwayland in a Wayland session), run on it
// unless the user chose otherwise: there the window manager places the
// window and gives a fixed-size window no maximise button.
void PreferX() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

// The program's names for the desktop, in the user's language.
void NameApplication(QApplication &App) {
    QApplication::setApplicationName(QStringLiteral("iso8859-2-table"));
    InstallTranslations(App, MessagesLocale());
    QApplication::setApplicationDisplayName(ProgramTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.codetables.Iso88592Table"));
}

}  // namespace

int IsoRunRepairWindows(int *Argc, char **Argv, int Count, const char *const *Files) {
    PreferX();
    QApplication app(*Argc, Argv);
    NameApplication(app);
    QApplication::setStyle(new FrameStyle);
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/icons/iso8859-2-table-16.png")));
    icon.addPixmap(QPixmap(QStringLiteral(":/icons/iso8859-2-table-32.png")));
    QApplication::setWindowIcon(icon);
    for (int i = 0; i < std::max(Count, 1); ++i) {
        QString error;
        const QString path = Count == 0 ? QString() : QString::fromLocal8Bit(Files[i]);
        if (OpenRepairWindow(path, QString(), QString(), &error) == nullptr) {
            std::fprintf(stderr, "%s: cannot open the window: %s\n", Argv[0],
                         error.toLocal8Bit().constData());
            return 1;
        }
    }
    return Leave(app.exec());
}

int IsoRunWindow(int *Argc, char **Argv) {
    PreferX();
    QApplication app(*Argc, Argv);
    NameApplication(app);

    // Dialogs and message boxes speak in the window's font too, and no
    // other font needs loading.
    QApplication::setFont(WindowFont(false));
    QApplication::setStyle(new FrameStyle);

    TForm1 window;
    LogFirstFrame(&window);
    // Decoding the icon is not needed for the first frame.
    AfterFirstFrame(&window, [&window] {
        QIcon icon;
        icon.addPixmap(QPixmap(QStringLiteral(":/icons/iso8859-2-table-16.png")));
        icon.addPixmap(QPixmap(QStringLiteral(":/icons/iso8859-2-table-32.png")));
        window.setWindowIcon(icon);
    });
    window.show();
    return Leave(app.exec());
}

namespace {

// Terminal users get the program's own words, not Qt's diagnostics.
void Quiet(QtMsgType Type, const QMessageLogContext &, const QString &Message) {
    if (Type == QtFatalMsg) {
        std::fprintf(stderr, "iso8859-2-table: %s\n", Message.toLocal8Bit().constData());
    }
}

}  // namespace

int IsoWritePdf(const char *Path, int Code, char *Error, int ErrorSize) {
    qInstallMessageHandler(Quiet);
    // Fonts need a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "iso8859-2-table";
    static char *argv[] = {name, nullptr};
    static int argc = 1;
    QGuiApplication application(argc, argv);
    const QString error = WriteTablePdf(QString::fromLocal8Bit(Path), Code);
    if (error.isEmpty()) {
        return 0;
    }
    std::strncpy(Error, error.toUtf8().constData(), size_t(ErrorSize) - 1);
    Error[ErrorSize - 1] = '\0';
    return 1;
}
