// The main window linked to the processor emulator: going online fills the pages, every
// edit reaches the processor as exactly the edited item, offline edits send nothing.

#include "EditorRig.h"
#include "controls/C_ProgressBar.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "editor/ControlFactory.h"
#include "editor/EditHandlers.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "link/DeviceLock.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "link/UsbComm.h"
#include "common/Rounding.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"

#include <QSignalSpy>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace vt;
using namespace vt::test;

namespace {

// Sets a plain value by address on the emulated processor. It is used by initTestCase for the
// non-band rows and by the per-test setup lambdas.
void SetValue(emu::Processor& p, int address, int value)
{
    SetValueOnProcessor(p, address, value);
}

// Writes the same gain into both the kSlotSing and kSlotDisco copies of one address. Each copy is
// changed only in its gain field.
void SetGain(emu::Processor& p, int address, int gain)
{
    for (int slot : {kSlotSing, kSlotDisco})
        SetOnProcessor(p, slot, address, [gain](ParamSlot& s) { s.gain = gain; });
}

// Sets addr::BassMode to 1 before going online. bandMovesFollowTheSlotRule then checks that
// store().state.bassMode reads 1, the DISCO case its row names use.
void DiscoMode(emu::Processor& p)
{
    SetValue(p, addr::BassMode, 1);
}

// What the processor holds, as the page controls must show it after going online.
struct Filled {
    // Test row name given to QTest::newRow.
    const char* row;
    // Page index given to ClickPage before the control is looked up.
    int page;
    // Control base name; with index it forms the object name through ControlObjectName.
    const char* control;
    int index;
    // Processor address that initTestCase writes the value to.
    int address;
    bool gain;  // a band: the value is its gain
    int value;
};
// Each row is used twice: initTestCase writes it onto the processor before going online, and
// goingOnlineFillsEveryPage turns it into one data row that checks the matching control. For the
// OptionFBX rows the index equals the value, so the button looked up is the one that value
// selects.
const Filled kFilled[] = {
    {"music band", 0, "MyScrollBar", 3, 0, true, 290},
    {"music source", 0, "MyComboBox", 6, 17, false, 2},
    {"music master volume", 0, "MyScrollBar", 0, 2560, false, 60},
    {"mic master mute", 0, "SingleMute", 1, 2594, false, 1},
    {"mic band", 1, "MyScrollBar", 18, 257, true, 200},
    {"FBX", 1, "OptionFBX", 3, 277, false, 3},
    {"microphone 3 band", 2, "MyScrollBar", 35, 513, true, 310},
    {"microphone 3 FBX", 2, "OptionFBX2", 1, 2573, false, 1},
    {"echo pre-delay", 3, "MyScrollBar", 143, 768, false, 37},
    {"reverb type", 3, "MyComboBox", 5, 810, false, 4},
    {"L volume", 4, "MyScrollBar", 68, 1028, false, 55},
    {"main high-pass type", 4, "MyComboBox", 0, 1030, false, 1},
    {"SL volume", 5, "MyScrollBar", 87, 1284, false, 56},
    {"C volume", 6, "MyScrollBar", 106, 1540, false, 57},
    {"sub volume", 7, "MyScrollBar", 121, 1795, false, 58},
    {"sub polarity", 7, "MyBTN", 2, 1798, false, 1},
    {"sub mute", 7, "MyMute", 5, 2581, false, 1},
};

// Reads the displayed value by trying MScrollBar, then MComboBox, and otherwise treating the
// control as an MBtnFlag.
int ShownValue(SkinnedControl* control)
{
    if (auto* s = qobject_cast<MScrollBar*>(control))
        return s->Value();
    if (auto* l = qobject_cast<MComboBox*>(control))
        return l->Value();
    return qobject_cast<MBtnFlag*>(control)->Value();
}

} // namespace

// Every test but the ones reading the shared rig builds its own EditorRig with Online, optionally
// passing a lambda that sets up the emulated processor before the link goes online. Edits are then
// checked three ways: in the window's store, in the list of item writes sent, and on the
// processor.
class TestEditorOnline : public QObject {
    Q_OBJECT

    // Read only: the window after going online with kFilled on the processor.
    std::unique_ptr<EditorRig> filled;

private slots:
    // Builds the shared rig once for the read-only tests. The lambda runs on the processor before
    // going online: band rows go through SetGain into both slots, and all other rows go through
    // SetValue.
    void initTestCase()
    {
        filled = Online([](emu::Processor& p) {
            for (const Filled& f : kFilled) {
                if (f.gain)
                    SetGain(p, f.address, f.value);
                else
                    SetValue(p, f.address, f.value);
            }
        });
        // A null rig here fails the whole test case, because the later tests dereference filled.
        QVERIFY(filled);
    }
    // Releases the shared rig after the last test has run.
    void cleanupTestCase() { filled.reset(); }

    void goingOnlineShowsTheLinkAndReadsTheProcessor()
    {
        EditorRig& rig = *filled;
        // Right after going online the status shows StatusOnline, the window is enabled, the
        // progress bar is hidden, the undo history is empty (top -1), and the notifier holds
        // nothing.
        QCOMPARE(rig.controls().cmdConnectStatus->Value(), int(StatusOnline));
        QVERIFY(rig.window().isEnabled());
        QVERIFY(!rig.window().progressBar()->isVisible());
        QCOMPARE(rig.window().history().historyTop(), -1);
        QVERIFY(rig.notifier.all.isEmpty());
        // The store is the processor's working set.
        for (int slot : {kSlotSing, kSlotDisco}) {
            for (int a = 0; a < kAddressCount; ++a) {
                // Addresses from kDeviceWideFirst up are compared only in the sing slot. The DISCO
                // pass breaks there, which relies on the loop running through addresses in
                // ascending order.
                if (slot == kSlotDisco && a >= kDeviceWideFirst)
                    break;
                const ParamSlot& mine = rig.store().ParamTable[slot][a];
                // Only entries the store marks defined are compared; undefined entries are
                // skipped, not treated as a mismatch.
                if (!IsSet(mine.defined))
                    continue;
                const ParamSlot theirs = rig.Processor(slot, a);
                // Value, gain and freqIndex must all match. On failure the message names the slot
                // and address.
                QVERIFY2(mine.value == theirs.value && mine.gain == theirs.gain && mine.freqIndex == theirs.freqIndex,
                         qPrintable(QStringLiteral("slot %1 address %2").arg(slot).arg(a)));
            }
        }
    }

    // A group the read cannot use: the window stays online, without a message box, and
    // the status beside the link says the read is incomplete and (in its tip) why.
    void anIncompleteReadIsShownBesideTheLink()
    {
        // Puts a value the read cannot use into the stored mode's sing copy at 2560. The read then
        // reports group 10, address 2560, as the tooltip check below expects.
        auto rig = Online([](emu::Processor& p) { p.StoredMode(p.CurrentMode())[kSlotSing][2560].value = 62499; });
        QVERIFY(rig);
        QCOMPARE(rig->controls().cmdConnectStatus->Value(), int(StatusOnline));
        QVERIFY(rig->notifier.all.isEmpty());
        QLabel* status = rig->window().modeStatus();
        // The text only gains a suffix, while the tooltip carries the reason, and the accessible
        // description repeats the tooltip.
        QVERIFY2(status->text().endsWith(QStringLiteral(" - read incomplete")), qPrintable(status->text()));
        QVERIFY(status->toolTip().startsWith(QStringLiteral("Read incomplete: group 10: address 2560")));
        QCOMPARE(status->accessibleDescription(), status->toolTip());
        // A whole read afterwards (the processor mended) takes the note away.
        rig->link->emulator->Modify([](emu::Processor& p) { p.StoredMode(p.CurrentMode())[kSlotSing][2560].value = 40; });
        // A second full read, now that the value is whole, must drop both the suffix and the
        // tooltip.
        QVERIFY(rig->link->session->FullRead(0, true, RecallModeBlock));
        QVERIFY(!status->text().contains(QStringLiteral("incomplete")));
        QVERIFY(status->toolTip().isEmpty());
    }

    // Another program holds the processor: the note beside the link says who, with its
    // process number, whole (on a second line where it is long), at the window's smallest
    // width and wider, and never under the buttons on the strip's right.
    void theHoldersNoteFitsBesideTheLink_data()
    {
        QTest::addColumn<int>("width");
        // The two widths are run as separate rows.
        QTest::newRow("smallest window") << 970;
        QTest::newRow("wide window") << 1380;
    }
    void theHoldersNoteFitsBesideTheLink()
    {
        QFETCH(int, width);
        auto rig = Online();
        QVERIFY(rig);
        rig->window().resize(width, rig->window().height());
        const QString device = rig->link->usb->DevicePath();
        // Unplugging and waiting until state.online is cleared lets the lock be taken before the
        // processor comes back.
        QVERIFY(rig->link->emulator->Execute(QStringLiteral("unplug")));
        QTRY_VERIFY(!IsSet(rig->store().state.online));
        // This process holds the processor while it comes back (its note names this program).
        DeviceLock held;
        QVERIFY(held.Take(device));
        QVERIFY(rig->link->emulator->Execute(QStringLiteral("replug")));
        const QString note =
            QStringLiteral("The processor is in use by %1 (process %2).")
                .arg(QCoreApplication::applicationName())
                .arg(QCoreApplication::applicationPid());
        QLabel* status = rig->window().modeStatus();
        // QTRY_COMPARE waits for the replug to be noticed. The text must carry the whole note, not
        // a shortened one.
        QTRY_COMPARE(status->toolTip(), note);
        QCOMPARE(status->text(), note);
        // Needing no more height than the label has at its width means the wrapped note is fully
        // shown. Its right edge must stay left of MBtnFlag3.
        QVERIFY(status->heightForWidth(status->width()) <= status->height());
        QVERIFY(status->geometry().right() < rig->controls().MBtnFlag3->x());
        // Releasing the lock lets the link come online, and the tooltip is then cleared.
        held.Release();
        QTRY_VERIFY(IsSet(rig->store().state.online));
        QVERIFY(status->toolTip().isEmpty());
    }

    void fullReadShowsTheProgressBarWithTheWindowDisabled()
    {
        auto rig = Online();
        QVERIFY(rig);
        // One key press makes one history entry (top goes from -1 to 0), so the later check shows
        // that the full read clears it.
        Key(rig->controls().MyScrollBar[4], Qt::Key_Up);
        QCOMPARE(rig->window().history().historyTop(), 0);
        C_ProgressBar* bar = rig->window().progressBar();
        QList<bool> shownWhileReading;
        QList<bool> enabledWhileReading;
        // On each transferProgress signal, the lambda records whether the bar is visible and
        // whether the window is enabled, and checks that done never exceeds total.
        QObject::connect(rig->link->session.get(), &LinkSession::transferProgress, bar, [&](int done, int total) {
            shownWhileReading << bar->isVisible();
            enabledWhileReading << rig->window().isEnabled();
            QVERIFY(done <= total);
        });
        QVERIFY(rig->link->session->FullRead(0, true, RecallModeBlock));
        // The read must report progress 17 times, every time with the bar shown and the window
        // disabled. Afterwards the bar is hidden, the window is re-enabled, and the bar keeps its
        // last value.
        QCOMPARE(shownWhileReading.size(), 17);
        QVERIFY(!shownWhileReading.contains(false));
        QVERIFY(!enabledWhileReading.contains(true));
        QCOMPARE(bar->Value(), 17);
        QVERIFY(!bar->isVisible());
        QVERIFY(rig->window().isEnabled());
        QCOMPARE(rig->window().history().historyTop(), -1);  // a full read clears the history
        // message() is a static call, so it is checked without a bar instance.
        QCOMPARE(C_ProgressBar::message(), QString("Data synchronization under process. Please wait..."));
    }

    void goingOnlineFillsEveryPage_data()
    {
        QTest::addColumn<int>("row");
        // One data row per kFilled entry, named by its row field, so a failure names the row.
        for (int i = 0; i < int(std::size(kFilled)); ++i)
            QTest::newRow(kFilled[i].row) << i;
    }
    void goingOnlineFillsEveryPage()
    {
        QFETCH(int, row);
        const Filled& f = kFilled[row];
        EditorRig& rig = *filled;
        // The page is clicked before the lookup, and the control found must then report isReady.
        ClickPage(rig.window(), f.page);
        auto* control = rig.window().findChild<SkinnedControl*>(ControlObjectName(QLatin1String(f.control), f.index));
        QVERIFY(control);
        QVERIFY(control->isReady());
        // An OptionFBX control shows 1 when it is the selected button. For example, the "FBX" row
        // looks up OptionFBX index 3 with value 3 and expects 1, not 3.
        const bool option = QByteArray(f.control).startsWith("OptionFBX");
        QCOMPARE(ShownValue(control), option ? 1 : f.value);
    }

    void bandMovesFollowTheSlotRule_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("perBassMode");
        // Music band: strip 5, address 2, and the sing copy is kept separate in DISCO.
        QTest::newRow("music band in DISCO") << 0 << 5 << 2 << true;
        // Microphone band: strip 22, address 261, and the edit reaches both slots.
        QTest::newRow("microphone band in DISCO") << 1 << 22 << 261 << false;
    }
    void bandMovesFollowTheSlotRule()
    {
        QFETCH(int, page);
        QFETCH(int, strip);
        QFETCH(int, address);
        QFETCH(bool, perBassMode);
        auto rig = Online(DiscoMode);
        QVERIFY(rig);
        QCOMPARE(int(rig->store().state.bassMode), 1);
        ClickPage(rig->window(), page);
        rig->ClearWrites();
        // The sing copy is copied before the edit, so the per-bass-mode case can be checked
        // against its old gain.
        const ParamSlot sing = rig->store().ParamTable[kSlotSing][address];
        const int before = rig->store().ParamTable[kSlotDisco][address].gain;
        // One Key_Up raises the DISCO gain by exactly 1. For example, with before 200 the DISCO
        // gain becomes 201. The music band keeps its old sing gain, while the microphone band sets
        // both copies to 201.
        Key(rig->controls().MyScrollBar[std::size_t(strip)], Qt::Key_Up);
        const int after = before + 1;
        QCOMPARE(rig->store().ParamTable[kSlotDisco][address].gain, after);
        QCOMPARE(rig->store().ParamTable[kSlotSing][address].gain, perBassMode ? sing.gain : after);
        // Exactly the edited item, as DISCO's, and the processor applies the same rule.
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{kSlotDisco, address}}));
        QCOMPARE(rig->Processor(kSlotDisco, address).gain, after);
        QCOMPARE(rig->Processor(kSlotSing, address).gain, perBassMode ? sing.gain : after);
        // The graph band is the strip minus 3 on page 0 and minus 18 on page 1: strip 5 gives band
        // 2, and strip 22 gives band 4.
        QCOMPARE(rig->window().graphArea()->band(strip - (page == 0 ? 3 : 18)).gainOrType, after);
    }

    void masterVolumeChangesSlotZeroOnlyAndIsNotUndoable()
    {
        // DISCO mode is set so the test can show that slot DISCO stays untouched.
        auto rig = Online(DiscoMode);
        QVERIFY(rig);
        const int disco = rig->store().ParamTable[kSlotDisco][2561].value;
        const int before = rig->store().ParamTable[kSlotSing][2561].value;
        Key(rig->controls().MyScrollBar[1], Qt::Key_Up);
        QCOMPARE(rig->store().ParamTable[kSlotSing][2561].value, before + 1);
        QCOMPARE(rig->store().ParamTable[kSlotDisco][2561].value, disco);
        // No history entry is made, so this edit cannot be undone.
        QCOMPARE(rig->window().history().historyTop(), -1);
        // The write names slot 0 and address 2561, and the processor's sing copy rises by 1.
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, 2561}}));
        QCOMPARE(rig->Processor(kSlotSing, 2561).value, before + 1);
    }

    void reverbTypeSendsOnlyTheType_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("Custom") << 0;
        QTest::newRow("Room") << 1;
        QTest::newRow("Voice") << 4;
    }
    void reverbTypeSendsOnlyTheType()
    {
        QFETCH(int, entry);
        // The test starts with reverb type 2, so MBtnFlag2 is disabled before any choice.
        auto rig = Online([](emu::Processor& p) { SetValue(p, 810, 2); });
        QVERIFY(rig);
        ClickPage(rig->window(), 3);
        QVERIFY(!rig->controls().MBtnFlag2->isEnabled());
        rig->ClearWrites();
        // The value at 782 is recorded first. Choosing a type must leave it unchanged on the
        // processor, because only 810 is sent.
        const int highCut = rig->Processor(kSlotSing, 782).value;
        ChooseEntry(rig->controls().MyComboBox[5], entry);
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, 810}}));
        QCOMPARE(rig->Processor(kSlotSing, 810).value, entry);
        QCOMPARE(rig->Processor(kSlotSing, 782).value, highCut);
        // MBtnFlag2 is enabled only for entry 0.
        QCOMPARE(rig->controls().MBtnFlag2->isEnabled(), entry == 0);
        // Its window is not attached to this window: the click writes nothing.
        Click(rig->controls().MBtnFlag2);
        QCOMPARE(rig->Writes().size(), 1);
        QVERIFY(rig->notifier.all.isEmpty());
    }

    void optionsButtonsAndMutesSendTheirItem_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::newRow("FBX 2") << 1 << "OptionFBX" << 2 << 277 << 2;
        QTest::newRow("microphone 3 FBX 3") << 2 << "OptionFBX2" << 3 << 2573 << 3;
        QTest::newRow("sub polarity") << 7 << "MyBTN" << 2 << 1798 << 1;
        // Clicking this button stores 0, not 1.
        QTest::newRow("control object main") << 7 << "MyBTN" << 4 << 1814 << 0;
        QTest::newRow("L mute") << 4 << "MyMute" << 0 << 2576 << 1;
        QTest::newRow("effect master mute") << 0 << "SingleMute" << 2 << 2595 << 1;
    }
    void optionsButtonsAndMutesSendTheirItem()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(int, address);
        QFETCH(int, value);
        auto rig = Online();
        QVERIFY(rig);
        ClickPage(rig->window(), page);
        rig->ClearWrites();
        auto* button = rig->window().findChild<MBtnFlag*>(ControlObjectName(control, index));
        // The polarity switch takes its value from the half that is pressed.
        Click(button, control == "MyBTN" && index == 2 ? QPoint(button->width() - 4, 4) : QPoint(4, 4));
        QCOMPARE(rig->store().ParamTable[kSlotSing][address].value, value);
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, address}}));
        QCOMPARE(rig->Processor(kSlotSing, address).value, value);
    }

    void subwooferCrossingIsSentClamped()
    {
        // The low-pass at 1802 starts at FrequencyToIndex(100). Dragging MyScrollBar[118] 400 px
        // right pushes 1800 toward it, and both the store and the processor must end exactly at
        // the low-pass index.
        auto rig = Online([](emu::Processor& p) { SetValue(p, 1802, FrequencyToIndex(100)); });
        QVERIFY(rig);
        ClickPage(rig->window(), 7);
        rig->ClearWrites();
        const int lowPass = rig->store().ParamTable[kSlotSing][1802].value;
        QCOMPARE(lowPass, FrequencyToIndex(100));
        DragThumb(rig->controls().MyScrollBar[118], 400, 0);
        QCOMPARE(rig->store().ParamTable[kSlotSing][1800].value, lowPass);
        QCOMPARE(rig->Processor(kSlotSing, 1800).value, lowPass);
        QVERIFY(!rig->Writes().isEmpty());
        // A drag may send several writes, but each must address 1800 and no other item.
        for (const ItemWrite& w : rig->Writes())
            QCOMPARE(w.address, 1800);
    }

    void undoOfOneSliderMoveSendsOneItemAndRedoBringsItBack()
    {
        auto rig = Online();
        QVERIFY(rig);
        MScrollBar* strip = rig->controls().MyScrollBar[9];  // EQ7, address 6
        const int before = rig->store().ParamTable[kSlotSing][6].gain;
        // Dragging the thumb 40 px up must raise the gain. The processor already holds the moved
        // gain before undo.
        DragThumb(strip, 0, -40);
        const int moved = rig->store().ParamTable[kSlotSing][6].gain;
        QVERIFY(moved > before);
        QCOMPARE(rig->Processor(kSlotSing, 6).gain, moved);
        // Writes are cleared first, so only the writes made by undo are counted.
        rig->ClearWrites();
        Click(rig->controls().cmdUndo);
        // Undo sends just address 6, restoring the old gain on the processor and on the strip
        // without disabling the window. Redo sends the same single item back.
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, 6}}));
        QCOMPARE(rig->Processor(kSlotSing, 6).gain, before);
        QCOMPARE(strip->Value(), before);
        QVERIFY(rig->window().isEnabled());
        rig->ClearWrites();
        Click(rig->controls().cmdRedo);
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, 6}}));
        QCOMPARE(rig->Processor(kSlotSing, 6).gain, moved);
        QCOMPARE(strip->Value(), moved);
    }

    void graphDragSendsTheBandOnce()
    {
        auto rig = Online();
        QVERIFY(rig);
        ResponseGraph* graph = rig->window().graphArea();
        // Settle runs pending events first, so nothing still queued from going online is counted
        // after ClearWrites.
        EditorRig::Settle(50);
        rig->ClearWrites();
        graph->SelectBand(7);
        const int x = RoundToInt(graph->geometry().FrequencyToX(1000));
        // Twenty one-pixel steps of one drag must still produce a single write of band 7.
        // QTRY_COMPARE waits for that write.
        for (int i = 0; i < 20; ++i)
            graph->DragSelectedBand(float(x + i), 60.0f, false);
        QTRY_COMPARE(rig->Writes().size(), 1);
        QCOMPARE(rig->Writes().first().address, 7);
        QCOMPARE(rig->Processor(kSlotSing, 7).freqIndex, rig->store().ParamTable[kSlotSing][7].freqIndex);
        // Strip 10 follows band 7's freqIndex, just as strip 9 follows address 6.
        QCOMPARE(rig->controls().MyScrollBar[10]->Freq(), rig->store().ParamTable[kSlotSing][7].freqIndex);
    }

    void sliderIgnoresInputWhileItsWriteWaits()
    {
        auto rig = Online();
        QVERIFY(rig);
        MScrollBar* volume = rig->controls().MyScrollBar[0];
        const int before = volume->Value();
        // The emulator holds back its answer, so the first write is still waiting when the timer
        // fires at 100.
        QVERIFY(rig->link->emulator->Execute(QStringLiteral("delay 1 300")));
        bool waiting = false;
        // The timer fires inside the blocking Key below. It records sliderWaiting and presses
        // again, and that second press must be dropped.
        QTimer::singleShot(100, volume, [&] {
            waiting = rig->window().handlers().sliderWaiting();
            Key(volume, Qt::Key_Up);  // pressed while the first write waits
        });
        Key(volume, Qt::Key_Up);
        QVERIFY(waiting);
        QVERIFY(!rig->window().handlers().sliderWaiting());
        // Only one step and one write reach the processor, even though the key was pressed twice.
        QCOMPARE(volume->Value(), before + 1);
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, 2560}}));
        QCOMPARE(rig->Processor(kSlotSing, 2560).value, before + 1);
        // Afterwards it takes input again.
        Key(volume, Qt::Key_Up);
        // Once the wait ends, the slider takes input again and moves a second step.
        QCOMPARE(volume->Value(), before + 2);
    }

    // Exit pressed while a write waits for the processor: the notice, the link closed
    // at once, and the window unloads 700 ms later, after the write has returned.
    void exitWhileAWriteWaitsShowsTheNoticeAndClosesLater()
    {
        auto rig = Online();
        QVERIFY(rig);
        MScrollBar* volume = rig->controls().MyScrollBar[0];
        // The emulator is set up so the write stays waiting until the exit ends it, as the frame
        // count below checks.
        QVERIFY(rig->link->emulator->Execute(QStringLiteral("drop 1")));
        QSignalSpy unloaded(&rig->window(), &frmEQ::unloaded);
        bool waitingAtExit = false;
        bool timer5Started = false;
        // Inside the blocked Key, the timer records that the session is waiting, clicks Exit, and
        // checks that Timer5 was started by that click.
        QTimer::singleShot(100, volume, [&] {
            waitingAtExit = rig->link->session->IsWaiting();
            Click(rig->window().exitButton());
            timer5Started = rig->window().timer("Timer5")->isActive();
        });
        rig->ClearWrites();
        // This queued answer is used by the question the exit raises.
        rig->notifier.choices << Notifier::Choice::No;  // the edit is not kept: closing goes on
        Key(volume, Qt::Key_Up);  // its write waits until the exit ends the wait
        // A single command frame means the wait was ended by the exit and never retried.
        QCOMPARE(rig->CommandFramesSent(), 1);  // ended by the exit, not by a retry
        QVERIFY(waitingAtExit);
        QVERIFY(timer5Started);
        // When Key returns, the window has not unloaded yet. unloaded.wait allows up to 3000 ms
        // for the delayed unload, after which closing is set and mainWindowLoaded is cleared.
        QCOMPARE(unloaded.size(), 0);
        QVERIFY(!rig->link->session->IsWaiting());
        QCOMPARE(rig->notifier.warnings,
                 QStringList{"Data transmission will discontinue. Click OK/ENTER to close the software."});
        QVERIFY(unloaded.wait(3000));
        QVERIFY(IsSet(rig->store().state.closing));
        QVERIFY(!IsSet(rig->store().state.mainWindowLoaded));
    }

    // The frame closed (its close box, the window manager) while a read waits for a
    // processor that does not answer it: the read ends at once, nothing more goes out.
    void closingTheFrameEndsAReadThatWaits()
    {
        auto rig = Online();
        QVERIFY(rig);
        // The emulator is set up to leave the read unanswered, so FullRead is still blocking when
        // the timer fires.
        QVERIFY(rig->link->emulator->Execute(QStringLiteral("silent 1 9 11")));
        bool readRunningAtClose = false;
        int framesAtClose = -1;
        // The timer runs inside the blocking FullRead, records that the read is running and the
        // frame count, and closes the frame. FullRead must then return false.
        QTimer::singleShot(100, rig->frame.get(), [&] {
            readRunningAtClose = rig->link->session->IsFullReadRunning();
            framesAtClose = rig->CommandFramesSent();
            rig->frame->close();
        });
        rig->ClearWrites();
        QVERIFY(!rig->link->session->FullRead(0, true, RecallModeBlock));
        QVERIFY(readRunningAtClose);
        // No frame is sent after the close.
        QCOMPARE(rig->CommandFramesSent(), framesAtClose);  // no retry after the close
        QVERIFY(IsSet(rig->store().state.closing));
        QVERIFY(!rig->frame->isVisible());
    }

    void exitWhileIdleUnloadsAtOnceWithoutANotice()
    {
        auto rig = Online();
        QVERIFY(rig);
        QSignalSpy unloaded(&rig->window(), &frmEQ::unloaded);
        // When idle, unloaded is emitted within the click itself, with no notice.
        Click(rig->window().exitButton());
        QCOMPARE(unloaded.size(), 1);
        QVERIFY(rig->notifier.all.isEmpty());
    }

    void offlineEditsSendNothing()
    {
        auto rig = Online();
        QVERIFY(rig);
        FormControls& c = rig->controls();
        // Clicking the status button switches the link off, and state.online is cleared.
        Click(c.cmdConnectStatus);  // switch the link off
        QCOMPARE(c.cmdConnectStatus->Value(), int(StatusSwitchedOff));
        QVERIFY(!IsSet(rig->store().state.online));
        rig->ClearWrites();
        // Sliders, a mute, bypass, undo, reset, a reverb type and an FBX option are all tried
        // while offline. The combo and FBX edits come after Reset, so the store values checked
        // below are the ones they set.
        Key(c.MyScrollBar[6], Qt::Key_Up);
        Key(c.MyScrollBar[0], Qt::Key_Up);
        Click(c.SingleMute[0]);
        Click(c.cmdByPass);
        Click(c.cmdUndo);
        Click(c.cmdReset);
        ClickPage(rig->window(), 3);
        ChooseEntry(c.MyComboBox[5], 1);
        ClickPage(rig->window(), 1);
        Click(c.OptionFBX[1]);
        EditorRig::Settle(100);
        QCOMPARE(rig->store().ParamTable[kSlotSing][810].value, 1);
        QCOMPARE(rig->store().ParamTable[kSlotSing][277].value, 1);
        // The store changed, but no command frame and no item write went out.
        QCOMPARE(rig->CommandFramesSent(), 0);
        QVERIFY(rig->Writes().isEmpty());
        QCOMPARE(rig->Processor(kSlotSing, 810).value, 2);  // the factory values, untouched
        QCOMPARE(rig->Processor(kSlotSing, 277).value, 2);
        // Switched on again, the link searches, finds the processor and reads it again.
        Click(c.cmdConnectStatus);
        QCOMPARE(c.cmdConnectStatus->Value(), int(StatusSearching));
        QVERIFY(rig->link->WaitSynced(10000));
        QCOMPARE(c.cmdConnectStatus->Value(), int(StatusOnline));
        // The new read replaces the offline edit with the processor's value at 277, and the option
        // button indexed by that value shows as selected.
        QCOMPARE(rig->store().ParamTable[kSlotSing][277].value, rig->Processor(kSlotSing, 277).value);
        QCOMPARE(c.OptionFBX[std::size_t(rig->Processor(kSlotSing, 277).value)]->Value(), 1);
    }
};

// QTEST_MAIN creates the application object and runs the private slots of TestEditorOnline, with
// each _data slot feeding the test of the same name.
QTEST_MAIN(TestEditorOnline)
#include "test_editor_online.moc"
