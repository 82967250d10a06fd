#include "window/commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "table/charset.h"

void CopyCharToClipboard(int Code) {
    QGuiApplication::clipboard()->setText(Code == 0 ? QString() : IsoText(Code));
}

QString PrintPicture(QPrinter &Printer, const QImage &Picture, int ScreenDpi) {
    // The painter ends the job when it goes out of scope, whatever happened.
    QPainter painter;
    if (!painter.begin(&Printer)) {
        return QStringLiteral("Printer selected is not valid");
    }
    const int scaleX = std::max(1, Printer.logicalDpiX() / ScreenDpi);
    const int scaleY = std::max(1, Printer.logicalDpiY() / ScreenDpi);
    // Sharp blocks of the screen's pixels, not JPEG-blurred or smoothed ones.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // The picture's own size, whatever its pixel density on screen.
    const QSize size = Picture.deviceIndependentSize().toSize();
    painter.drawImage(QRect(0, 0, size.width() * scaleX, size.height() * scaleY), Picture);
    return QString();
}
