#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

#include "codes/charset.h"
#include "pixels.h"
#include "table/fontfamily.h"
#include "table/layout.h"
#include "table/tablepainter.h"
#include "table/toqt.h"

namespace {

const QColor Strip(20, 143, 188);
const QColor Green(142, 232, 68);
const QColor White(Qt::white);
const QColor Black(Qt::black);

// Every pixel of Area is Colour, white, or an antialiased blend of the two.
bool OnlyShadesOf(const QImage &picture, const QRect &area, const QColor &colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const double alpha = (255.0 - c.red()) / (255 - colour.red());
            if (std::abs(255 - alpha * (255 - colour.green()) - c.green()) > 3 ||
                std::abs(255 - alpha * (255 - colour.blue()) - c.blue()) > 3) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class TestPainter : public QObject {
    Q_OBJECT
private slots:
    void pictureSize();
    void separatorLines_data();
    void separatorLines();
    void squareExtent_data();
    void squareExtent();
    void everySquareIsTheSame();
    void bigGlyphIsBlackInsideTheSquare();
    void noHighlightPaintsNoGreen();
    void secondCallLeavesNoTraceOfTheFirst();
    void reusedPictureMatchesOnePassPainting();
    void twiceTheDensity();
    void numbersInStripColour();
    void charactersInTheirCells_data();
    void charactersInTheirCells();
    void charactersLookAsTextLayoutDrawsThem_data();
    void charactersLookAsTextLayoutDrawsThem();
    void codesTextLayoutHidesAreDrawnLikeTheOthers_data();
    void codesTextLayoutHidesAreDrawnLikeTheOthers();
    void courierNewIsMetricCompatibleMonospace();
};

void TestPainter::pictureSize() {
    const QImage picture = Painted(-1);
    QCOMPARE(picture.size(), QSize(449, 449));
}

void TestPainter::separatorLines_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("top line start") << QPoint(47, 34) << Strip;
    QTest::newRow("top line end") << QPoint(446, 34) << Strip;
    QTest::newRow("top line end point excluded") << QPoint(447, 34) << White;
    QTest::newRow("before top line") << QPoint(46, 34) << White;
    QTest::newRow("top line middle") << QPoint(250, 34) << Strip;
    QTest::newRow("above top line") << QPoint(250, 33) << White;
    QTest::newRow("below top line") << QPoint(250, 35) << White;
    QTest::newRow("left line start") << QPoint(34, 47) << Strip;
    QTest::newRow("left line end") << QPoint(34, 446) << Strip;
    QTest::newRow("left line end point excluded") << QPoint(34, 447) << White;
    QTest::newRow("before left line") << QPoint(34, 46) << White;
    QTest::newRow("left of left line") << QPoint(33, 250) << White;
    QTest::newRow("right of left line") << QPoint(35, 250) << White;
}

void TestPainter::separatorLines() {
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    for (int code : {-1, 0, 255}) {
        QCOMPARE(Painted(code).pixelColor(point), colour);
    }
}

void TestPainter::squareExtent_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QRect>("square");
    QTest::newRow("0") << 0 << QRect(QPoint(35, 35), QPoint(71, 71));
    QTest::newRow("161") << 161 << QRect(QPoint(60, 285), QPoint(96, 321));
    QTest::newRow("255") << 255 << QRect(QPoint(410, 410), QPoint(446, 446));
}

void TestPainter::squareExtent() {
    QFETCH(int, code);
    QFETCH(QRect, square);
    const QImage picture = Painted(code);
    QCOMPARE(ColourBounds(picture, Green), square);
    // Its border pixels are all green; the glyph sits well inside.
    for (int i = 0; i < 37; ++i) {
        QCOMPARE(picture.pixelColor(square.left() + i, square.top()), Green);
        QCOMPARE(picture.pixelColor(square.left() + i, square.bottom()), Green);
        QCOMPARE(picture.pixelColor(square.left(), square.top() + i), Green);
        QCOMPARE(picture.pixelColor(square.right(), square.top() + i), Green);
    }
    if (code == 0) {
        // Next to both separator lines without covering them.
        QCOMPARE(picture.pixelColor(34, 50), Strip);
        QCOMPARE(picture.pixelColor(50, 34), Strip);
    }
}

void TestPainter::everySquareIsTheSame() {
    // Whatever the character (a tab, a line feed, a wide letter), its square
    // is 37 x 37 in its place and nothing green lies outside it.
    QImage picture;
    for (int code = 0; code < 256; ++code) {
        DrawTable(picture, code);
        const QPoint at = CellOrigin(code);
        QCOMPARE(ColourBounds(picture, Green), QRect(at.x() - 12, at.y() - 12, 37, 37));
    }
}

void TestPainter::bigGlyphIsBlackInsideTheSquare() {
    // "A" (65) at G = 72, I = 147: bold 24 px, drawn from (72, 141).
    const QImage picture = Painted(65);
    const QRect square(QPoint(60, 135), QPoint(96, 171));
    const int black = CountColour(picture, square, Black);
    QVERIFY2(black > 40, qPrintable(QString::number(black)));
    // The large glyph is larger than the small one it covers.
    const QImage plain = Painted(-1);
    QVERIFY(black > 2 * CountColour(plain, QRect(72, 147, 25, 25), Black));
    // Nothing of the glyph above or left of its drawing point's box.
    QCOMPARE(CountColour(picture, QRect(60, 135, 37, 6), Black), 0);
    QCOMPARE(CountColour(picture, QRect(60, 135, 12, 37), Black), 0);
}

void TestPainter::noHighlightPaintsNoGreen() {
    QVERIFY(ColourBounds(Painted(-1), Green).isNull());
}

void TestPainter::secondCallLeavesNoTraceOfTheFirst() {
    QImage picture;
    DrawTable(picture, 0);
    DrawTable(picture, 255);
    QCOMPARE(picture, Painted(255));
    DrawTable(picture, -1);
    QCOMPARE(picture, Painted(-1));
}

void TestPainter::reusedPictureMatchesOnePassPainting() {
    // One picture object through every code, as the window repaints it, with
    // a picture without square in between to exercise both ways of reuse.
    QImage picture;
    for (int code = -1; code < 256; ++code) {
        QImage onePass(449, 449, QImage::Format_RGB32);
        QPainter painter(&onePass);
        PaintTable(painter, code);
        painter.end();
        DrawTable(picture, code);
        QVERIFY2(picture == onePass, qPrintable(QString::number(code)));
        if (code % 64 == 0) {
            DrawTable(picture, -1);
        }
    }
}

void TestPainter::twiceTheDensity() {
    QImage sharp(898, 898, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2);
    DrawTable(sharp, 0);
    QCOMPARE(sharp.size(), QSize(898, 898));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // Everything but the text lands on exactly twice the coordinates.
    QCOMPARE(ColourBounds(sharp, Green), QRect(QPoint(70, 70), QPoint(143, 143)));
    for (const QPoint &p : {QPoint(94, 68), QPoint(893, 69), QPoint(68, 94), QPoint(69, 893)}) {
        QCOMPARE(sharp.pixelColor(p), Strip);
    }
    QCOMPARE(sharp.pixelColor(894, 68), White);
    QCOMPARE(sharp.pixelColor(68, 894), White);
    // The text is drawn anew at 32 and 48 pixels, not enlarged: brought back
    // to 1x, it differs from the 1x picture only at glyph edges.
    const QImage reduced = sharp.scaled(449, 449, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int differing = DifferingPixels(reduced, Painted(0), 150);
    QVERIFY2(differing < 449 * 449 / 50, qPrintable(QString::number(differing)));
    // Moving the square leaves nothing of the first behind at this density too.
    DrawTable(sharp, 255);
    QCOMPARE(ColourBounds(sharp, Green), QRect(QPoint(820, 820), QPoint(893, 893)));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
}

void TestPainter::numbersInStripColour() {
    const QImage picture = Painted(-1);
    for (int n = 0; n < 16; ++n) {
        const QRect column(47 + 25 * n, 10, 22, 20);
        const QRect row(10, 47 + 25 * n, 22, 20);
        for (const QRect &box : {column, row}) {
            QVERIFY2(CountColour(picture, box, Strip) > 0, qPrintable(QString::number(n + 1)));
            QVERIFY2(OnlyShadesOf(picture, box, Strip), qPrintable(QString::number(n + 1)));
        }
    }
    // The corner above the row numbers and left of the column numbers stays empty.
    QCOMPARE(CountColour(picture, QRect(0, 0, 34, 34), White), 34 * 34);
}

void TestPainter::charactersInTheirCells_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("inked");
    QTest::newRow("space") << 32 << false;
    QTest::newRow("no-break space") << 160 << false;
    QTest::newRow("A") << 65 << true;
    QTest::newRow("0") << 48 << true;
    QTest::newRow("A ogonek") << 161 << true;
    QTest::newRow("dot above") << 255 << true;
    QTest::newRow("L stroke") << 163 << true;
    QTest::newRow("tab") << 9 << true;
    QTest::newRow("line feed") << 10 << true;
    QTest::newRow("form feed") << 12 << true;
    QTest::newRow("carriage return") << 13 << true;
    QTest::newRow("next line") << 133 << true;
    QTest::newRow("soft hyphen") << 173 << true;
}

void TestPainter::charactersInTheirCells() {
    QFETCH(int, code);
    QFETCH(bool, inked);
    const QImage picture = Painted(-1);
    const QPoint at = CellOrigin(code);
    const QRect cell(at, QSize(CellWidth, CellHeight));
    QCOMPARE(CountColour(picture, cell, White) < CellWidth * CellHeight, inked);
    QCOMPARE(CountColour(picture, cell, Strip), 0);
    // Nothing is drawn above or left of the character's top-left point.
    QCOMPARE(CountColour(picture, QRect(at.x() - 5, at.y() - 5, 5, 25), White), 5 * 25);
}

void TestPainter::charactersLookAsTextLayoutDrawsThem_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
}

// Every character the text layout shows looks exactly as Qt's text layout
// draws it in the table's fonts: in its cell, and enlarged on the square.
void TestPainter::charactersLookAsTextLayoutDrawsThem() {
    QFETCH(qreal, scale);
    const QString family =
        FontFamily(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    const auto font = [&family](int Size, bool Bold) {
        QFont font(family);
        font.setStyleHint(QFont::Monospace);
        font.setPixelSize(Size);
        font.setBold(Bold);
        return font;
    };
    const int side = qCeil(449 * scale);
    QImage picture(side, side, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    QImage expected = picture;
    const auto pixels = [scale](const QImage &Picture, const QRect &Area) {
        return Picture.copy(
            QRectF(QPointF(Area.topLeft()) * scale, QSizeF(Area.size()) * scale).toAlignedRect());
    };
    // The text drawn the plain way, its box filled behind it; returns the
    // area it may touch: the box and the glyph's ink.
    const auto drawText = [&expected](const QFont &Font, const QPoint &At, QChar C,
                                      const QColor &Background) {
        QPainter painter(&expected);
        painter.setFont(Font);
        const QFontMetrics metrics = painter.fontMetrics();
        const QRect box(At, QSize(metrics.horizontalAdvance(C), metrics.height()));
        painter.fillRect(box, Background);
        painter.drawText(At.x(), At.y() + metrics.ascent(), QString(C));
        return box | metrics.boundingRect(C).translated(At.x(), At.y() + metrics.ascent());
    };
    DrawTable(picture, -1);
    const QImage table = picture;
    int compared = 0;
    for (int code = 0; code < 256; ++code) {
        const QChar c = ToQt(codes::IsoChar(code));
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            continue;
        }
        const QPoint at = CellOrigin(code);
        expected.fill(Qt::white);
        // A pixel's margin for antialiasing; neighbours' glyphs may reach
        // into the cell, so only this area is compared.
        const QRect area = drawText(font(16, false), at, c, Qt::white).adjusted(-1, -1, 1, 1);
        QVERIFY2(pixels(table, area) == pixels(expected, area), qPrintable(QString::number(code)));

        // The square's border pixels are shared with what lies around it at
        // 1.5; its inside holds the whole glyph.
        const QRect square(at - QPoint(12, 12), QSize(37, 37));
        expected.fill(Qt::white);
        QPainter(&expected).fillRect(square, Green);
        drawText(font(24, true), at - QPoint(0, CellHeight / 4), c, Green);
        DrawTable(picture, code);
        const QRect inside = square.adjusted(1, 1, -1, -1);
        QVERIFY2(pixels(picture, inside) == pixels(expected, inside),
                 qPrintable(QString::number(code)));
        ++compared;
    }
    QCOMPARE(compared, 256 - 65 - 1);  // all but the control codes and the soft hyphen
}

void TestPainter::codesTextLayoutHidesAreDrawnLikeTheOthers_data() {
    // Qt's text layout hides white-space controls and the soft hyphen; the
    // table draws them as it draws their kin.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("like");
    QTest::newRow("tab as start of heading") << 9 << 1;
    QTest::newRow("line feed as start of heading") << 10 << 1;
    QTest::newRow("form feed as start of heading") << 12 << 1;
    QTest::newRow("carriage return as start of heading") << 13 << 1;
    QTest::newRow("next line as start of heading") << 133 << 1;
    QTest::newRow("delete as start of heading") << 127 << 1;
    QTest::newRow("soft hyphen as hyphen-minus") << 173 << 45;
}

void TestPainter::codesTextLayoutHidesAreDrawnLikeTheOthers() {
    QFETCH(int, code);
    QFETCH(int, like);
    const auto cell = [](int Code, int Side) {
        return QRect(CellOrigin(Code) - QPoint(Side / 3, Side / 3), QSize(Side, Side));
    };
    // In its cell, and enlarged on the green square, at whole-pixel densities
    // (at 1.5 cells of odd columns start half a pixel further and differ).
    for (const qreal scale : {1.0, 2.0}) {
        const auto painted = [scale](int Code) {
            QImage picture(qCeil(449 * scale), qCeil(449 * scale), QImage::Format_RGB32);
            picture.setDevicePixelRatio(scale);
            DrawTable(picture, Code);
            return picture;
        };
        const auto pixels = [scale](const QImage &Picture, const QRect &Area) {
            return Picture.copy(QRectF(QPointF(Area.topLeft()) * scale, QSizeF(Area.size()) * scale)
                                    .toAlignedRect());
        };
        const QImage plain = painted(-1);
        QCOMPARE(pixels(plain, QRect(CellOrigin(code), QSize(25, 25))),
                 pixels(plain, QRect(CellOrigin(like), QSize(25, 25))));
        QCOMPARE(pixels(painted(code), cell(code, 37)), pixels(painted(like), cell(like, 37)));
    }
}

void TestPainter::courierNewIsMetricCompatibleMonospace() {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setPixelSize(16);
    const QFontInfo info(font);
    if (info.family() != QLatin1String("Courier New")) {
        QCOMPARE(info.family(), QStringLiteral("Liberation Mono"));
    }
    QVERIFY2(info.fixedPitch(), qPrintable(info.family() + " is not monospaced"));
    // Courier New's advance is 0.6 em: 9.6 px at 16 px.
    QFontMetricsF metrics(font);
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')),
             metrics.horizontalAdvance(QLatin1Char('W')));
}

QTEST_MAIN(TestPainter)
#include "tst_painter.moc"
