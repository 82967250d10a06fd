/*
 * Keeps the selected cell, the highlighted picture and the readouts in step. An arrow key that
 * moves and a press inside the grid go through Select, which stores the cell and has ShowCode
 * repaint and fill the number readouts; a press outside goes to ClearCode. Neither path writes the
 * position readout, so both handlers end with ShowPosition.
 */
#include "table/codetable.h"

#include <QCoreApplication>

#include "codes/numbertext.h"
#include "table/hittest.h"
#include "table/tablepainter.h"
#include "table/toqt.h"

void CodeTable::ShowCode(int Code, const QString &DecimalText) {
    DrawTable(view.Picture(), Code);
    view.PictureChanged();
    view.SetReadout(CodeView::Decimal, DecimalText);
    view.SetReadout(CodeView::Hexadecimal, ToQt(codes::DecToHex(Code, 1)));
    view.SetReadout(CodeView::Octal, ToQt(codes::DecToOct(Code, 1)));
    view.SetReadout(CodeView::Binary, ToQt(codes::DecToBin(Code, 8)));
}

void CodeTable::ClearCode() {
    PosX = -1;
    PosY = -1;
    for (auto readout :
         {CodeView::Decimal, CodeView::Hexadecimal, CodeView::Octal, CodeView::Binary}) {
        view.SetReadout(readout, QString());
    }
    DrawTable(view.Picture(), -1);
    view.PictureChanged();
}

QString PositionText(int Column, int Row) {
    return QCoreApplication::translate("CodeTable", "x: %1  y: %2").arg(Column).arg(Row);
}

void CodeTable::ShowPosition() {
    view.SetReadout(CodeView::Position, PositionText(PosX + 1, PosY + 1));
}

void CodeTable::Select(int Code) {
    // Codes run row by row, 16 to a row: 65 is column 1, row 4.
    PosX = Code % 16;
    PosY = Code / 16;
    ShowCode(Code, QString::number(Code));
}

void CodeTable::MovePosition(int Key) {
    const int oldX = PosX;
    const int oldY = PosY;
    int x = PosX;
    int y = PosY;

    // Without a selection x and y are -1 and fail every range test here and below, so arrow keys
    // select nothing. Right from code 31 (x 15, y 1) goes to x 0, y 2, code 32.
    if (Key == Qt::Key_Left && x >= 1 && x <= 15) {
        --x;
    } else if (Key == Qt::Key_Left && x == 0 && y > 0) {
        x = 15;
        --y;
    } else if (Key == Qt::Key_Right && x >= 0 && x <= 14) {
        ++x;
    } else if (Key == Qt::Key_Right && x == 15 && y < 15) {
        x = 0;
        ++y;
    }

    if (Key == Qt::Key_Up && y >= 1 && y <= 15) {
        --y;
    } else if (Key == Qt::Key_Down && y >= 0 && y <= 14) {
        ++y;
    }

    if (x != oldX || y != oldY) {
        Select(y * 16 + x);
    }
    ShowPosition();
}

void CodeTable::PickAt(int X, int Y) {
    const int code = CodeAt(X, Y);
    if (code < 0) {
        ClearCode();
    } else {
        Select(code);
    }
    ShowPosition();
}
