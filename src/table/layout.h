#pragma once

#include <QColor>
#include <QPoint>

// Geometry of the table picture, in its own pixels.
constexpr int TableMargin = 10;  // number strips from the picture's top and left edges
constexpr int HeaderGap = 12;    // between a number strip and the grid
constexpr int CellWidth = 25;
constexpr int CellHeight = 25;
constexpr int TableLeft = TableMargin + CellWidth + HeaderGap;  // x of column 0's characters
constexpr int TableTop = TableMargin + CellHeight + HeaderGap;  // y of row 0's characters
constexpr int PictureSize = 449;
constexpr int GridColumns = 16;

inline const QColor StripColour{20, 143, 188};      // number strips and separator lines
inline const QColor HighlightColour{142, 232, 68};  // square behind the picked character

// Where a code's character is drawn (the top-left of its character cell).
constexpr QPoint CellOrigin(int Code) {
    return {TableLeft + (Code % GridColumns) * CellWidth,
            TableTop + (Code / GridColumns) * CellHeight};
}
