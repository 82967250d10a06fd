#pragma once

#include <QRect>

// The code whose cell zone holds the picture point (X, Y), or -1 outside the
// grid. A zone starts a quarter cell left of and above its character, so a
// press on the upper-left edge of a glyph still picks it.
int CodeAt(int X, int Y);

// The zone of Code (0..255) in picture points: the cell CodeAt answers with
// Code for every point of it.
QRect CellZone(int Code);
