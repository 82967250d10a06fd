#pragma once

#include <QImage>

class QPainter;

// Paints the whole table picture into Picture (PictureSize square): the
// column and row numbers, the 256 characters, the separator lines and, for
// Code 0..255, that character large on a green square. Code -1 paints no
// square. The previous contents of Picture leave no trace. Picture keeps its
// device pixel ratio (1 when it is null): at 2 it is painted with twice the
// pixels, for sharp text on a high-density screen.
void DrawTable(QImage &Picture, int Code);

// The same picture painted in one pass, with no reuse of earlier work.
void PaintTable(QPainter &Painter, int Code);

// The picture with no square, painted anew at Scale (its device pixel
// ratio). It keeps nothing, so it may be painted on another thread, ahead
// of need; AdoptBlankPicture then hands it to DrawTable, which would
// otherwise paint it itself on its first call at that scale.
QImage BlankPicture(qreal Scale);
void AdoptBlankPicture(const QImage &Blank);
