#pragma once

// One band of the graph's band table sInfo. Plain C++.

#include "model/ParamTypes.h"

#include <array>
#include <cstdint>

namespace vt {

constexpr int kBandSlotCount = 17;   // slots 0 .. 16
constexpr int kNoPendingSlot = 255;  // PendingSendSlot when nothing waits to be sent
constexpr int kBandGainZero = 250;   // raw equaliser gain of 0 dB (tenths of a dB + 250)

struct BandSlot {
    std::int32_t freqIndex = 0;
    std::int32_t gainOrType = 0;  // equaliser band: raw gain (250 = 0 dB); filter: crossover type
    std::int32_t qIndex = 0;
    std::int32_t sqIndex = 0;
    std::int32_t filterType = 0;  // 0 peaking, 2 high shelf, anything else low shelf
    std::int32_t kind = 0;        // KindEqBand, KindHighPass or KindLowPass
    std::int32_t address = 0;
    std::int32_t slider = 0;      // index of the bound slider; 0 = none
    bool paired = false;          // type at address, frequency at address + 1
    bool bandOff = false;
    bool hidden = false;
    std::uint8_t curveRow = 0;

    bool isFilter() const { return kind == KindHighPass || kind == KindLowPass; }
    // The address that carries the band's frequency (and so the one sent after a drag).
    int frequencyAddress() const { return paired ? address + 1 : address; }
};

using BandSlots = std::array<BandSlot, kBandSlotCount>;

} // namespace vt
