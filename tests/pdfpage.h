#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <climits>

#include "pixels.h"

// Renders Area of the first page of Pdf at Dpi, as a reader would see it.
inline QImage RenderPage(const QString &Pdf, int Dpi, const QRect &Area) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {"-png", "-r", QString::number(Dpi), "-x", QString::number(Area.x()), "-y",
                  QString::number(Area.y()), "-W", QString::number(Area.width()), "-H",
                  QString::number(Area.height()), "-singlefile", Pdf, Pdf + ".page"});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) {
        return {};
    }
    return QImage(Pdf + ".page.png").convertToFormat(QImage::Format_RGB32);
}

// The part of Page that best matches Expected near Origin. The page's margins
// are in points, so the picture may start a rendered pixel either side of
// where whole pixels would put it. Differing receives the count of pixels
// that still differ (glyph edges rendered differently).
inline QImage FindPicture(const QImage &Page, const QImage &Expected, const QPoint &Origin,
                          int *Differing) {
    QImage best;
    *Differing = INT_MAX;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QImage candidate = Page.copy(QRect(Origin + QPoint(dx, dy), Expected.size()));
            const int count = DifferingPixels(candidate, Expected, 24);
            if (count < *Differing) {
                *Differing = count;
                best = candidate;
            }
        }
    }
    return best;
}
