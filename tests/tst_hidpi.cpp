// The window on a high-density screen: run with QT_SCALE_FACTOR set.
#include <QtTest>

#include "mouse.h"
#include "pixels.h"
#include "window/mainwindow.h"
#include "window/tableimage.h"

// Expected values are given in logical pixels and multiplied by the scale, so the same tests hold
// for any factor.
class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void windowAndPictureScale();
    void pressesHitTheSameCells_data();
    void pressesHitTheSameCells();
};

void TestHighDpi::windowAndPictureScale() {
    // Qt reads this same variable at startup; unset, it means a scale of 1.
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.devicePixelRatioF(), scale);
    QCOMPARE(w.size(), QSize(467, 610));  // in logical pixels, as laid out
    const QImage &picture = w.Picture();
    QCOMPARE(picture.devicePixelRatio(), scale);
    // A fractional size is rounded up here: at 1.5, 673.5 becomes 674.
    QCOMPARE(picture.width(), qCeil(449 * scale));
    // What the window shows is the picture at full density.
    const QImage shown = w.grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), scale);
    QCOMPARE(shown.width(), qRound(467 * scale));
}

void TestHighDpi::pressesHitTheSameCells_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("code");
    QTest::newRow("first zone") << QPoint(41, 41) << 0;
    QTest::newRow("left of the grid") << QPoint(40, 41) << -1;
    // Zones are 25 pixels wide and start at 41: (100 - 41) / 25 = 2 and (150 - 41) / 25 = 4, so
    // the code is 4 * 16 + 2 = 66. The grid ends before 41 + 16 * 25 = 441.
    QTest::newRow("column 3 row 5") << QPoint(100, 150) << 66;
    QTest::newRow("last zone") << QPoint(440, 440) << 255;
    QTest::newRow("below the grid") << QPoint(100, 441) << -1;
}

void TestHighDpi::pressesHitTheSameCells() {
    QFETCH(QPoint, point);
    QFETCH(int, code);
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ExactMouse::Click(w.Shape1, Qt::LeftButton, point);
    QCOMPARE(w.Table.SelectedCode(), code);
    if (code >= 0) {
        // The square covers the same logical area as at 1x.
        const qreal scale = w.Picture().devicePixelRatio();
        const QRect square = ColourBounds(w.Picture(), QColor(142, 232, 68));
        // The square reaches 6 pixels past its zone on each side, hence 37 for a zone of 25. Code
        // 66 gives 47 + 50 - 12 = 85 and 47 + 100 - 12 = 135.
        const QPoint at(47 + 25 * (code % 16) - 12, 47 + 25 * (code / 16) - 12);
        // One device pixel of play allows for rounding at fractional scales.
        QVERIFY(std::abs(square.left() - at.x() * scale) <= 1);
        QVERIFY(std::abs(square.top() - at.y() * scale) <= 1);
        QVERIFY(std::abs(square.width() - 37 * scale) <= 1);
    }
}

QTEST_MAIN(TestHighDpi)
#include "tst_hidpi.moc"
