// The band editing of the graph without a widget: steps and drags of a band whose stored
// value lies beyond what the graph offers (the factory map has +15 dB on bands whose
// graph ends at +12 dB) never move it against the user's direction.

#include "FakeSliders.h"
#include "graph/BandEditing.h"
#include "graph/BandMarkers.h"
#include "model/ParamStore.h"

#include <QTest>

#include <memory>

using namespace vt;
using vt::test::FakeSliderArray;

namespace {

// Selects which stored field of a band a test row sets and reads; the rows carry it as an int
// column and cast it back.
enum Field { Gain, Q, Slope, Frequency };

// One page of a default store, its band table built, with recorded sliders and undo steps.
struct Page {
    // editing is built from *store and geometry, which are declared before it and so exist first;
    // geometry only gets its size later, before StartPage.
    explicit Page(int page, int effectView = 0) : store(std::make_unique<ParamStore>()), editing(*store, geometry)
    {
        store->BuildDefaults();
        store->state.currentPage = page;
        store->state.effectView = static_cast<std::uint8_t>(effectView);
        // Adds one recorded slider for each address whose SING-side item is not of KindPlain.
        for (int a = 0; a < kModeAddressCount; ++a)
            if (store->ParamTable[kSlotSing][a].kind != KindPlain)
                sliders.add(a);
        // Sets the widget size to 1000 x 400 pixels; the marker positions that the drag test
        // starts from are computed in this geometry.
        geometry.Init(1000, 400);
        editing.setBandSliders(&sliders);
        editing.setRecordUndoCoalesced([this] { ++undoSteps; });
        editing.StartPage();
    }

    // Stores v into a band's field on both sides, as a recall would, and rebuilds the table.
    void storeField(int slot, Field field, int v)
    {
        const BandSlot& b = editing.band(slot);
        // Both sides are written, so the band reads the same value whichever side is active.
        for (int side : {kSlotSing, kSlotDisco}) {
            switch (field) {
            case Gain: store->ParamTable[side][b.address].gain = v; break;
            case Q: store->ParamTable[side][b.address].qIndex = v; break;
            case Slope:
                // Slope rows also set filterType to 1, together with the slope index.
                store->ParamTable[side][b.address].filterType = 1;
                store->ParamTable[side][b.address].sqIndex = v;
                break;
            case Frequency:
                // An equaliser band keeps its frequency index in its own item, while a filter
                // keeps it in the value of the separate item at frequencyAddress().
                if (b.kind == KindEqBand)
                    store->ParamTable[side][b.address].freqIndex = v;
                else
                    store->ParamTable[side][b.frequencyAddress()].value = v;
                break;
            }
        }
        // Rebuilds the table so that band(slot) reflects the values just stored.
        editing.StartPage();
    }

    // The field as the band table and the store (SING side) hold it; -1 when they differ.
    int field(int slot, Field field)
    {
        const BandSlot& b = editing.band(slot);
        const ParamSlot& p = store->ParamTable[kSlotSing][b.address];
        switch (field) {
        // Returning -1 on a mismatch makes a row fail both when a value is wrong and when the
        // table and the store no longer agree.
        case Gain: return b.gainOrType == p.gain ? p.gain : -1;
        case Q: return b.qIndex == p.qIndex ? p.qIndex : -1;
        case Slope: return b.sqIndex == p.sqIndex ? p.sqIndex : -1;
        case Frequency: {
            const int stored = b.kind == KindEqBand ? p.freqIndex : store->ParamTable[kSlotSing][b.frequencyAddress()].value;
            return b.freqIndex == stored ? stored : -1;
        }
        }
        // Only reached for a value outside Field; it gives every path a return value.
        return -1;
    }

    // The marker centre of the band in this geometry's pixels, where the drag test puts the
    // pointer down.
    QPointF marker(int slot) { return {MarkerX(editing.band(slot), geometry), double(MarkerY(editing.band(slot), geometry))}; }

    std::unique_ptr<ParamStore> store;
    GraphGeometry geometry;
    FakeSliderArray sliders;
    BandEditing editing;
    int undoSteps = 0;
};

// These are slot indices in the band table, not addresses; the echo filters (page 3) and the
// subwoofer filters (page 7) both sit in slots 5 and 6.
constexpr int kMusicBand8 = 7;
constexpr int kEchoHighPass = 5;  // page 3, echo view: never off, 1 .. 143
constexpr int kEchoLowPass = 6;   // 298 .. 361
constexpr int kSubHighPass = 5;
constexpr int kSubLowPass = 6;

} // namespace

class TestBandEditing : public QObject {
    Q_OBJECT

private slots:
    void stepsNeverGoAgainstTheirDirection_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("after");
        // Gain moves one unit per step: 250 goes to 251. 370 is the top of the graph's range, and
        // 400 lies above it, yet an up step leaves 400 where it is instead of clamping it down to
        // 370.
        QTest::newRow("gain 0 dB, up") << 0 << kMusicBand8 << int(Gain) << 250 << true << 251;
        QTest::newRow("gain +12.0 dB, up: the end") << 0 << kMusicBand8 << int(Gain) << 370 << true << 370;
        QTest::newRow("gain +15.0 dB, up: stays") << 0 << kMusicBand8 << int(Gain) << 400 << true << 400;
        // A down step from beyond the range moves one unit from the stored value (400 to 399), not
        // from the range's end.
        QTest::newRow("gain +15.0 dB, down: from +15.0") << 0 << kMusicBand8 << int(Gain) << 400 << false << 399;
        QTest::newRow("gain +12.1 dB, down: into the range") << 0 << kMusicBand8 << int(Gain) << 371 << false << 370;
        QTest::newRow("gain -24.5 dB, down: stays") << 0 << kMusicBand8 << int(Gain) << 5 << false << 5;
        QTest::newRow("gain -24.5 dB, up: from -24.5") << 0 << kMusicBand8 << int(Gain) << 5 << true << 6;
        QTest::newRow("Q at the top, up: the end") << 0 << kMusicBand8 << int(Q) << 100 << true << 100;
        QTest::newRow("slope 30, up: stays") << 0 << kMusicBand8 << int(Slope) << 30 << true << 30;
        QTest::newRow("slope 30, down: from 30") << 0 << kMusicBand8 << int(Slope) << 30 << false << 29;
        // 362 is one above the low-pass range of 298 to 361. Up leaves it at 362, and down brings
        // it to 361.
        QTest::newRow("echo low-pass OFF, up: stays") << 3 << kEchoLowPass << int(Frequency) << 362 << true << 362;
        QTest::newRow("echo low-pass OFF, down") << 3 << kEchoLowPass << int(Frequency) << 362 << false << 361;
        // 0 lies below the high-pass range of 1 to 143. Down leaves it at 0, and up gives 1.
        QTest::newRow("echo high-pass OFF, down: stays") << 3 << kEchoHighPass << int(Frequency) << 0 << false << 0;
        QTest::newRow("echo high-pass OFF, up") << 3 << kEchoHighPass << int(Frequency) << 0 << true << 1;
        QTest::newRow("echo high-pass, up") << 3 << kEchoHighPass << int(Frequency) << 50 << true << 51;
    }
    void stepsNeverGoAgainstTheirDirection()
    {
        QFETCH(int, page);
        QFETCH(int, slot);
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(bool, up);
        Page p(page);
        p.storeField(slot, Field(field), stored);
        QVERIFY(p.editing.SelectBand(slot));
        switch (field) {
        case Gain: p.editing.StepSelectedGain(up); break;
        case Q:
        case Slope: p.editing.StepSelectedQ(up); break;
        // The frequency step takes the opposite flag: in the "echo high-pass, up" row, passing
        // false raises index 50 to 51.
        case Frequency: p.editing.StepSelectedFrequency(!up); break;
        }
        // Stores the edited band back, so that field() can check that the table and the SING item
        // agree.
        p.editing.WriteBackSelectedBand();
        QTEST(p.field(slot, Field(field)), "after");
    }

    // Crossed subwoofer filters (stored so): a step never pulls one further across.
    void subwooferOrderNeverStepsAgainstTheKey_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("after");
        // With the high-pass at 130 above the low-pass at 120, stepping the high-pass up would
        // widen the crossing, so it stays at 130; stepping down gives 129.
        QTest::newRow("high-pass above the low-pass, up: stays") << kSubHighPass << true << 130;
        QTest::newRow("high-pass above the low-pass, down") << kSubHighPass << false << 129;
        // Likewise the low-pass, already below the high-pass, stays at 120 on a down step and
        // rises to 121 on an up step.
        QTest::newRow("low-pass below the high-pass, down: stays") << kSubLowPass << false << 120;
        QTest::newRow("low-pass below the high-pass, up") << kSubLowPass << true << 121;
    }
    void subwooferOrderNeverStepsAgainstTheKey()
    {
        QFETCH(int, slot);
        QFETCH(bool, up);
        // Page 7 with the default effect view, whose slots 5 and 6 are the subwoofer high-pass and
        // low-pass.
        Page p(7);
        p.storeField(kSubHighPass, Frequency, 130);
        p.storeField(kSubLowPass, Frequency, 120);
        p.editing.SelectBand(slot);
        p.editing.StepSelectedFrequency(!up);
        p.editing.WriteBackSelectedBand();
        QTEST(p.field(slot, Frequency), "after");
    }

    // A band held on its marker and dragged by (dx, dy) pixels: a value beyond the range
    // stays unless the pointer moves towards the range; one within it follows the pointer.
    void dragsNeverGoAgainstThePointer_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("direction");  // of the change: 0 none, 1 up, -1 down
        // Screen y grows downward, so dy -20 moves the pointer towards higher gain. That would
        // take +15 dB further out of range, so the value stays.
        QTest::newRow("gain +15.0 dB, up: stays") << 0 << kMusicBand8 << int(Gain) << 400 << 0 << -20 << 0;
        QTest::newRow("gain +15.0 dB, sideways: stays") << 0 << kMusicBand8 << int(Gain) << 400 << 30 << 0 << 0;
        QTest::newRow("gain +15.0 dB, down: follows") << 0 << kMusicBand8 << int(Gain) << 400 << 0 << 40 << -1;
        QTest::newRow("gain -24.5 dB, down: stays") << 0 << kMusicBand8 << int(Gain) << 5 << 0 << 20 << 0;
        QTest::newRow("gain -24.5 dB, up: follows") << 0 << kMusicBand8 << int(Gain) << 5 << 0 << -40 << 1;
        QTest::newRow("gain 0 dB, up: follows") << 0 << kMusicBand8 << int(Gain) << 250 << 0 << -40 << 1;
        // Moving right raises the frequency, so the low-pass that is OFF above its range stays
        // put; moving left follows the pointer back into the range.
        QTest::newRow("echo low-pass OFF, right: stays") << 3 << kEchoLowPass << int(Frequency) << 362 << 40 << 0 << 0;
        QTest::newRow("echo low-pass OFF, left: follows") << 3 << kEchoLowPass << int(Frequency) << 362 << -40 << 0 << -1;
        QTest::newRow("echo high-pass OFF, left: stays") << 3 << kEchoHighPass << int(Frequency) << 0 << -40 << 0 << 0;
    }
    void dragsNeverGoAgainstThePointer()
    {
        QFETCH(int, page);
        QFETCH(int, slot);
        QFETCH(int, field);
        QFETCH(int, stored);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, direction);
        Page p(page);
        p.storeField(slot, Field(field), stored);
        const QPointF at = p.marker(slot);
        // The hit test at the marker centre must pick this slot, so that the drag starts on the
        // band itself.
        QCOMPARE(p.editing.HitTestBand(float(at.x()), float(at.y())), slot);
        p.editing.SelectBand(slot);
        // In small moves, as a pointer reports them.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(p.editing.MoveHeldBand(float(at.x() + dx * i / 4.0), float(at.y() + dy * i / 4.0)));
        const int after = p.field(slot, Field(field));
        // A value of -1 would mean the table and the store disagree after the drag.
        QVERIFY(after >= 0);
        // The sign of the change against the stored value, in the same 1, -1, 0 coding as the
        // direction column.
        QCOMPARE(after > stored ? 1 : (after < stored ? -1 : 0), direction);
        // The held band must be queued to send, even in rows where its value stayed.
        QCOMPARE(p.editing.PendingSendSlot(), slot);
        // There is one coalesced undo call per MoveHeldBand, four in all, whether or not the value
        // moved.
        QCOMPARE(p.undoSteps, 4);
    }
};

QTEST_GUILESS_MAIN(TestBandEditing)
#include "test_band_editing.moc"
