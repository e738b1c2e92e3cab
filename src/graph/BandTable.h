#pragma once

// Builds the graph's band table sInfo for the page on screen from the parameter store.

#include "graph/BandSlot.h"
#include "model/HiddenFlags.h"
#include "model/ParamStore.h"

#include <array>
#include <cstdint>

namespace vt {

struct BandTable {
    BandSlots sInfo{};
    int SlotCount = 0;
    bool GraphLocked = false;
};

// The addresses whose bands the page on screen shows: the page's group, narrowed on
// the effect page (3) to the echo, reverb or effect-equaliser view.
GroupBounds PageBandRange(const ParamStore& store);

// Equaliser bands first, then high-pass filters, then low-pass filters, each in address
// order, at most kBandSlotCount. Values come from the active bass-mode slot; the graph
// is locked while bass auto control drives a page whose first band is per bass mode.
// hidden may be null: every address counts as shown.
void BuildBandTable(const ParamStore& store, const HiddenFlagTable* hidden, BandTable& table);

} // namespace vt
