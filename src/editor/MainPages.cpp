#include "editor/MainPages.h"

#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "editor/EditorAddresses.h"
#include "editor/FormControls.h"
#include "graph/ui/ResponseGraph.h"
#include "model/ParamStore.h"

#include <QWidget>

namespace vt {
namespace {

using namespace form;

constexpr int kMusicSourceList = 6;
constexpr int kMasterSliderCount = 3;
// Tool strip buttons that only concern the bass modes leave the strip on these pages.
constexpr int kToolStripAwayTop = 100;

// The output mutes shown with each page (indices of MyMute).
const QList<int> kPageMutes[kPageCount] = {{}, {}, {}, {}, {0, 1}, {2, 3}, {4}, {5}};

bool BassButtonsAway(int page) { return page == 1 || page == 3; }
bool MicCopyShown(int page) { return page == 1 || page == 2; }

// The address in a tag that is a bare number ("&HA10"), -1 when it is not one.
int TagNumber(const QWidget* control)
{
    double number = 0;
    if (!ParseTagNumber(control->property("Tag").toString(), &number))
        return -1;
    return static_cast<int>(number);
}

int SlotValue(const ParamStore& store, int slot, int address)
{
    return IsValidAddress(address) ? store.ParamTable[slot][address].value : 0;
}

} // namespace

MainPages::MainPages(ParamStore& store, FormControls& controls, ResponseGraph& graph,
                     std::array<QWidget*, kPageCount> containers)
    : store_(store), controls_(controls), graph_(graph), containers_(containers)
{
}

bool MainPages::onPage(int address, int page) const
{
    if (page < 0 || page >= kPageCount || address < 0)
        return false;
    const GroupBounds range = store_.GroupRange[page];
    return address >= range.first && address <= range.last;
}

QList<SkinnedControl*> MainPages::PageControls(int n) const
{
    QList<SkinnedControl*> list;
    for (MScrollBar* s : controls_.MyScrollBar)
        if (s && onPage(s->Addr(), n))
            list << s;
    for (MBtnFlag* b : controls_.MyBTN)
        if (b && onPage(b->Addr(), n))
            list << b;
    for (MComboBox* l : controls_.MyComboBox)
        if (l && onPage(l->Addr(), n))
            list << l;
    MComboBox* source = controls_.MyComboBox[kMusicSourceList];
    if (n == 0 && source && !list.contains(source))
        list << source;
    if (n == 1)
        for (MBtnFlag* o : controls_.OptionFBX)
            if (o)
                list << o;
    if (n >= 0 && n < kPageCount)
        for (int i : kPageMutes[n])
            if (MBtnFlag* m = controls_.MyMute[static_cast<std::size_t>(i)])
                list << m;
    return list;
}

void MainPages::StartPageInit()
{
    // 1. Buttons not bound to a parameter appear.
    for (const FormControls::Entry& e : std::as_const(controls_.all))
        if (e.control->property("Tag").toString() == QLatin1String("Button"))
            e.control->BkGround_Init();
    if (controls_.MBtnFlag3)
        controls_.MBtnFlag3->setVisible(MicCopyShown(store_.state.currentPage));
    placeToolStripButtons(store_.state.currentPage);
    // 2. Page 0's sliders, the master volumes and the music source list.
    for (MScrollBar* s : controls_.MyScrollBar) {
        if (!s || !(onPage(s->Addr(), 0) || s->Addr() >= kDeviceWideFirst))
            continue;
        s->BkGround_Init(false);
        s->setVisible(true);
    }
    MComboBox* source = controls_.MyComboBox[kMusicSourceList];
    if (source) {
        source->BkGround_Init(false);
        source->setVisible(true);
    }
    // 3.
    for (int k = 0; k < kMasterSliderCount; ++k)
        if (MScrollBar* s = controls_.MyScrollBar[static_cast<std::size_t>(k)])
            s->setValue(SlotValue(store_, kSlotSing, s->Addr()));
    if (source && IsValidAddress(source->Addr()))
        source->setValue(SlotValue(store_, store_.ActiveSlot(source->Addr()), source->Addr()));
    // The tab of the page on screen and the button of the effect view.
    for (std::size_t i = 0; i < controls_.cmdPage.size(); ++i)
        if (controls_.cmdPage[i])
            controls_.cmdPage[i]->setValue(static_cast<int>(i) == store_.state.currentPage ? 1 : 0);
    for (std::size_t k = 0; k < controls_.Command3.size(); ++k)
        if (controls_.Command3[k])
            controls_.Command3[k]->setValue(static_cast<int>(k) == store_.state.effectView ? 1 : 0);
    ShowBassState();
    // 4. The graph (DrawPageWave), after the rest of the strips has been loaded too, so
    // that the key, bypass and mute buttons show the store from the first display on.
    RefreshPage();
    graph_.MarkSelectedSlider();
}

void MainPages::ShowBassState()
{
    // Under auto control neither bass mode is lit: the processor chooses.
    const bool automatic = store_.state.bassAuto != 0;
    for (std::size_t k = 0; k < controls_.cmdBassMode.size(); ++k) {
        if (MBtnFlag* b = controls_.cmdBassMode[k])
            b->setValue(!automatic && static_cast<int>(k) == store_.state.bassMode ? 1 : 0);
        if (MBtnFlag* b = controls_.cmdBassAutoControl2[k])
            b->setValue(static_cast<int>(k) == (automatic ? 1 : 0) ? 1 : 0);
    }
    if (controls_.cmdBassAutoControl)
        controls_.cmdBassAutoControl->setValue(automatic ? 1 : 0);
}

void MainPages::cmdPage_Click(int n)
{
    if (n < 0 || n >= kPageCount)
        return;
    for (std::size_t i = 0; i < controls_.cmdPage.size(); ++i)
        if (controls_.cmdPage[i])
            controls_.cmdPage[i]->setValue(static_cast<int>(i) == n ? 1 : 0);
    store_.state.currentPage = n;
    ChangePage();
    if (controls_.MBtnFlag3)
        controls_.MBtnFlag3->setVisible(MicCopyShown(n));
    placeToolStripButtons(n);
}

void MainPages::placeToolStripButtons(int page)
{
    QList<MBtnFlag*> buttons{controls_.cmdModeCopy};
    buttons << controls_.cmdBassMode[0] << controls_.cmdBassMode[1] << controls_.cmdBassAutoControl2[0]
            << controls_.cmdBassAutoControl2[1];
    for (MBtnFlag* b : buttons) {
        const ControlSpec* entry = b ? controls_.specOf(b) : nullptr;
        if (entry)
            b->move(b->x(), BassButtonsAway(page) ? kToolStripAwayTop : entry->rect.y());
    }
}

void MainPages::ChangePage()
{
    const int page = store_.state.currentPage;
    // 1.
    for (QWidget* c : containers_)
        if (c)
            c->hide();
    if (QWidget* shown = container(page))
        shown->show();
    // 2.
    const QList<SkinnedControl*> controls = PageControls(page);
    for (SkinnedControl* c : controls)
        c->hide();
    // 3.
    if (page == kEffectPage)
        PlaceEffectBands();
    // 4 .. 6. The controls take their static layers; Qt composites them over the page
    // container, so there is no background to capture and no repaint to wait for first.
    for (SkinnedControl* c : controls)
        c->BkGround_Init(false);
    for (SkinnedControl* c : controls)
        c->show();
    // 7.
    RefreshPage();
    graph_.MarkSelectedSlider();
}

void MainPages::PlaceEffectBands()
{
    for (int i = kFirstEffectStrip; i < kFirstEffectStrip + kEffectStripCount; ++i) {
        MScrollBar* s = controls_.MyScrollBar[static_cast<std::size_t>(i)];
        const ControlSpec* entry = s ? controls_.specOf(s) : nullptr;
        if (!entry)
            continue;
        const bool inView = entry->effectView == store_.state.effectView;
        s->move(inView ? entry->rect.x() : kOutOfSightLeft, entry->rect.y());
        // Out of sight is off the Tab road too.
        if (!inView && s->hasFocus())
            s->clearFocus();
        s->setFocusPolicy(inView ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void MainPages::RefreshPage()
{
    const int page = store_.state.currentPage;
    const auto active = [this](int address) { return SlotValue(store_, store_.ActiveSlot(address), address); };
    // 1. Sliders the graph does not load.
    for (MScrollBar* s : controls_.MyScrollBar)
        if (s && onPage(s->Addr(), page) && s->EQindex().isEmpty())
            s->setValue(active(s->Addr()));
    // 2.
    for (MComboBox* l : controls_.MyComboBox)
        if (l && onPage(l->Addr(), page))
            l->setValue(active(l->Addr()));
    for (MBtnFlag* b : controls_.MyBTN)
        if (b && onPage(b->Addr(), page))
            b->setValue(active(b->Addr()));
    // 3. Master volumes.
    for (int k = 0; k < kMasterSliderCount; ++k)
        if (MScrollBar* s = controls_.MyScrollBar[static_cast<std::size_t>(k)])
            s->setValue(SlotValue(store_, kSlotSing, s->Addr()));
    // 4. The four-way options.
    if (page == 1 && controls_.OptionFBX[0]) {
        const int chosen = active(controls_.OptionFBX[0]->Addr());
        for (std::size_t k = 0; k < controls_.OptionFBX.size(); ++k)
            if (controls_.OptionFBX[k])
                controls_.OptionFBX[k]->setValue(static_cast<int>(k) == chosen ? 1 : 0);
    } else if (page == 2) {
        const int chosen = SlotValue(store_, kSlotSing, editor_addr::Mic3FbxOption);
        for (std::size_t k = 0; k < controls_.OptionFBX2.size(); ++k)
            if (controls_.OptionFBX2[k])
                controls_.OptionFBX2[k]->setValue(static_cast<int>(k) == chosen ? 1 : 0);
    }
    // 5. The Profession button works with the custom reverb only.
    if (page == kEffectPage && controls_.MBtnFlag2 && controls_.MyComboBox[kReverbTypeList])
        controls_.MBtnFlag2->setEnabled(controls_.MyComboBox[kReverbTypeList]->Value() == 0);
    // 6. The music input list of the processor's variant.
    if (MComboBox* source = controls_.MyComboBox[kMusicSourceList]) {
        source->setShowType(IsSet(store_.state.deviceVariantB) ? 8 : 7);
        source->setValue(active(source->Addr()));
    }
    // 7.
    for (std::size_t k = 0; k < controls_.SingleMute.size(); ++k)
        if (controls_.SingleMute[k])
            controls_.SingleMute[k]->setValue(
                SlotValue(store_, kSlotSing, addr::MasterMuteFirst + static_cast<int>(k)));
    // 8. Output mutes carry their address as a bare number in the tag.
    if (page >= 0 && page < kPageCount)
        for (int i : kPageMutes[page])
            if (MBtnFlag* m = controls_.MyMute[static_cast<std::size_t>(i)])
                m->setValue(SlotValue(store_, kSlotSing, TagNumber(m)));
    // 9.
    if (controls_.cmdByPass)
        controls_.cmdByPass->setValue(SlotValue(store_, kSlotSing, store_.BypassAddress()));
    if (controls_.cmdTone)
        controls_.cmdTone->setValue(SlotValue(store_, kSlotSing, addr::KeyShift));
    // 10.
    if (deviceSettingsRefresh_)
        deviceSettingsRefresh_();
    // 11.
    graph_.DrawPageWave(false);
}

} // namespace vt
