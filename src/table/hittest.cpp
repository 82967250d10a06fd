/*
 * Maps picture points to codes and codes to their zones. Both functions shift the grid by the same
 * quarter cell, 6 pixels after integer division, and must change together.
 */
#include "table/hittest.h"

#include "table/layout.h"

int CodeAt(int X, int Y) {
    const int offX = X - TableLeft + CellWidth / 4;
    const int offY = Y - TableTop + CellHeight / 4;
    // Negative offsets are refused before dividing: -1 / 25 is 0 and would pick the first column
    // or row.
    if (offX < 0 || offY < 0 || offX >= GridColumns * CellWidth ||
        offY >= GridColumns * CellHeight) {
        return -1;
    }
    return (offY / CellHeight) * GridColumns + offX / CellWidth;
}

QRect CellZone(int Code) {
    return {TableLeft - CellWidth / 4 + (Code % GridColumns) * CellWidth,
            TableTop - CellHeight / 4 + (Code / GridColumns) * CellHeight, CellWidth, CellHeight};
}
