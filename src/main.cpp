#include <QApplication>
#include <QIcon>

#include "window/errorreport.h"
#include "window/mainwindow.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("iso8859-2-table"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(ProgramTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.codetables.Iso88592Table"));

    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/iso8859-2-table-16.png"));
    icon.addFile(QStringLiteral(":/icons/iso8859-2-table-32.png"));
    QApplication::setWindowIcon(icon);

    TForm1 window;
    window.show();
    return app.exec();
}
