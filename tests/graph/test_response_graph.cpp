/*
 * Drives ResponseGraph through GraphRig, which builds the graph for a page over a parameter store,
 * a slider set and a list of recorded sends. Each test first edits rig.store: ParamTable is
 * indexed by bass-mode slot and then by address, and state holds the online, bassMode and bassAuto
 * flags. It then calls build() so the graph reads the store into bandTable().sInfo. Presses,
 * drags, ticks and composition are driven directly. The checks look at the band table, both
 * bass-mode slots of the store, the slider strips, the sends and the pixels of composition(). The
 * order is edit the store, build, then act; a store edit made after build() is not seen until the
 * next build().
 */
#include "GraphRig.h"
#include "graph/GraphPalette.h"
#include "model/FrequencyTables.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace vt;
using vt::test::GraphRig;

namespace {

bool Near(QRgb a, QRgb b, int tolerance = 8)
{
    // Alpha is ignored, and each of red, green and blue may differ by up to tolerance inclusive.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// A point of the sum curve that is flat and away from every marker and the value texts:
// its pixel shows the sum pen alone.
QPoint PlainSumPixel(GraphRig& rig)
{
    // The scan has to find a pixel that only the sum pen can have painted, so the colour check in
    // lockedGraph does not pick up marker or text pixels.
    const GraphGeometry& g = rig.graph->geometry();
    const float* sum = rig.graph->curves().sum();
    const QPoint selected = rig.markerOf(rig.graph->SelectedSlot());
    // Five points at each end are skipped because the flatness test reads both neighbours. "Flat"
    // means the sum changes by at most 0.05 dB between i - 1 and i + 1.
    for (int i = 5; i < g.PointCount - 5; ++i) {
        if (std::abs(sum[i + 1] - sum[i - 1]) > 0.05f)
            continue;
        // Curve point i is drawn at x = kPlotLeft + i, and floor picks the row that holds the pen.
        const QPoint p(GraphGeometry::kPlotLeft + i, int(std::floor(g.DbToY(sum[i]))));
        // 110 pixels either side of the selected marker covers its value texts, which start 15
        // pixels right of it or move 70 pixels left near the right edge.
        bool clear = std::abs(p.x() - selected.x()) > 110;
        for (int k = 0; k < rig.graph->SlotCount() && clear; ++k) {
            const QPoint m = rig.markerOf(k);
            // A point counts as near a marker only when it is within 24 pixels on both axes, which
            // covers the 40 x 40 large marker.
            clear = std::abs(p.x() - m.x()) > 24 || std::abs(p.y() - m.y()) > 24;
        }
        if (clear)
            return p;
    }
    // (-1, -1) means no such point; callers test x() > 0.
    return {-1, -1};
}

// Pixels in the colour of the value texts (light grey, over black) right of the selected
// marker; the sum curve, grey itself when locked, is left out.
int TextPixelsBesideSelected(GraphRig& rig)
{
    const QImage image = rig.graph->composition();
    const GraphGeometry& g = rig.graph->geometry();
    const QPoint a = rig.markerOf(rig.graph->SelectedSlot());
    int count = 0;
    // The columns from +22 to +59 and the rows from -16 to +19 cover the three value texts, which
    // start 15 pixels right of the marker.
    for (int x = a.x() + 22; x < a.x() + 60; ++x) {
        // The sum is looked up for this column, because it can cross the text box and is itself
        // grey when locked.
        const float sumY = g.DbToY(rig.graph->curves().sum()[x - GraphGeometry::kPlotLeft]);
        for (int y = a.y() - 16; y < a.y() + 20; ++y) {
            if (std::abs(y - sumY) < 4)
                continue;
            const QRgb c = image.pixel(x, y);
            const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
            const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
            // Light grey means every channel is at least 0x60 and the channels differ by at most
            // 0x20. Coloured curves, markers and the black background fail this test.
            if (lo >= 0x60 && hi - lo <= 0x20)
                ++count;
        }
    }
    // On an unlocked graph this counts the text glyphs; on a locked one any count above zero means
    // texts were drawn.
    return count;
}

} // namespace

class TestResponseGraph : public QObject {
    Q_OBJECT

private slots:
    void pressWithinThirteenPixelsHoldsTheBand_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("hit");
        // The press box is the same ±13-pixel square that MarkerHit uses.
        QTest::newRow("13 px both ways") << 13 << -13 << true;
        QTest::newRow("14 px right") << 14 << 0 << false;
        QTest::newRow("14 px down") << 0 << 14 << false;
    }
    void pressWithinThirteenPixelsHoldsTheBand()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, hit);
        // GraphRig(0) is the 1000 x 400 graph of page 0 with the store defaults.
        GraphRig rig(0);
        rig.build();
        const QPoint m = rig.markerOf(9);  // 1600 Hz at -19 dB
        // A hit does more than answer: it starts a drag, selects the slot and records the press x
        // as the starting point of the drag. A miss leaves slot 0 selected.
        QCOMPARE(rig.graph->HitTestBand(m.x() + dx, m.y() + dy), hit);
        QCOMPARE(rig.graph->DragActive(), hit);
        QCOMPARE(rig.graph->SelectedSlot(), hit ? 9 : 0);
        if (hit)
            QCOMPARE(rig.graph->DragLastX(), m.x() + dx);
    }

    void bypassedAndHiddenBandsCannotBeHeld()
    {
        GraphRig rig(0);
        // Hidden flags are indexed by slot and must be handed in before build(). Here slot 11 is
        // hidden, and slot 9 is switched off through its stored bandOff at address 9.
        HiddenFlagTable hidden{};
        hidden[11] = 1;
        rig.graph->setHiddenFlags(&hidden);
        rig.store->ParamTable[0][9].bandOff = kTrue;
        rig.build();
        QVERIFY(!rig.graph->HitTestBand(rig.markerOf(9).x(), rig.markerOf(9).y()));
        QVERIFY(!rig.graph->HitTestBand(rig.markerOf(11).x(), rig.markerOf(11).y()));
        // Slot 10, between the two, is still holdable, so the test does not pass just because
        // presses fail everywhere.
        QVERIFY(rig.graph->HitTestBand(rig.markerOf(10).x(), rig.markerOf(10).y()));
    }

    void dragGainIsClamped_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("raw");
        // Dragging clamps to a narrower range than the axis shows. y = 4 gives 370 (+12 dB), not
        // 410, and y = 396 below PlotBottom gives 10 (-24 dB).
        QTest::newRow("above y = 10: +12.0 dB") << 4 << 370;
        QTest::newRow("below PlotBottom: -24.0 dB") << 396 << 10;
        QTest::newRow("0 dB line") << 152 << 250;
    }
    void dragGainIsClamped()
    {
        QFETCH(int, y);
        QFETCH(int, raw);
        GraphRig rig(0);
        rig.build();
        const QPoint m = rig.markerOf(8);
        QVERIFY(rig.graph->HitTestBand(m.x(), m.y()));
        // The gain goes to three places, the band table, the active store slot and the slider of
        // the same address, and the frequency is stored together with it.
        rig.graph->DragSelectedBand(m.x(), y, false);
        QCOMPARE(rig.graph->bandTable().sInfo[8].gainOrType, raw);
        QCOMPARE(rig.store->ParamTable[0][8].gain, raw);
        QCOMPARE(rig.sliders.byAddress(8)->value, float(raw));
        QCOMPARE(rig.graph->bandTable().sInfo[8].freqIndex, rig.store->ParamTable[0][8].freqIndex);
    }

    void dragFrequencyLimits_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        // x = 0 and x = GraphWidth give each slot its lowest and highest index. Bands run 1 to
        // 361. High-pass filters reach 0 (off), except on page 3 where they stop at 1. Low-pass
        // filters start at 298, and most of them reach 362 (off).
        QTest::newRow("page 0 band") << 0 << 0 << 3 << 1 << 361;
        QTest::newRow("page 0 high-pass: can switch off") << 0 << 0 << 15 << 0 << 143;
        QTest::newRow("page 0 low-pass: 5990 Hz up to off") << 0 << 0 << 16 << 298 << 362;
        QTest::newRow("page 1 high-pass") << 1 << 0 << 15 << 0 << 143;
        QTest::newRow("page 3 echo high-pass: never off") << 3 << 0 << 5 << 1 << 143;
        QTest::newRow("page 3 echo low-pass") << 3 << 0 << 6 << 298 << 361;
        QTest::newRow("page 4 high-pass") << 4 << 0 << 10 << 0 << 143;
        QTest::newRow("page 7 band") << 7 << 0 << 0 << 1 << 361;
    }
    void dragFrequencyLimits()
    {
        QFETCH(int, page);
        QFETCH(int, view);
        QFETCH(int, slot);
        GraphRig rig(page, 1000, 400, view);
        rig.build();
        rig.graph->SelectBand(slot);
        const BandSlot& b = rig.graph->bandTable().sInfo[slot];
        const int y = rig.markerOf(slot).y();
        // Dragging to x = 0 and then to the full width lets the clamp, not the pointer, decide the
        // two indexes.
        rig.graph->DragSelectedBand(0, y, false);
        QTEST(b.freqIndex, "lowest");
        rig.graph->DragSelectedBand(rig.graph->geometry().GraphWidth, y, false);
        QTEST(b.freqIndex, "highest");
        // The frequency item of the filter (or the band) holds the last position.
        const ParamSlot& stored = rig.store->ParamTable[0][b.frequencyAddress()];
        QCOMPARE(b.kind == KindEqBand ? stored.freqIndex : stored.value, b.freqIndex);
    }

    void subwooferFiltersDoNotCross()
    {
        GraphRig rig(7);
        // On page 7, slot 5 is the high-pass filter at address 1800 and slot 6 the low-pass at
        // 1802, set here to indexes 100 and 120.
        rig.store->ParamTable[0][1800].value = 100;  // high-pass
        rig.store->ParamTable[0][1802].value = 120;  // low-pass
        rig.build();
        const GraphGeometry& g = rig.graph->geometry();
        const float x303 = g.FrequencyToX(303.0f);
        rig.graph->SelectBand(5);
        // Each filter is clamped at the other's current index. The high-pass dragged to 303 Hz
        // stops at the low-pass's 120 and is written back at 1800.
        rig.graph->DragSelectedBand(x303, 152, false);
        QCOMPARE(rig.graph->bandTable().sInfo[5].freqIndex, 120);
        QCOMPARE(rig.store->ParamTable[0][1800].value, 120);
        // Index 74 is 80.3 Hz, the index that 80 Hz maps to.
        rig.graph->DragSelectedBand(g.FrequencyToX(80.0f), 152, false);
        QCOMPARE(rig.graph->bandTable().sInfo[5].freqIndex, 74);
        rig.graph->SelectBand(6);
        // The low-pass dragged to x = 0 stops at the high-pass's 74. Once nothing blocks it, 303
        // Hz maps to index 143.
        rig.graph->DragSelectedBand(0, 152, false);
        QCOMPARE(rig.graph->bandTable().sInfo[6].freqIndex, 74);
        QCOMPARE(rig.store->ParamTable[0][1802].value, 74);
        rig.graph->DragSelectedBand(x303, 152, false);
        QCOMPARE(rig.graph->bandTable().sInfo[6].freqIndex, 143);
    }

    // The active slot always; the other bass-mode slot unless the band is per bass mode.
    void writeBackFollowsTheSlotRule_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("bassMode");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("bothSlots");
        // The other slot of the store is 1 - bassMode. Microphone-page items are written to both
        // slots, while music and subwoofer items change only the active one.
        QTest::newRow("microphone band: both slots") << 1 << 0 << 2 << true;
        QTest::newRow("microphone high-pass: both slots") << 1 << 1 << 15 << true;
        QTest::newRow("music band, SING: SING only") << 0 << 0 << 2 << false;
        QTest::newRow("music band, DISCO: DISCO only") << 0 << 1 << 2 << false;
        QTest::newRow("subwoofer low-pass pair, DISCO only") << 7 << 1 << 6 << false;
    }
    void writeBackFollowsTheSlotRule()
    {
        QFETCH(int, page);
        QFETCH(int, bassMode);
        QFETCH(int, slot);
        QFETCH(bool, bothSlots);
        GraphRig rig(page);
        rig.store->state.bassMode = static_cast<std::uint8_t>(bassMode);
        rig.build();
        rig.graph->SelectBand(slot);
        const BandSlot& b = rig.graph->bandTable().sInfo[slot];
        const int address = b.frequencyAddress();
        // A full copy of the other slot is taken before the drag, so the whole ParamSlot, not just
        // its frequency, can be shown unchanged.
        const ParamSlot before = rig.store->ParamTable[1 - bassMode][address];
        rig.graph->DragSelectedBand(rig.graph->geometry().FrequencyToX(100.0f), 100, false);
        // Like the check in dragFrequencyLimits, this reads freqIndex for bands and value for
        // filters.
        const auto freqOf = [&](const ParamSlot& p) { return b.kind == KindEqBand ? p.freqIndex : p.value; };
        QCOMPARE(freqOf(rig.store->ParamTable[bassMode][address]), b.freqIndex);
        if (bothSlots)
            QCOMPARE(freqOf(rig.store->ParamTable[1 - bassMode][address]), b.freqIndex);
        else
            QCOMPARE(rig.store->ParamTable[1 - bassMode][address], before);
    }

    void slidersAreLoadedAndMarked()
    {
        GraphRig rig(7);
        // Address 1805 is band slot 2 of page 7. Its filterType and bandOff should show on the
        // strip as qType and disabled.
        rig.store->ParamTable[0][1805].filterType = 2;
        rig.store->ParamTable[0][1805].bandOff = kTrue;
        rig.build();
        auto* strip = rig.sliders.byAddress(1805);  // band slot 2
        QCOMPARE(strip->eqIndex, QStringLiteral("2"));
        QCOMPARE(strip->qType, 2);
        QVERIFY(strip->disabled);
        QCOMPARE(strip->freq, rig.store->ParamTable[0][1805].freqIndex);
        // After the store edit, the strip of this off band reads 250.
        QCOMPARE(strip->value, 250.0f);
        // The frequency item of the filter pair carries the slot number 5, while address 1799 of
        // the same pair gets none.
        auto* highPass = rig.sliders.byAddress(1800);  // the pair's frequency item
        QCOMPARE(highPass->eqIndex, QStringLiteral("5"));
        QCOMPARE(highPass->value, float(rig.store->ParamTable[0][1800].value));
        QCOMPARE(rig.sliders.byAddress(1799)->eqIndex, QString());
        // build() selects slot 0 (address 1803), and SelectBand moves the focus so that only one
        // strip holds it.
        QVERIFY(rig.sliders.byAddress(1803)->focus);  // slot 0 selected after a rebuild
        rig.graph->SelectBand(5);
        QVERIFY(highPass->focus);
        QVERIFY(!rig.sliders.byAddress(1803)->focus);
        // Another page's strips lose their slot numbers on a rebuild.
        rig.store->state.currentPage = 0;
        rig.build();
        QCOMPARE(strip->eqIndex, QString());
        QCOMPARE(rig.sliders.byAddress(3)->eqIndex, QStringLiteral("3"));
    }

    void lockedGraph()
    {
        for (bool locked : {false, true}) {
            GraphRig rig(0);
            // bassAuto set to 1 locks the graph.
            rig.store->state.bassAuto = locked ? 1 : 0;
            rig.build();
            QCOMPARE(rig.graph->GraphLocked(), locked);
            rig.graph->ComposeGraph();
            const QPoint p = PlainSumPixel(rig);
            QVERIFY(p.x() > 0);
            const QRgb pixel = rig.graph->composition().pixel(p);
            // When locked, the sum is drawn in kSumLockedArgb. The pixel is printed in hex if the
            // check fails.
            QVERIFY2(Near(pixel, locked ? kSumLockedArgb : kSumArgb),
                     qPrintable(QString::number(pixel, 16)));
            if (locked)
                QCOMPARE(TextPixelsBesideSelected(rig), 0);
            else
                QVERIFY(TextPixelsBesideSelected(rig) > 10);
            const QPoint m = rig.markerOf(3);
            QCOMPARE(rig.graph->HitTestBand(m.x(), m.y()), !locked);
            for (int k = 0; k < rig.graph->SlotCount(); ++k) {
                const MarkerPlacement mp = PlaceMarker(rig.graph->bandTable().sInfo[k], k, rig.graph->geometry(),
                                                       k == rig.graph->SelectedSlot(), rig.graph->GraphLocked(),
                                                       rig.graph->BlinkLarge());
                QCOMPARE(mp.imageId == kMarkerGreyId, locked);
            }
        }
    }

    void dragStepsBeforeTheDrawTimerCostOneSend_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online: one send") << true;
        QTest::newRow("offline: none") << false;
    }
    void dragStepsBeforeTheDrawTimerCostOneSend()
    {
        QFETCH(bool, online);
        GraphRig rig(7);
        // Four drags before the draw timer fires should leave one pending slot and no send yet.
        // The send happens only after the timer, and only when online.
        rig.store->state.online = ToFlag(online);
        rig.build();
        const GraphGeometry& g = rig.graph->geometry();
        const QPoint m = rig.markerOf(5);
        QVERIFY(rig.graph->HitTestBand(m.x(), m.y()));
        for (float hz : {40.0f, 60.0f, 90.0f, 150.0f})
            rig.graph->DragSelectedBand(g.FrequencyToX(hz), m.y(), false);
        QCOMPARE(rig.graph->PendingSendSlot(), 5);
        QVERIFY(rig.sends.isEmpty());
        // QTRY_COMPARE lets the event loop run until the pending slot clears. The extra 20 ms
        // catches any late second send.
        QTRY_COMPARE(rig.graph->PendingSendSlot(), kNoPendingSlot);
        QTest::qWait(20);
        if (!online) {
            QVERIFY(rig.sends.isEmpty());
            return;
        }
        QCOMPARE(rig.sends.size(), 1);
        QCOMPARE(rig.sends[0].address, 1800);  // the pair's frequency item
        // The single send carries only the last position, 150 Hz, at the pair's frequency item
        // 1800.
        QCOMPARE(rig.sends[0].record.value, FrequencyToIndex(150.0f));
    }

    void equaliserBandSendIsItsAddress()
    {
        GraphRig rig(1);
        rig.store->state.online = kTrue;
        rig.build();
        const QPoint m = rig.markerOf(4);
        QVERIFY(rig.graph->HitTestBand(m.x(), m.y()));
        rig.graph->DragSelectedBand(m.x(), m.y() - 30, false);
        rig.graph->DragSelectedBand(m.x(), m.y() - 40, false);
        QTRY_COMPARE(rig.sends.size(), 1);
        // On page 1, slot 4 lives at address 261. Two gain drags still give one send, and it holds
        // the final gain from the band table.
        QCOMPARE(rig.sends[0].address, 261);
        QCOMPARE(rig.sends[0].record.gain, rig.graph->bandTable().sInfo[4].gainOrType);
    }

    void resetRestoresDefaultsAndStopsAtTheFirstFailedSend()
    {
        GraphRig rig(1);
        rig.store->state.online = kTrue;
        // Page 1's equaliser bands use addresses 257 to 271. All of them get non-default values in
        // both slots, so a reset that stops early leaves a visible boundary.
        for (int a = 257; a <= 271; ++a) {
            for (int s : {0, 1}) {
                ParamSlot& p = rig.store->ParamTable[s][a];
                p.gain = 300;
                p.qIndex = 50;
                p.filterType = 1;
                p.bandOff = kTrue;
            }
        }
        rig.build();
        int refreshes = 0;
        // The refresh callback counts calls and rebuilds, so the band table shows what the reset
        // stored.
        rig.graph->setRefreshPage([&] { ++refreshes; rig.build(); });
        // acknowledge receives the 1-based send number; n < 3 makes the third send fail.
        rig.acknowledge = [](int n) { return n < 3; };  // the third send fails
        rig.graph->ResetPageBands();
        // The whole reset is one undo step and one refresh, even though it stops partway.
        QCOMPARE(rig.undoSteps, 1);
        QCOMPARE(refreshes, 1);
        QCOMPARE(rig.sends.size(), 3);
        QCOMPARE(rig.sends[0].address, 257);
        QCOMPARE(rig.sends[2].address, 259);
        for (int a = 257; a <= 271; ++a) {
            // Addresses 257 to 259, the one whose send failed included, were restored in both
            // slots; 260 to 271 were never reached.
            const bool reset = a <= 259;
            for (int s : {0, 1}) {
                const ParamSlot& p = rig.store->ParamTable[s][a];
                QCOMPARE(p.gain, reset ? 250 : 300);
                QCOMPARE(p.qIndex, reset ? kQIndexOne : 50);
                QCOMPARE(int(p.filterType), reset ? 0 : 1);
                QCOMPARE(p.bandOff, reset ? kFalse : kTrue);
            }
        }
        // The high-pass filter is not an equaliser band: untouched and not sent.
        QCOMPARE(rig.store->ParamTable[0][256].value, rig.store->ParamTable[2][256].value);
        // The rebuilt band table shows the default gain 250 for slot 0.
        QCOMPARE(rig.graph->bandTable().sInfo[0].gainOrType, 250);
    }

    void rightButtonDragStepsTheQ()
    {
        GraphRig rig(1);
        rig.build();
        const QPoint m = rig.markerOf(2);
        const int q0 = rig.graph->bandTable().sInfo[2].qIndex;
        // A right-button press on a marker starts a drag that changes only the Q.
        QTest::mousePress(rig.graph.get(), Qt::RightButton, {}, m);
        QVERIFY(rig.graph->DragQOnly());
        QMouseEvent small(QEvent::MouseMove, QPointF(m.x() + 4, m.y()), QPointF(), Qt::NoButton,
                          Qt::RightButton, {});
        // A 4-pixel move leaves the Q as it was.
        QApplication::sendEvent(rig.graph.get(), &small);
        QCOMPARE(rig.graph->bandTable().sInfo[2].qIndex, q0);
        QMouseEvent step(QEvent::MouseMove, QPointF(m.x() + 6, m.y() + 50), QPointF(), Qt::NoButton,
                         Qt::RightButton, {});
        QApplication::sendEvent(rig.graph.get(), &step);
        // A move of 50 pixels down raises qIndex by exactly one, and page 1 writes it to both
        // bass-mode slots while the gain stays at 250.
        QCOMPARE(rig.graph->bandTable().sInfo[2].qIndex, q0 + 1);
        QCOMPARE(rig.store->ParamTable[1][259].qIndex, q0 + 1);  // both slots: not per bass mode
        QCOMPARE(rig.graph->bandTable().sInfo[2].gainOrType, 250);  // Q only: the gain stays
        // The Q steps count as undo steps that are merged together.
        QVERIFY(rig.coalescedUndoSteps >= 2);
        QTest::mouseRelease(rig.graph.get(), Qt::RightButton, {}, m);
        QVERIFY(!rig.graph->DragActive());
        // Releasing the button ends the drag and starts the tmrNoOper timer.
        QVERIFY(rig.graph->tmrNoOper()->isActive());
    }

    void fadeAndBlink()
    {
        GraphRig rig(0);
        // DrawPageWave starts both the idle timer and the one-shot draw timer. The intervals are
        // 700 ms, 70 ms for the fade and 1 ms for drawing.
        rig.graph->DrawPageWave(false);
        QVERIFY(rig.graph->tmrNoOper()->isActive());
        QVERIFY(rig.graph->tmrDrawWave()->isActive());
        QCOMPARE(rig.graph->tmrNoOper()->interval(), 700);
        QCOMPARE(rig.graph->tmrGradient()->interval(), 70);
        QCOMPARE(rig.graph->tmrDrawWave()->interval(), 1);
        rig.graph->tmrGradient()->start();
        // Band fill fades out (alpha 13 x step), then the sum fill comes up (10 x step).
        const QList<QPair<ResponseGraph::Fade, int>> expected = {
            {ResponseGraph::Fade::Band, 4}, {ResponseGraph::Fade::Band, 3}, {ResponseGraph::Fade::Band, 2},
            {ResponseGraph::Fade::Band, 1}, {ResponseGraph::Fade::Band, 0}, {ResponseGraph::Fade::Sum, 0},
            {ResponseGraph::Fade::Sum, 1},  {ResponseGraph::Fade::Sum, 2},  {ResponseGraph::Fade::Sum, 3},
            {ResponseGraph::Fade::Sum, 4},  {ResponseGraph::Fade::Sum, 5},
        };
        // Eleven ticks run the band fill down from step 4 to 0 and then the sum fill up from 0 to
        // 5. After the last tick the gradient timer has stopped itself.
        for (const auto& [mode, step] : expected) {
            QVERIFY(rig.graph->tmrGradient()->isActive());
            rig.graph->GradientTick();
            QCOMPARE(rig.graph->FadeMode(), mode);
            QCOMPARE(rig.graph->FadeStep(), step);
        }
        QVERIFY(!rig.graph->tmrGradient()->isActive());

        // The marker blinks only once the graph has been composed, every fourth tick.
        GraphRig fresh(0);
        fresh.build();
        // Ticks before the first ComposeGraph do not count toward the blink.
        for (int i = 0; i < 8; ++i)
            fresh.graph->BlinkTick();
        QVERIFY(!fresh.graph->BlinkLarge());
        fresh.graph->ComposeGraph();
        for (int i = 0; i < 3; ++i)
            fresh.graph->BlinkTick();
        QVERIFY(!fresh.graph->BlinkLarge());
        // After composition the fourth tick switches to the large marker.
        fresh.graph->BlinkTick();
        QVERIFY(fresh.graph->BlinkLarge());
    }

    void theMainWindowsTimersCanBeHandedIn()
    {
        GraphRig rig(0);
        rig.store->state.online = kTrue;
        QTimer drawWave, noOper, gradient;
        // setTimers sets up timers passed in from outside. The draw and idle timers become
        // single-shot, while the gradient timer repeats.
        rig.graph->setTimers(&drawWave, &noOper, &gradient);
        QCOMPARE(drawWave.interval(), 1);
        QVERIFY(drawWave.isSingleShot());
        QCOMPARE(noOper.interval(), 700);
        QVERIFY(noOper.isSingleShot());
        QCOMPARE(gradient.interval(), 70);
        QVERIFY(!gradient.isSingleShot());
        rig.graph->DrawPageWave(false);
        QVERIFY(drawWave.isActive());
        QVERIFY(noOper.isActive());
        // Without a press, the drag moves the selected slot 0. Its send goes out through the
        // timers passed in, to address 0 of page 0.
        rig.graph->DragSelectedBand(300, 100, false);
        QTRY_COMPARE(rig.sends.size(), 1);
        QCOMPARE(rig.sends[0].address, 0);
    }

    // The first curves are drawn over the background in place; every later drawing starts
    // from the background again: a band moved and moved back leaves the same picture.
    void redrawnCurvesStartFromTheBackground()
    {
        GraphRig rig(0);
        rig.build();
        rig.graph->ComposeGraph();
        // copy() keeps a detached image to compare against the later compositions.
        const QImage first = rig.graph->composition().copy();
        const int gain = rig.store->ParamTable[0][8].gain;
        // Raw +200 is a 20 dB change, enough for the picture to differ.
        rig.store->ParamTable[0][8].gain = gain + 200;
        rig.build();
        rig.graph->ComposeGraph();
        QVERIFY(rig.graph->composition() != first);
        rig.store->ParamTable[0][8].gain = gain;
        rig.build();
        rig.graph->ComposeGraph();
        // Restoring the gain must give an identical picture. Any curve left over from the second
        // drawing would show up here.
        QCOMPARE(rig.graph->composition(), first);
    }

    void resizeRebuildsTheCurves()
    {
        GraphRig rig(0);
        rig.build();
        rig.graph->show();
        // The resize is applied while the widget is shown, and QTRY_COMPARE waits until the
        // geometry follows the new size.
        rig.graph->resize(1400, 500);
        QTRY_COMPARE(rig.graph->geometry().GraphWidth, 1400);
        // 1355 points is 1400 - 45, the same rule as PlotRight - 40. The composition is sized in
        // device pixels, so it scales with devicePixelRatioF.
        QCOMPARE(rig.graph->curves().pointCount(), 1355);
        QCOMPARE(rig.graph->composition().width(), qRound(1400 * rig.graph->devicePixelRatioF()));
        // The rows are computed again for the new grid: the sum is the sum of the rows.
        const float* sum = rig.graph->curves().sum();
        // Page 0's defaults include a +15 dB band, so a sum above 10 dB shows the curves were
        // filled in for the new grid and not left empty.
        QVERIFY(*std::max_element(sum, sum + 1355) > 10.0f);
        for (int i = 0; i < 1355; i += 50) {
            float total = 0;
            for (int k = 0; k < rig.graph->SlotCount(); ++k)
                total += rig.graph->curves().curve(k)[i];
            // Every 50th point of the sum equals the total of all slot curves. QCOMPARE on floats
            // allows a fuzzy match.
            QCOMPARE(sum[i], total);
        }
    }
};

QTEST_MAIN(TestResponseGraph)
#include "test_response_graph.moc"
