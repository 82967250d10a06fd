#include "window/commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include "codes/charset.h"
#include "page/tablepage.h"
#include "table/toqt.h"
#include "window/errorreport.h"
#include "window/pdffile.h"
#include "window/printoutcome.h"

void CopyCharToClipboard(int Code) {
    const QString text = Code == 0 ? QString() : ToQt(codes::IsoText(Code));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // Where there is a primary selection, a middle click pastes it too.
    if (clipboard->supportsSelection()) {
        clipboard->setText(text, QClipboard::Selection);
    }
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
            return PrinterNotValid();
        }
        DrawScaled(painter, Picture, ScreenDpi);
    }
    return PrintSystemError();
}
