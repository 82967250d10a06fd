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

// Why the first page of Pdf, printed at 1200 ppi for a 96 ppi screen, does
// not show the table picture for Code as twelve-fold blocks at the top left
// of the page: an empty text when it does.
inline QString PageMismatch(const QString &Pdf, int Code) {
    const int dpi = 400;  // four rendered pixels per picture pixel: no smoothing
    const QImage page = RenderPage(Pdf, dpi, QRect(0, 0, 2400, 2400));
    if (page.isNull()) {
        return QStringLiteral("pdftoppm could not render %1").arg(Pdf);
    }
    // The green square, 37 picture pixels wide, sets where the picture is.
    const QRect square = ColourBounds(page, QColor(142, 232, 68));
    if (square.size() != QSize(37 * 4, 37 * 4)) {
        return QStringLiteral("the green square is %1 x %2")
            .arg(square.width())
            .arg(square.height());
    }
    const int column = Code % 16;
    const int row = Code / 16;
    const QPoint origin = square.topLeft() - QPoint((35 + 25 * column) * 4, (35 + 25 * row) * 4);
    if (origin.x() >= dpi || origin.y() >= dpi) {
        return QStringLiteral("the picture starts at %1, %2, past the margin")
            .arg(origin.x())
            .arg(origin.y());
    }
    const QImage expected = Painted(Code).scaled(449 * 4, 449 * 4);
    int differing = 0;
    FindPicture(page, expected, origin, &differing);
    if (differing >= expected.width() * expected.height() / 1000) {
        return QStringLiteral("%1 pixels differ from the picture").arg(differing);
    }
    return {};
}
