/*
 * Keeps the current page's band table, ties each slot to a band slider and turns pointer and step
 * edits into writes on the slot, its slider and the store's records. StartPage must run first:
 * PreFill_sInfo rebuilds the table from the store and stamps each bound slider with its slot
 * number, which MarkSelectedSlider later compares. A drag runs HitTestBand, then SelectBand by the
 * caller, MoveHeldBand for each motion and ReleaseBand at the end. Each edit goes to the store at
 * once, but the processor gets it only from SendPendingBand, except for ResetPageBands, which
 * writes through immediately.
 */
#include "graph/BandEditing.h"

#include "common/Rounding.h"
#include "graph/BandMarkers.h"
#include "graph/BandSliders.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"
#include "model/ValueSteps.h"

#include <algorithm>
#include <climits>

namespace vt {
namespace {

// On the subwoofer page slot 5 is the high-pass and slot 6 the low-pass; FrequencyRange uses these
// to keep the two in order.
constexpr int kSubwooferPage = 7;
constexpr int kSubwooferHighPassSlot = 5;
constexpr int kSubwooferLowPassSlot = 6;
constexpr int kQDragStep = 5;  // pixels of horizontal motion per Q step on a right-button drag

} // namespace

BandEditing::BandEditing(ParamStore& store, const GraphGeometry& geometry) : store_(store), geom_(geometry)
{
    // Each slot starts drawing on the curve row of its own index.
    for (int k = 0; k < kBandSlotCount; ++k)
        table_.sInfo[static_cast<std::size_t>(k)].curveRow = static_cast<std::uint8_t>(k);
}

bool BandEditing::online() const { return IsSet(store_.state.online); }

// ---------------------------------------------------------------------------------
// Page level

int BandEditing::FindBandSlider(int address, int slot)
{
    // Returns 0 when nothing matches, and sliderOf reads a slider index of 0 as no slider. On a
    // match the slider is stamped with the slot number as its EQindex.
    if (!sliders_)
        return 0;
    for (int i = 0; i < sliders_->count(); ++i) {
        BandSlider* s = sliders_->slider(i);
        if (s && s->Addr() == address) {
            s->setEQindex(QString::number(slot));
            return i;
        }
    }
    return 0;
}

BandSlider* BandEditing::sliderOf(const BandSlot& slot)
{
    if (!sliders_ || slot.slider == 0)
        return nullptr;
    return sliders_->slider(slot.slider);
}

void BandEditing::PreFill_sInfo()
{
    // Every stamp is cleared first, so sliders not bound on this page keep an empty EQindex and
    // MarkSelectedSlider leaves them alone.
    if (sliders_)
        for (int i = 0; i < sliders_->count(); ++i)
            if (BandSlider* s = sliders_->slider(i))
                s->setEQindex(QString());
    BuildBandTable(store_, hidden_, table_);
    for (int k = 0; k < table_.SlotCount; ++k) {
        BandSlot& b = band(k);
        b.slider = FindBandSlider(b.frequencyAddress(), k);
        BandSlider* s = sliderOf(b);
        if (!s)
            continue;
        // An EQ band shows its frequency, Q, shelf Q, type, off state and gain; a filter shows
        // only its frequency index as the slider value.
        if (b.kind == KindEqBand) {
            s->setFreq(b.freqIndex);
            s->setQ(b.qIndex);
            s->setSQ(b.sqIndex);
            s->setQType(b.filterType);
            s->setEQdisabled(b.bandOff);
            s->setValue(static_cast<float>(b.gainOrType));
        } else {
            s->setValue(static_cast<float>(b.freqIndex));
        }
    }
}

void BandEditing::StartPage()
{
    PreFill_sInfo();
    // A new page always starts with slot 0 selected.
    SelectedSlot_ = 0;
}

void BandEditing::MarkSelectedSlider()
{
    if (!sliders_)
        return;
    const int page = store_.state.currentPage;
    // An out-of-range page leaves every slider's focus mark as it was.
    if (page < 0 || page >= kGroupCount)
        return;
    const GroupBounds range = store_.GroupRange[page];
    const QString selected = QString::number(SelectedSlot_);
    for (int i = 0; i < sliders_->count(); ++i) {
        BandSlider* s = sliders_->slider(i);
        // Only stamped sliders whose address lies inside the page's group range are touched; the
        // one whose stamp equals the selected slot is marked, and every other one is unmarked.
        if (!s || s->Addr() < range.first || s->Addr() > range.last)
            continue;
        const QString index = s->EQindex();
        if (!index.isEmpty())
            s->setForceShowFocus(index == selected);
    }
}

// ---------------------------------------------------------------------------------
// Band level

int BandEditing::HitTestBand(float x, float y)
{
    if (table_.GraphLocked || !geom_.valid())
        return -1;
    // The first slot in table order whose marker is hit wins. A hit only starts the drag and
    // records the pointer; selecting the slot is left to the caller.
    for (int k = 0; k < table_.SlotCount; ++k) {
        const BandSlot& b = band(k);
        if (b.bandOff || b.hidden || !MarkerHit(b, geom_, x, y))
            continue;
        DragActive_ = true;
        DragLastX_ = RoundToInt(x);
        pointerX_ = x;
        pointerY_ = y;
        return k;
    }
    return -1;
}

bool BandEditing::SelectBand(int slot)
{
    // False for an invalid slot or the slot already selected, so the caller can skip redrawing.
    if (!validSlot(slot) || slot == SelectedSlot_)
        return false;
    SelectedSlot_ = slot;
    MarkSelectedSlider();
    return true;
}

FieldRange BandEditing::FrequencyRange(int slot) const
{
    const BandSlot& b = table_.sInfo[static_cast<std::size_t>(slot)];
    const int page = store_.state.currentPage;
    // The kind's own limits come from clamping the most extreme values.
    FieldRange range{ClampFrequencyIndex(INT_MIN, true, b.kind, page), ClampFrequencyIndex(INT_MAX, true, b.kind, page)};
    // On the subwoofer page the high-pass does not rise above the low-pass, nor the
    // low-pass fall below the high-pass; that order wins over the kind's own limits.
    if (page == kSubwooferPage && table_.SlotCount > kSubwooferLowPassSlot) {
        // Example: with the kind's range 5..30 and the low-pass at 3, the high-pass gets max 3 and
        // min is lowered to 3, so min never exceeds max.
        if (slot == kSubwooferHighPassSlot) {
            range.max = std::min(range.max, table_.sInfo[kSubwooferLowPassSlot].freqIndex);
            range.min = std::min(range.min, range.max);
        } else if (slot == kSubwooferLowPassSlot) {
            range.min = std::max(range.min, table_.sInfo[kSubwooferHighPassSlot].freqIndex);
            range.max = std::max(range.max, range.min);
        }
    }
    return range;
}

bool BandEditing::DragSelectedBand(float x, float y, bool qOnly)
{
    if (!validSlot(SelectedSlot_) || !geom_.valid())
        return false;
    BandSlot& b = band(SelectedSlot_);
    // The direction of the pointer's motion: from where it last was while held, else from
    // the band's marker.
    const float fromX = DragActive_ ? pointerX_ : MarkerX(b, geom_);
    const float fromY = DragActive_ ? pointerY_ : static_cast<float>(MarkerY(b, geom_));
    pointerX_ = x;
    pointerY_ = y;
    if (!qOnly) {
        const FieldRange frequencies = FrequencyRange(SelectedSlot_);
        const int index = std::clamp(FrequencyToIndex(geom_.XToFrequency(x)), frequencies.min, frequencies.max);
        b.freqIndex = FollowWithin(b.freqIndex, index, RoundToInt(x - fromX), frequencies);
        if (b.kind == KindEqBand)
            b.gainOrType = FollowWithin(b.gainOrType, ClampGain(geom_.YToGainRaw(y)), RoundToInt(fromY - y),
                                        kGainControlRange);
    }
    WriteBackSelectedBand();
    // Only marked for sending here; SendPendingBand sends it later, once.
    PendingSendSlot_ = SelectedSlot_;
    return true;
}

bool BandEditing::MoveHeldBand(float x, float y)
{
    if (!DragActive_)
        return false;
    // Each motion first records undo, coalesced by the hook.
    x = std::clamp(x, 0.0f, static_cast<float>(geom_.GraphWidth));
    RecordUndoCoalesced();
    if (!DragQOnly_)
        return DragSelectedBand(x, y, false);
    // Q steps need more than 5 px of travel since the last step: with DragLastX_ at 100, x = 106
    // steps up and moves the reference to 106, while x = 104 then does nothing and returns false.
    const bool right = x - static_cast<float>(DragLastX_) > kQDragStep;
    const bool left = static_cast<float>(DragLastX_) - x > kQDragStep;
    if (!right && !left)
        return false;
    DragLastX_ = RoundToInt(x);
    // DragSelectedBand with qOnly keeps frequency and gain and only writes the stepped Q back to
    // the slider and store.
    StepSelectedQ(right);
    return DragSelectedBand(x, y, true);
}

bool BandEditing::ReleaseBand()
{
    if (!DragActive_)
        return false;
    DragActive_ = false;
    DragQOnly_ = false;
    return true;
}

template <typename Write>
void BandEditing::storeWithSlotRule(int address, int perBassModeAddress, Write write)
{
    // An invalid address writes nothing.
    if (!IsValidAddress(address))
        return;
    const int active = store_.ActiveSlot(address);
    write(store_.ParamTable[active][address]);
    // Device-wide addresses and addresses whose kSlotSing record marks them per bass mode change
    // only the active slot. Any other address is written to both slots (1 - active), so the two
    // stay equal.
    if (address < kDeviceWideFirst && !IsSet(store_.ParamTable[kSlotSing][perBassModeAddress].perBassMode))
        write(store_.ParamTable[1 - active][address]);
}

void BandEditing::WriteBackSelectedBand()
{
    if (!validSlot(SelectedSlot_))
        return;
    const BandSlot& b = band(SelectedSlot_);
    BandSlider* s = sliderOf(b);
    if (b.kind == KindEqBand) {
        if (s) {
            s->setFreq(b.freqIndex);
            s->setQ(b.qIndex);
            s->setSQ(b.sqIndex);
            s->setValue(static_cast<float>(b.gainOrType));
        }
        storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) {
            p.freqIndex = b.freqIndex;
            p.qIndex = b.qIndex;
            p.sqIndex = b.sqIndex;
            p.gain = b.gainOrType;
        });
        return;
    }
    if (s)
        s->setValue(static_cast<float>(b.freqIndex));
    // The slider bound to a filter carries its frequency item, so this is the slider's Addr;
    // written even when no slider was found.
    storeWithSlotRule(b.frequencyAddress(), b.address, [&b](ParamSlot& p) { p.value = b.freqIndex; });
}

void BandEditing::StepSelectedQ(bool up)
{
    if (!validSlot(SelectedSlot_))
        return;
    BandSlot& b = band(SelectedSlot_);
    const int step = up ? 1 : -1;
    // A nonzero filter type steps the shelf Q; type 0 steps the plain Q. Neither path touches the
    // slider or marks a send.
    if (b.filterType != 0) {
        b.sqIndex = StepWithin(b.sqIndex, step, kShelfQControlRange);
        storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) { p.sqIndex = b.sqIndex; });
    } else {
        b.qIndex = StepWithin(b.qIndex, step, kQControlRange);
        storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) { p.qIndex = b.qIndex; });
    }
}

void BandEditing::StepSelectedGain(bool up)
{
    if (!validSlot(SelectedSlot_))
        return;
    BandSlot& b = band(SelectedSlot_);
    // Filters have no gain, so gain steps apply only to EQ bands.
    if (b.kind != KindEqBand)
        return;
    b.gainOrType = StepWithin(b.gainOrType, up ? 1 : -1, kGainControlRange);
    storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) { p.gain = b.gainOrType; });
}

void BandEditing::StepSelectedFrequency(bool down)
{
    if (!validSlot(SelectedSlot_))
        return;
    BandSlot& b = band(SelectedSlot_);
    // down steps the index by -1, staying inside FrequencyRange, so the subwoofer order holds.
    b.freqIndex = StepWithin(b.freqIndex, down ? -1 : 1, FrequencyRange(SelectedSlot_));
    // The record's frequency index follows as well: for a filter WriteBackSelectedBand
    // writes only the value, and a preset file saved later carries both fields.
    storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) { p.freqIndex = b.freqIndex; });
}

bool BandEditing::SelectedBandEditable() const
{
    if (table_.GraphLocked || !validSlot(SelectedSlot_))
        return false;
    const BandSlot& b = table_.sInfo[static_cast<std::size_t>(SelectedSlot_)];
    return !b.bandOff && !b.hidden;
}

void BandEditing::RecordUndoCoalesced()
{
    if (recordUndoCoalesced_)
        recordUndoCoalesced_();
}

void BandEditing::ResetPageBands()
{
    // One undo record covers the whole reset.
    if (recordUndo_)
        recordUndo_();
    for (int k = 0; k < table_.SlotCount; ++k) {
        const BandSlot& b = band(k);
        // Only EQ bands are reset; filter frequencies keep their values.
        if (b.kind != KindEqBand)
            continue;
        const ParamSlot& d = store_.ParamTable[kSlotDefaults][b.address];
        storeWithSlotRule(b.address, b.address, [&d](ParamSlot& p) {
            p.gain = d.gain;
            p.qIndex = d.qIndex;
            p.sqIndex = d.sqIndex;
            p.freqIndex = d.freqIndex;
            p.bandOff = d.bandOff;
            p.filterType = d.filterType;
        });
        // Online, each band is sent as it is reset. The first failed write stops the loop, leaving
        // the later bands reset in the store but unsent.
        if (online() && writeParam_ && !writeParam_(b.address))
            break;
    }
}

void BandEditing::SendPendingBand()
{
    if (PendingSendSlot_ == kNoPendingSlot)
        return;
    const int slot = PendingSendSlot_;
    // Cleared before the send, so a failed write is not retried by the next call.
    PendingSendSlot_ = kNoPendingSlot;
    // One send of the band as it stands now, however many changes came before the timer.
    if (online() && writeParam_ && validSlot(slot))
        writeParam_(band(slot).frequencyAddress());
}

} // namespace vt
