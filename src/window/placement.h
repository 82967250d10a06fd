#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Top-left of a window's frame that puts its right edge on the screen's right
// edge and its middle at half the screen's height (halves rounded down).
QPoint RightEdgePlacement(const QRect &Screen, const QSize &Frame);
