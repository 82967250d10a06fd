#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>

class QPainter;

// Draws Picture at the top-left of Painter's device, each picture pixel a
// block of (device ppi div ScreenDpi) device pixels per axis, at least one so
// that a device coarser than the screen still gets the picture.
void DrawScaled(QPainter &Painter, const QImage &Picture, int ScreenDpi);

// The settings of a one-page PDF file.
struct PdfPage {
    QPageLayout layout;
    int resolution = 1200;
    QPagedPaintDevice::PdfVersion version = QPagedPaintDevice::PdfVersion_1_4;
    QString title;
    QString creator;
};

// Makes the PDF page in memory with Paint, then writes it to Path whole or
// not at all (WriteWholeFile). Returns the error text, or an empty text.
QString WritePdfPage(const QString &Path, const PdfPage &Page,
                     const std::function<void(QPainter &)> &Paint, bool *Opened = nullptr);

// Writes the page the Print button prints by default, A4 with 10 pt margins
// at 1200 ppi for a 96 ppi screen, with Code (-1 for none) on the green
// square, to the PDF file Path. Returns the error text, or an empty text.
QString WriteTablePdf(const QString &Path, int Code);

// Writes Data to Path whole or not at all: a regular file is replaced only
// once all is written. A device or pipe is written in place. Returns the
// system's error text, or an empty text; Opened, where given, tells whether
// the destination could be opened at all.
QString WriteWholeFile(const QString &Path, const QByteArray &Data, bool *Opened = nullptr);
