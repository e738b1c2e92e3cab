// Which edge of the main window the pointer is near, and the rectangle a sizing drag
// from it makes.

#include "editor/WindowEdges.h"

#include <QTest>

using namespace vt;

// Registers PointerEdge with Qt's meta-type system so that sizing_data can add a column of that
// type and sizing can QFETCH it.
Q_DECLARE_METATYPE(vt::PointerEdge)

namespace {
// On the screen: left 100, top 50, 970 x 520, so the far edges count from 1070 and 570.
const QRect kWindow(100, 50, 970, 520);
} // namespace

// Both tests call free functions with fixed inputs: PointerEdgeAt with its name and cursor helpers
// take the window rectangle and a pointer, and SizedRect takes a start rectangle, an edge, a
// pointer delta and a minimum size.
class TestWindowEdges : public QObject {
    Q_OBJECT

private slots:
    void edgeUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<int>("shape");
        QTest::newRow("top left corner") << QPoint(100, 50) << "LeftUp" << int(Qt::SizeFDiagCursor);
        QTest::newRow("lower right corner") << QPoint(1069, 569) << "RightDown" << int(Qt::SizeFDiagCursor);
        // The sizing band is four pixels deep on each side: measured from the far edges 1070 and
        // 570, 1066 (4 px in) counts while 1065 (5 px in) does not; on the left, 104 counts and
        // 105 does not.
        QTest::newRow("lower right, 5 px in") << QPoint(1065, 565) << "Move" << int(Qt::ArrowCursor);
        QTest::newRow("lower right, 4 px in") << QPoint(1066, 566) << "RightDown" << int(Qt::SizeFDiagCursor);
        QTest::newRow("top right corner") << QPoint(1068, 52) << "RightUp" << int(Qt::SizeBDiagCursor);
        QTest::newRow("lower left corner") << QPoint(104, 568) << "LeftDown" << int(Qt::SizeBDiagCursor);
        QTest::newRow("left edge") << QPoint(104, 300) << "Left" << int(Qt::SizeHorCursor);
        QTest::newRow("5 px from the left") << QPoint(105, 300) << "Move" << int(Qt::ArrowCursor);
        QTest::newRow("right edge") << QPoint(1069, 300) << "Right" << int(Qt::SizeHorCursor);
        QTest::newRow("top edge") << QPoint(500, 54) << "Up" << int(Qt::SizeVerCursor);
        QTest::newRow("bottom edge") << QPoint(500, 566) << "Down" << int(Qt::SizeVerCursor);
        QTest::newRow("middle") << QPoint(500, 300) << "Move" << int(Qt::ArrowCursor);
        // A point outside the rectangle is never an edge, even when it lines up with one.
        QTest::newRow("beside the window, level with its left edge") << QPoint(102, 700) << "Move"
                                                                      << int(Qt::ArrowCursor);
        QTest::newRow("left of the window") << QPoint(99, 300) << "Move" << int(Qt::ArrowCursor);
    }
    void edgeUnderThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QString, edge);
        QFETCH(int, shape);
        const PointerEdge e = PointerEdgeAt(kWindow, pointer);
        QCOMPARE(PointerEdgeName(e), edge);
        QCOMPARE(int(PointerEdgeShape(e)), shape);
    }

    void sizing_data()
    {
        QTest::addColumn<PointerEdge>("edge");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("rect");
        const QRect start(10, 20, 1200, 700);
        QTest::newRow("lower right grows") << PointerEdge::RightDown << QPoint(40, 30) << QRect(10, 20, 1240, 730);
        // Growing keeps the top-left corner fixed; shrinking past the minimum stops at 970 x 520.
        QTest::newRow("lower right stops at the minimum") << PointerEdge::RightDown << QPoint(-500, -500)
                                                          << QRect(10, 20, 970, 520);
        QTest::newRow("left moves the left edge") << PointerEdge::Left << QPoint(-30, 99) << QRect(-20, 20, 1230, 700);
        // Dragging the left edge keeps the right edge at 1210 and ignores the vertical delta: 400
        // px in would leave 800 px, below 970, so the width stops at 970 and x becomes 1210 - 970
        // = 240.
        QTest::newRow("left stops at the minimum") << PointerEdge::Left << QPoint(400, 0) << QRect(240, 20, 970, 700);
        QTest::newRow("top left") << PointerEdge::LeftUp << QPoint(20, 10) << QRect(30, 30, 1180, 690);
        // The same rule for the top: the bottom stays at 720, so the height stops at 520 and y
        // becomes 720 - 520 = 200.
        QTest::newRow("top stops at the minimum") << PointerEdge::Up << QPoint(0, 300) << QRect(10, 200, 1200, 520);
        QTest::newRow("bottom only") << PointerEdge::Down << QPoint(77, 15) << QRect(10, 20, 1200, 715);
        QTest::newRow("away from the edges") << PointerEdge::Move << QPoint(50, 50) << start;
    }
    void sizing()
    {
        QFETCH(PointerEdge, edge);
        QFETCH(QPoint, delta);
        QFETCH(QRect, rect);
        QCOMPARE(SizedRect(QRect(10, 20, 1200, 700), edge, delta, QSize(970, 520)), rect);
    }
};

QTEST_GUILESS_MAIN(TestWindowEdges)
#include "test_window_edges.moc"
