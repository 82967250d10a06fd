#include "window/commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include "page/tablepage.h"
#include "table/charset.h"
#include "window/errorreport.h"
#include "window/pdffile.h"
#include "window/printoutcome.h"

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
