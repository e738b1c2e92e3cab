/*
 * Chooses the band an arrow tap selects by walking the slot array in a circle from the selected
 * slot until a slot passes the direction's test.
 */
#include "graph/BandNavigation.h"

namespace vt {
namespace {

template <typename Eligible>
int Walk(const BandSlot* bands, int count, int selected, int direction, Eligible eligible)
{
    if (count <= 0)
        return -1;
    int k = selected;
    for (int tries = 0; tries <= count; ++tries) {
        // The double modulo keeps k in 0 .. count - 1 going backwards. With count 5 and k 0, it
        // gives 4.
        k = ((k + direction) % count + count) % count;
        if (eligible(bands[k]))
            return k;
    }
    return -1;
}

} // namespace

int NextBand(const BandSlot* bands, int count, int selected)
{
    return Walk(bands, count, selected, +1, [](const BandSlot& b) { return !b.bandOff && !b.hidden; });
}

int PreviousBand(const BandSlot* bands, int count, int selected)
{
    return Walk(bands, count, selected, -1, [](const BandSlot& b) { return !b.bandOff; });
}

} // namespace vt
