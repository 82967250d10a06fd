#include "page/tablepage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "table/tablepainter.h"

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

QString WritePdfPage(const QString &Path, const PdfPage &Page,
                     const std::function<void(QPainter &)> &Paint, bool *Opened) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(Page.resolution);
        writer.setPageLayout(Page.layout);
        writer.setPdfVersion(Page.version);
        writer.setTitle(Page.title);
        writer.setCreator(Page.creator);
        QPainter painter(&writer);
        Paint(painter);
    }
    return WriteWholeFile(Path, pdf.data(), Opened);
}

QString WriteTablePdf(const QString &Path, int Code) {
    QImage picture;
    DrawTable(picture, Code);
    const PdfPage page{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(10, 10, 10, 10), QPageLayout::Point),
                       1200, QPagedPaintDevice::PdfVersion_1_4, QString(), QString()};
    return WritePdfPage(Path, page, [&](QPainter &Painter) { DrawScaled(Painter, picture, 96); });
}

QString WriteWholeFile(const QString &Path, const QByteArray &Data, bool *Opened) {
    bool opened = false;
    QString error;
    const QFileInfo info(Path);
    if (Path.isEmpty()) {
        error = QStringLiteral("No file name");
    } else if (info.exists() && !info.isFile()) {
        // Replacing a device or pipe would take its name from it.
        QFile file(Path);
        opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        if (!opened || !WriteAll(file, Data)) {
            error = file.errorString();
        }
    } else {
        QSaveFile file(Path);
        opened = file.open(QIODevice::WriteOnly);
        if (!opened) {
            error = file.errorString();
        } else if (!WriteAll(file, Data)) {
            error = file.errorString();
            file.cancelWriting();  // the partial file goes when file does
        } else if (!file.commit()) {
            error = file.errorString();
        }
    }
    if (Opened != nullptr) {
        *Opened = opened;
    }
    return error;
}
