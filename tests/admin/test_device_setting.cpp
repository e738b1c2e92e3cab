// The "Device Setting" window with the main window, offline and against the processor
// emulator: its controls and places, loading from the store and at every page refresh
// while open, the start-up ≤ maximum rules, the master volume maxima, writes.

#include "AdminWindowsRig.h"
#include "admin/ui/frmDeviceSetting.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "editor/MainPages.h"
#include "model/ParamStore.h"

#include <QAccessible>
#include <QAction>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

// Reads the Sing slot of the editor's own store, not the processor, so a test can see what the
// window wrote into the model.
int Stored(EditorRig& rig, int address)
{
    return rig.store().ParamTable[kSlotSing][address].value;
}

// Writes straight into the store's Sing slot and sends nothing to the processor. It is used
// offline, or before the window opens, so that the window loads the value on opening.
void SetStored(EditorRig& rig, int address, int value)
{
    rig.store().ParamTable[kSlotSing][address].value = value;
}

// A value of the processor's current mode, which going online recalls.
void SetOnProcessor(emu::Processor& p, int address, int value)
{
    // Both the current mode's stored copy and the working set get the value, so the two emulator
    // copies hold the same number when the rig goes online.
    p.StoredMode(p.CurrentMode()).at(kSlotSing, address).value = value;
    p.WorkingSet().at(kSlotSing, address).value = value;
}

// Moves a slider by n steps with real key presses (the pointer over it).
void Step(MScrollBar* s, int n)
{
    // The sign of n picks the key and its size gives the count of presses. For example, -11 gives
    // eleven Left presses; 0 presses nothing.
    for (int k = 0; k < std::abs(n); ++k)
        Key(s, n > 0 ? Qt::Key_Right : Qt::Key_Left);
}

} // namespace

class TestDeviceSetting : public QObject {
    Q_OBJECT

    static frmDeviceSetting* OpenFromMenu(AdminWindowsRig& rig)
    {
        // Triggering the frame's action takes the same path as the menu. The rig's window registry
        // then returns the instance, which is null if nothing opened.
        rig.editor.frame->deviceSettingAction()->trigger();
        return rig.windows->deviceSetting();
    }

private slots:
    // The sliders are indexed with the three maxima at 0–2 (addresses 2568–2570) and the three
    // start-up volumes at 3–5 (addresses 2565–2567). So index k + 3 pairs each maximum with its
    // start-up volume, which startUpStaysBelowMaximum relies on.
    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<bool>("isList");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("Init Mode") << true << 0 << QPoint(80, 72) << 2564 << "Init Mode";
        QTest::newRow("Music EX") << true << 1 << QPoint(80, 98) << 2596 << "Music EX";
        QTest::newRow("MUSIC Init") << false << 3 << QPoint(296, 68) << 2565 << "MUSIC Init Volume";
        QTest::newRow("MIC Init") << false << 4 << QPoint(296, 106) << 2566 << "MIC Init Volume";
        QTest::newRow("EFF Init") << false << 5 << QPoint(296, 146) << 2567 << "EFF Init Volume";
        QTest::newRow("MUSIC Max") << false << 0 << QPoint(540, 68) << 2568 << "MUSIC Max Volume";
        QTest::newRow("MIC Max") << false << 1 << QPoint(540, 108) << 2569 << "MIC Max Volume";
        QTest::newRow("EFF Max") << false << 2 << QPoint(540, 146) << 2570 << "EFF Max Volume";
    }
    void controlsAtTheirPlaces()
    {
        QFETCH(bool, isList);
        QFETCH(int, index);
        QFETCH(QPoint, place);
        QFETCH(int, address);
        QFETCH(QString, name);
        AdminWindowsRig rig;
        rig.StartOffline();
        // Storing 1 before opening lets the later Value() checks prove the control loaded from the
        // store rather than keeping a default.
        SetStored(rig.editor, address, 1);
        frmDeviceSetting* w = OpenFromMenu(rig);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Device Setting"));
        QCOMPARE(w->size(), QSize(frmDeviceSetting::kClientWidth, frmDeviceSetting::kClientHeight));
        // The store's settingsWindowOpen flag is set while the window is shown;
        // pageRefreshReloadsWhileOpen checks that closing clears it.
        QVERIFY(IsSet(rig.editor.store().state.settingsWindowOpen));
        QWidget* c = isList ? static_cast<QWidget*>(w->MComboBox1[static_cast<std::size_t>(index)])
                            : static_cast<QWidget*>(w->MyScrollBar[static_cast<std::size_t>(index)]);
        // The offset is taken in the window's own coordinates, so frame decorations do not enter
        // the expected place.
        QCOMPARE(c->mapTo(w, QPoint(0, 0)), place);
        if (isList) {
            auto* l = w->MComboBox1[static_cast<std::size_t>(index)];
            QCOMPARE(l->Addr(), address);
            QCOMPARE(l->Value(), 1);
            QCOMPARE(l->ShowType(), index == 0 ? 2 : 4);
        } else {
            auto* s = w->MyScrollBar[static_cast<std::size_t>(index)];
            QCOMPARE(s->Addr(), address);
            QCOMPARE(s->Value(), 1);
            // Every volume slider, maximum or start-up, expects the same type, step size, 0..80
            // range and value type, whatever its address.
            QCOMPARE(s->ScrollBarType(), 2);
            QCOMPARE(s->HScrollSize(), 2);
            QCOMPARE(s->MaxValue(), 80);
            QCOMPARE(s->ValueType(), 0);
        }
        // The accessible name must equal the row's name, so tools can find each control by its
        // label.
        QCOMPARE(QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name), name);
        // Asked again, the one window comes forward.
        QCOMPARE(OpenFromMenu(rig), w);
    }

    // The window follows the store at every page refresh while it is open, not after.
    void pageRefreshReloadsWhileOpen()
    {
        AdminWindowsRig rig;
        rig.StartOffline();
        frmDeviceSetting* w = OpenFromMenu(rig);
        // The values change in the store behind the window's back, so only the RefreshPage call
        // can bring them onto the controls.
        SetStored(rig.editor, 2566, 33);
        SetStored(rig.editor, 2564, 7);
        rig.editor.window().pages().RefreshPage();
        QCOMPARE(w->MyScrollBar[4]->Value(), 33);
        QCOMPARE(w->MComboBox1[0]->Value(), 7);
        // Once closed, the flag clears, so later page refreshes no longer reach this window.
        w->close();
        QVERIFY(!IsSet(rig.editor.store().state.settingsWindowOpen));
    }

    // A start-up volume stays at or below its maximum; a maximum stays above its start-up
    // volume unless both are at 80.
    void startUpStaysBelowMaximum_data()
    {
        // maximum picks the pair k: slider k with address 2568 + k, and slider k + 3 with address
        // 2565 + k.
        QTest::addColumn<int>("maximum");   // slider 0 .. 2
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("initValue");
        QTest::addColumn<bool>("moveMaximum");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("expectedMax");
        QTest::addColumn<int>("expectedInit");
        // Traced: MUSIC Init at 38 with Max 40; four Right presses would give 42, but the value
        // stops at 40, and the row with two presses ends there too.
        QTest::newRow("MUSIC Init raised above Max") << 0 << 40 << 38 << false << 4 << 40 << 40;
        QTest::newRow("MUSIC Init raised to Max") << 0 << 40 << 38 << false << 2 << 40 << 40;
        // Traced: MIC Max 41 with Init 30; eleven Left presses would reach 30, but the maximum
        // stops at 31, one above the start-up volume. The next row stops at 31 from 32.
        QTest::newRow("MIC Max lowered to Init") << 1 << 41 << 30 << true << -11 << 31 << 30;
        QTest::newRow("MIC Max lowered below Init") << 1 << 32 << 30 << true << -4 << 31 << 30;
        // With both at 80, a Left press leaves the maximum at 80 instead of moving it below the
        // start-up volume. In the last row, with Init 30, three Right presses from 50 reach 53
        // unhindered.
        QTest::newRow("EFF Max lowered, both at 80") << 2 << 80 << 80 << true << -1 << 80 << 80;
        QTest::newRow("EFF Max raised freely") << 2 << 50 << 30 << true << 3 << 53 << 30;
    }
    void startUpStaysBelowMaximum()
    {
        QFETCH(int, maximum);
        QFETCH(int, maxValue);
        QFETCH(int, initValue);
        QFETCH(bool, moveMaximum);
        QFETCH(int, steps);
        QFETCH(int, expectedMax);
        QFETCH(int, expectedInit);
        AdminWindowsRig rig;
        // StartOnline runs the callback on the emulator before the full read and reports whether
        // going online succeeded.
        QVERIFY(rig.StartOnline([&](emu::Processor& p) {
            SetOnProcessor(p, 2568 + maximum, maxValue);
            SetOnProcessor(p, 2565 + maximum, initValue);
        }));
        frmDeviceSetting* w = OpenFromMenu(rig);
        MScrollBar* max = w->MyScrollBar[static_cast<std::size_t>(maximum)];
        MScrollBar* init = w->MyScrollBar[static_cast<std::size_t>(maximum + 3)];
        QCOMPARE(max->Value(), maxValue);
        QCOMPARE(init->Value(), initValue);
        Step(moveMaximum ? max : init, steps);
        QCOMPARE(max->Value(), expectedMax);
        QCOMPARE(init->Value(), expectedInit);
        EditorRig& e = rig.editor;
        QCOMPARE(Stored(e, 2568 + maximum), expectedMax);
        QCOMPARE(Stored(e, 2565 + maximum), expectedInit);
        // Only the moved slider's address is checked on the processor and in the last write; the
        // slot in ItemWrite is 0 for Sing.
        const int moved = moveMaximum ? 2568 + maximum : 2565 + maximum;
        QCOMPARE(e.Processor(kSlotSing, moved).value, moveMaximum ? expectedMax : expectedInit);
        QCOMPARE(e.Writes().last(), (ItemWrite{0, moved}));
        // No message reaches the notifier, even in the rows where the key presses were clamped.
        QVERIFY(e.notifier.all.isEmpty());
    }

    // EFF Max 60 limits the main window's third master volume at once.
    void effectMaximumLimitsTheMasterVolume()
    {
        AdminWindowsRig rig;
        QVERIFY(rig.StartOnline([](emu::Processor& p) {
            // EFF Max starts at 61 with its start-up volume at 20, well below it.
            SetOnProcessor(p, 2570, 61);
            SetOnProcessor(p, 2567, 20);
        }));
        MScrollBar* master = rig.editor.controls().MyScrollBar[2];
        QCOMPARE(master->MaxValue(), 61);  // the full read applied the limit
        frmDeviceSetting* w = OpenFromMenu(rig);
        // One Left press takes EFF Max from 61 to 60, and the main window's third master slider
        // takes the new maximum at once, with no reload.
        Step(w->MyScrollBar[2], -1);
        QCOMPARE(Stored(rig.editor, 2570), 60);
        QCOMPARE(master->MaxValue(), 60);
        // From 55, ten Up presses would reach 65, but the slider stops at its maximum of 60. The
        // store's address 2562, which holds that master value, shows 60 too.
        master->setValue(55);
        for (int k = 0; k < 10; ++k)
            Key(master, Qt::Key_Up);
        QCOMPARE(master->Value(), 60);
        QCOMPARE(Stored(rig.editor, 2562), 60);
    }

    void listsWriteTheirChoice()
    {
        AdminWindowsRig rig;
        QVERIFY(rig.StartOnline());
        frmDeviceSetting* w = OpenFromMenu(rig);
        // ChooseEntry picks by entry index; the writes are checked in the order the lists were
        // changed.
        ChooseEntry(w->MComboBox1[0], 3);
        ChooseEntry(w->MComboBox1[1], 1);
        QCOMPARE(Stored(rig.editor, 2564), 3);
        QCOMPARE(Stored(rig.editor, 2596), 1);
        QCOMPARE(rig.editor.Processor(kSlotSing, 2564).value, 3);
        QCOMPARE(rig.editor.Processor(kSlotSing, 2596).value, 1);
        QCOMPARE(rig.editor.Writes(), (QList<ItemWrite>{{0, 2564}, {0, 2596}}));
    }

    // Offline the store changes and nothing is sent.
    void offlineChangesTheStoreOnly()
    {
        AdminWindowsRig rig;
        rig.StartOffline();
        // The maximum 50 leaves room, so two Right presses take the start-up volume from 10 to 12
        // unclamped.
        SetStored(rig.editor, 2568, 50);
        SetStored(rig.editor, 2565, 10);
        frmDeviceSetting* w = OpenFromMenu(rig);
        Step(w->MyScrollBar[3], 2);
        ChooseEntry(w->MComboBox1[0], 9);
        QCOMPARE(Stored(rig.editor, 2565), 12);
        QCOMPARE(Stored(rig.editor, 2564), 9);
        // Offline, the store takes every change while the link sends no frame.
        QCOMPARE(rig.offlineLink->framesSent(), 0);
    }
};

// QTEST_MAIN builds the program's main function, which runs every private slot in order.
QTEST_MAIN(TestDeviceSetting)
#include "test_device_setting.moc"
