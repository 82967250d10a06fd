/*
 * Hands the printer's page settings and the paint callback to WritePdfPage, without painting on
 * the printer.
 */
#include "window/pdffile.h"

#include <QPrinter>

#include "page/tablepage.h"
#include "window/errorreport.h"

QString PrintToPdfFile(const QPrinter &Printer, const std::function<void(QPainter &)> &Paint) {
    const PdfPage page{Printer.pageLayout(), Printer.resolution(), Printer.pdfVersion(),
                       Printer.docName(), Printer.creator()};
    bool opened = false;
    const QString error = WritePdfPage(Printer.outputFileName(), page, Paint, &opened);
    // While opened stays false, the general printer message replaces the writer's error.
    return opened ? error : PrinterNotValid();
}
