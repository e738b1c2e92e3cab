// The pointer on the main window, linked to the processor emulator: dragging a band's Q
// with the right button, moving and sizing the window, its exit button,
// and the band strips' filter-type buttons.

#include "EditorRig.h"
#include "controls/MBtnFlag.h"
#include "controls/MScrollBar.h"
#include "editor/WindowMoveSize.h"
#include "graph/BandMarkers.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "model/ParamStore.h"
#include "model/ValueScales.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace vt;
using namespace vt::test;

namespace {

constexpr int kFirstMusicStrip = 3;  // MyScrollBar(3) carries music band 0 (address 0)

// Sets a band or parameter on both sides of the processor (one side when device-wide).
void SetBothSides(emu::Processor& p, int address, const std::function<void(ParamSlot&)>& set)
{
    // Sets kSlotSing for every address, and kSlotDisco only when the address is below
    // kDeviceWideFirst.
    for (int slot : {kSlotSing, kSlotDisco})
        if (slot == kSlotSing || address < kDeviceWideFirst)
            SetOnProcessor(p, slot, address, set);
}

// A mouse event as the window system sends it, at a screen position (the window under
// the pointer may move between events, so positions are given on the screen).
void Mouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The local position is worked out from w's placement at the moment of sending. A window that
    // moved since the press still gets the right local point. sendEvent delivers the event
    // synchronously.
    const QPointF local = w->mapFromGlobal(QPointF(global));
    QMouseEvent e(type, local, QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Converts a band's table entry to the pixel point of its marker under the graph's current
// geometry, with x rounded. Tests press here to hit the band.
QPoint MarkerOf(ResponseGraph* graph, int slot)
{
    const BandSlot& b = graph->bandTable().sInfo[slot];
    return {qRound(MarkerX(b, graph->geometry())), MarkerY(b, graph->geometry())};
}

const ParamSlot& Sing(EditorRig& rig, int address)
{
    // Returns a reference into the editor's store rather than a copy. Reading it after an edit
    // shows the store's current value, while tests that keep a "before" value copy it into a
    // ParamSlot.
    return rig.store().ParamTable[kSlotSing][address];
}

} // namespace

// Each test builds its own rig. Online gives a rig linked to the emulator, after a setup callback
// has prepared the processor; it can be null, so every use is guarded by QVERIFY. Tests of the
// window alone start offline.
class TestEditorPointer : public QObject {
    Q_OBJECT

private slots:
    // Band 7 is a peaking filter (type 0) or a shelf (type 1). The rows show that 4 or 5 px moves
    // no step while 6 px moves one, and that on a shelf the drag steps sqIndex instead of qIndex.
    void rightDragStepsTheQ_data()
    {
        QTest::addColumn<int>("filterType");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("qStep");
        QTest::addColumn<int>("slopeStep");
        QTest::newRow("4 px right: nothing") << 0 << 4 << 0 << 0;
        QTest::newRow("6 px right: one Q step up") << 0 << 6 << 1 << 0;
        QTest::newRow("6 px left: one Q step down") << 0 << -6 << -1 << 0;
        QTest::newRow("shelf, 6 px right: one slope step up") << 1 << 6 << 0 << 1;
        QTest::newRow("shelf, 5 px left: nothing") << 1 << -5 << 0 << 0;
    }
    void rightDragStepsTheQ()
    {
        QFETCH(int, filterType);
        QFETCH(int, dx);
        QFETCH(int, qStep);
        QFETCH(int, slopeStep);
        // The processor is set up before the editor reads it, so band 7 comes in with Q index 20
        // and slope index 10 on both sides.
        auto rig = Online([&](emu::Processor& p) {
            SetBothSides(p, 7, [&](ParamSlot& s) {
                s.filterType = std::uint8_t(filterType);
                s.qIndex = 20;
                s.sqIndex = 10;
            });
        });
        QVERIFY(rig);
        ResponseGraph* graph = rig->window().graphArea();
        EditorRig::Settle(20);
        // Writes are cleared after settling, so only writes caused by the drag are counted.
        rig->ClearWrites();
        const ParamSlot before = Sing(*rig, 7);
        const QPoint at = MarkerOf(graph, 7);
        QTest::mousePress(graph, Qt::RightButton, {}, at);
        QVERIFY(graph->DragActive());
        QVERIFY(graph->DragQOnly());
        QCOMPARE(graph->SelectedSlot(), 7);
        // The move also goes 3 px down. The checks afterwards show that a Q drag ignores vertical
        // motion and leaves the frequency and gain alone.
        Mouse(graph, QEvent::MouseMove, graph->mapToGlobal(at + QPoint(dx, 3)), Qt::NoButton, Qt::RightButton);
        QTest::mouseRelease(graph, Qt::RightButton, {}, at + QPoint(dx, 3));
        QVERIFY(!graph->DragActive());
        const ParamSlot after = Sing(*rig, 7);
        QCOMPARE(after.qIndex, before.qIndex + qStep);
        QCOMPARE(after.sqIndex, before.sqIndex + slopeStep);
        QCOMPARE(after.freqIndex, before.freqIndex);  // a Q drag never moves the band
        QCOMPARE(after.gain, before.gain);
        // After a step, the processor must receive the new indexes. With no step, either nothing
        // was written or the processor's Q is still the old one.
        if (qStep || slopeStep) {
            QTRY_COMPARE(rig->Processor(kSlotSing, 7).qIndex, after.qIndex);
            QTRY_COMPARE(rig->Processor(kSlotSing, 7).sqIndex, after.sqIndex);
        } else {
            EditorRig::Settle(30);
            QVERIFY(rig->Writes().isEmpty() || rig->Processor(kSlotSing, 7).qIndex == before.qIndex);
        }
    }

    // A right press that misses while the left button holds a band leaves that drag as
    // it was: it keeps moving the band, not its Q.
    void rightPressThatMissesKeepsTheLeftDrag()
    {
        auto rig = Online();
        QVERIFY(rig);
        ResponseGraph* graph = rig->window().graphArea();
        EditorRig::Settle(20);
        const ParamSlot before = Sing(*rig, 7);
        const QPoint at = MarkerOf(graph, 7);
        QTest::mousePress(graph, Qt::LeftButton, {}, at);
        QVERIFY(graph->DragActive());
        QVERIFY(!graph->DragQOnly());
        // This point near the graph's top-right corner serves as a press that misses any band; the
        // right press is sent while the left button is still held.
        const QPoint away(graph->width() - 20, 15);
        Mouse(graph, QEvent::MouseButtonPress, graph->mapToGlobal(away), Qt::RightButton,
              Qt::LeftButton | Qt::RightButton);
        QVERIFY(graph->DragActive());
        QVERIFY(!graph->DragQOnly());
        Mouse(graph, QEvent::MouseMove, graph->mapToGlobal(at + QPoint(40, 0)), Qt::NoButton,
              Qt::LeftButton | Qt::RightButton);
        QTest::mouseRelease(graph, Qt::LeftButton, {}, at + QPoint(40, 0));
        // The band moved 40 px to the right, so its frequency rose while its Q stayed. The
        // processor follows the new frequency.
        QVERIFY(Sing(*rig, 7).freqIndex > before.freqIndex);
        QCOMPARE(Sing(*rig, 7).qIndex, before.qIndex);
        QTRY_COMPARE(rig->Processor(kSlotSing, 7).freqIndex, Sing(*rig, 7).freqIndex);
    }

    void lockedGraphTakesNoDrag()
    {
        // BassAuto set to 1 on the processor leaves the graph locked once the editor has loaded.
        auto rig = Online([](emu::Processor& p) { SetValueOnProcessor(p, addr::BassAuto, 1); });
        QVERIFY(rig);
        ResponseGraph* graph = rig->window().graphArea();
        QVERIFY(graph->GraphLocked());
        EditorRig::Settle(20);
        rig->ClearWrites();
        const ParamSlot before = Sing(*rig, 7);
        // A press, a 30 px diagonal move and a release are made with each button in turn.
        // Afterwards the band must be unchanged and no write may have gone to the processor.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            const QPoint at = MarkerOf(graph, 7);
            QTest::mousePress(graph, button, {}, at);
            Mouse(graph, QEvent::MouseMove, graph->mapToGlobal(at + QPoint(30, -30)), Qt::NoButton, button);
            QTest::mouseRelease(graph, button, {}, at + QPoint(30, -30));
        }
        EditorRig::Settle(30);
        QCOMPARE(Sing(*rig, 7).freqIndex, before.freqIndex);
        QCOMPARE(Sing(*rig, 7).gain, before.gain);
        QCOMPARE(Sing(*rig, 7).qIndex, before.qIndex);
        QVERIFY(rig->Writes().isEmpty());
    }

    void pressOnTheTitleOrTopStripMovesTheWindow_data()
    {
        QTest::addColumn<QString>("handle");
        QTest::newRow("title image") << "MBtnFlag1";
        QTest::newRow("top strip") << "Picture2";
    }
    // The frame starts at (40, 40). Two moves, by (15, 10) and then (30, 20) from the press, leave
    // the frame offset by the total (30, 20), not by the sum of both moves.
    void pressOnTheTitleOrTopStripMovesTheWindow()
    {
        QFETCH(QString, handle);
        EditorRig rig;
        rig.StartOffline();
        QWidget* h = handle == "MBtnFlag1" ? static_cast<QWidget*>(rig.controls().MBtnFlag1) : rig.window().topStrip();
        QMdiSubWindow* frame = rig.frame->mainSubWindow();
        frame->move(40, 40);
        const QPoint start = frame->pos();
        const QSize size = frame->size();
        const QPoint press = h->mapToGlobal(QPoint(60, 10));
        Mouse(h, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        Mouse(h, QEvent::MouseMove, press + QPoint(15, 10), Qt::NoButton, Qt::LeftButton);
        Mouse(h, QEvent::MouseMove, press + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(frame->pos(), start + QPoint(30, 20));
        // After the release, a further 100 px move without a button must leave both position and
        // size as they were.
        Mouse(h, QEvent::MouseButtonRelease, press + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
        // Released: the window stays where it was left.
        Mouse(h, QEvent::MouseMove, press + QPoint(100, 100), Qt::NoButton, Qt::NoButton);
        QCOMPARE(frame->pos(), start + QPoint(30, 20));
        QCOMPARE(frame->size(), size);
    }

    void edgeDetectionSetsThePointer_data()
    {
        QTest::addColumn<QPoint>("at");  // inside the window, from its top-left corner; negative: from the far edges
        QTest::addColumn<QString>("edge");
        QTest::addColumn<int>("shape");
        QTest::newRow("lower right corner") << QPoint(-2, -2) << "RightDown" << int(Qt::SizeFDiagCursor);
        QTest::newRow("top right corner") << QPoint(-3, 1) << "RightUp" << int(Qt::SizeBDiagCursor);
        QTest::newRow("left edge") << QPoint(2, 300) << "Left" << int(Qt::SizeHorCursor);
        QTest::newRow("bottom edge") << QPoint(400, -4) << "Down" << int(Qt::SizeVerCursor);
        QTest::newRow("away from the edges") << QPoint(400, 300) << "Move" << -1;
    }
    // Negative row coordinates count from the far edges. (-2, -2) becomes (width - 2, height - 2),
    // two pixels inside the lower right corner.
    void edgeDetectionSetsThePointer()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, edge);
        QFETCH(int, shape);
        EditorRig rig;
        rig.StartOffline();
        frmEQ& w = rig.window();
        auto* moveSize = w.findChild<WindowMoveSize*>();
        QVERIFY(moveSize);
        const QPoint local(at.x() < 0 ? w.width() + at.x() : at.x(), at.y() < 0 ? w.height() + at.y() : at.y());
        // The injected pointer source replaces the real cursor, and the tmrMoveWindow timer polls
        // it. The test waits for one timeout before it reads the edge and the override cursor.
        moveSize->setPointerPosition([&] { return w.mapToGlobal(local); });
        QTimer* tick = w.timer(QStringLiteral("tmrMoveWindow"));
        QVERIFY(tick->isActive());
        QSignalSpy ticked(tick, &QTimer::timeout);
        QVERIFY(ticked.wait(2000));
        QCOMPARE(moveSize->pointerEdge(), edge);
        // Away from the edges no override cursor is set. Otherwise its shape must match the edge,
        // such as the diagonal shape for RightDown.
        if (shape < 0)
            QVERIFY(!QApplication::overrideCursor());
        else
            QCOMPARE(int(QApplication::overrideCursor()->shape()), shape);
        // The pointer moves away: the normal pointer again.
        moveSize->setPointerPosition([&] { return w.mapToGlobal(QPoint(400, 300)); });
        // After the pointer moves to the middle, the next tick must report Move and drop the
        // override cursor.
        QVERIFY(ticked.wait(2000));
        QCOMPARE(moveSize->pointerEdge(), QString("Move"));
        QVERIFY(!QApplication::overrideCursor());
    }

    void pressNearTheCornerSizesTheWindow()
    {
        EditorRig rig;
        rig.StartOffline();
        frmEQ& w = rig.window();
        QMdiSubWindow* frame = rig.frame->mainSubWindow();
        // The window fills the frame, since both are 1100 by 640 after setGeometry.
        frame->setGeometry(20, 20, 1100, 640);
        QCOMPARE(w.size(), QSize(1100, 640));
        auto* moveSize = w.findChild<WindowMoveSize*>();
        // The press lands 2 px inside the lower right corner, which starts a sizing drag with the
        // RightDown edge.
        const QPoint corner = w.mapToGlobal(QPoint(w.width() - 2, w.height() - 2));
        Mouse(&w, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(moveSize->sizingDrag());
        QCOMPARE(moveSize->pointerEdge(), QString("RightDown"));
        // A move of (40, 30) grows the frame to 1140 by 670. The graph is resized in the same
        // step, to the window width less 15 (1125).
        Mouse(&w, QEvent::MouseMove, corner + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(frame->geometry(), QRect(20, 20, 1140, 670));
        // The graph follows each size step.
        QCOMPARE(w.graphArea()->width(), 1140 - 15);
        QCOMPARE(w.graphArea()->geometry().GraphWidth, 1140 - 15);
        // A move of (-600, -600) would make the frame 540 by 70, but it stops at 970 by 520. The
        // window therefore does not shrink below that size.
        Mouse(&w, QEvent::MouseMove, corner + QPoint(-600, -600), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(frame->geometry(), QRect(20, 20, 970, 520));
        Mouse(&w, QEvent::MouseButtonRelease, corner + QPoint(-600, -600), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!moveSize->sizingDrag());
        // Once released, further moves leave the geometry alone.
        Mouse(&w, QEvent::MouseMove, corner + QPoint(100, 100), Qt::NoButton, Qt::NoButton);
        QCOMPARE(frame->geometry(), QRect(20, 20, 970, 520));
    }

    // A sizing drag inward: what the main window gives up shows the frame's area again, not
    // copies of its buttons, graph and strips (the picture as the platform holds it).
    void shrinkingLeavesNoCopiesBehind()
    {
        EditorRig rig;
        rig.StartOffline();
        // The test reads real screen pixels, so it waits until the frame has been exposed.
        QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
        frmEQ& w = rig.window();
        QMdiSubWindow* frame = rig.frame->mainSubWindow();
        const QRect large(20, 20, 1300, 800);
        frame->setGeometry(large);
        EditorRig::Settle(100);
        const QPoint corner = w.mapToGlobal(QPoint(w.width() - 2, w.height() - 2));
        Mouse(&w, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        Mouse(&w, QEvent::MouseMove, corner + QPoint(-300, -200), Qt::NoButton, Qt::LeftButton);
        Mouse(&w, QEvent::MouseButtonRelease, corner + QPoint(-300, -200), Qt::LeftButton, Qt::NoButton);
        // Moving the corner by (-300, -200) shrinks 1300 by 800 to 1000 by 600, leaving an
        // L-shaped strip of the old area uncovered.
        QCOMPARE(frame->geometry(), QRect(20, 20, 1000, 600));
        EditorRig::Settle(100);
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(rig.frame->winId()).toImage();
        QWidget* area = frame->parentWidget();
        // The frame's parent area must reach past the old rectangle, so that the freed strip and
        // the background sample both lie inside it.
        QVERIFY(area->width() > large.right() + 4 && area->height() > large.bottom() + 4);
        // The background colour is sampled 3 px inside the area's lower right corner, which lies
        // outside both the old and the new frame.
        const QColor background = screen.pixelColor(area->mapTo(rig.frame.get(), QPoint(area->width() - 3, area->height() - 3)));
        int copied = 0;
        // The freed region is the old rectangle minus the new geometry. It is sampled every 3 px,
        // and each pixel that differs from the background counts as a leftover copy.
        const QRegion freed = QRegion(large).subtracted(QRegion(frame->geometry()));
        for (const QRect& r : freed)
            for (int y = r.top(); y <= r.bottom(); y += 3)
                for (int x = r.left(); x <= r.right(); x += 3)
                    copied += screen.pixelColor(area->mapTo(rig.frame.get(), QPoint(x, y))) != background;
        QCOMPARE(copied, 0);
    }

    // A press inside the window away from the edges (on a page's background, which
    // leaves presses to the window) neither sizes nor moves it.
    void pressAwayFromTheEdgesDoesNothing()
    {
        EditorRig rig;
        rig.StartOffline();
        frmEQ& w = rig.window();
        QMdiSubWindow* frame = rig.frame->mainSubWindow();
        const QRect before = frame->geometry();
        auto* moveSize = w.findChild<WindowMoveSize*>();
        QWidget* page = w.pageContainer(0);
        // This point is 2 px inside page 0's container, far from the window's edges.
        const QPoint inside = page->mapToGlobal(QPoint(2, 2));
        Mouse(page, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!moveSize->sizingDrag());
        QVERIFY(!moveSize->moving());
        Mouse(page, QEvent::MouseMove, inside + QPoint(50, 50), Qt::NoButton, Qt::LeftButton);
        Mouse(page, QEvent::MouseButtonRelease, inside + QPoint(50, 50), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(frame->geometry(), before);
    }

    void exitReleasesTheDevice()
    {
        auto rig = Online();
        QVERIFY(rig);
        QVERIFY(rig->link->usb->IsConnected());
        // Exit clears mainWindowLoaded and disconnects USB at once.
        Click(rig->window().exitButton());
        QVERIFY(!IsSet(rig->store().state.mainWindowLoaded));
        QVERIFY(!rig->link->usb->IsConnected());
        // Over the next 300 ms nothing more may be sent, and the session's base tick timer must be
        // stopped.
        const qsizetype sent = rig->link->sent.size();
        EditorRig::Settle(300);  // heartbeats would go every 100 ms
        QCOMPARE(rig->link->sent.size(), sent);
        QVERIFY(!rig->link->session->tmrCommBaseTicks()->isActive());
    }

    // The P / LS / HS buttons of a band strip change the filter type and nothing else,
    // also when the button is released while the processor has not answered yet (as it
    // is over USB when a click is quick).
    void filterTypeButtonsKeepTheGain_data()
    {
        QTest::addColumn<int>("gain");
        // The row names put 0 dB at 250, with 0.1 dB per unit. So 330 is +8.0 dB and 60 is -19.0
        // dB; 251 and 249 sit just either side of 0 dB.
        QTest::newRow("+8.0 dB") << 330;
        QTest::newRow("-19.0 dB") << 60;
        QTest::newRow("+0.1 dB") << 251;
        QTest::newRow("-0.1 dB") << 249;
    }
    void filterTypeButtonsKeepTheGain()
    {
        QFETCH(int, gain);
        auto rig = Online([&](emu::Processor& p) { SetBothSides(p, 4, [&](ParamSlot& s) { s.gain = gain; }); });
        QVERIFY(rig);
        MScrollBar* strip = rig->controls().MyScrollBar[kFirstMusicStrip + 4];
        QCOMPARE(strip->Value(), gain);
        // The P, LS and HS buttons are at x 8 on the strip. The order covers each switch between
        // the three types in both directions.
        const int buttonY[] = {69, 87, 105};  // P, LS, HS
        const int order[] = {1, 2, 0, 2, 1, 0, 1, 2};
        for (int type : order) {
            rig->ClearWrites();
            const QPoint at(8, buttonY[type]);
            QEnterEvent enter(at, at, strip->mapToGlobal(QPointF(at)));  // the pointer is over the strip
            QApplication::sendEvent(strip, &enter);
            // The emulator is made to hold back its answer. The release, scheduled 40 ms later,
            // then arrives while mousePress is still waiting for the processor.
            QVERIFY(rig->link->emulator->Execute(QStringLiteral("delay 1 150")));
            QTimer::singleShot(40, strip, [strip, at] { QTest::mouseRelease(strip, Qt::LeftButton, {}, at); });
            QTest::mousePress(strip, Qt::LeftButton, {}, at);  // returns once the processor answered
            // Once the press returns, the strip, the store and then the processor must show the
            // new type. The gain must be untouched everywhere, including the graph's band.
            QCOMPARE(strip->QType(), type);
            QCOMPARE(Sing(*rig, 4).filterType, type);
            QCOMPARE(Sing(*rig, 4).gain, gain);
            QCOMPARE(strip->Value(), gain);
            QTRY_COMPARE(rig->Processor(kSlotSing, 4).filterType, type);
            QCOMPARE(rig->Processor(kSlotSing, 4).gain, gain);
            QCOMPARE(rig->window().graphArea()->band(4).gainOrType, gain);
        }
        // After a final pause the gain is checked again, so a late write could not have altered
        // it.
        EditorRig::Settle(50);
        QCOMPARE(Sing(*rig, 4).gain, gain);
        QCOMPARE(rig->Processor(kSlotSing, 4).gain, gain);
    }

    // A band strip's track ends at +12 dB and -24 dB, the processor's gains do not (the
    // factory curve has +15 dB): the thumb sits at the end, the strip shows the true gain,
    // and a touch that does not move the thumb changes nothing.
    void stripBeyondItsTrackKeepsTheGain_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("touch");
        // A gain of 400 is +15.0 dB and 5 is -24.5 dB, on the same 250-at-0-dB scale. Both lie
        // beyond the strip's track.
        QTest::newRow("+15.0 dB, a click on the thumb") << 400 << "15.0" << "click";
        QTest::newRow("+15.0 dB, two clicks on the thumb") << 400 << "15.0" << "two clicks";
        QTest::newRow("+15.0 dB, Up over the strip") << 400 << "15.0" << "up";
        QTest::newRow("-24.5 dB, a click on the thumb") << 5 << "-24.5" << "click";
        QTest::newRow("-24.5 dB, Down over the strip") << 5 << "-24.5" << "down";
    }
    void stripBeyondItsTrackKeepsTheGain()
    {
        QFETCH(int, gain);
        QFETCH(QString, text);
        QFETCH(QString, touch);
        constexpr int kBand = 7;  // EQ8
        auto rig = Online([&](emu::Processor& p) { SetBothSides(p, kBand, [&](ParamSlot& s) { s.gain = gain; }); });
        QVERIFY(rig);
        MScrollBar* strip = rig->controls().MyScrollBar[kFirstMusicStrip + kBand];
        QCOMPARE(strip->Value(), gain);
        QCOMPARE(strip->valueText(), text);
        // An out-of-range gain pins the thumb at the track's end, MaxValue for gains above
        // kGainZero and 0 below. The text still shows the true value.
        QCOMPARE(strip->position(), gain > kGainZero ? strip->MaxValue() : 0);
        // The thumb is hit at x 28 and at its centre's y, so the click lands on the thumb without
        // moving it.
        const QPoint thumb = QPointF(28, strip->thumbCentre()).toPoint();
        if (touch == QLatin1String("up") || touch == QLatin1String("down")) {
            Key(strip, touch == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
        } else {
            Click(strip, thumb);
            EditorRig::Settle(50);
            if (touch == QLatin1String("two clicks"))  // now the selected band's strip
                Click(strip, thumb);
        }
        // After any of these touches, the true gain must remain in the strip's value and text, the
        // store, the graph and the processor.
        EditorRig::Settle(50);
        QCOMPARE(strip->Value(), gain);
        QCOMPARE(strip->valueText(), text);
        QCOMPARE(Sing(*rig, kBand).gain, gain);
        QCOMPARE(rig->window().graphArea()->band(kBand).gainOrType, gain);
        QCOMPARE(rig->Processor(kSlotSing, kBand).gain, gain);
        // Moving the thumb takes the strip's own scale again.
        DragThumb(strip, 0, gain > kGainZero ? 10 : -10);
        EditorRig::Settle(50);
        QVERIFY(strip->position() != (gain > kGainZero ? strip->MaxValue() : 0));
        // The store's gain is the strip's position plus 10. Position 0 gives 10, -24.0 dB on the
        // 250-at-0-dB scale, which is the track's lower end.
        QCOMPARE(Sing(*rig, kBand).gain, strip->position() + 10);
        QTRY_COMPARE(rig->Processor(kSlotSing, kBand).gain, strip->position() + 10);
    }

    // Enter in a strip's entry box sends the typed value once, wherever the pointer is.
    void entryBoxEnterSendsOnce_data()
    {
        QTest::addColumn<int>("rowY");   // of a short strip
        QTest::addColumn<int>("tallShift");  // added per EQNormalStyle
        QTest::addColumn<QString>("typed");
        QTest::newRow("gain") << 132 << 33 << "3.5";
        QTest::newRow("frequency") << 145 << 36 << "1000";
        QTest::newRow("Q") << 158 << 39 << "2.00";
    }
    void entryBoxEnterSendsOnce()
    {
        QFETCH(int, rowY);
        QFETCH(int, tallShift);
        QFETCH(QString, typed);
        constexpr int kBand = 4;
        auto rig = Online();
        QVERIFY(rig);
        MScrollBar* strip = rig->controls().MyScrollBar[kFirstMusicStrip + kBand];
        strip->window()->activateWindow();  // the box takes the keyboard focus at the release
        QVERIFY(QTest::qWaitForWindowActive(strip->window()));
        // A strip with EQNormalStyle 1 moves each row down by tallShift. For example, the gain row
        // is at y 132 on a short strip and at 165 on a tall one.
        const QPoint row(20, rowY + tallShift * strip->EQNormalStyle());
        // The pointer is moved there, then enter and move events are sent straight to the strip,
        // so the strip treats the row as hovered before the click.
        QTest::mouseMove(strip, row);  // the pointer stays over the row
        QEnterEvent enter(row, row, strip->mapToGlobal(QPointF(row)));
        QApplication::sendEvent(strip, &enter);
        QMouseEvent move(QEvent::MouseMove, QPointF(row), strip->mapToGlobal(QPointF(row)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
        // The click opens the Text2 entry box. The test waits until the box has the keyboard focus
        // before typing.
        Click(strip, row);
        auto* entry = strip->findChild<QLineEdit*>(QStringLiteral("Text2"));
        QVERIFY(entry && entry->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), entry);
        // Writes are cleared here, so only the value sent by Enter is counted.
        rig->ClearWrites();
        entry->selectAll();
        QTest::keyClicks(entry, typed);
        QTest::keyClick(entry, Qt::Key_Return);
        // Enter hides the box. After 200 ms exactly one write must have gone out, and it must be
        // to the band's own address.
        QVERIFY(entry->isHidden());
        EditorRig::Settle(200);
        const QList<ItemWrite> writes = rig->Writes();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes[0].address, kBand);
    }
};

// QTEST_MAIN supplies main() for this test class. The .moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestEditorPointer)
#include "test_editor_pointer.moc"
