#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include "table/tablepainter.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QImage picture;
    DrawTable(picture, -1);
    QLabel window;
    window.setWindowTitle(QStringLiteral("ISO 8859-2 table"));
    window.setPixmap(QPixmap::fromImage(picture));
    window.show();
    return app.exec();
}
