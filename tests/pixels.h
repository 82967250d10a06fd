#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>

#include "table/tablepainter.h"

// Pixel helpers for RGB32 pictures; they read scan lines, since pages
// rendered for the print tests have millions of pixels.

inline bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <=
           tolerance;
}

// Pixels of Picture inside Area that have exactly Colour.
inline int CountColour(const QImage &Picture, const QRect &Area, const QColor &Colour) {
    const QImage image = Picture.convertToFormat(QImage::Format_RGB32);
    const QRgb rgb = Colour.rgb();
    const QRect clipped = Area & image.rect();
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            count += Near(line[x], rgb, 0);
        }
    }
    return count;
}

// The bounding box of all pixels of Colour; null when there are none.
inline QRect ColourBounds(const QImage &Picture, const QColor &Colour) {
    const QImage image = Picture.convertToFormat(QImage::Format_RGB32);
    const QRgb rgb = Colour.rgb();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (Near(line[x], rgb, 0)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Pixels that differ by more than Tolerance (summed over the channels).
inline int DifferingPixels(const QImage &A, const QImage &B, int Tolerance) {
    const QImage a = A.convertToFormat(QImage::Format_RGB32);
    const QImage b = B.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            count += !Near(lineA[x], lineB[x], Tolerance);
        }
    }
    return count;
}

// A fresh table picture for Code, as DrawTable paints it.
inline QImage Painted(int Code) {
    QImage picture;
    DrawTable(picture, Code);
    return picture;
}
