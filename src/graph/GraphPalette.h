#pragma once

// Colours of the response graph. Plain C++.

#include "graph/BandSlot.h"

#include <cstdint>

namespace vt {

// ARGB = alpha x 2^24 + the slot's 24-bit colour.
std::uint32_t SlotArgb(int slot, int alpha);
// The slot's 24-bit colour.
std::uint32_t SlotColour(int slot);

constexpr std::uint32_t kGridArgb = 0x40808080;
constexpr std::uint32_t kLabelArgb = 0xFFAAAAAA;
constexpr std::uint32_t kSumArgb = 0xFFFFC800;
constexpr std::uint32_t kSumLockedArgb = 0xFF828282;
constexpr std::uint32_t kSumFillColour = 0xFFFF00;
constexpr std::uint32_t kValueTextArgb = 0xB0FFFFFF;
constexpr int kCurveAlpha = 0x70;

} // namespace vt
