#pragma once

#include "model/ParamTypes.h"

#include <array>
#include <cstdint>

namespace vt {

// One byte per parameter address, 1 = hidden by the menu visibility settings. A hidden
// address locks and greys the controls bound to it. All shown until those settings set
// any; the program owns one and hands it to the controls (a control without one treats
// every address as shown).
struct HiddenFlags {
    std::array<std::uint8_t, kAddressCount> flags{};

    bool isHidden(int address) const { return IsValidAddress(address) && flags[address] != 0; }
    void setHidden(int address, bool hidden)
    {
        if (IsValidAddress(address))
            flags[address] = hidden ? 1 : 0;
    }
};

} // namespace vt
