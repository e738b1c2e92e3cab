/*
 * Checks the pure geometry and drawing helpers of the response graph without any widget.
 * GraphGeometry::Init turns a width and height into the plot bounds and the frequency and dB axes.
 * The marker, hit and text helpers then read a BandSlot through that geometry. The helpers Eq and
 * Filter build slots by hand, so each case sets only the fields it needs. Expected values are
 * fixed numbers, with the derivation written beside the rows where it is not plain.
 */
#include "graph/BandMarkers.h"
#include "graph/BandTexts.h"
#include "graph/GraphGeometry.h"
#include "graph/GraphPalette.h"
#include "model/FrequencyTables.h"

#include <QTest>

#include <cmath>

using namespace vt;

namespace {

// Geometry comes only from Init. Init(w, h) derives PlotRight, PointCount, PlotBottom and ZeroDbY,
// which derivedSizes pins down, so every other test uses a 1000 x 400 plot unless it says
// otherwise.
GraphGeometry Geometry(int w = 1000, int h = 400)
{
    GraphGeometry g;
    g.Init(w, h);
    return g;
}

// Index 205 is the one the tests place at 1000 Hz. Raw gain 250 is 0 dB, and qIndex 16 shows as
// "1.00 Q" in equaliserTexts.
BandSlot Eq(int freqIndex, int gain)
{
    BandSlot b;
    b.kind = KindEqBand;
    b.freqIndex = freqIndex;
    b.gainOrType = gain;
    b.qIndex = 16;
    b.sqIndex = 10;
    return b;
}

// Only kind and freqIndex are set; gain, Q and bandOff keep the BandSlot defaults.
BandSlot Filter(int kind, int freqIndex)
{
    BandSlot b;
    b.kind = kind;
    b.freqIndex = freqIndex;
    return b;
}

} // namespace

class TestGraphGeometry : public QObject {
    Q_OBJECT

private slots:
    void derivedSizes_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("plotRight");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("plotBottom");
        QTest::addColumn<int>("zeroDbY");
        // (16 * 392 - 160) / 43 + 10 = 152.14; (16 * 592 - 160) / 43 + 10 = 226.56
        QTest::newRow("1000 x 400") << 1000 << 400 << 995 << 955 << 392 << 152;
        QTest::newRow("1920 x 600") << 1920 << 600 << 1915 << 1875 << 592 << 227;
        // (16 * 51 - 160) / 43 + 10 = 25.26
        QTest::newRow("small") << 200 << 59 << 195 << 155 << 51 << 25;
    }
    void derivedSizes()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        const GraphGeometry g = Geometry(w, h);
        QTEST(g.PlotRight, "plotRight");
        QTEST(g.PointCount, "points");
        QTEST(g.PlotBottom, "plotBottom");
        QTEST(g.ZeroDbY, "zeroDbY");
    }

    void axes()
    {
        const GraphGeometry g = Geometry();
        // x starts at 40 for 10 Hz and reaches PlotRight at 22000 Hz. XToFrequency inverts
        // FrequencyToX to within 0.1 Hz at 1000 Hz.
        QCOMPARE(g.FrequencyToX(10.0f), 40.0f);
        QVERIFY(std::abs(g.FrequencyToX(22000.0f) - g.PlotRight) < 1e-3f);
        QVERIFY(std::abs(g.XToFrequency(g.FrequencyToX(1000.0f)) - 1000.0f) < 0.1f);
        // y runs from +16 dB at y = 10 down to -27 dB at PlotBottom, and 0 dB lands exactly on the
        // rounded ZeroDbY.
        QVERIFY(std::abs(g.DbToY(16.0f) - 10.0f) < 0.5f);
        QVERIFY(std::abs(g.DbToY(-27.0f) - g.PlotBottom) < 0.5f);
        QCOMPARE(g.DbToY(0.0f), float(g.ZeroDbY));
    }

    void gainAndY_data()
    {
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("raw");
        // Raw gain is 250 + 10 x dB, clamped to the axis ends. y = 3 lies above the top at y = 10
        // and gives 410 (+16 dB). y = 393 lies past PlotBottom 392 and gives -20 (-27 dB).
        QTest::newRow("above the top: +16 dB") << 3.0f << 410;
        QTest::newRow("below the bottom: -27 dB") << 393.0f << -20;
        QTest::newRow("0 dB line") << 152.0f << 250;
    }
    void gainAndY()
    {
        QFETCH(float, y);
        QTEST(Geometry().YToGainRaw(y), "raw");
    }

    void gainRawToYClamps()
    {
        const GraphGeometry g = Geometry();
        // The reverse mapping clamps as well. 500 would be +25 dB and stops at the top, y = 10;
        // -30 would be -28 dB and stops at PlotBottom.
        QCOMPARE(g.GainRawToY(500), 10.0f);                // above +16 dB
        QCOMPARE(g.GainRawToY(-30), float(g.PlotBottom));  // below -27 dB
        QCOMPARE(g.GainRawToY(250), float(g.ZeroDbY));
    }

    void hitRadius_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("hit");
        // The hit area is a square, not a circle. (13, 13) is about 18.4 pixels away and still
        // hits, while 14 pixels along one axis misses.
        QTest::newRow("13, 13") << 13 << 13 << true;
        QTest::newRow("-13, -13") << -13 << -13 << true;
        QTest::newRow("14, 0") << 14 << 0 << false;
        QTest::newRow("0, -14") << 0 << -14 << false;
    }
    void hitRadius()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        const GraphGeometry g = Geometry();
        // Raw 330 is +8 dB at 1000 Hz, so the marker sits well inside the plot and the offsets
        // never reach an edge.
        const BandSlot b = Eq(205, 330);
        const int x = qRound(g.FrequencyToX(1000.0f));
        const int y = MarkerY(b, g);
        QTEST(MarkerHit(b, g, float(x + dx), float(y + dy)), "hit");
    }

    void markers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("off");
        QTest::addColumn<int>("imageId");
        // For slot 3 the image depends on kind and selection. A locked graph or a bandOff slot
        // always gives the grey image, selected or not, and coloured must agree with the image.
        QTest::newRow("band 3, plain") << 1 << false << false << false << 345;
        QTest::newRow("band 3, selected") << 1 << true << false << false << 328;
        QTest::newRow("high-pass: L") << 2 << false << false << false << 358;
        QTest::newRow("low-pass selected: H") << 3 << true << false << false << 340;
        QTest::newRow("locked") << 1 << false << true << false << kMarkerGreyId;
        QTest::newRow("locked selected") << 1 << true << true << false << kMarkerGreyId;
        QTest::newRow("locked filter") << 2 << true << true << false << kMarkerGreyId;
        QTest::newRow("bypassed selected") << 1 << true << false << true << kMarkerGreyId;
    }
    void markers()
    {
        QFETCH(int, kind);
        QFETCH(bool, selected);
        QFETCH(bool, locked);
        QFETCH(bool, off);
        const GraphGeometry g = Geometry();
        BandSlot b = kind == 1 ? Eq(205, 330) : Filter(kind, 205);
        b.bandOff = off;
        const MarkerPlacement m = PlaceMarker(b, 3, g, selected, locked, false);
        QTEST(m.imageId, "imageId");
        QCOMPARE(m.coloured, m.imageId != kMarkerGreyId);
    }

    void selectedMarkerBlinks()
    {
        const GraphGeometry g = Geometry();
        const BandSlot b = Eq(205, 330);
        const int x = qRound(g.FrequencyToX(1000.0f));
        const int y = qRound(g.GainRawToY(330));
        const MarkerPlacement small = PlaceMarker(b, 0, g, true, false, false);
        // A normal marker is drawn 16 pixels up and left of the point, with width 0. The blinking
        // large one is offset 19 on x and is 40 x 40, and it keeps the exact point as its anchor.
        QCOMPARE(small.x, float(x - 16));
        QCOMPARE(small.y, float(y - 16));
        QCOMPARE(small.width, 0);
        const MarkerPlacement large = PlaceMarker(b, 0, g, true, false, true);
        QCOMPARE(large.x, float(x - 19));
        QCOMPARE(large.width, 40);
        QCOMPARE(large.height, 40);
        QCOMPARE(large.anchorX, x);
        QCOMPARE(large.anchorY, y);
        // A filter's marker sits on the 0 dB line.
        QCOMPARE(MarkerY(Filter(KindLowPass, 300), g), g.ZeroDbY);
    }

    void equaliserTexts()
    {
        BandSlot b = Eq(206, 330);
        // 995 is the PlotRight of the 1000-pixel geometry.
        const int plotRight = 995;
        QList<GraphText> t = SelectedBandTexts(b, 500, 200, plotRight);
        QCOMPARE(t.size(), 3);
        // Index 206 reads 1020Hz and raw 330 reads 8.0dB. The three texts are frequency, gain and
        // Q, in that order.
        QCOMPARE(t[0].text, QStringLiteral("1020Hz"));
        QCOMPARE(t[1].text, QStringLiteral("8.0dB"));
        QCOMPARE(t[2].text, QStringLiteral("1.00 Q"));
        // The texts start 15 pixels right of the anchor, and their rows sit at y - 16, y - 4 and y
        // + 8, 12 pixels apart.
        QCOMPARE(t[0].x, 515.0f);
        QCOMPARE(t[0].y, 184.0f);
        QCOMPARE(t[1].y, 196.0f);
        QCOMPARE(t[2].y, 208.0f);
        // Within 80 pixels of PlotRight the texts move 70 pixels left.
        QCOMPARE(SelectedBandTexts(b, plotRight - 80, 200, plotRight)[0].x, float(plotRight - 80 + 15));
        QCOMPARE(SelectedBandTexts(b, plotRight - 79, 200, plotRight)[0].x, float(plotRight - 79 - 70 + 15));
        // A shelf shows its slope.
        b.filterType = 1;
        // With filterType 1 the third text changes from "1.00 Q" to "0.71 Q" for the same slot.
        QCOMPARE(SelectedBandTexts(b, 500, 200, plotRight)[2].text, QStringLiteral("0.71 Q"));
        b.bandOff = true;
        // A band that is off shows no texts at all.
        QVERIFY(SelectedBandTexts(b, 500, 200, plotRight).isEmpty());
    }

    void filterTexts_data()
    {
        QTest::addColumn<int>("freqIndex");
        QTest::addColumn<int>("ax");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        // A filter shows a single text 22 pixels above the anchor (152 to 130). A frequency is
        // drawn at ax - 15 and OFF at ax - 10. Only OFF at the top index 362 is lifted 3 more
        // pixels to 127; index 361 at the same ax stays at 130.
        QTest::newRow("off at 10 Hz") << 0 << 106 << "OFF" << 96.0f << 130.0f;
        QTest::newRow("off at 20220 Hz, near the right") << 362 << 990 << "OFF" << 980.0f << 127.0f;
        QTest::newRow("80.3 Hz") << 74 << 300 << "80.3Hz" << 285.0f << 130.0f;
        QTest::newRow("20200 Hz: not moved") << 361 << 990 << "20200Hz" << 975.0f << 130.0f;
    }
    void filterTexts()
    {
        QFETCH(int, freqIndex);
        QFETCH(int, ax);
        const QList<GraphText> t = SelectedBandTexts(Filter(KindLowPass, freqIndex), ax, 152, 995);
        QCOMPARE(t.size(), 1);
        QTEST(t[0].text, "text");
        QTEST(t[0].x, "x");
        QTEST(t[0].y, "y");
    }

    void colourTableKeepsItsSwappedChannels()
    {
        const std::uint32_t expected[kBandSlotCount] = {
            0x52E733, 0x3A8BE4, 0xC01AE6, 0xF42129, 0x5800F8, 0xBEFF08, 0x1BB4FF, 0x29FFA9, 0x6CB75E,
            0x5F8AB4, 0xA257B6, 0xBC5456, 0x6F4FBF, 0xA4C64E, 0x549FC2, 0x966420, 0xF42129,
        };
        // Every slot is compared, kBandSlotCount entries in all.
        for (int k = 0; k < kBandSlotCount; ++k)
            QCOMPARE(SlotColour(k), expected[k]);
        // Slot 0 comes from (51, 231, 82): its red 51 = 0x33 is the blue byte of ARGB.
        QCOMPARE(SlotArgb(0, 0x70), 0x7052E733u);
        // SlotArgb puts the given alpha, 0x70, in the top byte above the SlotColour value, so the
        // low byte is still the 0x33 of the table.
        QCOMPARE(SlotArgb(0, 0x70) & 0xFF, 51u);
    }
};

// No QApplication is created, because nothing here builds a widget.
QTEST_APPLESS_MAIN(TestGraphGeometry)
#include "test_graph_geometry.moc"
