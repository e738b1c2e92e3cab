/*
 * Connects the bass mode and auto control buttons and carries out their clicks. Each click writes
 * the new state into the store, then redraws the buttons, clears the edit history, refreshes the
 * page, redraws every slider and marks the graph's selected slider, and sends the changed address
 * last, only while online. A manual switch of the bass mode is refused with a warning while
 * bassAuto is nonzero. ShowNewBassMode is public so that other code that changes bassMode, such as
 * the mode copy, can run the same redraw steps.
 */
#include "editor/BassModes.h"

#include "common/Notifier.h"
#include "controls/MBtnFlag.h"
#include "controls/MScrollBar.h"
#include "editor/FormControls.h"
#include "editor/MainPages.h"
#include "editor/StoreValue.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "model/ParamStore.h"

namespace vt {
namespace {

// With its trailing space; the mode copy's refusal has none.
const QString kManualSwitchRefused = QString::fromUtf8(
    QT_TRANSLATE_NOOP("Messages", "Sing and dance mode cannot be switched manually when in auto control. "));

} // namespace

BassModes::BassModes(ParamStore& store, FormControls& controls, MainPages& pages, ResponseGraph& graph,
                     EditHistory& history, Notifier& notifier, QObject* parent)
    : QObject(parent)
    , store_(store)
    , controls_(controls)
    , pages_(pages)
    , graph_(graph)
    , history_(history)
    , notifier_(notifier)
{
}

void BassModes::ConnectControls()
{
    // Index k of each button array is passed on unchanged as the handler's argument; empty array
    // entries get no connection.
    for (int k = 0; k < 2; ++k) {
        if (MBtnFlag* b = controls_.cmdBassMode[static_cast<std::size_t>(k)])
            connect(b, &MBtnFlag::Click, this, [this, k] { cmdBassMode_Click(k); });
        if (MBtnFlag* b = controls_.cmdBassAutoControl2[static_cast<std::size_t>(k)])
            connect(b, &MBtnFlag::Click, this, [this, k] { cmdBassAutoControl2_Click(k); });
    }
    if (controls_.cmdBassAutoControl)
        connect(controls_.cmdBassAutoControl, &MBtnFlag::Click, this, &BassModes::cmdBassAutoControl_Click);
}

void BassModes::Send(int address)
{
    // The acknowledgement returned by writeParam_ is ignored here.
    if (IsSet(store_.state.online) && writeParam_)
        writeParam_(address);
}

void BassModes::cmdBassMode_Click(int k)
{
    // Any k other than the two slot constants is ignored without a message.
    if (k != kSlotSing && k != kSlotDisco)
        return;
    if (store_.state.bassAuto != 0) {
        notifier_.warn(kManualSwitchRefused);
        return;
    }
    // bassMode is written before the redraw so that the page and the graph read from the newly
    // chosen slot.
    store_.state.bassMode = static_cast<std::uint8_t>(k);
    StoreCommon(store_, addr::BassMode, k);
    ShowNewBassMode();
    Send(addr::BassMode);
}

void BassModes::ShowNewBassMode()
{
    pages_.ShowBassState();
    // Cleared because the snapshots no longer match the slot now shown.
    history_.ClearHistory();
    pages_.RefreshPage();
    redrawSliders();
    graph_.MarkSelectedSlider();
}

void BassModes::cmdBassAutoControl_Click()
{
    // The switch's Value is read at click time; any nonzero value turns auto control on.
    if (controls_.cmdBassAutoControl)
        SetBassAuto(controls_.cmdBassAutoControl->Value());
}

void BassModes::cmdBassAutoControl2_Click(int k)
{
    if (k == 0 || k == 1)
        SetBassAuto(k);
}

void BassModes::SetBassAuto(int on)
{
    // Any nonzero argument is stored as 1; for example, on = 5 stores 1.
    store_.state.bassAuto = on != 0 ? 1 : 0;
    pages_.ShowBassState();
    StoreCommon(store_, addr::BassAuto, store_.state.bassAuto);
    history_.ClearHistory();
    pages_.RefreshPage();
    redrawSliders();
    // As in cmdBassMode_Click, the address is sent only after the store and the display are
    // updated.
    Send(addr::BassAuto);
}

void BassModes::redrawSliders()
{
    // A slider's colour and lock follow bassMode and bassAuto at every redraw; the page
    // refresh redraws only the sliders it loads.
    for (MScrollBar* s : controls_.MyScrollBar)
        if (s)
            s->update();
}

} // namespace vt
