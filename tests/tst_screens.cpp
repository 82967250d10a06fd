// Two screens of different pixel density side by side (the offscreen
// platform's configuration file): the window moved to the other one stays
// there and paints its picture at that screen's density.
#include <QScreen>
#include <QtMath>
#include <QtTest>

#include "mouse.h"
#include "table/tablepainter.h"
#include "window/mainwindow.h"
#include "window/tableimage.h"

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void movedToADenserScreen_data();
    void movedToADenserScreen();
};

void TestScreens::movedToADenserScreen_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("code");
    QTest::newRow("A ogonek") << QPoint(70, 300) << 161;
    QTest::newRow("outside the grid") << QPoint(5, 5) << -1;
}

void TestScreens::movedToADenserScreen() {
    QFETCH(QPoint, press);
    QFETCH(int, code);
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
    TForm1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.screen(), screens[0]);
    w.Table.Select(66);
    QCOMPARE(w.Picture().devicePixelRatio(), 1.0);

    const QPoint there = screens[1]->geometry().topLeft() + QPoint(200, 100);
    w.move(there);
    QTRY_COMPARE(w.screen(), screens[1]);
    // It stays where it was put, at that screen's density.
    QTest::qWait(100);
    QCOMPARE(w.pos(), there);
    QCOMPARE(w.Picture().devicePixelRatio(), 2.0);
    QCOMPARE(w.Picture().width(), qCeil(449 * 2.0));
    QImage expected(w.Picture().size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(2.0);
    DrawTable(expected, 66);
    QCOMPARE(w.Picture(), expected);

    // Presses still hit the cells they are on.
    ExactMouse::Click(w.Shape1, Qt::LeftButton, press);
    QCOMPARE(w.Table.SelectedCode(), code);
    DrawTable(expected, code);
    QCOMPARE(w.Picture(), expected);
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
