/*
 * Carries out the events of the main window's controls. ConnectControls binds each array element's
 * signal to a handler that is passed the element's index. A handler reads the address and value
 * from its control and records undo for addresses below kDeviceWideFirst. It then writes the store
 * through StoreValue, StoreCommon or StoreBand, updates the graph's band slot where the control
 * feeds one, and sends the address. Slider writes go out inside a SliderInputBlock, and
 * sliderWaiting_ counts them, so a slider takes no input until its write returns.
 */
#include "editor/EditHandlers.h"

#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "editor/EditorAddresses.h"
#include "editor/FormControls.h"
#include "editor/MainPages.h"
#include "editor/SliderInputBlock.h"
#include "editor/StoreValue.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"

#include <QPointer>

namespace vt {
namespace {

using namespace form;


// Sliders the reverb type list presets.
constexpr int kHighCutSlider = 140;
constexpr int kLowCutSlider = 135;
constexpr int kTimeSlider = 138;
constexpr int kPreDelaySlider = 139;

// Entries 1 .. 4 of the reverb type list ("Room", "Small Hall", "Large Hall", "Voice").
// The high cuts are frequencies in Hz, stored as the index of the frequency scale like
// every other high cut; the low cuts and times are stored values as they are.
struct ReverbPreset {
    float highCutHz;
    int lowCut;
    int time;
};
// List entry n uses kReverbPresets[n - 1]; for example, entry 2 ("Small Hall") gives high cut
// 10156 Hz, low cut 118 and time 630.
constexpr ReverbPreset kReverbPresets[] = {
    {9982.0f, 80, 543},
    {10156.0f, 118, 630},
    {9808.0f, 160, 700},
    {9112.0f, 153, 575},
};

// The number in a tag that is a bare number ("&HA10"), -1 when it is not one.
int TagNumber(const QWidget* control)
{
    double number = 0;
    if (!ParseTagNumber(control->property("Tag").toString(), &number))
        return -1;
    // A fractional number is truncated toward zero.
    return static_cast<int>(number);
}

template <typename T, std::size_t N>
T* At(const std::array<T*, N>& array, int i)
{
    // Returns null for an index outside the array, such as -1 or N, as well as for an empty slot;
    // every handler tests for null.
    return i >= 0 && i < static_cast<int>(N) ? array[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace

EditHandlers::EditHandlers(ParamStore& store, FormControls& controls, MainPages& pages, ResponseGraph& graph,
                           EditHistory& history, QObject* parent)
    : QObject(parent), store_(store), controls_(controls), pages_(pages), graph_(graph), history_(history)
{
}

void EditHandlers::ConnectControls()
{
    FormControls& c = controls_;
    for (int i = 0; i < FormControls::kSliderCount; ++i)
        if (MScrollBar* s = c.MyScrollBar[static_cast<std::size_t>(i)])
            connect(s, &MScrollBar::Scroll, this, [this, i] { MyScrollBar_Scroll(i); });
    for (int i = 0; i < static_cast<int>(c.MyComboBox.size()); ++i)
        if (MComboBox* l = c.MyComboBox[static_cast<std::size_t>(i)])
            connect(l, &MComboBox::Click, this, [this, i](int entry) { MyComboBox_Click(i, entry); });
    // Skips null buttons; the handler may be any callable, such as a capturing lambda or a member
    // pointer.
    const auto onClick = [this](MBtnFlag* b, auto handler) {
        if (b)
            connect(b, &MBtnFlag::Click, this, handler);
    };
    for (int i = 0; i < static_cast<int>(c.MyBTN.size()); ++i)
        onClick(c.MyBTN[static_cast<std::size_t>(i)], [this, i] { MyBTN_Click(i); });
    for (int k = 0; k < static_cast<int>(c.OptionFBX.size()); ++k) {
        onClick(c.OptionFBX[static_cast<std::size_t>(k)], [this, k] { OptionFBX_Click(k); });
        onClick(c.OptionFBX2[static_cast<std::size_t>(k)], [this, k] { OptionFBX2_Click(k); });
    }
    for (int i = 0; i < static_cast<int>(c.MyMute.size()); ++i)
        onClick(c.MyMute[static_cast<std::size_t>(i)], [this, i] { MyMute_Click(i); });
    for (int k = 0; k < static_cast<int>(c.SingleMute.size()); ++k)
        onClick(c.SingleMute[static_cast<std::size_t>(k)], [this, k] { SingleMute_Click(k); });
    for (int k = 0; k < static_cast<int>(c.Command3.size()); ++k)
        onClick(c.Command3[static_cast<std::size_t>(k)], [this, k] { Command3_Click(k); });
    for (int n = 0; n < static_cast<int>(c.cmdPage.size()); ++n)
        onClick(c.cmdPage[static_cast<std::size_t>(n)], [this, n] { pages_.cmdPage_Click(n); });
    onClick(c.cmdByPass, [this] { cmdByPass_Click(); });
    onClick(c.cmdReset, [this] { cmdReset_Click(); });
    onClick(c.cmdUndo, [this] { cmdUndo_Click(); });
    onClick(c.cmdRedo, [this] { cmdRedo_Click(); });
    // The bass mode, auto control, key shift and copy buttons have handlers of their own
    // (BassModes, KeyShift, CopyButtons). MBtnFlag2 (Profession) and cmdRecordPage open
    // windows that this program does not have yet: they stay without a handler.
}

void EditHandlers::Send(int address)
{
    if (IsSet(store_.state.online) && writeParam_)
        writeParam_(address);
}

void EditHandlers::SendFromSlider(MScrollBar* slider, int address)
{
    SliderInputBlock block(slider);
    // A counter rather than a flag, so sliderWaiting() stays true until the outermost of any
    // overlapping sends returns.
    ++sliderWaiting_;
    Send(address);
    --sliderWaiting_;
}

// ---------------------------------------------------------------------------------
// Sliders

void EditHandlers::MyScrollBar_Scroll(int i)
{
    QPointer<MScrollBar> s = At(controls_.MyScrollBar, i);
    // An index out of range or an empty slot ends the handler.
    if (!s)
        return;
    const int a = s->Addr();
    // An unbound slider (Addr -1) or any other invalid address stores and sends nothing.
    if (!IsValidAddress(a))
        return;
    int v = s->Value();
    // Only addresses below kDeviceWideFirst enter the history; device-wide ones are never undone.
    if (a < kDeviceWideFirst)
        history_.RecordUndoCoalesced();

    bool ok = false;
    // EQindex names a graph slot; text that is not a number, or a number outside 0 .. SlotCount-1,
    // leaves only the plain store write.
    const int k = s->EQindex().toInt(&ok);
    if (ok && k >= 0 && k < graph_.SlotCount()) {
        BandSlot& b = graph_.band(k);
        // An EQ band copies all six of the slider's band fields into the graph slot and stores
        // them together, with the slider value as the gain.
        if (b.kind == KindEqBand) {
            b.freqIndex = s->Freq();
            b.gainOrType = v;
            b.qIndex = s->q();
            b.sqIndex = s->sQ();
            b.filterType = s->QType();
            b.bandOff = s->EQdisabled();
            StoreBand(store_, a, {s->QType(), s->Freq(), v, s->q(), s->sQ(), s->EQdisabled()});
            graph_.SelectBand(k);
        } else {
            // Runs before StoreValue because it may change v, so the store receives the clamped
            // value.
            sliderFeedsSlot(s, k, a, v);
            StoreValue(store_, a, v);
        }
    } else {
        StoreValue(store_, a, v);
    }
    // Sent only after the store and the graph are updated.
    SendFromSlider(s, a);
}

void EditHandlers::sliderFeedsSlot(MScrollBar* s, int k, int a, int& v)
{
    namespace ea = editor_addr;
    const int page = store_.state.currentPage;
    bool updatesSlot = true;
    // On the effect page only the cuts of the visible view move the graph; for example, a
    // ReverbLowCut change in view 0 leaves the slot alone, though the caller still stores it.
    if (page == kEffectPage) {
        const int view = store_.state.effectView;
        updatesSlot = ((a == ea::EchoLowCut || a == ea::EchoHighCut) && view == 0)
            || ((a == ea::ReverbLowCut || a == ea::ReverbHighCut) && view == 1);
    } else if (page == kSubwooferPage) {
        // The subwoofer's high-pass never goes above its low-pass, nor the low-pass below it.
        const auto active = [this](int address) {
            // Reads the value from the slot that ActiveSlot picks for that address.
            return store_.ParamTable[store_.ActiveSlot(address)][address].value;
        };
        // For example, with the low-pass at 30, moving the high-pass to 40 puts the slider back to
        // 30; v is read back from the slider so that it holds what the slider accepted.
        if (a == ea::SubHighPassFrequency && v > active(ea::SubLowPassFrequency)) {
            s->setValue(active(ea::SubLowPassFrequency));
            v = s->Value();
        } else if (a == ea::SubLowPassFrequency && v < active(ea::SubHighPassFrequency)) {
            s->setValue(active(ea::SubHighPassFrequency));
            v = s->Value();
        }
    }
    // Always true on pages other than the effect page.
    if (updatesSlot) {
        graph_.band(k).freqIndex = v;
        graph_.SelectBand(k);
    }
}

// ---------------------------------------------------------------------------------
// Buttons and lists

void EditHandlers::MyBTN_Click(int i)
{
    MBtnFlag* b = At(controls_.MyBTN, i);
    if (!b)
        return;
    const int a = b->Addr();
    if (a < kDeviceWideFirst)
        history_.RecordUndo();
    // A button with address -1 stores and sends nothing.
    if (a == -1)
        return;
    StoreValue(store_, a, b->Value());
    Send(a);
}

void EditHandlers::MyComboBox_Click(int i, int entry)
{
    MComboBox* l = At(controls_.MyComboBox, i);
    if (!l)
        return;
    const int a = l->Addr();
    const int v = l->Value();
    if (a < kDeviceWideFirst)
        history_.RecordUndo();
    StoreValue(store_, a, v);
    bool isNumber = false;
    // SpecialFeature holds either "RevSelect" or a graph slot number.
    const int k = l->SpecialFeature().toInt(&isNumber);
    if (l->SpecialFeature() == QLatin1String("RevSelect")) {
        reverbTypeChosen(entry);
    } else if (isNumber && k >= 0 && k < graph_.SlotCount() && graph_.band(k).isFilter()) {
        // A filter's type is its crossover type; lists whose feature names no filter
        // slot (the music source list keeps the default "0") feed nothing.
        graph_.band(k).gainOrType = v;
        graph_.SelectBand(k);
    }
    Send(a);
}

void EditHandlers::reverbTypeChosen(int entry)
{
    namespace ea = editor_addr;
    if (controls_.MBtnFlag2)
        controls_.MBtnFlag2->setEnabled(entry == 0);
    // Entries outside 1 .. 4, such as 0 or 5, preset no sliders.
    if (entry < 1 || entry > static_cast<int>(std::size(kReverbPresets)))
        return;
    const ReverbPreset& p = kReverbPresets[entry - 1];
    // The high cut is turned into a frequency scale index, and the pre-delay is reset to 0.
    const struct {
        int slider;
        int address;
        int value;
    } values[] = {
        {kHighCutSlider, ea::ReverbHighCut, FrequencyToIndex(p.highCutHz)},
        {kLowCutSlider, ea::ReverbLowCut, p.lowCut},
        {kTimeSlider, ea::ReverbTime, p.time},
        {kPreDelaySlider, ea::ReverbPreDelay, 0},
    };
    // Both slots, whatever the bass mode; the processor takes them from the type itself.
    for (const auto& x : values) {
        if (MScrollBar* s = At(controls_.MyScrollBar, x.slider))
            s->setValue(x.value);
        // ParamTable is written directly for both slots; the caller sends only the list's own
        // address.
        store_.ParamTable[kSlotSing][x.address].value = x.value;
        store_.ParamTable[kSlotDisco][x.address].value = x.value;
    }
    // The reverb view's graph shows the two cuts.
    if (store_.state.currentPage == kEffectPage && store_.state.effectView == 1) {
        // The graph is redrawn only while the reverb view is on screen.
        graph_.DrawPageWave(false);
        graph_.MarkSelectedSlider();
    }
}

void EditHandlers::OptionFBX_Click(int k)
{
    // Makes the group exclusive: the chosen option gets 1 and every other option gets 0.
    for (std::size_t j = 0; j < controls_.OptionFBX.size(); ++j)
        if (controls_.OptionFBX[j])
            controls_.OptionFBX[j]->setValue(static_cast<int>(j) == k ? 1 : 0);
    // The address comes from the first option button, or MicFbxOption when that button is absent.
    const int a = controls_.OptionFBX[0] ? controls_.OptionFBX[0]->Addr() : editor_addr::MicFbxOption;
    history_.RecordUndo();
    StoreValue(store_, a, k);
    Send(a);
}

void EditHandlers::OptionFBX2_Click(int k)
{
    for (std::size_t j = 0; j < controls_.OptionFBX2.size(); ++j)
        if (controls_.OptionFBX2[j])
            controls_.OptionFBX2[j]->setValue(static_cast<int>(j) == k ? 1 : 0);
    // Stored with StoreCommon and, unlike OptionFBX, recorded in no undo step.
    StoreCommon(store_, editor_addr::Mic3FbxOption, k);
    Send(editor_addr::Mic3FbxOption);
}

void EditHandlers::MyMute_Click(int i)
{
    MBtnFlag* m = At(controls_.MyMute, i);
    // The address is the number in the button's Tag, not its Addr; -1 stands for a missing button
    // or a tag that is not a number.
    const int a = m ? TagNumber(m) : -1;
    if (!IsValidAddress(a))
        return;
    StoreCommon(store_, a, m->Value());
    Send(a);
    // The page is refreshed after the send here, but before it in SingleMute_Click.
    pages_.RefreshPage();
}

void EditHandlers::SingleMute_Click(int k)
{
    MBtnFlag* m = At(controls_.SingleMute, k);
    if (!m)
        return;
    // For example, k = 2 writes address MasterMuteFirst + 2.
    const int a = addr::MasterMuteFirst + k;
    StoreCommon(store_, a, m->Value());
    pages_.RefreshPage();
    Send(a);
}

void EditHandlers::cmdByPass_Click()
{
    if (!controls_.cmdByPass)
        return;
    // The store picks which address holds the bypass.
    const int a = store_.BypassAddress();
    StoreCommon(store_, a, controls_.cmdByPass->Value());
    Send(a);
    graph_.StartDrawWave();
}

void EditHandlers::Command3_Click(int k)
{
    // Out-of-range views change nothing.
    if (k < 0 || k >= static_cast<int>(controls_.Command3.size()))
        return;
    store_.state.effectView = static_cast<std::uint8_t>(k);
    for (std::size_t j = 0; j < controls_.Command3.size(); ++j)
        if (controls_.Command3[j])
            controls_.Command3[j]->setValue(static_cast<int>(j) == k ? 1 : 0);
    QList<MScrollBar*> strips;
    for (int i = kFirstEffectStrip; i < kFirstEffectStrip + kEffectStripCount; ++i)
        if (MScrollBar* s = At(controls_.MyScrollBar, i))
            strips << s;
    // The strips stay hidden while PlaceEffectBands moves them and BkGround_Init rebuilds their
    // static layer, so no half-placed frame is shown; they are shown again only afterwards.
    for (MScrollBar* s : strips)
        s->hide();
    pages_.PlaceEffectBands();
    for (MScrollBar* s : strips)
        s->BkGround_Init(false);
    for (MScrollBar* s : strips)
        s->show();
    pages_.RefreshPage();
    graph_.MarkSelectedSlider();
}

void EditHandlers::cmdReset_Click()
{
    // Resets only the bands of the page the graph shows.
    graph_.ResetPageBands();
}

void EditHandlers::cmdUndo_Click()
{
    history_.Undo();
}

void EditHandlers::cmdRedo_Click()
{
    history_.Redo();
}

} // namespace vt
