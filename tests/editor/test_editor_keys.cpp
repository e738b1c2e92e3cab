// The keyboard and the wheel on the main window, linked to the processor emulator: the
// master volume keys, undo and redo keys, the band keys, taps and held arrows on the
// graph, and the wheel over it.

#include "EditorRig.h"
#include "controls/MScrollBar.h"
#include "graph/BandMarkers.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace vt;
using namespace vt::test;

namespace {

// Strip index for a band is kFirstMusicStrip plus its slot, so band 4 is MyScrollBar[7]; strips 0
// to 2 below it hold the master volumes at addresses 2560 to 2562.
constexpr int kFirstMusicStrip = 3;  // MyScrollBar(3) carries music band 0 (address 0)
// The music page's high-pass; its frequency record sits at the address equal to the slot, as
// heldArrowMovesTheBand seeds it.
constexpr int kMusicHighPassSlot = 15;
// Right wraps from this slot back to 0 and Left wraps from 0 to it; it is also the low-pass in the
// held-arrow rows.
constexpr int kMusicLastSlot = 16;

// Sets a band or parameter on both sides of the processor (one side when device-wide).
void SetBothSides(emu::Processor& p, int address, const std::function<void(ParamSlot&)>& set)
{
    // The Sing side always gets the change; the Disco side gets it only below kDeviceWideFirst, so
    // a device-wide address is written once.
    for (int slot : {kSlotSing, kSlotDisco})
        if (slot == kSlotSing || address < kDeviceWideFirst)
            SetOnProcessor(p, slot, address, set);
}

// The keyboard focus on w, in an active window, as a click or the Tab key leaves it.
bool FocusOn(QWidget* w)
{
    // QApplication::focusWidget reports only a widget of the active window, so the window is
    // activated and awaited first; without this the later focus check could never pass.
    w->window()->activateWindow();
    // Fails instead of going on, so each caller can QVERIFY the focus before typing.
    if (!QTest::qWaitForWindowActive(w->window()))
        return false;
    w->setFocus(Qt::OtherFocusReason);
    // Waits up to 2000 ms for the focus change to reach QApplication before typing.
    return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 2000);
}

// A key typed where the keyboard focus is.
void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sent to the focused widget rather than a chosen one, so the key takes the same route through
    // the window as a real keystroke; held arrows use QTest::keyPress on the graph instead.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
void Type(char character)
{
    QTest::keyClick(QApplication::focusWidget(), character);
}

// Ticks of a running timer, delivered as the event loop delivers them.
void Tick(QTimer* timer, int count)
{
    // Each QTimerEvent carries the timer's own id and is sent synchronously, so the test steps the
    // timer without waiting real intervals; the loop stops early once the timer goes inactive, so
    // too large a count does no harm.
    for (int i = 0; i < count && timer->isActive(); ++i) {
        QTimerEvent e(timer->timerId());
        QCoreApplication::sendEvent(timer, &e);
    }
}

// One wheel message over the graph; returns whether it went no further.
bool Wheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers)
{
    // The event is placed at the widget's centre.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    // The delta goes in the vertical angle delta with no pixel delta; by Qt's convention 120 is
    // one wheel notch.
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                  false);
    // The event starts unaccepted, so the returned result reflects what the handlers did with it
    // rather than the constructor's default.
    e.setAccepted(false);
    return QApplication::sendEvent(w, &e);
}

// Reads the editor's stored record for the Sing side, as opposed to rig.Processor, which reads the
// emulator.
const ParamSlot& Sing(EditorRig& rig, int address)
{
    return rig.store().ParamTable[kSlotSing][address];
}

} // namespace

// Each test builds its own rig through Online, whose optional callback seeds emulator values that
// the editor then shows; a null rig fails the test at QVERIFY.
class TestEditorKeys : public QObject {
    Q_OBJECT

    // The graph with band k selected and the keyboard focus.
    static bool SelectOnGraph(EditorRig& rig, int k)
    {
        // Gives focus first so later keys typed with Type land on the graph.
        ResponseGraph* graph = rig.window().graphArea();
        if (!FocusOn(graph))
            return false;
        graph->SelectBand(k);
        // Lets the selection's events run before the write log is cleared, so only writes caused
        // by the test's own keys are counted later.
        EditorRig::Settle(20);
        rig.ClearWrites();
        // Also fails the caller when the selection did not take.
        return graph->SelectedSlot() == k;
    }

private slots:
    // Rows cover only lower-case keys, the clamps at 80 and 0, and upper-case keys that must do
    // nothing.
    void masterVolumeKeys_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("q raises the music master") << 'q' << 2560 << 60 << 61;
        QTest::newRow("q at 80 changes nothing") << 'q' << 2560 << 80 << 80;
        QTest::newRow("Q does nothing") << 'Q' << 2560 << 60 << 60;
        QTest::newRow("a lowers the music master") << 'a' << 2560 << 60 << 59;
        QTest::newRow("a at 0 changes nothing") << 'a' << 2560 << 0 << 0;
        QTest::newRow("w raises the microphone master") << 'w' << 2561 << 79 << 80;
        QTest::newRow("s lowers the microphone master") << 's' << 2561 << 1 << 0;
        QTest::newRow("e raises the effect master") << 'e' << 2562 << 10 << 11;
        QTest::newRow("d lowers the effect master") << 'd' << 2562 << 10 << 9;
        QTest::newRow("E does nothing") << 'E' << 2562 << 10 << 10;
    }
    // Each row seeds one master value, types one key with the graph focused, and checks the store,
    // the strip, the emulator, the write log and the history.
    void masterVolumeKeys()
    {
        QFETCH(char, key);
        QFETCH(int, address);
        QFETCH(int, before);
        QFETCH(int, after);
        // Only the seeded address is set; the other masters keep the emulator's defaults.
        auto rig = Online([&](emu::Processor& p) { SetValueOnProcessor(p, address, before); });
        QVERIFY(rig);
        // Whatever control has the focus: here the graph.
        QVERIFY(FocusOn(rig->window().graphArea()));
        Type(key);
        QCOMPARE(Sing(*rig, address).value, after);
        // Masters 2560 to 2562 map to strips 0 to 2, so address 2561 is MyScrollBar[1].
        QCOMPARE(rig->controls().MyScrollBar[std::size_t(address - 2560)]->Value(), after);
        QCOMPARE(rig->Processor(kSlotSing, address).value, after);
        // One write of the changed address when the value moved, none when a clamp or a wrong key
        // left it alone.
        const QList<ItemWrite> expected = after == before ? QList<ItemWrite>() : QList<ItemWrite>{{0, address}};
        QCOMPARE(rig->Writes(), expected);
        // historyTop is -1 on an empty history; a single recorded step makes it 0, as
        // aRunOfBandKeysIsOneUndoStep checks.
        QCOMPARE(rig->window().history().historyTop(), -1);  // master volumes are not undone
    }

    // The emulator's maximum at 2568 becomes the strip's MaxValue, so q at 50 is clamped and sends
    // nothing, while a still lowers 50 to 49 and reaches the emulator.
    void masterKeyStopsAtTheProcessorsMaximum()
    {
        auto rig = Online([](emu::Processor& p) {
            SetValueOnProcessor(p, 2568, 50);  // the music master's maximum
            SetValueOnProcessor(p, 2560, 50);
        });
        QVERIFY(rig);
        QCOMPARE(rig->controls().MyScrollBar[0]->MaxValue(), 50);
        QVERIFY(FocusOn(rig->window().graphArea()));
        Type('q');
        QCOMPARE(Sing(*rig, 2560).value, 50);
        QVERIFY(rig->Writes().isEmpty());
        Type('a');
        QCOMPARE(Sing(*rig, 2560).value, 49);
        QCOMPARE(rig->Processor(kSlotSing, 2560).value, 49);
    }

    // The window sees the key first; the focused control still gets it.
    void masterKeyStillReachesTheFocusedControl()
    {
        // Effect master seeded at 30, so e must raise it to 31.
        auto rig = Online([](emu::Processor& p) { SetValueOnProcessor(p, 2562, 30); });
        QVERIFY(rig);
        MScrollBar* strip = rig->controls().MyScrollBar[kFirstMusicStrip];
        QVERIFY(FocusOn(strip));
        // The click lands on the strip's gain entry; its height depends on EQNormalStyle.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, 132 + 33 * strip->EQNormalStyle()));  // the gain entry
        auto* entry = strip->findChild<QLineEdit*>(QStringLiteral("Text2"));
        // QTRY waits for the line edit to take the focus from the strip.
        QTRY_COMPARE(QApplication::focusWidget(), entry);
        Type('e');
        // The typed e reaches the entry as text and also raises the effect master, so the window
        // handles the key without swallowing it.
        QCOMPARE(entry->text(), QString("e"));
        QCOMPARE(Sing(*rig, 2562).value, 31);
        QCOMPARE(rig->Processor(kSlotSing, 2562).value, 31);
    }

    void undoAndRedoKeys()
    {
        auto rig = Online();
        QVERIFY(rig);
        // kFirstMusicStrip + 4 is strip 7, which carries band address 4.
        MScrollBar* strip = rig->controls().MyScrollBar[kFirstMusicStrip + 4];  // address 4
        const int before = Sing(*rig, 4).gain;
        QVERIFY(FocusOn(strip));
        Key(strip, Qt::Key_Up);
        QCOMPARE(Sing(*rig, 4).gain, before + 1);
        // Clears the Up key's write so the next check sees only what undo sends.
        rig->ClearWrites();
        Type(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Sing(*rig, 4).gain, before);
        QCOMPARE(rig->Processor(kSlotSing, 4).gain, before);
        QCOMPARE(strip->Value(), before);
        // Undo sends exactly one write for address 4.
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, 4}}));
        // Ctrl+Y redoes, Ctrl+Z undoes again, and Ctrl+Shift+Z is a second redo key; each one
        // reaches the emulator.
        Type(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(rig->Processor(kSlotSing, 4).gain, before + 1);
        Type(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rig->Processor(kSlotSing, 4).gain, before);
        Type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rig->Processor(kSlotSing, 4).gain, before + 1);
        QCOMPARE(strip->Value(), before + 1);
    }

    // Gains count tenths of a dB from 250 at 0 dB, so 370 is +12.0 dB and 10 is -24.0 dB, as the
    // row names show.
    void bandKeys_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("gain");        // set on the processor first (equaliser bands)
        QTest::addColumn<int>("filterType");  // 0 peaking, 1 low shelf
        QTest::addColumn<int>("gainAfter");
        QTest::addColumn<int>("qStep");       // Q index change (peaking)
        QTest::addColumn<int>("slopeStep");   // slope index change (shelf)
        // One Up adds 1, that is 0.1 dB: 250 becomes 251.
        QTest::newRow("Up") << 3 << int(Qt::Key_Up) << 250 << 0 << 251 << 0 << 0;
        QTest::newRow("Down") << 3 << int(Qt::Key_Down) << 250 << 0 << 249 << 0 << 0;
        // At the +12.0 dB and -24.0 dB ends the key leaves the gain as it is.
        QTest::newRow("Up at +12.0 dB") << 3 << int(Qt::Key_Up) << 370 << 0 << 370 << 0 << 0;
        QTest::newRow("Down at -24.0 dB") << 3 << int(Qt::Key_Down) << 10 << 0 << 10 << 0 << 0;
        // Home and End step qIndex by +1 and -1 on a peaking band and sqIndex on a shelf, leaving
        // the gain unchanged.
        QTest::newRow("Home on a peaking band") << 3 << int(Qt::Key_Home) << 300 << 0 << 300 << 1 << 0;
        QTest::newRow("End on a peaking band") << 3 << int(Qt::Key_End) << 300 << 0 << 300 << -1 << 0;
        QTest::newRow("Home on a shelf") << 3 << int(Qt::Key_Home) << 200 << 1 << 200 << 0 << 1;
        QTest::newRow("End on a shelf") << 3 << int(Qt::Key_End) << 200 << 1 << 200 << 0 << -1;
        // The high-pass has no gain to change; Up on it only sends the band again.
        QTest::newRow("Up on the high-pass") << kMusicHighPassSlot << int(Qt::Key_Up) << 0 << 0 << 0 << 0 << 0;
    }
    void bandKeys()
    {
        QFETCH(int, slot);
        QFETCH(int, key);
        QFETCH(int, gain);
        QFETCH(int, filterType);
        QFETCH(int, gainAfter);
        QFETCH(int, qStep);
        QFETCH(int, slopeStep);
        auto rig = Online([&](emu::Processor& p) {
            // The high-pass is left at the emulator's defaults; the other rows seed gain, type and
            // both indices on both sides.
            if (slot != kMusicHighPassSlot)
                SetBothSides(p, slot, [&](ParamSlot& s) {
                    s.gain = gain;
                    s.filterType = std::uint8_t(filterType);
                    s.qIndex = 20;
                    s.sqIndex = 10;
                });
        });
        QVERIFY(rig);
        QVERIFY(SelectOnGraph(*rig, slot));
        ResponseGraph* graph = rig->window().graphArea();
        const BandSlot band = graph->band(slot);
        // Store and emulator are read at the band's frequency address, the record the graph
        // writes.
        const int address = band.frequencyAddress();
        const ParamSlot before = Sing(*rig, address);
        Type(Qt::Key(key));
        // The processor gets the band once, after the graph has shown it.
        QTRY_COMPARE(rig->Writes(), (QList<ItemWrite>{{kSlotSing, address}}));
        const ParamSlot after = Sing(*rig, address);
        const ParamSlot processor = rig->Processor(kSlotSing, address);
        // Equaliser bands must show the new gain in the store, on the graph and on their strip;
        // the Q and slope indices move only by the row's steps.
        if (band.kind == KindEqBand) {
            QCOMPARE(after.gain, gainAfter);
            QCOMPARE(after.qIndex, before.qIndex + qStep);
            QCOMPARE(after.sqIndex, before.sqIndex + slopeStep);
            QCOMPARE(graph->band(slot).gainOrType, gainAfter);
            QCOMPARE(rig->controls().MyScrollBar[std::size_t(kFirstMusicStrip + slot)]->Value(), gainAfter);
        } else {
            QCOMPARE(after.value, before.value);  // a filter has no gain: only resent
        }
        // The emulator must match the store field by field after the send.
        QCOMPARE(processor.gain, after.gain);
        QCOMPARE(processor.qIndex, after.qIndex);
        QCOMPARE(processor.sqIndex, after.sqIndex);
        QCOMPARE(processor.value, after.value);
        // Value keys never change the selection.
        QCOMPARE(graph->SelectedSlot(), slot);
    }

    // Three Ups and a Home form a single history step (historyTop 0), and one Ctrl+Z restores the
    // gain from before all four keys.
    void aRunOfBandKeysIsOneUndoStep()
    {
        auto rig = Online();
        QVERIFY(rig);
        QVERIFY(SelectOnGraph(*rig, 5));
        const int before = Sing(*rig, 5).gain;
        for (int i = 0; i < 3; ++i)
            Type(Qt::Key_Up);
        Type(Qt::Key_Home);
        QCOMPARE(Sing(*rig, 5).gain, before + 3);
        QCOMPARE(rig->window().history().historyTop(), 0);
        Type(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Sing(*rig, 5).gain, before);
        // QTRY because the undo reaches the emulator after the store.
        QTRY_COMPARE(rig->Processor(kSlotSing, 5).gain, before);
    }

    // A bypassed band takes no value keys; a locked graph takes no keys at all.
    void nothingChangesOnABypassedBandOrALockedGraph_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("bypassed band") << false;
        QTest::newRow("bass auto control locks the graph") << true;
    }
    // The locked row sets BassAuto to 1; the bypassed row sets bandOff on band 0 on both sides.
    void nothingChangesOnABypassedBandOrALockedGraph()
    {
        QFETCH(bool, locked);
        auto rig = Online([&](emu::Processor& p) {
            if (locked)
                SetValueOnProcessor(p, addr::BassAuto, 1);
            else
                SetBothSides(p, 0, [](ParamSlot& s) { s.bandOff = kTrue; });
        });
        QVERIFY(rig);
        ResponseGraph* graph = rig->window().graphArea();
        QCOMPARE(graph->GraphLocked(), locked);
        QVERIFY(FocusOn(graph));
        // The graph starts on band 0 even when that band is bypassed.
        QCOMPARE(graph->SelectedSlot(), 0);
        rig->ClearWrites();
        const ParamSlot before = Sing(*rig, 0);
        // Every input is tried in turn: the value keys, Right held for 10 ticks, and one wheel
        // notch down.
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End})
            Type(key);
        QTest::keyPress(graph, Qt::Key_Right);
        Tick(rig->window().timer(QStringLiteral("tmrLongPress")), 10);
        QTest::keyRelease(graph, Qt::Key_Right);
        Wheel(graph, -120, Qt::NoModifier);
        // Settles 60 ms so a delayed send would have shown up in the write log.
        EditorRig::Settle(60);
        QCOMPARE(Sing(*rig, 0).gain, before.gain);
        QCOMPARE(Sing(*rig, 0).qIndex, before.qIndex);
        QCOMPARE(Sing(*rig, 0).freqIndex, before.freqIndex);
        QVERIFY(rig->Writes().isEmpty());
        QCOMPARE(rig->window().history().historyTop(), -1);
        // A tap still leaves a bypassed band (the keyboard would be stuck on it otherwise).
        QTest::keyClick(graph, Qt::Key_Right);
        // A tap moves 0 to 1 when the band is only bypassed; a locked graph stays on 0.
        QCOMPARE(graph->SelectedSlot(), locked ? 0 : 1);
    }

    void arrowTaps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        // Rows use -1 in these two columns when no band is bypassed or hidden.
        QTest::addColumn<int>("bypassed");  // address of a bypassed band, -1 none
        QTest::addColumn<int>("hidden");    // address of a hidden band, -1 none
        QTest::addColumn<int>("to");
        QTest::newRow("right selects the next band") << 4 << int(Qt::Key_Right) << -1 << -1 << 5;
        QTest::newRow("right wraps from the last band") << kMusicLastSlot << int(Qt::Key_Right) << -1 << -1 << 0;
        QTest::newRow("left wraps from the first band") << 0 << int(Qt::Key_Left) << -1 << -1 << kMusicLastSlot;
        QTest::newRow("right skips a bypassed band") << 0 << int(Qt::Key_Right) << 1 << -1 << 2;
        QTest::newRow("left skips a bypassed band") << 2 << int(Qt::Key_Left) << 1 << -1 << 0;
        QTest::newRow("right skips a hidden band") << 0 << int(Qt::Key_Right) << -1 << 1 << 2;
        QTest::newRow("left lands on a hidden band") << 2 << int(Qt::Key_Left) << -1 << 1 << 1;
    }
    void arrowTaps()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, bypassed);
        QFETCH(int, hidden);
        QFETCH(int, to);
        auto rig = Online([&](emu::Processor& p) {
            if (bypassed >= 0)
                SetBothSides(p, bypassed, [](ParamSlot& s) { s.bandOff = kTrue; });
        });
        QVERIFY(rig);
        ResponseGraph* graph = rig->window().graphArea();
        // All flags start at zero; setting one entry to 1 hides that band before the selection is
        // made.
        HiddenFlagTable flags{};
        if (hidden >= 0) {
            flags[std::size_t(hidden)] = 1;
            graph->setHiddenFlags(&flags);
            graph->DrawPageWave(false);
        }
        QVERIFY(SelectOnGraph(*rig, from));
        const ParamSlot before = Sing(*rig, graph->band(from).frequencyAddress());
        QTimer* longPress = rig->window().timer(QStringLiteral("tmrLongPress"));
        // The press starts tmrLongPress at once.
        QTest::keyPress(graph, Qt::Key(key));
        QVERIFY(longPress->isActive());
        // Four ticks make 200 ms, so each tick counts as 50 ms here.
        Tick(longPress, 4);  // 200 ms: still a tap
        // Releasing before the long press stops the timer and moves the selection.
        QTest::keyRelease(graph, Qt::Key(key));
        QVERIFY(!longPress->isActive());
        QCOMPARE(graph->SelectedSlot(), to);
        EditorRig::Settle(30);
        // A tap only selects: it sends nothing, leaves the frequency alone and records no undo
        // step.
        QVERIFY(rig->Writes().isEmpty());
        QCOMPARE(Sing(*rig, graph->band(from).frequencyAddress()).freqIndex, before.freqIndex);
        QCOMPARE(rig->window().history().historyTop(), -1);
    }

    // Each row seeds a frequency index, holds the arrow for a number of ticks and checks where the
    // band stops.
    void heldArrowMovesTheBand_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("end");
        // From the fifth tick on, one frequency-table step per tick.
        QTest::newRow("right, 10 ticks") << 3 << int(Qt::Key_Right) << 100 << 10 << 106;
        // Ten ticks give six steps, ticks 5 to 10: 100 becomes 94 going left.
        QTest::newRow("left, 10 ticks") << 3 << int(Qt::Key_Left) << 100 << 10 << 94;
        // Five ticks give exactly one step, the first one made on the fifth tick.
        QTest::newRow("five ticks: one step") << 3 << int(Qt::Key_Right) << 100 << 5 << 101;
        // From 359, ten ticks would reach 365; the band stops at 361.
        QTest::newRow("stops at the band's upper limit") << 3 << int(Qt::Key_Right) << 359 << 10 << 361;
        // From 360, nine ticks would reach 365; the low-pass stops at 362.
        QTest::newRow("a low-pass stops at 20220 Hz") << kMusicLastSlot << int(Qt::Key_Right) << 360 << 9 << 362;
        QTest::newRow("a high-pass, left") << kMusicHighPassSlot << int(Qt::Key_Left) << 120 << 10 << 114;
    }
    void heldArrowMovesTheBand()
    {
        QFETCH(int, slot);
        QFETCH(int, key);
        QFETCH(int, start);
        QFETCH(int, ticks);
        QFETCH(int, end);
        auto rig = Online([&](emu::Processor& p) {
            // Filters are seeded by value at the address equal to their slot; equaliser bands by
            // freqIndex on both sides.
            if (slot == kMusicLastSlot || slot == kMusicHighPassSlot)
                SetValueOnProcessor(p, slot, start);  // the music filter's frequency (address = slot)
            else
                SetBothSides(p, slot, [&](ParamSlot& s) { s.freqIndex = start; });
        });
        QVERIFY(rig);
        ResponseGraph* graph = rig->window().graphArea();
        QVERIFY(SelectOnGraph(*rig, slot));
        const BandSlot band = graph->band(slot);
        // Checks that the seed reached the graph before the key is pressed.
        QCOMPARE(band.freqIndex, start);
        QTimer* longPress = rig->window().timer(QStringLiteral("tmrLongPress"));
        QTest::keyPress(graph, Qt::Key(key));
        Tick(longPress, ticks);
        // Read while the key is still down, so the steps come from the ticks alone and not from
        // the release.
        QCOMPARE(graph->band(slot).freqIndex, end);
        QTest::keyRelease(graph, Qt::Key(key));
        QVERIFY(!longPress->isActive());
        // Releasing a held arrow selects nothing else; the steps record no undo step.
        QCOMPARE(graph->SelectedSlot(), slot);
        QCOMPARE(rig->window().history().historyTop(), -1);
        const int address = band.frequencyAddress();
        const ParamSlot& stored = Sing(*rig, address);
        // An equaliser band keeps the frequency in freqIndex, a filter in value.
        QCOMPARE(band.kind == KindEqBand ? stored.freqIndex : stored.value, end);
        // A filter's record carries the frequency in both fields, so a preset file saved now
        // holds no stale index.
        QCOMPARE(stored.freqIndex, end);
        // The record at the band's own address must also carry the new index.
        QCOMPARE(Sing(*rig, band.address).freqIndex, end);
        // Every write made during the hold goes to the frequency address and nowhere else.
        QTRY_VERIFY(!rig->Writes().isEmpty());
        for (const ItemWrite& w : rig->Writes())
            QCOMPARE(w.address, address);
        const ParamSlot processor = rig->Processor(kSlotSing, address);
        // QTRY because the last step reaches the emulator after the store.
        QTRY_COMPARE(band.kind == KindEqBand ? rig->Processor(kSlotSing, address).freqIndex
                                             : rig->Processor(kSlotSing, address).value,
                     end);
        Q_UNUSED(processor);
        // Only equaliser bands have a strip whose Freq follows the graph.
        if (band.kind == KindEqBand)
            QCOMPARE(rig->controls().MyScrollBar[std::size_t(kFirstMusicStrip + slot)]->Freq(), end);
    }

    // On the subwoofer page the held arrow does not take the high-pass past the low-pass,
    // as a drag or the slider does not.
    void heldArrowKeepsTheSubwooferFiltersApart()
    {
        // High-pass at 87 and low-pass at 90: ten ticks would take the high-pass six steps to 93,
        // but it must stop at 90.
        auto rig = Online([](emu::Processor& p) {
            SetValueOnProcessor(p, 1800, 87);  // high-pass
            SetValueOnProcessor(p, 1802, 90);  // low-pass
        });
        QVERIFY(rig);
        // Page 7 is the subwoofer page, where slots 5 and 6 are checked against addresses 1800 and
        // 1802.
        ClickPage(rig->window(), 7);
        ResponseGraph* graph = rig->window().graphArea();
        constexpr int kHighPassSlot = 5;
        constexpr int kLowPassSlot = 6;
        QCOMPARE(graph->band(kHighPassSlot).frequencyAddress(), 1800);
        QCOMPARE(graph->band(kLowPassSlot).frequencyAddress(), 1802);
        QVERIFY(SelectOnGraph(*rig, kHighPassSlot));
        QTest::keyPress(graph, Qt::Key_Right);
        Tick(rig->window().timer(QStringLiteral("tmrLongPress")), 10);
        QTest::keyRelease(graph, Qt::Key_Right);
        // The high-pass stops equal to the low-pass, not past it.
        QCOMPARE(graph->band(kHighPassSlot).freqIndex, 90);
        QCOMPARE(Sing(*rig, 1800).value, 90);
        QTRY_COMPARE(rig->Processor(kSlotSing, 1800).value, 90);
    }

    // A gain stored beyond the +12 .. -24 dB that the graph and the strips offer (a recalled
    // factory mode has +15 dB on EQ8): an increase never lowers it, a decrease steps down from
    // the gain it has; keys and wheel, on the graph and on the band's strip.
    void gainBeyondTheRangeIsNeverMovedAgainstTheStep_data()
    {
        // Each row picks graph or strip, wheel or key, a seeded gain and a direction: 400 is +15.0
        // dB and 5 is -24.5 dB.
        QTest::addColumn<bool>("onGraph");
        QTest::addColumn<bool>("wheel");
        QTest::addColumn<int>("gain");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("after");
        // Up at 400 leaves it at 400 instead of pulling it down to +12.0 dB (370); Down steps from
        // 400 to 399.
        QTest::newRow("graph, Up at +15.0 dB") << true << false << 400 << true << 400;
        QTest::newRow("graph, wheel up at +15.0 dB") << true << true << 400 << true << 400;
        QTest::newRow("graph, Down at +15.0 dB") << true << false << 400 << false << 399;
        QTest::newRow("graph, wheel down at +15.0 dB") << true << true << 400 << false << 399;
        // Below the range an increase steps from the stored gain: 5 becomes 6.
        QTest::newRow("graph, Up at -24.5 dB") << true << false << 5 << true << 6;
        QTest::newRow("strip, Down at +15.0 dB") << false << false << 400 << false << 399;
        QTest::newRow("strip, wheel down at +15.0 dB") << false << true << 400 << false << 399;
        QTest::newRow("strip, wheel up at +15.0 dB") << false << true << 400 << true << 400;
        QTest::newRow("strip, Up at -24.5 dB") << false << false << 5 << true << 6;
    }
    void gainBeyondTheRangeIsNeverMovedAgainstTheStep()
    {
        QFETCH(bool, onGraph);
        QFETCH(bool, wheel);
        QFETCH(int, gain);
        QFETCH(bool, up);
        QFETCH(int, after);
        constexpr int kBand = 7;  // EQ8
        // EQ8 is slot 7; both sides get the out-of-range gain.
        auto rig = Online([&](emu::Processor& p) { SetBothSides(p, kBand, [&](ParamSlot& s) { s.gain = gain; }); });
        QVERIFY(rig);
        ResponseGraph* graph = rig->window().graphArea();
        MScrollBar* strip = rig->controls().MyScrollBar[std::size_t(kFirstMusicStrip + kBand)];
        QVERIFY(SelectOnGraph(*rig, kBand));
        QWidget* target = onGraph ? static_cast<QWidget*>(graph) : strip;
        if (!onGraph) {
            // The enter event is sent straight to the strip instead of moving the real mouse.
            const QPointF away(-1, -1);  // off the strip's frequency and Q rows
            QEnterEvent enter(away, away, strip->mapToGlobal(away));
            QApplication::sendEvent(strip, &enter);
        }
        if (wheel)
            Wheel(target, up ? 120 : -120, Qt::NoModifier);
        else
            QTest::keyClick(target, up ? Qt::Key_Up : Qt::Key_Down);
        EditorRig::Settle(60);
        QCOMPARE(Sing(*rig, kBand).gain, after);
        QCOMPARE(graph->band(kBand).gainOrType, after);
        QCOMPARE(strip->Value(), after);
        QTRY_COMPARE(rig->Processor(kSlotSing, kBand).gain, after);
        // Nothing changed, nothing unsaved: no "*" beside the mode.
        QCOMPARE(IsSet(rig->store().state.unsavedEdits), after != gain);
    }

    // Only plus or minus 120, one notch, changes anything in these rows; Ctrl turns the notch into
    // Home or End, changing qIndex instead of gain.
    void wheelOverTheGraph_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("gainStep");
        QTest::addColumn<int>("qStep");
        QTest::newRow("one notch toward the user: Down") << -120 << int(Qt::NoModifier) << -1 << 0;
        QTest::newRow("one notch away: Up") << 120 << int(Qt::NoModifier) << 1 << 0;
        QTest::newRow("with Ctrl toward the user: End") << -120 << int(Qt::ControlModifier) << 0 << -1;
        QTest::newRow("with Ctrl away: Home") << 120 << int(Qt::ControlModifier) << 0 << 1;
        QTest::newRow("with Shift: nothing") << -120 << int(Qt::ShiftModifier) << 0 << 0;
        QTest::newRow("with Ctrl and Shift: nothing") << -120 << int(Qt::ControlModifier | Qt::ShiftModifier) << 0 << 0;
        // A double notch and a half notch both do nothing.
        QTest::newRow("two notches at once: nothing") << -240 << int(Qt::NoModifier) << 0 << 0;
        QTest::newRow("half a notch: nothing") << 60 << int(Qt::NoModifier) << 0 << 0;
    }
    void wheelOverTheGraph()
    {
        QFETCH(int, delta);
        QFETCH(int, modifiers);
        QFETCH(int, gainStep);
        QFETCH(int, qStep);
        auto rig = Online();
        QVERIFY(rig);
        // Band 6 is selected with the write log cleared.
        QVERIFY(SelectOnGraph(*rig, 6));
        const ParamSlot before = Sing(*rig, 6);
        ResponseGraph* graph = rig->window().graphArea();
        // Never passed on to the graph or the window around it.
        QVERIFY(Wheel(graph, delta, Qt::KeyboardModifiers(modifiers)));
        // For the rows that change nothing, a 60 ms settle shows that no delayed write follows.
        if (gainStep == 0 && qStep == 0) {
            EditorRig::Settle(60);
            QVERIFY(rig->Writes().isEmpty());
        } else {
            // Otherwise exactly one write to the Sing side at address 6, awaited with QTRY.
            QTRY_COMPARE(rig->Writes(), (QList<ItemWrite>{{kSlotSing, 6}}));
        }
        // Store and emulator must both move by the row's gain and Q steps.
        QCOMPARE(Sing(*rig, 6).gain, before.gain + gainStep);
        QCOMPARE(Sing(*rig, 6).qIndex, before.qIndex + qStep);
        QCOMPARE(rig->Processor(kSlotSing, 6).gain, before.gain + gainStep);
        QCOMPARE(rig->Processor(kSlotSing, 6).qIndex, before.qIndex + qStep);
    }
};

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestEditorKeys)
#include "test_editor_keys.moc"
