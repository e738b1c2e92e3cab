#pragma once

#include "graph/BandTable.h"
#include "graph/GraphGeometry.h"
#include "model/FieldRanges.h"
#include "model/HiddenFlags.h"

#include <functional>

namespace vt {

class BandSlider;
class BandSliderArray;
class ParamStore;

// The editing of the bands of the page on screen, without a widget: the band table sInfo
// built from the store, which band is selected and which is held by the pointer, and every
// change the user makes to a band (a drag, a key step, a reset) written back into the store
// under the slot rule and into the band's slider, with its undo step and its send to the
// processor. The graph widget draws what this holds and hands it the pointer's events.
//
// A value stored beyond what the graph offers (the factory map has +15 dB on bands whose
// graph ends at +12 dB) is never moved against the user's direction: a step or drag up never
// lowers it, a step down moves it down from where it is (model/ValueSteps.h).
class BandEditing {
public:
    BandEditing(ParamStore& store, const GraphGeometry& geometry);

    // Wiring (all optional; each defaults to "absent").
    void setBandSliders(BandSliderArray* sliders) { sliders_ = sliders; }
    // WriteParam: sends one address to the processor, true when acknowledged.
    void setWriteParam(std::function<bool(int address)> writeParam) { writeParam_ = std::move(writeParam); }
    void setRecordUndo(std::function<void()> recordUndo) { recordUndo_ = std::move(recordUndo); }
    void setRecordUndoCoalesced(std::function<void()> f) { recordUndoCoalesced_ = std::move(f); }
    // Null: every address is shown.
    void setHiddenFlags(const HiddenFlagTable* hidden) { hidden_ = hidden; }

    // Page level. PreFill_sInfo builds the table and loads the page's band sliders from it;
    // StartPage does that and selects slot 0 (MarkSelectedSlider marks its slider).
    void PreFill_sInfo();
    void StartPage();
    void MarkSelectedSlider();

    // Band level.
    // Holds the band whose marker is at (x, y) (neither bypassed nor hidden, the graph not
    // locked) and returns its slot; -1 when none is there. The caller selects it.
    int HitTestBand(float x, float y);
    // Makes slot the selected band; true when the selection changed.
    bool SelectBand(int slot);
    // Moves the selected band to the pointer at (x, y): its frequency and, on an equaliser
    // band, its gain (neither with qOnly), then writes it back and leaves it waiting to be
    // sent. False when there is no band or no geometry.
    bool DragSelectedBand(float x, float y, bool qOnly);
    // The pointer moved to (x, y) while a band is held: a drag of the band, or of its Q (one
    // step per six pixels sideways) when the right button holds it. True when it changed.
    bool MoveHeldBand(float x, float y);
    // The right button took the band just held: motion steps its Q.
    void HoldQOnly() { DragQOnly_ = true; }
    // The pointer let go; true when a band was held.
    bool ReleaseBand();
    void WriteBackSelectedBand();
    // Every equaliser band of the page back to its default (one undo step), each sent while
    // online until a send fails.
    void ResetPageBands();
    // Steps the selected band's Q (peaking) or slope (shelf) by one and stores it.
    void StepSelectedQ(bool up);
    // Steps an equaliser band's gain by 0.1 dB (within -24 .. +12 dB) and stores it;
    // a filter is left as it is.
    void StepSelectedGain(bool up);
    // Moves the selected band one frequency-table step (down when `down`) within its
    // limits (and, on the subwoofer page, not across the other filter) and stores it as
    // the frequency index of the band's record; WriteBackSelectedBand stores the rest.
    void StepSelectedFrequency(bool down);
    // Whether keys may change the selected band: the graph is not locked and the band
    // is neither bypassed nor hidden.
    bool SelectedBandEditable() const;
    // One undo step for a run of edits (the history's coalesced record).
    void RecordUndoCoalesced();
    // Sends the band waiting to be sent once, as it stands now, when online.
    void SendPendingBand();

    // The frequency indexes the slot's band may take: its kind's limits on this page and,
    // on the subwoofer page, not past the other filter.
    FieldRange FrequencyRange(int slot) const;

    const BandTable& bandTable() const { return table_; }
    BandSlot& band(int slot) { return table_.sInfo[static_cast<std::size_t>(slot)]; }
    int SlotCount() const { return table_.SlotCount; }
    bool GraphLocked() const { return table_.GraphLocked; }
    bool validSlot(int slot) const { return slot >= 0 && slot < table_.SlotCount; }
    int SelectedSlot() const { return SelectedSlot_; }
    bool DragActive() const { return DragActive_; }
    bool DragQOnly() const { return DragQOnly_; }
    int DragLastX() const { return DragLastX_; }
    int PendingSendSlot() const { return PendingSendSlot_; }
    void setPendingSendSlot(int slot) { PendingSendSlot_ = slot; }

private:
    int FindBandSlider(int address, int slot);
    BandSlider* sliderOf(const BandSlot& slot);
    bool online() const;
    // Writes into the active slot and, unless the parameter is per bass mode, the other one.
    template <typename Write>
    void storeWithSlotRule(int address, int perBassModeAddress, Write write);

    ParamStore& store_;
    const GraphGeometry& geom_;
    BandSliderArray* sliders_ = nullptr;
    const HiddenFlagTable* hidden_ = nullptr;
    std::function<bool(int)> writeParam_;
    std::function<void()> recordUndo_;
    std::function<void()> recordUndoCoalesced_;

    BandTable table_;
    int SelectedSlot_ = 0;
    bool DragActive_ = false;
    bool DragQOnly_ = false;
    int DragLastX_ = 0;     // where the last Q step of a right-button drag was taken
    float pointerX_ = 0;    // the held pointer's last position: the direction of its motion
    float pointerY_ = 0;
    int PendingSendSlot_ = kNoPendingSlot;
};

} // namespace vt
