#include "table/tablepainter.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QtMath>
#include <cstring>

#include "codes/charset.h"
#include "table/fontfamily.h"
#include "table/layout.h"
#include "table/toqt.h"

namespace {

QFont TableFont(int PixelSize, bool Bold) {
    // Liberation Mono has Courier New's metrics, so the grid looks the same where
    // Courier New is missing.
    static const QString family =
        FontFamily(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont font(family);
    font.setStyleHint(QFont::Monospace);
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

// Qt's text layout shows nothing for the control characters it takes as
// white space (tab, line feed, form feed, carriage return) nor for format
// characters such as the soft hyphen. The table shows every code, so these
// are drawn as glyphs of their own: a control character as the font's mark
// for a missing glyph, as every other control code shows, and a format
// character as the font's own glyph for it.
bool DrawnAsGlyph(QChar C) {
    return C.category() == QChar::Other_Control || C.category() == QChar::Other_Format;
}

// The box a text fills behind itself: from its top-left point, as wide as its
// characters' own advances and as high as the font's lines.
QRect TextBox(const QFontMetrics &Metrics, int X, int Y, const QString &Text) {
    int width = 0;
    for (QChar c : Text) {
        width += Metrics.horizontalAdvance(c);
    }
    return {X, Y, width, Metrics.height()};
}

// Text placed by the top-left of its character cell, the box behind it filled
// with the brush, as the table's layout was designed for.
void TextOut(QPainter &Painter, int X, int Y, const QString &Text, const QColor &Background) {
    const QFontMetrics metrics = Painter.fontMetrics();
    Painter.fillRect(TextBox(metrics, X, Y, Text), Background);
    Painter.drawText(X, Y + metrics.ascent(), Text);
}

// Characters placed as TextOut places a text, Chars[i] at At[i], one after
// the other. Each is drawn as its glyph in the painter's font: the glyph
// Qt's text layout picks for a lone character, found by one look-up for all
// of them, where laying out each character as a text would shape it and load
// its glyph twice more. A character the font lacks is left to the text
// layout, which draws it from a font that has it.
void CharsOut(QPainter &Painter, const QString &Chars, const QList<QPoint> &At,
              const QColor &Background) {
    const QRawFont font = QRawFont::fromFont(Painter.font());
    QList<quint32> glyphs = font.glyphIndexesForString(Chars);
    for (qsizetype i = 0; i < Chars.size(); ++i) {
        if (Chars[i].category() == QChar::Other_Control) {
            glyphs[i] = 0;
        }
    }
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    const QFontMetrics metrics = Painter.fontMetrics();
    QGlyphRun run;
    run.setRawFont(font);
    run.setPositions({QPointF(0, 0)});
    for (qsizetype i = 0; i < Chars.size(); ++i) {
        const QPoint at = At[i];
        if (glyphs[i] == 0 && !DrawnAsGlyph(Chars[i])) {
            TextOut(Painter, at.x(), at.y(), QString(Chars[i]), Background);
            continue;
        }
        Painter.fillRect(at.x(), at.y(), qRound(advances[i].x()), metrics.height(), Background);
        run.setGlyphIndexes({glyphs[i]});
        Painter.drawGlyphRun(QPointF(at.x(), at.y() + metrics.ascent()), run);
    }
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
    QString characters;
    QList<QPoint> cells;
    for (int code = 0; code < 256; ++code) {
        characters += ToQt(codes::IsoChar(code));
        cells += CellOrigin(code);
    }
    CharsOut(Painter, characters, cells, Qt::white);

    // Both lines stop one pixel short of the grid's far edge. Drawn as
    // one-pixel rectangles, they stay whole pixels at every scale.
    const int lineY = TableTop - HeaderGap - 1;
    const int lineX = TableLeft - HeaderGap - 1;
    Painter.fillRect(TableLeft, lineY, GridColumns * CellWidth, 1, StripColour);
    Painter.fillRect(lineX, TableTop, 1, GridColumns * CellHeight, StripColour);
}

void PaintHighlight(QPainter &Painter, int Code) {
    const QPoint at = CellOrigin(Code);
    // The square reaches half a cell up and left of the character and a whole
    // cell down and right, one pixel short: 37 x 37.
    Painter.fillRect(at.x() - CellWidth / 2, at.y() - CellHeight / 2, CellWidth / 2 + CellWidth,
                     CellHeight / 2 + CellHeight, HighlightColour);
    Painter.setFont(HighlightFont());
    Painter.setPen(Qt::black);
    CharsOut(Painter, ToQt(codes::IsoText(Code)), {QPoint(at.x(), at.y() - CellHeight / 4)},
             HighlightColour);
}

// What PaintHighlight may touch, in the picture's logical pixels: the square
// and, should a glyph reach beyond it, the glyph's ink.
QRect HighlightArea(int Code) {
    const QPoint at = CellOrigin(Code);
    const QRect square(at.x() - CellWidth / 2, at.y() - CellHeight / 2, CellWidth / 2 + CellWidth,
                       CellHeight / 2 + CellHeight);
    const QFontMetrics metrics(HighlightFont());
    const int top = at.y() - CellHeight / 4;
    const QRect ink = metrics.boundingRect(ToQt(codes::IsoChar(Code)))
                          .translated(at.x(), top + metrics.ascent())
                          .adjusted(-1, -1, 1, 1);
    return square | ink | TextBox(metrics, at.x(), top, ToQt(codes::IsoText(Code)));
}

// Copies Area (logical pixels) of From into To, both of the same size.
void CopyArea(QImage &To, const QImage &From, const QRect &Area) {
    const qreal scale = From.devicePixelRatio();
    const QRect pixels =
        QRectF(QPointF(Area.topLeft()) * scale, QSizeF(Area.size()) * scale).toAlignedRect() &
        From.rect();
    const size_t bytes = size_t(pixels.width()) * sizeof(QRgb);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        std::memcpy(To.scanLine(y) + pixels.left() * sizeof(QRgb),
                    From.constScanLine(y) + pixels.left() * sizeof(QRgb), bytes);
    }
}

// What DrawTable keeps between calls: everything but the square is the same
// in every picture, so it is painted once for the picture's scale.
QImage base;
qint64 lastPicture = 0;  // the cache key of the picture DrawTable painted last
QRect lastArea;          // and where it put the square

}  // namespace

QImage BlankPicture(qreal Scale) {
    const int side = qCeil(PictureSize * Scale);
    QImage picture(side, side, QImage::Format_RGB32);
    picture.setDevicePixelRatio(Scale);
    QPainter painter(&picture);
    PaintBase(painter);
    return picture;
}

void AdoptBlankPicture(const QImage &Blank) {
    base = Blank;
    lastPicture = 0;
}

void PaintTable(QPainter &Painter, int Code) {
    PaintBase(Painter);
    if (Code >= 0 && Code <= 255) {
        PaintHighlight(Painter, Code);
    }
}

void DrawTable(QImage &Picture, int Code) {
    // A picture this function painted last and nobody changed since only
    // needs its old square put back; any other gets the whole base picture,
    // copied into its own buffer if it has one.
    const qreal scale = Picture.isNull() ? 1.0 : Picture.devicePixelRatio();
    if (base.isNull() || base.devicePixelRatio() != scale) {
        AdoptBlankPicture(BlankPicture(scale));
    }
    if (Code < 0 || Code > 255) {
        Picture = base;
        return;
    }
    if (Picture.isDetached() && Picture.size() == base.size() &&
        Picture.format() == base.format() && Picture.devicePixelRatio() == scale) {
        if (Picture.cacheKey() == lastPicture) {
            CopyArea(Picture, base, lastArea);
        } else {
            std::memcpy(Picture.bits(), base.constBits(), size_t(base.sizeInBytes()));
        }
    } else {
        Picture = base.copy();
    }
    {
        QPainter painter(&Picture);
        PaintHighlight(painter, Code);
    }
    lastArea = HighlightArea(Code);
    lastPicture = Picture.cacheKey();
}
