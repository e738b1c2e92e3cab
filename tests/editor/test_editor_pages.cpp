// The main window's pages and edit handlers without a processor: binding, page and view
// switching, the page refresh, and what every kind of control does to the store and the graph.

#include "EditorRig.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "editor/ControlFactory.h"
#include "editor/EditHandlers.h"
#include "editor/MainPages.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"
#include "model/ValueScales.h"

#include <QAccessible>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

// Looks the control up among all of the window's children by the object name that
// ControlObjectName builds from a base name and an index. The rows pass -1 for a control that has
// no index, such as cmdByPass. findChild gives null when nothing matches, so callers verify the
// result before they use it.
SkinnedControl* Find(frmEQ& w, const char* name, int index = -1)
{
    return w.findChild<SkinnedControl*>(ControlObjectName(QLatin1String(name), index));
}

} // namespace

// Qt Test calls init before each test function and each data row, and cleanup after it. Every case
// therefore starts from a new offline rig, and no page, view, store value or undo entry carries
// over from one case to the next.
class TestEditorPages : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorRig> rig;

    frmEQ& w() { return rig->window(); }
    FormControls& c() { return rig->controls(); }
    ParamStore& store() { return rig->store(); }
    ResponseGraph& graph() { return *w().graphArea(); }
    // Indexes the form's MyScrollBar array by position, so the number passed is the control's
    // index and not its address. For example, slider(7) is the strip that the band-strip test
    // edits at address 4.
    MScrollBar* slider(int i) { return c().MyScrollBar[std::size_t(i)]; }

private slots:
    void init()
    {
        // StartOffline brings the window up with no processor attached. Every edit in this file
        // therefore reaches only the store, the graph and the history.
        rig = std::make_unique<EditorRig>();
        rig->StartOffline();
    }
    void cleanup() { rig.reset(); }

    // Each row pairs a control's name and index with the address its tag binds. An addr of -1
    // means the tag gives no address; the mute row shows that a bare number in a tag also yields
    // -1.
    void tagsBindControlsToTheirAddresses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("addr");
        QTest::newRow("band strip") << "MyScrollBar" << 3 << 0;
        QTest::newRow("filter frequency") << "MyScrollBar" << 126 << 15;
        QTest::newRow("master volume") << "MyScrollBar" << 0 << 2560;
        QTest::newRow("hidden second control of 772") << "MyScrollBar" << 148 << 772;
        QTest::newRow("reverb type (hex offset)") << "MyComboBox" << 5 << 810;
        QTest::newRow("four-way option") << "OptionFBX" << 2 << 277;
        QTest::newRow("polarity") << "MyBTN" << 2 << 1798;
        QTest::newRow("output mute: a bare number") << "MyMute" << 0 << -1;
        QTest::newRow("unbound button") << "cmdByPass" << -1 << -1;
    }
    // Compares the bound address for each row. For the unbound bypass button it also checks every
    // page's control list, so an unbound control is never shown or refreshed as part of a page.
    void tagsBindControlsToTheirAddresses()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, addr);
        SkinnedControl* control = Find(w(), qPrintable(name), index);
        QVERIFY(control);
        QCOMPARE(AddrOf(control), addr);
        if (name == "cmdByPass")  // not bound: on no page
            for (int page = 0; page < kPageCount; ++page)
                QVERIFY(!w().pages().PageControls(page).contains(control));
    }

    // micCopy says whether MBtnFlag3 shows on the page. bassButtonsAway says whether the mode-copy
    // and bass-mode buttons sit at or below the tool strip's height, out of its row. name is the
    // tab's accessible name, and the page container's name adds " page" to it.
    void pageButtonsShowTheirPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("micCopy");
        QTest::addColumn<bool>("bassButtonsAway");
        QTest::addColumn<QString>("name");  // the tab's text, as a screen reader says it
        QTest::newRow("music") << 0 << false << false << "Music";
        QTest::newRow("mic") << 1 << true << true << "Mic";
        QTest::newRow("microphone 3") << 2 << true << false << "话筒3";
        QTest::newRow("effect") << 3 << false << true << "Effect";
        QTest::newRow("main") << 4 << false << false << "Main";
        QTest::newRow("surround") << 5 << false << false << "Surr";
        QTest::newRow("centre") << 6 << false << false << "Center";
        QTest::newRow("sub") << 7 << false << false << "Sub";
    }
    void pageButtonsShowTheirPage()
    {
        QFETCH(int, page);
        QFETCH(bool, micCopy);
        QFETCH(bool, bassButtonsAway);
        QFETCH(QString, name);
        // Showing page 4 first makes the click on page 0 a real change of page, whatever page is
        // current after start-up.
        if (page == 0)
            ClickPage(w(), 4);
        ClickPage(w(), page);
        QCOMPARE(store().state.currentPage, page);
        // Exactly one container is visible and exactly one page button reads 1; for page 2, only
        // container 2 and cmdPage[2] qualify. This is the radio behaviour that the page switch
        // keeps.
        for (int n = 0; n < kPageCount; ++n) {
            QCOMPARE(w().pageContainer(n)->isVisible(), n == page);
            QCOMPARE(c().cmdPage[std::size_t(n)]->Value(), n == page ? 1 : 0);
        }
        const QList<SkinnedControl*> controls = w().pages().PageControls(page);
        // Each page must list at least ten controls. Every one of them must be ready and visible
        // inside its own container, so a control placed on the wrong page or never initialised
        // fails here with its object name.
        QVERIFY(controls.size() >= 10);
        for (SkinnedControl* control : controls) {
            QVERIFY2(control->isReady() && control->isVisibleTo(w().pageContainer(page)),
                     qPrintable(control->objectName()));
        }
        QCOMPARE(c().MBtnFlag3->isVisible(), micCopy);
        QCOMPARE(QAccessible::queryAccessibleInterface(c().cmdPage[std::size_t(page)])->text(QAccessible::Name), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(w().pageContainer(page))->text(QAccessible::Name),
                 name + QStringLiteral(" page"));
        // A y of at least the tool strip's height means the button has been moved below the strip.
        // It is asserted for the mic and effect pages only.
        QCOMPARE(c().cmdModeCopy->y() >= w().toolStrip()->height(), bassButtonsAway);
        QCOMPARE(c().cmdBassMode[1]->y() >= w().toolStrip()->height(), bassButtonsAway);
        // The graph shows this page's bands.
        const GroupBounds range = store().GroupRange[page];
        // GroupRange gives the page's first and last address, both inclusive. Every band that the
        // graph holds after the switch has to fall inside that range, so no band of the previous
        // page stays on the graph.
        QVERIFY(graph().SlotCount() > 0);
        for (int k = 0; k < graph().SlotCount(); ++k)
            QVERIFY(graph().band(k).address >= range.first && graph().band(k).address <= range.last);
    }

    // Each effect view owns five consecutive strips, starting at firstStrip: echo has 157 to 161,
    // reverb 162 to 166 and effect 167 to 171. The graph must then show only addresses from
    // firstAddress to lastAddress.
    void effectViewsPlaceTheirStrips_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("firstStrip");
        QTest::addColumn<int>("firstAddress");
        QTest::addColumn<int>("lastAddress");
        QTest::newRow("echo") << 0 << 157 << 768 << 780;
        QTest::newRow("reverb") << 1 << 162 << 781 << 798;
        QTest::newRow("effect") << 2 << 167 << 799 << 810;
    }
    // Switches to the effect page, then clicks one of the three view buttons. The test checks the
    // store's view, the buttons' radio state, where the strips are placed, the graph's bands and
    // the bypass button.
    void effectViewsPlaceTheirStrips()
    {
        QFETCH(int, view);
        QFETCH(int, firstStrip);
        QFETCH(int, firstAddress);
        QFETCH(int, lastAddress);
        ClickPage(w(), 3);
        QCOMPARE(c().Command3[0]->Value(), 1);  // the view on screen from the start
        Click(c().Command3[std::size_t(view)]);
        QCOMPARE(int(store().state.effectView), view);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(c().Command3[std::size_t(k)]->Value(), k == view ? 1 : 0);
        QList<int> shownLefts;
        // All fifteen effect strips stay ready. For the reverb view, strips 162 to 166 keep their
        // x and the other ten are parked at kOutOfSightLeft, rather than hidden.
        for (int i = 157; i <= 171; ++i) {
            MScrollBar* s = slider(i);
            const bool inView = i >= firstStrip && i < firstStrip + 5;
            QVERIFY(s->isReady());
            if (inView)
                shownLefts << s->x();
            else
                QCOMPARE(s->x(), MainPages::kOutOfSightLeft);
        }
        // The same five band places whatever the view.
        QCOMPARE(shownLefts, (QList<int>{38, 88, 139, 189, 239}));
        // The graph must not be empty, and every band address must lie in the view's range; a
        // failure reports the offending address.
        QVERIFY(graph().SlotCount() > 0);
        for (int k = 0; k < graph().SlotCount(); ++k) {
            const int a = graph().band(k).address;
            QVERIFY2(a >= firstAddress && a <= lastAddress, qPrintable(QString::number(a)));
        }
        // The bypass button mirrors slot 0's value at the bypass address that the store gives for
        // the current page and view.
        QCOMPARE(c().cmdByPass->Value(), store().ParamTable[0][store().BypassAddress()].value);
    }

    void refreshLoadsTheActiveBassModeSlot()
    {
        // 1024 is kept per bass mode, 1046 is not; 277 follows the slot, 2573 is slot 0 only.
        store().ParamTable[0][1024].value = 110;
        // Slot 1 differs from slot 0 at 1024 and 277 only. This makes it visible which slot each
        // control reads once bassMode is 1.
        store().ParamTable[1][1024].value = 90;
        store().ParamTable[0][1046].value = 30;
        store().ParamTable[1][1046].value = 30;
        store().ParamTable[0][277].value = 1;
        store().ParamTable[1][277].value = 3;
        store().ParamTable[0][2573].value = 2;
        // bassMode is set before any page switch, so the refresh that ClickPage performs reads
        // with slot 1 active.
        store().state.bassMode = 1;
        ClickPage(w(), 4);
        // With bass mode 1, slider 60 shows 90, slot 1's value, rather than slot 0's 110. Slider
        // 70 shows 30, which is the same in both slots.
        QCOMPARE(slider(60)->Value(), 90);
        QCOMPARE(slider(70)->Value(), 30);
        ClickPage(w(), 1);
        // The FBX options read 277 from the active slot, so option 3 is on, from slot 1's value of
        // 3.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(c().OptionFBX[std::size_t(k)]->Value(), k == 3 ? 1 : 0);
        ClickPage(w(), 2);
        // The microphone 3 options read 2573 from slot 0 even with bass mode 1, so option 2 is on.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(c().OptionFBX2[std::size_t(k)]->Value(), k == 2 ? 1 : 0);
    }

    // Source list 6 uses show type 7 for the first variant. After deviceVariantB is set and the
    // page is refreshed, it switches to type 8 with a different entry count and shows address 17's
    // value of 1. The list is rebuilt by RefreshPage, not when the variant is set.
    void musicSourceListFollowsTheVariant()
    {
        MComboBox* source = c().MyComboBox[6];
        QCOMPARE(source->ShowType(), 7);
        const int entriesA = int(source->entries().size());
        store().state.deviceVariantB = kTrue;
        store().ParamTable[0][17].value = 1;
        w().pages().RefreshPage();
        QCOMPARE(source->ShowType(), 8);
        QVERIFY(int(source->entries().size()) != entriesA);
        QCOMPARE(source->Value(), 1);
    }

    // A drag of 30 px upward raises the gain. The new value goes to slot 0 at address 4, selects
    // graph slot 4, updates that band's gain and keeps the strip's focus frame shown.
    void bandStripWritesTheStoreAndSelectsItsBand()
    {
        MScrollBar* strip = slider(7);  // EQ5, address 4
        const int before = store().ParamTable[0][4].gain;
        DragThumb(strip, 0, -30);
        const int after = strip->Value();
        QVERIFY(after > before);
        QCOMPARE(store().ParamTable[0][4].gain, after);
        QCOMPARE(graph().SelectedSlot(), 4);
        QCOMPARE(graph().band(4).gainOrType, after);
        QVERIFY(strip->ForceShowFocus());
        // One continuous movement, one undo step.
        QCOMPARE(w().history().historyTop(), 0);
    }

    // On page 4, entry 1 of list 0 writes 1 to address 1030. Graph slot 10 carries that address,
    // takes the new type and becomes the selected slot.
    void filterTypeListFeedsItsFilterSlot()
    {
        ClickPage(w(), 4);
        ChooseEntry(c().MyComboBox[0], 1);  // "ButterWorth 24dB"
        QCOMPARE(store().ParamTable[0][1030].value, 1);
        QCOMPARE(graph().band(10).address, 1030);
        QCOMPARE(graph().band(10).gainOrType, 1);
        QCOMPARE(graph().SelectedSlot(), 10);
    }

    // Address 17 has no band on the graph: choosing a source writes the store but leaves band 0's
    // value unchanged.
    void musicSourceListFeedsNoBand()
    {
        const int gain = graph().band(0).gainOrType;
        ChooseEntry(c().MyComboBox[6], 1);
        QCOMPARE(store().ParamTable[0][17].value, 1);
        QCOMPARE(graph().band(0).gainOrType, gain);
    }

    void reverbTypePresets_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("highCut");
        QTest::addColumn<int>("lowCut");
        QTest::addColumn<int>("time");
        // Custom presets nothing.
        QTest::newRow("Custom") << 0 << -1 << -1 << -1;
        // The high cuts are given in Hz and turned into frequency indexes. The low cuts and times
        // are raw store values; Custom uses -1 because it checks no values.
        QTest::newRow("Room") << 1 << FrequencyToIndex(9982) << 80 << 543;
        QTest::newRow("Small Hall") << 2 << FrequencyToIndex(10156) << 118 << 630;
        QTest::newRow("Large Hall") << 3 << FrequencyToIndex(9808) << 160 << 700;
        QTest::newRow("Voice") << 4 << FrequencyToIndex(9112) << 153 << 575;
    }
    // Runs with the reverb view shown and bass mode 1, choosing one entry of the reverb type list
    // (list 5, address 810).
    void reverbTypePresets()
    {
        QFETCH(int, entry);
        QFETCH(int, highCut);
        QFETCH(int, lowCut);
        QFETCH(int, time);
        ClickPage(w(), 3);
        Click(c().Command3[1]);
        store().state.bassMode = 1;  // the presets go into both slots whatever the bass mode
        // The pre-delay and high cut are read before the choice, so the Custom row can prove that
        // they are left as they were.
        const int preDelay = store().ParamTable[0][784].value;
        const int oldHighCut = store().ParamTable[0][782].value;
        ChooseEntry(c().MyComboBox[5], entry);
        // The type lands in slot 1, the active bass-mode slot. The Profession button is enabled
        // only while the type is Custom.
        QCOMPARE(store().ParamTable[1][810].value, entry);
        QCOMPARE(c().MBtnFlag2->isEnabled(), entry == 0);
        if (entry == 0) {
            QCOMPARE(store().ParamTable[0][782].value, oldHighCut);
            QCOMPARE(store().ParamTable[0][784].value, preDelay);
            return;
        }
        // The high cuts are frequencies in Hz: they land inside the high-cut scale.
        QVERIFY(highCut >= 298 && highCut <= 361);
        // Each preset value has its address and the strip that shows it. The pre-delay (784) is
        // always reset to 0 by a preset.
        const struct {
            int address, value, slider;
        } expected[] = {{782, highCut, 140}, {781, lowCut, 135}, {788, time, 138}, {784, 0, 139}};
        // Every preset value is written to both slots, and each strip's position is the one
        // PositionFromValue gives for the new value on that strip's scale.
        for (const auto& e : expected) {
            QCOMPARE(store().ParamTable[0][e.address].value, e.value);
            QCOMPARE(store().ParamTable[1][e.address].value, e.value);
            // A value beyond the slider's scale (two of the low cuts) shows at its end.
            MScrollBar* s = slider(e.slider);
            QCOMPARE(s->position(), PositionFromValue(s->ValueType(), e.value, s->MaxValue()));
        }
        // The reverb view's graph shows the new cuts.
        bool found = false;
        // The graph has to hold a band for address 782 whose frequency index equals the preset's
        // high cut.
        for (int k = 0; k < graph().SlotCount(); ++k)
            if (graph().band(k).address == 782) {
                QCOMPARE(graph().band(k).freqIndex, highCut);
                found = true;
            }
        QVERIFY(found);
        // The Profession button follows the list on every refresh too.
        w().pages().RefreshPage();
        // Only non-Custom rows reach this check, so a refresh must leave the Profession button
        // disabled, just as the list choice did.
        QVERIFY(!c().MBtnFlag2->isEnabled());
    }

    void fourWayOptionsAreRadioButtons_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("undoable");
        // 277 is mirrored into both slots and goes into the undo history. 2573 sits at or above
        // 2048, is written to slot 0 only, and is not undoable.
        QTest::newRow("FBX") << 1 << 2 << 277 << true;
        QTest::newRow("FBX of microphone 3") << 2 << 3 << 2573 << false;
    }
    void fourWayOptionsAreRadioButtons()
    {
        QFETCH(int, page);
        QFETCH(int, option);
        QFETCH(int, address);
        QFETCH(bool, undoable);
        ClickPage(w(), page);
        // Page 1 uses the OptionFBX group and page 2 uses OptionFBX2; both groups have four
        // buttons.
        auto& options = page == 1 ? c().OptionFBX : c().OptionFBX2;
        Click(options[std::size_t(option)]);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(options[std::size_t(k)]->Value(), k == option ? 1 : 0);
        QCOMPARE(store().ParamTable[0][address].value, option);
        // Slot 1 is checked only for addresses below 2048, matching the two data rows.
        if (address < 2048)
            QCOMPARE(store().ParamTable[1][address].value, option);
        // historyTop is 0 after one recorded step and stays -1 when nothing was recorded.
        QCOMPARE(w().history().historyTop(), undoable ? 0 : -1);
    }

    void muteFillsItsVolumeSliderAtOnce_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("mute");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("address");
        // volume is the MyScrollBar index of the slider that the mute fills, and address is the
        // mute's flag. The master rows stay on page 0 and use the SingleMute buttons.
        QTest::newRow("L output") << 4 << "MyMute" << 0 << 68 << 2576;
        QTest::newRow("SR output") << 5 << "MyMute" << 3 << 88 << 2579;
        QTest::newRow("sub output") << 7 << "MyMute" << 5 << 121 << 2581;
        QTest::newRow("music master") << 0 << "SingleMute" << 0 << 0 << 2593;
        QTest::newRow("effect master") << 0 << "SingleMute" << 2 << 2 << 2595;
    }
    void muteFillsItsVolumeSliderAtOnce()
    {
        QFETCH(int, page);
        QFETCH(QString, mute);
        QFETCH(int, index);
        QFETCH(int, volume);
        QFETCH(int, address);
        ClickPage(w(), page);
        // The slider is compared as a grabbed picture, because the check is what is drawn at once
        // and not a stored value.
        const QImage before = slider(volume)->grab().toImage();
        auto* button = qobject_cast<MBtnFlag*>(Find(w(), qPrintable(mute), index));
        Click(button);
        // The first click writes 1 and changes the slider's picture, with no undo entry. The
        // second click writes 0 and must restore the original picture pixel for pixel.
        QCOMPARE(store().ParamTable[0][address].value, 1);
        QCOMPARE(button->Value(), 1);
        QVERIFY(slider(volume)->grab().toImage() != before);
        QCOMPARE(w().history().historyTop(), -1);  // not undoable
        Click(button);
        QCOMPARE(store().ParamTable[0][address].value, 0);
        QCOMPARE(slider(volume)->grab().toImage(), before);
    }

    void subwooferFiltersDoNotCross()
    {
        ClickPage(w(), 7);
        // The high-pass filter starts at 40 Hz and the low-pass filter at 120 Hz. The refresh
        // loads both into strips 118 and 119 before any drag.
        store().ParamTable[0][1800].value = FrequencyToIndex(40);
        store().ParamTable[0][1802].value = FrequencyToIndex(120);
        w().pages().RefreshPage();
        MScrollBar* highPass = slider(118);
        MScrollBar* lowPass = slider(119);
        // Dragging the high-pass 300 px to the right would pass the low-pass. It stops at 120 Hz,
        // and the store and graph band 5 get the same limited index.
        DragThumb(highPass, 300, 0);
        QCOMPARE(highPass->Value(), FrequencyToIndex(120));
        QCOMPARE(store().ParamTable[0][1800].value, FrequencyToIndex(120));
        QCOMPARE(graph().band(5).freqIndex, FrequencyToIndex(120));
        // With the high-pass moved back to 60 Hz, dragging the low-pass 300 px to the left stops
        // at 60 Hz. This updates address 1802 and graph band 6.
        store().ParamTable[0][1800].value = FrequencyToIndex(60);
        w().pages().RefreshPage();
        DragThumb(lowPass, -300, 0);
        QCOMPARE(lowPass->Value(), FrequencyToIndex(60));
        QCOMPARE(store().ParamTable[0][1802].value, FrequencyToIndex(60));
        QCOMPARE(graph().band(6).freqIndex, FrequencyToIndex(60));
    }

    void bypassSwitchesTheBypassOfThePageOrView_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("address");
        // Page rows leave view at -1. The effect-page rows pick a view first, because each view
        // has its own bypass address.
        QTest::newRow("music") << 0 << -1 << 2582;
        QTest::newRow("sub") << 7 << -1 << 2589;
        QTest::newRow("echo") << 3 << 0 << 2599;
        QTest::newRow("reverb") << 3 << 1 << 2600;
        QTest::newRow("effect equaliser") << 3 << 2 << 2585;
    }
    // The bypass click writes 1 to the page's or view's address, starts the graph's tmrDrawWave
    // timer and leaves the history empty.
    void bypassSwitchesTheBypassOfThePageOrView()
    {
        QFETCH(int, page);
        QFETCH(int, view);
        QFETCH(int, address);
        ClickPage(w(), page);
        if (view >= 0)
            Click(c().Command3[std::size_t(view)]);
        Click(c().cmdByPass);
        QCOMPARE(store().ParamTable[0][address].value, 1);
        QVERIFY(graph().tmrDrawWave()->isActive());
        QCOMPARE(w().history().historyTop(), -1);
    }

    void resetAndUndoRedo()
    {
        ClickPage(w(), 1);
        MScrollBar* strip = slider(20);  // EQ3, address 259
        // Slot 2 of ParamTable serves as the reference for the reset. It is copied before the drag
        // so that later edits cannot alter it.
        const ParamSlot factory = store().ParamTable[2][259];
        // Dragging 25 px upward changes both slots at address 259, because microphone bands are
        // written to both.
        DragThumb(strip, 0, -25);
        const int moved = store().ParamTable[0][259].gain;
        QVERIFY(moved != factory.gain);
        QCOMPARE(store().ParamTable[1][259].gain, moved);  // microphone bands: both slots
        // Reset returns the gain to slot 2's value and moves the strip with it. Undo then restores
        // the dragged gain in both slots, and Redo applies the reset again.
        Click(c().cmdReset);
        QCOMPARE(store().ParamTable[0][259].gain, factory.gain);
        QCOMPARE(strip->Value(), factory.gain);
        Click(c().cmdUndo);
        QCOMPARE(store().ParamTable[0][259].gain, moved);
        QCOMPARE(store().ParamTable[1][259].gain, moved);
        QCOMPARE(strip->Value(), moved);
        Click(c().cmdRedo);
        QCOMPARE(store().ParamTable[0][259].gain, factory.gain);
        QCOMPARE(strip->Value(), factory.gain);
    }

    void buttonsOfWindowsNotBuiltStayInert()
    {
        // The whole table is copied, so the check afterwards proves that no address changed at
        // all.
        const SlotTable before = store().ParamTable;
        Click(c().cmdRecordPage);
        ClickPage(w(), 3);
        // MBtnFlag2 is clicked on the effect page. Together with the record button, no click may
        // change the table, add undo steps or send a notification.
        Click(c().MBtnFlag2);
        QVERIFY(store().ParamTable == before);
        QCOMPARE(w().history().historyTop(), -1);
        QVERIFY(rig->notifier.all.isEmpty());
    }

    // The Sub page's auto control switch lies inside the page, where a click on the
    // window reaches it.
    void subPageAutoSwitchCanBeSeenAndClicked()
    {
        ClickPage(w(), 7);
        MBtnFlag* s = c().cmdBassAutoControl;
        QWidget* page = w().pageContainer(7);
        QVERIFY(s->isVisibleTo(page));
        QVERIFY(page->rect().contains(QRect(s->mapTo(page, QPoint(0, 0)), s->size())));
        QWidget* top = w().window();
        const QPoint at = s->mapTo(top, QPoint(s->width() - 3, s->height() / 2));  // the right half: on
        // childAt proves that no other widget covers the point, so a real click on the window
        // reaches the switch itself.
        QCOMPARE(top->childAt(at), s);
        QCOMPARE(int(store().state.bassAuto), 0);
        // The click goes through the window handle, as the platform's input would, rather than
        // directly to the widget. QTRY_COMPARE waits for the resulting change of bassAuto.
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(int(store().state.bassAuto), 1);
        QCOMPARE(s->Value(), 1);
    }
};

// QTEST_MAIN supplies main() for this test class. The .moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestEditorPages)
#include "test_editor_pages.moc"
