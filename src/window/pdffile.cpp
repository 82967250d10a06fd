#include "window/pdffile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "window/errorreport.h"

namespace {

// Qt reports a short write (the disk filled up part way) as success; going
// on writing the rest makes the system say what is wrong.
bool WriteAll(QFileDevice &File, const QByteArray &Data) {
    qint64 done = 0;
    while (done < Data.size()) {
        const qint64 written = File.write(Data.constData() + done, Data.size() - done);
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace

QString PrintToPdfFile(const QPrinter &Printer, const std::function<void(QPainter &)> &Paint) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(Printer.resolution());
        writer.setPageLayout(Printer.pageLayout());
        writer.setPdfVersion(Printer.pdfVersion());
        writer.setTitle(Printer.docName());
        writer.setCreator(Printer.creator());
        QPainter painter(&writer);
        Paint(painter);
    }
    return WriteWholeFile(Printer.outputFileName(), pdf.data());
}

QString WriteWholeFile(const QString &Path, const QByteArray &Data) {
    if (Path.isEmpty()) {
        return QString::fromLatin1(PrinterNotValid);
    }
    const QFileInfo info(Path);
    if (info.exists() && !info.isFile()) {
        // Replacing a device or pipe would take its name from it.
        QFile file(Path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return QString::fromLatin1(PrinterNotValid);
        }
        return WriteAll(file, Data) ? QString() : file.errorString();
    }
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString::fromLatin1(PrinterNotValid);
    }
    if (!WriteAll(file, Data)) {
        const QString error = file.errorString();
        file.cancelWriting();  // the partial file goes when file does
        return error;
    }
    return file.commit() ? QString() : file.errorString();
}
