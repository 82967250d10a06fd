#include "window/commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "table/charset.h"
#include "window/errorreport.h"
#include "window/pdffile.h"
#include "window/printoutcome.h"

namespace {

void DrawScaled(QPainter &Painter, const QImage &Picture, int ScreenDpi) {
    const QPaintDevice *device = Painter.device();
    const int scaleX = std::max(1, device->logicalDpiX() / ScreenDpi);
    const int scaleY = std::max(1, device->logicalDpiY() / ScreenDpi);
    // Sharp blocks of the screen's pixels, not JPEG-blurred or smoothed ones.
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // The picture's own size, whatever its pixel density on screen.
    const QSize size = Picture.deviceIndependentSize().toSize();
    Painter.drawImage(QRect(0, 0, size.width() * scaleX, size.height() * scaleY), Picture);
}

}  // namespace

void CopyCharToClipboard(int Code) {
    QGuiApplication::clipboard()->setText(Code == 0 ? QString() : IsoText(Code));
}

QString PrintPicture(QPrinter &Printer, const QImage &Picture, int ScreenDpi) {
    if (Printer.outputFormat() == QPrinter::PdfFormat) {
        return PrintToPdfFile(Printer,
                              [&](QPainter &Painter) { DrawScaled(Painter, Picture, ScreenDpi); });
    }
    {
        // The painter ends the job when it goes out of scope, whatever happened.
        QPainter painter;
        if (!painter.begin(&Printer)) {
            return QString::fromLatin1(PrinterNotValid);
        }
        DrawScaled(painter, Picture, ScreenDpi);
    }
    return PrintSystemError();
}
