#pragma once

#include <QString>

#include "table/codeview.h"

// The position readout's text for a 1-based column and row; 0 and 0 when
// nothing is selected.
QString PositionText(int Column, int Row);

// The selected cell and the operations every selecting path ends with:
// repaint the picture and fill or empty the readouts.
class CodeTable {
public:
    explicit CodeTable(CodeView &View) : view(View) {}

    // Selected column and row, 0..15; both -1 when nothing is selected.
    int PosX = -1;
    int PosY = -1;

    bool HasSelection() const { return PosX >= 0; }
    int SelectedCode() const { return HasSelection() ? PosY * 16 + PosX : -1; }

    // Highlights Code and shows it in the number readouts; DecimalText is
    // shown as it is, so typed leading zeros stay. The selection is left alone.
    void ShowCode(int Code, const QString &DecimalText);
    // No selection, empty number readouts, no highlight.
    void ClearCode();
    // "x: <column>  y: <row>", 1-based; "x: 0  y: 0" without a selection.
    void ShowPosition();

    // Arrow-key navigation (Qt key codes; anything else only rewrites the
    // position). Left and right walk the codes and wrap between rows but stop
    // at 0 and 255; up and down stop at the first and last rows.
    void MovePosition(int Key);

    // A press at picture point (X, Y) picks that cell, or clears the
    // selection outside the grid.
    void PickAt(int X, int Y);

    // Selects Code (0..255) as the mouse and the keys do.
    void Select(int Code);

private:
    CodeView &view;
};
