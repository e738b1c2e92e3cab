#pragma once

#include "model/ParamTypes.h"

#include <array>
#include <cstdint>

namespace vt {

// One byte per parameter address, 1 = hidden by the menu visibility settings. A hidden
// address locks and greys the controls bound to it (and greys its graph marker: the
// graph takes the same table). All 0 until those settings set any; the program owns one
// table and hands it to the controls and the graph. Without one every address is shown.
using HiddenFlagTable = std::array<std::uint8_t, kAddressCount>;

inline bool AddressHidden(const HiddenFlagTable* hidden, int address)
{
    return hidden && IsValidAddress(address) && (*hidden)[address] != 0;
}

} // namespace vt
