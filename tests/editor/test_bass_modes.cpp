// SING / DISCO, auto control, key shift and the two bulk copies, driven with real input on
// the main window linked to the processor emulator: what the pages show, what the store
// holds and exactly what reaches the processor.

#include "EditorRig.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "common/Rounding.h"
#include "editor/FormControls.h"
#include "editor/KeyShift.h"
#include "editor/MainPages.h"
#include "graph/BandMarkers.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "model/ModeCopies.h"
#include "model/ParamStore.h"

#include <QCursor>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

// The two refusal warnings differ only by the trailing space after the switch message, and the
// refusal test compares the notifier's warnings exactly, so that space has to stay.
const QString kSwitchRefused =
    QStringLiteral("Sing and dance mode cannot be switched manually when in auto control. ");
const QString kCopyRefused = QStringLiteral("Sing and dance mode cannot be switched manually when in auto control.");
// The closing message after a completed Mic Copy or Mode Copy, compared verbatim; the
// unacknowledged-write test checks that it is absent.
const QString kDone = QStringLiteral("完成!");

// DISCO values that differ from SING, so that a view shows which slot it comes from.
void DiscoDiffers(emu::Processor& p)
{
    // Only the DISCO slot changes, so SING keeps what the processor already had. Addresses 2 and
    // 1034 carry their setting in gain, while 15 and 1024 carry it in value. Later checks read 310
    // on slider 5 and graph band 2, and 77 on slider 60.
    SetOnProcessor(p, kSlotDisco, 2, [](ParamSlot& s) { s.gain = 310; });        // music EQ3
    SetOnProcessor(p, kSlotDisco, 15, [](ParamSlot& s) { s.value = 40; });       // music high-pass
    SetOnProcessor(p, kSlotDisco, 1024, [](ParamSlot& s) { s.value = 77; });     // main: music volume
    SetOnProcessor(p, kSlotDisco, 1034, [](ParamSlot& s) { s.gain = 200; });     // main EQ3
}

void AutoControlOn(emu::Processor& p)
{
    // Set on the processor before the rig connects, so the editor starts with auto control already
    // on.
    SetValueOnProcessor(p, addr::BassAuto, 1);
}

// One thing the page shows: a control's address and value, or a graph band's fields.
struct Shown {
    // For sliders, values holds (Value, Freq, q); for lists and buttons it holds one value; for
    // graph bands it holds (freqIndex, gainOrType, qIndex, filterType).
    int address;
    QList<int> values;
    // The defaulted equality compares the address and the whole list, so two views can be compared
    // entry by entry.
    bool operator==(const Shown&) const = default;
};

// The order is fixed: the current page's controls as PageControls lists them, then every graph
// band slot. Other control types are skipped, so equal views mean the same controls in the same
// order with the same values.
QList<Shown> PageView(EditorRig& rig)
{
    QList<Shown> view;
    for (SkinnedControl* c : rig.window().pages().PageControls(rig.store().state.currentPage)) {
        if (auto* s = qobject_cast<MScrollBar*>(c))
            view.append(Shown{s->Addr(), {s->Value(), s->Freq(), s->q()}});
        else if (auto* l = qobject_cast<MComboBox*>(c))
            view.append(Shown{l->Addr(), {l->Value()}});
        else if (auto* b = qobject_cast<MBtnFlag*>(c))
            view.append(Shown{b->Addr(), {b->Value()}});
    }
    // The graph bands are appended on every page, so a view also catches band changes that no
    // visible slider shows.
    const ResponseGraph* graph = rig.window().graphArea();
    for (int k = 0; k < graph->SlotCount(); ++k) {
        const BandSlot& b = graph->bandTable().sInfo[k];
        view.append(Shown{b.address, {b.freqIndex, b.gainOrType, b.qIndex, b.filterType}});
    }
    return view;
}

bool PerBassMode(EditorRig& rig, int address)
{
    // IsValidAddress is checked first, so an out-of-range address reads as false instead of
    // indexing the table. The flag is read from the SING slot only.
    return IsValidAddress(address) && IsSet(rig.store().ParamTable[kSlotSing][address].perBassMode);
}

// The bass buttons as (Sing, Disc, Manual, Auto, page-7 switch).
QList<int> BassButtons(FormControls& c)
{
    // For example, {1, 0, 1, 0, 0} means Sing and Manual are lit and the page-7 switch is off.
    return {c.cmdBassMode[0]->Value(), c.cmdBassMode[1]->Value(), c.cmdBassAutoControl2[0]->Value(),
            c.cmdBassAutoControl2[1]->Value(), c.cmdBassAutoControl->Value()};
}

// An edit that the history records (microphone EQ1, not per bass mode).
void MakeUndoableEdit(EditorRig& rig)
{
    // The page is remembered so the caller's next PageView covers its own page and not page 1,
    // where the edit is made.
    const int page = rig.store().state.currentPage;
    ClickPage(rig.window(), 1);
    Key(rig.controls().MyScrollBar[18], Qt::Key_Up);
    // A history top of 0 means exactly one step is recorded, which a later clearing of the history
    // turns to -1.
    QCOMPARE(rig.window().history().historyTop(), 0);
    ClickPage(rig.window(), page);
}

void SwitchLinkOff(EditorRig& rig)
{
    // The connect-status button takes the link offline. The writes are cleared so that later
    // checks see only what follows.
    Click(rig.controls().cmdConnectStatus);
    QVERIFY(!IsSet(rig.store().state.online));
    rig.ClearWrites();
}

// The key menu entry with this text, clicked where it is drawn.
void ChooseKey(EditorRig& rig, const QString& text)
{
    // The helper waits for the menu to show, clicks the centre of the matching entry, then waits
    // for the menu to close. A missing entry fails with the text that was sought.
    QMenu* menu = rig.frame->keyMenu();
    QTRY_VERIFY(menu->isVisible());
    for (QAction* a : menu->actions()) {
        if (a->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            QTRY_VERIFY(!menu->isVisible());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry %1").arg(text)));
}

// Drags a graph band's marker 40 pixels up; true when the graph took the press.
bool DragMarker(ResponseGraph* graph, int slot)
{
    const BandSlot& b = graph->bandTable().sInfo[slot];
    // The marker's x is rounded from MarkerX, and its y is taken as given, both against the
    // graph's current geometry.
    const QPoint m(RoundToInt(MarkerX(b, graph->geometry())), MarkerY(b, graph->geometry()));
    QTest::mousePress(graph, Qt::LeftButton, {}, m);
    // This is read right after the press and before any move, so the result says whether the press
    // grabbed the marker, whatever the drag later changes.
    const bool held = graph->DragActive();
    // The pointer moves up in two 20-pixel steps and is released at -40.
    QTest::mouseMove(graph, m + QPoint(0, -20));
    QTest::mouseMove(graph, m + QPoint(0, -40));
    QTest::mouseRelease(graph, Qt::LeftButton, {}, m + QPoint(0, -40));
    return held;
}

} // namespace

// Each test builds its own rig with Online, optionally passing a function that prepares the
// processor emulator. Writes lists the (slot, address) items sent since the last ClearWrites.
class TestBassModes : public QObject {
    Q_OBJECT

private slots:
    // ------------------------------------------------------------------------------
    // Bass mode

    void singDiscoSingRestoresTheFirstViewExactly()
    {
        auto rig = Online(DiscoDiffers);
        QVERIFY(rig);
        FormControls& c = rig->controls();
        // The rig starts in SING with manual control.
        QCOMPARE(BassButtons(c), (QList<int>{1, 0, 1, 0, 0}));
        // This leaves one recorded step, so the clearing caused by the mode switch can be seen.
        MakeUndoableEdit(*rig);
        const QList<Shown> sing = PageView(*rig);
        rig->ClearWrites();

        Click(c.cmdBassMode[1]);
        QCOMPARE(int(rig->store().state.bassMode), 1);
        QCOMPARE(rig->store().ParamTable[kSlotSing][addr::BassMode].value, 1);
        QCOMPARE(BassButtons(c), (QList<int>{0, 1, 1, 0, 0}));
        // Switching to DISCO sends only the BassMode item, in slot 0.
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, addr::BassMode}}));
        QCOMPARE(rig->Processor(kSlotSing, addr::BassMode).value, 1);
        // Both the EQ3 slider and graph band 2 now read DISCO's 310 from DiscoDiffers.
        QCOMPARE(c.MyScrollBar[5]->Value(), 310);  // EQ3 shows DISCO
        QCOMPARE(rig->window().graphArea()->band(2).gainOrType, 310);
        // Only per-bass-mode parameters look different.
        const QList<Shown> disco = PageView(*rig);
        QCOMPARE(disco.size(), sing.size());
        int differing = 0;
        // Every entry that differs must be per bass mode. The EQ3 slider and its graph band alone
        // make at least two.
        for (int i = 0; i < disco.size(); ++i) {
            if (disco[i] == sing[i])
                continue;
            ++differing;
            QVERIFY2(PerBassMode(*rig, disco[i].address), qPrintable(QString::number(disco[i].address)));
        }
        QVERIFY(differing >= 2);
        // The history was cleared: undo does nothing.
        QCOMPARE(rig->window().history().historyTop(), -1);
        rig->ClearWrites();
        // Undo on a cleared history leaves the store unchanged and sends nothing.
        const SlotTable before = rig->store().ParamTable;
        Click(c.cmdUndo);
        QVERIFY(rig->store().ParamTable == before);
        QVERIFY(rig->Writes().isEmpty());

        Click(c.cmdBassMode[0]);
        QCOMPARE(BassButtons(c), (QList<int>{1, 0, 1, 0, 0}));
        // Back in SING, the view matches the one taken before the switch, entry by entry.
        QCOMPARE(PageView(*rig), sing);
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, addr::BassMode}}));
        QCOMPARE(rig->Processor(kSlotSing, addr::BassMode).value, 0);
        // The same on a page without a band of the music set: the main output.
        ClickPage(rig->window(), 4);
        const QList<Shown> main = PageView(*rig);
        Click(c.cmdBassMode[1]);
        QCOMPARE(c.MyScrollBar[60]->Value(), 77);
        QVERIFY(PageView(*rig) != main);
        Click(c.cmdBassMode[0]);
        QCOMPARE(PageView(*rig), main);
        ClickPage(rig->window(), 0);
        // Page 0 again matches the original SING view after the round trip through page 4.
        QCOMPARE(PageView(*rig), sing);
        // None of the switches above raised a message.
        QVERIFY(rig->notifier.all.isEmpty());
    }

    void clickOnTheShownBassModeStillClearsAndSends()
    {
        auto rig = Online();
        QVERIFY(rig);
        MakeUndoableEdit(*rig);
        rig->ClearWrites();
        // Sing is already lit; the click still clears the history and sends BassMode.
        Click(rig->controls().cmdBassMode[0]);
        QCOMPARE(rig->window().history().historyTop(), -1);
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, addr::BassMode}}));
    }

    void offlineBassModeSwitchesTheViewAndSendsNothing()
    {
        auto rig = Online(DiscoDiffers);
        QVERIFY(rig);
        SwitchLinkOff(*rig);
        // Offline, the view switches to the DISCO values in the store, but no command frame leaves
        // and the processor keeps 0.
        Click(rig->controls().cmdBassMode[1]);
        QCOMPARE(int(rig->store().state.bassMode), 1);
        QCOMPARE(rig->controls().MyScrollBar[5]->Value(), 310);
        QCOMPARE(rig->CommandFramesSent(), 0);
        QCOMPARE(rig->Processor(kSlotSing, addr::BassMode).value, 0);
    }

    // ------------------------------------------------------------------------------
    // Auto control

    void autoControlSwitches_data()
    {
        QTest::addColumn<bool>("startAuto");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("pageSwitch");  // page 7's switch, else cmdBassAutoControl2(index)
        QTest::addColumn<int>("index");        // switch: 0 left half, 1 right half
        QTest::addColumn<int>("expectedAuto");
        // Index 1 is the Auto button and index 0 the Manual button. The page-4 row shows the
        // buttons work away from page 0.
        QTest::newRow("Auto button") << false << 0 << false << 1 << 1;
        QTest::newRow("Manual button") << true << 0 << false << 0 << 0;
        QTest::newRow("Auto button again") << true << 4 << false << 1 << 1;
        QTest::newRow("page 7 switch, right half") << false << 7 << true << 1 << 1;
        QTest::newRow("page 7 switch, left half") << true << 7 << true << 0 << 0;
    }
    void autoControlSwitches()
    {
        QFETCH(bool, startAuto);
        QFETCH(int, page);
        QFETCH(bool, pageSwitch);
        QFETCH(int, index);
        QFETCH(int, expectedAuto);
        // The processor starts in DISCO: turning auto control off lights Disc.
        auto rig = Online([startAuto](emu::Processor& p) {
            // The processor starts in DISCO, and auto control is on or off according to the row.
            SetValueOnProcessor(p, addr::BassMode, 1);
            SetValueOnProcessor(p, addr::BassAuto, startAuto ? 1 : 0);
        });
        QVERIFY(rig);
        FormControls& c = rig->controls();
        // The full read applied 2590 and 2591 and the display rule.
        QCOMPARE(int(rig->store().state.bassMode), 1);
        QCOMPARE(int(rig->store().state.bassAuto), startAuto ? 1 : 0);
        // With auto control on, Auto and the page-7 switch are lit and neither Sing nor Disc is
        // lit. With it off, Disc and Manual are lit.
        QCOMPARE(BassButtons(c), startAuto ? (QList<int>{0, 0, 0, 1, 1}) : (QList<int>{0, 1, 1, 0, 0}));
        MakeUndoableEdit(*rig);
        ClickPage(rig->window(), page);
        rig->ClearWrites();

        if (pageSwitch) {
            MBtnFlag* s = c.cmdBassAutoControl;
            // The click lands 3 pixels inside the right or left edge at mid-height, so the half
            // that is clicked chooses the state.
            Click(s, QPoint(index == 1 ? s->width() - 3 : 3, s->height() / 2));
        } else {
            Click(c.cmdBassAutoControl2[std::size_t(index)]);
        }
        QCOMPARE(int(rig->store().state.bassAuto), expectedAuto);
        QCOMPARE(rig->store().ParamTable[kSlotSing][addr::BassAuto].value, expectedAuto);
        QCOMPARE(BassButtons(c), expectedAuto ? (QList<int>{0, 0, 0, 1, 1}) : (QList<int>{0, 1, 1, 0, 0}));
        // Only bassAuto changes: the mode stays DISCO, the history is cleared and exactly one
        // BassAuto item is sent.
        QCOMPARE(int(rig->store().state.bassMode), 1);
        QCOMPARE(rig->window().history().historyTop(), -1);
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, addr::BassAuto}}));
        QCOMPARE(rig->Processor(kSlotSing, addr::BassAuto).value, expectedAuto);
        QVERIFY(rig->notifier.all.isEmpty());
    }

    void autoControlRefusesManualSwitching_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // The button column picks what is clicked: Disc expects the message with the trailing
        // space, Mode Copy the one without.
        QTest::newRow("Disc") << "cmdBassMode" << kSwitchRefused;
        QTest::newRow("Mode Copy") << "cmdModeCopy" << kCopyRefused;
    }
    void autoControlRefusesManualSwitching()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        auto rig = Online(AutoControlOn);
        QVERIFY(rig);
        FormControls& c = rig->controls();
        // A queued Yes would let a question proceed, so an empty question list shows that the
        // refusal comes before any question.
        rig->notifier.answers = {true};  // a question would be answered Yes
        const SlotTable before = rig->store().ParamTable;
        const QList<int> buttons = BassButtons(c);
        const QList<Shown> view = PageView(*rig);
        Click(button == "cmdModeCopy" ? c.cmdModeCopy : c.cmdBassMode[1]);
        QCOMPARE(rig->notifier.warnings, QStringList{message});
        QVERIFY(rig->notifier.questions.isEmpty());
        QCOMPARE(int(rig->store().state.bassMode), 0);
        QVERIFY(rig->store().ParamTable == before);
        QCOMPARE(BassButtons(c), buttons);
        QCOMPARE(PageView(*rig), view);
        QVERIFY(rig->Writes().isEmpty());
    }

    void autoControlLocksPerBassModeParametersOnly_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("graphLocked");
        // locked means the slider ignores the key. graphLocked means a drag of band slot 1 on that
        // page does nothing. The compressor, sub delay and master volume sliders stay free while
        // their page's graph locks. The microphone and echo pages lock neither.
        QTest::newRow("music band") << 0 << 5 << true << true;
        QTest::newRow("music high-pass") << 0 << 126 << true << true;
        QTest::newRow("main music volume") << 4 << 60 << true << true;
        QTest::newRow("main compressor") << 4 << 64 << false << true;
        QTest::newRow("sub delay") << 7 << 122 << false << true;
        QTest::newRow("microphone band") << 1 << 20 << false << false;
        QTest::newRow("echo pre-delay") << 3 << 143 << false << false;
        QTest::newRow("master volume") << 0 << 1 << false << true;
    }
    void autoControlLocksPerBassModeParametersOnly()
    {
        QFETCH(int, page);
        QFETCH(int, slider);
        QFETCH(bool, locked);
        QFETCH(bool, graphLocked);
        auto rig = Online(AutoControlOn);
        QVERIFY(rig);
        ClickPage(rig->window(), page);
        rig->ClearWrites();
        MScrollBar* s = rig->controls().MyScrollBar[std::size_t(slider)];
        const int a = s->Addr();
        QCOMPARE(s->locked(), locked);
        const SlotTable before = rig->store().ParamTable;
        // On a locked slider, Up changes nothing and sends nothing. Otherwise it sends exactly one
        // item, in slot 0.
        Key(s, Qt::Key_Up);
        QCOMPARE(rig->store().ParamTable == before, locked);
        QCOMPARE(rig->Writes().isEmpty(), locked);
        if (!locked)
            QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, a}}));

        ResponseGraph* graph = rig->window().graphArea();
        QCOMPARE(graph->GraphLocked(), graphLocked);
        const SlotTable beforeDrag = rig->store().ParamTable;
        // The press grabs the marker only when the graph is unlocked, and the store changes only
        // then.
        QCOMPARE(DragMarker(graph, 1), !graphLocked);
        QCOMPARE(rig->store().ParamTable == beforeDrag, graphLocked);

        // Auto control off: the lock is gone.
        Click(rig->controls().cmdBassAutoControl2[0]);
        QVERIFY(!s->locked());
        QVERIFY(!graph->GraphLocked());
    }

    // ------------------------------------------------------------------------------
    // Key shift

    void keyShift_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void keyShift()
    {
        QFETCH(bool, online);
        auto rig = Online();
        QVERIFY(rig);
        if (!online)
            SwitchLinkOff(*rig);
        FormControls& c = rig->controls();
        // 5 is shown as key 0 here, so choosing "Key: +2" gives 5 + 2 = 7.
        QCOMPARE(c.cmdTone->Value(), 5);
        QSignalSpy requested(&rig->window().keyShift(), &KeyShift::keyMenuRequested);
        // The pointer is placed on the button first, so the signal's point, taken at the pointer,
        // can be compared with QCursor::pos.
        QCursor::setPos(c.cmdTone->mapToGlobal(QPoint(10, 10)));
        Click(c.cmdTone, QPoint(10, 10));
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.at(0).at(0).toPoint(), QCursor::pos());  // at the pointer
        QTRY_VERIFY(rig->frame->keyMenu()->isVisible());
        ChooseKey(*rig, QStringLiteral("Key: +2"));
        QCOMPARE(c.cmdTone->Value(), 7);
        if (online) {
            QCOMPARE(rig->store().ParamTable[kSlotSing][addr::KeyShift].value, 7);
            QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, addr::KeyShift}}));
            QCOMPARE(rig->Processor(kSlotSing, addr::KeyShift).value, 7);
            // Online, timerToneReset changes nothing, so 7 stays after 700 ms.
            EditorRig::Settle(700);  // the reset timer does nothing online
            QCOMPARE(c.cmdTone->Value(), 7);
        } else {
            // Offline, the store keeps 5. The running timer puts the display back to 5 within 2 s,
            // and nothing is sent.
            QCOMPARE(rig->store().ParamTable[kSlotSing][addr::KeyShift].value, 5);
            QVERIFY(rig->window().timer(QStringLiteral("timerToneReset"))->isActive());
            QTRY_COMPARE_WITH_TIMEOUT(c.cmdTone->Value(), 5, 2000);
            QCOMPARE(rig->store().ParamTable[kSlotSing][addr::KeyShift].value, 5);
            QCOMPARE(rig->CommandFramesSent(), 0);
        }
        // A key change never becomes an undo step, online or offline.
        QCOMPARE(rig->window().history().historyTop(), -1);
    }

    void processorKeyResetShowsKeyZero()
    {
        auto rig = Online([](emu::Processor& p) { SetValueOnProcessor(p, addr::KeyShift, 8); });
        QVERIFY(rig);
        QCOMPARE(rig->controls().cmdTone->Value(), 8);
        // A reset started on the processor side reaches the editor unasked and returns both
        // display and store to 5.
        QVERIFY(rig->link->emulator->Execute(QStringLiteral("keyreset")));
        QTRY_COMPARE(rig->controls().cmdTone->Value(), 5);
        QCOMPARE(rig->store().ParamTable[kSlotSing][addr::KeyShift].value, 5);
    }

    // ------------------------------------------------------------------------------
    // Mic Copy

    void micCopy_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("autoControl");
        QTest::addColumn<QString>("question");
        const QString toMic3 = QStringLiteral("Are you sure you want to copy the settings of Mic1,2 to Mic3 ?");
        const QString toMic12 = QStringLiteral("Are you sure you want to copy the settings of Mic3 to Mic1,2 ?");
        QTest::newRow("mic 1-2 to mic 3") << 1 << true << true << false << toMic3;
        QTest::newRow("mic 3 to mic 1-2") << 2 << true << true << false << toMic12;
        QTest::newRow("answered No") << 1 << false << true << false << toMic3;
        QTest::newRow("offline") << 2 << true << false << false << toMic12;
        // Unlike Mode Copy, Mic Copy still runs under auto control.
        QTest::newRow("under auto control") << 1 << true << true << true << toMic3;
    }
    void micCopy()
    {
        QFETCH(int, page);
        QFETCH(bool, yes);
        QFETCH(bool, online);
        QFETCH(bool, autoControl);
        QFETCH(QString, question);
        // The two microphone groups differ in band, filter and plain fields.
        auto rig = Online([autoControl](emu::Processor& p) {
            for (int slot : {kSlotSing, kSlotDisco}) {
                // Both slots get the same values, so any difference after the copy comes from the
                // copy itself.
                SetOnProcessor(p, slot, 257, [](ParamSlot& s) { s.gain = 300; s.filterType = 1; s.bandOff = kTrue; });
                SetOnProcessor(p, slot, 520, [](ParamSlot& s) { s.gain = 180; s.qIndex = 70; });
                SetOnProcessor(p, slot, 256, [](ParamSlot& s) { s.value = 30; });
                SetOnProcessor(p, slot, 531, [](ParamSlot& s) { s.value = 150; });
            }
            // Addresses 277 and 2573 get values the copy must leave alone, in the store and on the
            // processor.
            SetValueOnProcessor(p, 277, 3);
            SetValueOnProcessor(p, 2573, 1);
            if (autoControl)
                AutoControlOn(p);
        });
        QVERIFY(rig);
        if (!online)
            SwitchLinkOff(*rig);
        ClickPage(rig->window(), page);
        // MBtnFlag3 is the Mic Copy button, shown only on pages 1 and 2.
        QVERIFY(rig->controls().MBtnFlag3->isVisible());
        rig->ClearWrites();
        rig->notifier.answers = {yes};
        const SlotTable before = rig->store().ParamTable;
        // Page 1 copies the group at 256 to 512, and page 2 the reverse. For example, on page 1 at
        // d = 1, 513 takes 257's gain 300, filter type 1 and band off.
        const int source = page == 1 ? 256 : 512;
        const int destination = page == 1 ? 512 : 256;
        Click(rig->controls().MBtnFlag3);
        QCOMPARE(rig->notifier.questions, QStringList{question});
        // Answering No leaves the store as it was, sends nothing and shows no warning.
        if (!yes) {
            QVERIFY(rig->store().ParamTable == before);
            QVERIFY(rig->Writes().isEmpty());
            QVERIFY(rig->notifier.warnings.isEmpty());
            return;
        }
        const SlotTable& t = rig->store().ParamTable;
        QList<ItemWrite> expected;
        for (int d = 0; d < kMicCopyOffsets; ++d) {
            // SING takes the old source at each offset, and DISCO matches SING on both groups, so
            // the copy fills both slots. One item per offset is expected, in slot 0, in address
            // order.
            QVERIFY(t[kSlotSing][destination + d] == before[kSlotSing][source + d]);
            QVERIFY(t[kSlotDisco][destination + d] == t[kSlotSing][destination + d]);
            QVERIFY(t[kSlotDisco][source + d] == t[kSlotSing][source + d]);
            expected.append(ItemWrite{0, destination + d});
        }
        QVERIFY(t[kSlotSing][277] == before[kSlotSing][277]);
        QVERIFY(t[kSlotSing][2573] == before[kSlotSing][2573]);
        QCOMPARE(rig->notifier.warnings, QStringList{kDone});
        // The copy clears the history instead of recording a step.
        QCOMPARE(rig->window().history().historyTop(), -1);  // no undo step
        if (online) {
            QCOMPARE(rig->Writes(), expected);
            for (int d = 0; d < kMicCopyOffsets; ++d)
                QVERIFY(rig->Processor(kSlotSing, destination + d) == t[kSlotSing][destination + d]);
            QCOMPARE(rig->Processor(kSlotSing, 277).value, 3);
            QCOMPARE(rig->Processor(kSlotSing, 2573).value, 1);
        } else {
            QCOMPARE(rig->CommandFramesSent(), 0);
        }
        // The destination page shows the copy when it is next displayed.
        ClickPage(rig->window(), page == 1 ? 2 : 1);
        // The first band slider of the destination page (35 on page 2, 18 on page 1) shows the
        // gain copied to destination + 1.
        MScrollBar* firstBand = rig->controls().MyScrollBar[page == 1 ? 35 : 18];
        QCOMPARE(firstBand->Value(), t[kSlotSing][destination + 1].gain);
    }

    void micCopyButtonIsOnTheMicrophonePagesOnly()
    {
        auto rig = Online();
        QVERIFY(rig);
        for (int page = 0; page < kPageCount; ++page) {
            ClickPage(rig->window(), page);
            QCOMPARE(rig->controls().MBtnFlag3->isVisible(), page == 1 || page == 2);
        }
    }

    // ------------------------------------------------------------------------------
    // Mode Copy

    void modeCopy_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("question");
        const QString singToDisco = QStringLiteral("Do you want to copy the current SING mode data to DISCO mode?");
        const QString discoToSing = QStringLiteral("Do you want to copy the current DISCO mode data to SING mode?");
        QTest::newRow("SING to DISCO") << 0 << true << true << singToDisco;
        QTest::newRow("DISCO to SING") << 1 << true << true << discoToSing;
        QTest::newRow("answered No") << 0 << false << true << singToDisco;
        QTest::newRow("offline DISCO to SING") << 1 << true << false << discoToSing;
    }
    void modeCopy()
    {
        QFETCH(int, from);
        QFETCH(bool, yes);
        QFETCH(bool, online);
        QFETCH(QString, question);
        auto rig = Online([from](emu::Processor& p) {
            DiscoDiffers(p);
            SetValueOnProcessor(p, addr::BassMode, from);
            SetValueOnProcessor(p, addr::KeyShift, 7);
        });
        QVERIFY(rig);
        if (!online)
            SwitchLinkOff(*rig);
        FormControls& c = rig->controls();
        // The destination is the other slot: 0 gives 1, and 1 gives 0.
        const int to = 1 - from;
        // This is made before the undoable edit, so the view and table snapshots include it.
        Key(c.MyScrollBar[0], Qt::Key_Up);  // a device-wide edit: in slot 0 only
        MakeUndoableEdit(*rig);
        const QList<Shown> view = PageView(*rig);
        const SlotTable before = rig->store().ParamTable;
        rig->ClearWrites();
        rig->notifier.answers = {yes};
        Click(c.cmdModeCopy);
        QCOMPARE(rig->notifier.questions, QStringList{question});
        if (!yes) {
            QVERIFY(rig->store().ParamTable == before);
            QCOMPARE(int(rig->store().state.bassMode), from);
            // Answering No keeps the recorded step as well as the store and the mode.
            QCOMPARE(rig->window().history().historyTop(), 0);
            QVERIFY(rig->Writes().isEmpty());
            QVERIFY(rig->notifier.warnings.isEmpty());
            return;
        }
        const SlotTable& t = rig->store().ParamTable;
        // Below kDeviceWideFirst, each destination entry takes the source's whole entry at the
        // same address.
        for (int a = 0; a < kDeviceWideFirst; ++a)
            QVERIFY2(t[to][a] == before[from][a], qPrintable(QString::number(a)));
        // Device-wide parameters live in slot 0 and keep their values.
        for (int a = kDeviceWideFirst; a < kAddressCount; ++a)
            if (a != addr::BassMode)
                QVERIFY2(t[kSlotSing][a] == before[kSlotSing][a], qPrintable(QString::number(a)));
        // Key shift is device-wide, so it keeps 7 through the copy.
        QCOMPARE(c.cmdTone->Value(), 7);
        // The view switched to the destination, which shows what the source showed.
        QCOMPARE(int(rig->store().state.bassMode), to);
        QCOMPARE(t[kSlotSing][addr::BassMode].value, to);
        QCOMPARE(BassButtons(c), to == 1 ? (QList<int>{0, 1, 1, 0, 0}) : (QList<int>{1, 0, 1, 0, 0}));
        QCOMPARE(PageView(*rig), view);
        QCOMPARE(rig->window().history().historyTop(), -1);
        QCOMPARE(rig->notifier.warnings, QStringList{kDone});
        // The window is enabled again once the copy finishes.
        QVERIFY(rig->window().isEnabled());
        if (!online) {
            QCOMPARE(rig->CommandFramesSent(), 0);
            return;
        }
        // BassMode in slot 0 goes first, then every per-bass-mode address in the destination slot,
        // in PerBassModeAddresses order.
        QList<ItemWrite> expected{{0, addr::BassMode}};
        for (int a : PerBassModeAddresses(t))
            expected.append(ItemWrite{to, a});
        QCOMPARE(rig->Writes(), expected);
        QCOMPARE(rig->Processor(kSlotSing, addr::BassMode).value, to);
        for (int a : PerBassModeAddresses(t))
            QVERIFY2(rig->Processor(to, a) == t[to][a], qPrintable(QString::number(a)));
    }

    // ------------------------------------------------------------------------------
    // A write that is not acknowledged

    void unacknowledgedWriteEndsTheCopyWithoutTheClosingMessage_data()
    {
        QTest::addColumn<bool>("modeCopy");
        QTest::newRow("Mode Copy") << true;
        QTest::newRow("Mic Copy") << false;
    }
    void unacknowledgedWriteEndsTheCopyWithoutTheClosingMessage()
    {
        QFETCH(bool, modeCopy);
        // Consecutive frames for the same address count once, so a retry does not add an entry.
        QList<int> itemsSent;  // addresses of the WriteItem frames, retries included
        auto rig = std::make_unique<EditorRig>();
        // A short reply timeout and two tries make the failure come quickly.
        rig->timing.replyTimeoutMs = 150;
        rig->timing.tries = 2;
        QVERIFY(rig->StartOnline());
        ClickPage(rig->window(), 1);
        // From the sixth item on the processor takes the items but answers none.
        constexpr int kAnswered = 5;
        LinkRig& link = *rig->link;
        link.session->SetTransport([&](const QByteArray& bytes) {
            // A WriteItem frame is at least 9 bytes and starts with frame::kStart. Its address is
            // byte 3 × kGroupStride + byte 4.
            if (bytes.size() >= 9 && quint8(bytes.at(0)) == frame::kStart && bytes.at(1) == char(WriteItem)) {
                const int address = quint8(bytes.at(3)) * kGroupStride + quint8(bytes.at(4));
                if (itemsSent.isEmpty() || itemsSent.last() != address)
                    itemsSent << address;
                // When the sixth distinct item appears, the emulator is told to drop before that
                // frame is passed on, so this item and any later one go unanswered.
                if (itemsSent.size() == kAnswered + 1)
                    link.emulator->Execute(QStringLiteral("drop 1000"));
            }
            link.sent << bytes;
            return link.usb->SendData(bytes);
        });
        rig->notifier.answers = {true};
        Click(modeCopy ? rig->controls().cmdModeCopy : rig->controls().MBtnFlag3);
        QVERIFY(!rig->notifier.warnings.contains(kDone));
        // The only message is the link's own time-out, not the copy's closing message.
        QVERIFY(!rig->notifier.all.isEmpty());          // the link's own time-out message
        QVERIFY(!IsSet(rig->store().state.online));     // the link dropped
        // Nothing after the failed write.
        const QList<int> expected =
            modeCopy ? QList<int>{addr::BassMode, 0, 1, 2, 3, 4} : QList<int>{512, 513, 514, 515, 516, 517};
        QCOMPARE(itemsSent, expected);
        QVERIFY(rig->window().isEnabled());
        // The store is fully copied; the user can repeat the copy once online again.
        const SlotTable& t = rig->store().ParamTable;
        if (modeCopy) {
            QCOMPARE(int(rig->store().state.bassMode), 1);
            for (int a = 0; a < kDeviceWideFirst; ++a)
                QVERIFY(t[kSlotDisco][a] == t[kSlotSing][a]);
        } else {
            for (int d = 0; d < kMicCopyOffsets; ++d)
                QVERIFY(t[kSlotSing][512 + d] == t[kSlotSing][256 + d]);
        }
    }
};

QTEST_MAIN(TestBassModes)
#include "test_bass_modes.moc"
