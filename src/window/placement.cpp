#include "window/placement.h"

QPoint RightEdgePlacement(const QRect &Screen, const QSize &Frame) {
    return {Screen.x() + Screen.width() - Frame.width(),
            Screen.y() + Screen.height() / 2 - Frame.height() / 2};
}
