#include "table/tablepainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstring>

#include "table/charset.h"
#include "table/fontfamily.h"
#include "table/layout.h"

namespace {

QFont TableFont(int PixelSize, bool Bold) {
    // Liberation Mono has Courier New's metrics, so the grid looks the same where
    // Courier New is missing.
    static const QString family =
        FontFamily(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont font(family);
    font.setStyleHint(QFont::Monospace);
    // The control codes have no glyph in any font; without this, drawing them
    // loads every installed font in search of one, only to draw the box anyway.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    return font;
}

const QFont &NumberFont() {
    static const QFont font = TableFont(16, false);
    return font;
}

const QFont &HighlightFont() {
    static const QFont font = TableFont(24, true);
    return font;
}

// Text placed by the top-left of its character cell, the box behind it filled
// with the brush, as the table's layout was designed for.
void TextOut(QPainter &Painter, int X, int Y, const QString &Text, const QColor &Background) {
    const QFontMetrics metrics = Painter.fontMetrics();
    Painter.fillRect(X, Y, metrics.horizontalAdvance(Text), metrics.height(), Background);
    Painter.drawText(X, Y + metrics.ascent(), Text);
}

void PaintBase(QPainter &Painter) {
    Painter.fillRect(0, 0, PictureSize, PictureSize, Qt::white);

    Painter.setFont(NumberFont());
    Painter.setPen(StripColour);
    for (int n = 1; n <= GridColumns; ++n) {
        const QString number = QString::number(n);
        TextOut(Painter, TableLeft + (n - 1) * CellWidth, TableMargin, number, Qt::white);
        TextOut(Painter, TableMargin, TableTop + (n - 1) * CellHeight, number, Qt::white);
    }

    Painter.setPen(Qt::black);
    for (int code = 0; code < 256; ++code) {
        const QPoint at = CellOrigin(code);
        TextOut(Painter, at.x(), at.y(), IsoText(code), Qt::white);
    }

    // Both lines stop one pixel short of the grid's far edge.
    Painter.setPen(StripColour);
    const int lineY = TableTop - HeaderGap - 1;
    const int lineX = TableLeft - HeaderGap - 1;
    Painter.drawLine(TableLeft, lineY, TableLeft + GridColumns * CellWidth - 1, lineY);
    Painter.drawLine(lineX, TableTop, lineX, TableTop + GridColumns * CellHeight - 1);
}

void PaintHighlight(QPainter &Painter, int Code) {
    const QPoint at = CellOrigin(Code);
    // The square reaches half a cell up and left of the character and a whole
    // cell down and right, one pixel short: 37 x 37.
    Painter.fillRect(at.x() - CellWidth / 2, at.y() - CellHeight / 2, CellWidth / 2 + CellWidth,
                     CellHeight / 2 + CellHeight, HighlightColour);
    Painter.setFont(HighlightFont());
    Painter.setPen(Qt::black);
    TextOut(Painter, at.x(), at.y() - CellHeight / 4, IsoText(Code), HighlightColour);
}

QImage BasePicture() {
    QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    PaintBase(painter);
    return picture;
}

}  // namespace

void PaintTable(QPainter &Painter, int Code) {
    PaintBase(Painter);
    if (Code >= 0 && Code <= 255) {
        PaintHighlight(Painter, Code);
    }
}

void DrawTable(QImage &Picture, int Code) {
    // Everything but the square is the same in every picture: paint it once,
    // then copy it into the picture's own buffer rather than allocating anew.
    static const QImage base = BasePicture();
    if (Code < 0 || Code > 255) {
        Picture = base;
        return;
    }
    if (Picture.isDetached() && Picture.size() == base.size() &&
        Picture.format() == base.format()) {
        std::memcpy(Picture.bits(), base.constBits(), size_t(base.sizeInBytes()));
    } else {
        Picture = base.copy();
    }
    QPainter painter(&Picture);
    PaintHighlight(painter, Code);
}
