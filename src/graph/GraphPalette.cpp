#include "graph/GraphPalette.h"

namespace vt {
namespace {

struct Triple {
    int red, green, blue;
};

// The band colours as (red, green, blue) triples. They are packed as
// red + 256 green + 65536 blue and then used as the low bytes of ARGB, so each
// triple's red shows in the blue channel: the picture depends on it, keep it.
constexpr Triple kSlotTriples[kBandSlotCount] = {
    {51, 231, 82},  {228, 139, 58}, {230, 26, 192}, {41, 33, 244},  {248, 0, 88},   {8, 255, 190},
    {255, 180, 27}, {169, 255, 41}, {94, 183, 108}, {180, 138, 95}, {182, 87, 162}, {86, 84, 188},
    {191, 79, 111}, {78, 198, 164}, {194, 159, 84}, {32, 100, 150}, {41, 33, 244},
};

} // namespace

std::uint32_t SlotColour(int slot)
{
    if (slot < 0 || slot >= kBandSlotCount)
        return 0;
    const Triple& t = kSlotTriples[slot];
    return static_cast<std::uint32_t>(t.red + 256 * t.green + 65536 * t.blue);
}

std::uint32_t SlotArgb(int slot, int alpha)
{
    return (static_cast<std::uint32_t>(alpha & 0xFF) << 24) | SlotColour(slot);
}

} // namespace vt
