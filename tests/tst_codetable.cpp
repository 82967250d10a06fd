/*
 * Drives CodeTable through a FakeView and checks the readouts, picture and repaint count left
 * there after showing, clearing, arrow keys and mouse presses. A code is row * 16 + column; PosX
 * holds the column and PosY the row, both from 0, while the position readout counts from 1. With
 * no selection both are -1, which is why that readout then says x: 0 y: 0. Expected pictures come
 * from Painted for the same code, with -1 for none.
 */
#include <QtTest>

#include "fakeview.h"
#include "pixels.h"
#include "table/codetable.h"
#include "table/hittest.h"
#include "table/tablepainter.h"

namespace {

// A negative code leaves the table as constructed, which is how the navigation rows get a start
// without a selection.
void SelectCode(CodeTable &table, int code) {
    if (code >= 0) {
        table.Select(code);
    }
}

}  // namespace

class TestCodeTable : public QObject {
    Q_OBJECT
private slots:
    void showCodeFillsReadouts_data();
    void showCodeFillsReadouts();
    void clearCodeEmptiesEverything();
    void navigation_data();
    void navigation();
    void hitTest_data();
    void hitTest();
    void pressRepaintsAndIgnoresEarlierSelection();
};

void TestCodeTable::showCodeFillsReadouts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("decimalText");
    QTest::addColumn<QStringList>("readouts");
    QTest::addColumn<QString>("position");
    // The readouts run decimal, hexadecimal, octal, binary. Only binary is padded, to eight
    // digits; decimal keeps the text as typed, so 007 stays 007. The position follows from 66 = 4
    // * 16 + 2: column 2 and row 4, shown as 3 and 5.
    QTest::newRow("66") << 66 << "66" << QStringList{"66", "42", "102", "01000010"} << "x: 3  y: 5";
    QTest::newRow("typed zeros") << 7 << "007" << QStringList{"007", "7", "7", "00000111"}
                                 << "x: 8  y: 1";
    QTest::newRow("0") << 0 << "0" << QStringList{"0", "0", "0", "00000000"} << "x: 1  y: 1";
    QTest::newRow("255") << 255 << "255" << QStringList{"255", "FF", "377", "11111111"}
                         << "x: 16  y: 16";
}

void TestCodeTable::showCodeFillsReadouts() {
    QFETCH(int, code);
    QFETCH(QString, decimalText);
    FakeView view;
    CodeTable table(view);
    table.ShowCode(code, decimalText);
    QCOMPARE(table.PosX, -1);  // ShowCode leaves the selection alone
    QTEST(view.NumberReadouts(), "readouts");
    QCOMPARE(view.picture, Painted(code));
    QCOMPARE(view.repaints, 1);
    // The selection is set by hand because ShowPosition works from PosX and PosY, which are still
    // -1 after ShowCode.
    table.PosX = code % 16;
    table.PosY = code / 16;
    table.ShowPosition();
    QTEST(view.readouts[CodeView::Position], "position");
}

void TestCodeTable::clearCodeEmptiesEverything() {
    FakeView view;
    CodeTable table(view);
    // Selecting first gives ClearCode something to remove; on a new table the -1 checks would hold
    // anyway.
    table.Select(161);
    table.ClearCode();
    table.ShowPosition();
    QCOMPARE(table.PosX, -1);
    QCOMPARE(table.PosY, -1);
    QCOMPARE(view.NumberReadouts(), QStringList({"", "", "", ""}));
    QCOMPARE(view.readouts[CodeView::Position], QStringLiteral("x: 0  y: 0"));
    QCOMPARE(view.picture, Painted(-1));
}

void TestCodeTable::navigation_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("position");
    const int left = Qt::Key_Left;
    const int right = Qt::Key_Right;
    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    QTest::newRow("left") << 66 << left << 65 << "x: 2  y: 5";
    QTest::newRow("right") << 66 << right << 67 << "x: 4  y: 5";
    QTest::newRow("up") << 66 << up << 50 << "x: 3  y: 4";
    QTest::newRow("down") << 66 << down << 82 << "x: 3  y: 6";
    // Left and right step by 1 through the codes, so 15 + 1 = 16 moves from the end of row 0 to
    // the start of row 1. Up and down step by 16 and do nothing where that would leave 0 to 255: 7
    // - 16 = -9 and 250 + 16 = 266 both stay put.
    QTest::newRow("right wraps to next row") << 15 << right << 16 << "x: 1  y: 2";
    QTest::newRow("left wraps to row above") << 16 << left << 15 << "x: 16  y: 1";
    QTest::newRow("left stops at 0") << 0 << left << 0 << "x: 1  y: 1";
    QTest::newRow("right stops at 255") << 255 << right << 255 << "x: 16  y: 16";
    QTest::newRow("up stops at top row") << 7 << up << 7 << "x: 8  y: 1";
    QTest::newRow("down stops at bottom row") << 250 << down << 250 << "x: 11  y: 16";
    QTest::newRow("right at last column of last row") << 255 << right << 255 << "x: 16  y: 16";
    QTest::newRow("left at first column, row 15") << 240 << left << 239 << "x: 16  y: 15";
    QTest::newRow("down from row 14") << 239 << down << 255 << "x: 16  y: 16";
    QTest::newRow("up from row 1") << 16 << up << 0 << "x: 1  y: 1";
    // An arrow key must not create a selection where there is none.
    QTest::newRow("no selection left") << -1 << left << -1 << "x: 0  y: 0";
    QTest::newRow("no selection right") << -1 << right << -1 << "x: 0  y: 0";
    QTest::newRow("no selection up") << -1 << up << -1 << "x: 0  y: 0";
    QTest::newRow("no selection down") << -1 << down << -1 << "x: 0  y: 0";
    QTest::newRow("other key") << 66 << int(Qt::Key_A) << 66 << "x: 3  y: 5";
    QTest::newRow("home is no arrow") << 66 << int(Qt::Key_Home) << 66 << "x: 3  y: 5";
}

void TestCodeTable::navigation() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, end);
    FakeView view;
    CodeTable table(view);
    SelectCode(table, start);
    const QStringList readoutsBefore = view.NumberReadouts();
    const int repaintsBefore = view.repaints;
    // The marker shows that MovePosition rewrites the position readout even when the key moves
    // nothing.
    view.readouts[CodeView::Position] = QStringLiteral("stale");

    table.MovePosition(key);

    QCOMPARE(table.SelectedCode(), end);
    QTEST(view.readouts[CodeView::Position], "position");
    const bool moved = end != start;
    // A key that leaves the code unchanged must not cost a repaint, unlike a mouse press on the
    // selected zone.
    QCOMPARE(view.repaints, repaintsBefore + (moved ? 1 : 0));
    if (moved) {
        QCOMPARE(view.NumberReadouts().at(0), QString::number(end));
        QCOMPARE(view.picture, Painted(end));
    } else {
        QCOMPARE(view.NumberReadouts(), readoutsBefore);
    }
}

void TestCodeTable::hitTest_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("code");
    // Zones are 25 pixels square and start at 41, so sixteen of them end at 41 + 400 - 1 = 440.
    // Point (100, 150) gives column (100 - 41) / 25 = 2 and row (150 - 41) / 25 = 4, hence 66.
    QTest::newRow("first zone corner") << QPoint(41, 41) << 0;
    // One pixel outside is the delicate case: (40 - 41) / 25 truncates to 0 in C++, so division
    // alone would report column 0.
    QTest::newRow("left of grid") << QPoint(40, 41) << -1;
    QTest::newRow("above grid") << QPoint(41, 40) << -1;
    QTest::newRow("last zone corner") << QPoint(440, 440) << 255;
    QTest::newRow("right of grid") << QPoint(441, 100) << -1;
    QTest::newRow("below grid") << QPoint(100, 441) << -1;
    QTest::newRow("row numbers") << QPoint(15, 200) << -1;
    QTest::newRow("column numbers") << QPoint(200, 15) << -1;
    QTest::newRow("zone 0 last pixel") << QPoint(65, 65) << 0;
    QTest::newRow("zone 1 first pixel") << QPoint(66, 41) << 1;
    QTest::newRow("zone 16 first pixel") << QPoint(41, 66) << 16;
    QTest::newRow("column 3 row 5") << QPoint(100, 150) << 66;
    QTest::newRow("negative") << QPoint(-5, -5) << -1;
    QTest::newRow("far away") << QPoint(100000, 100000) << -1;
}

void TestCodeTable::hitTest() {
    QFETCH(QPoint, point);
    QFETCH(int, code);
    // The same point is tried twice, directly through CodeAt and then through PickAt, so a failure
    // shows whether the geometry or the selection is at fault.
    QCOMPARE(CodeAt(point.x(), point.y()), code);

    FakeView view;
    CodeTable table(view);
    // Starting from 200 makes a miss prove that PickAt drops an existing selection and empties the
    // readouts.
    table.Select(200);
    table.PickAt(point.x(), point.y());
    QCOMPARE(table.SelectedCode(), code);
    QCOMPARE(view.picture, Painted(code));
    if (code < 0) {
        QCOMPARE(view.NumberReadouts(), QStringList({"", "", "", ""}));
        QCOMPARE(view.readouts[CodeView::Position], QStringLiteral("x: 0  y: 0"));
    } else {
        QCOMPARE(view.NumberReadouts().at(0), QString::number(code));
    }
}

void TestCodeTable::pressRepaintsAndIgnoresEarlierSelection() {
    FakeView view;
    CodeTable table(view);
    table.PickAt(100, 150);
    const int repaints = view.repaints;
    table.PickAt(100, 150);
    // The second press hits the zone already selected and still has to repaint exactly once.
    QCOMPARE(view.repaints, repaints + 1);
    QCOMPARE(view.readouts[CodeView::Position], QStringLiteral("x: 3  y: 5"));
}

QTEST_MAIN(TestCodeTable)
#include "tst_codetable.moc"
