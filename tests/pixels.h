#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Pixels of Picture inside Area that have exactly Colour.
inline int CountColour(const QImage &Picture, const QRect &Area, const QColor &Colour) {
    int count = 0;
    const QRect clipped = Area & Picture.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            count += Picture.pixelColor(x, y) == Colour;
        }
    }
    return count;
}

// The bounding box of all pixels of Colour; null when there are none.
inline QRect ColourBounds(const QImage &Picture, const QColor &Colour) {
    QRect bounds;
    for (int y = 0; y < Picture.height(); ++y) {
        for (int x = 0; x < Picture.width(); ++x) {
            if (Picture.pixelColor(x, y) == Colour) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}
