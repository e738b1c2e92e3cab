/*
 * Works out where a band's marker sits on the graph and which skin image it uses. MarkerX and
 * MarkerY map the band's frequency index and raw gain through GraphGeometry. PlaceMarker turns
 * that point into an image id and a top-left corner. MarkerHit tests a press against the same
 * point, with x rounded as the selected marker rounds it.
 */
#include "graph/BandMarkers.h"

#include "common/Rounding.h"
#include "graph/ResponseCurves.h"

#include <cmath>

namespace vt {

int MarkerImageBase(const BandSlot& slot, int slotIndex)
{
    if (slot.kind == KindHighPass)
        return 16;
    if (slot.kind == KindLowPass)
        return 15;
    return slotIndex;
}

int MarkerY(const BandSlot& slot, const GraphGeometry& g)
{
    if (slot.kind == KindEqBand)
        return RoundToInt(g.GainRawToY(slot.gainOrType));
    return g.ZeroDbY;
}

float MarkerX(const BandSlot& slot, const GraphGeometry& g)
{
    return g.FrequencyToX(BandFrequency(slot.freqIndex));
}

MarkerPlacement PlaceMarker(const BandSlot& slot, int slotIndex, const GraphGeometry& g, bool selected,
                            bool locked, bool blinkLarge)
{
    MarkerPlacement m;
    const float fx = MarkerX(slot, g);
    const int y = MarkerY(slot, g);
    const int base = MarkerImageBase(slot, slotIndex);
    // Grey dots get no anchor and keep coloured false, and their corner keeps the unrounded x.
    if (locked || slot.bandOff || slot.hidden) {
        m.imageId = kMarkerGreyId;
        m.x = fx - 6;
        m.y = static_cast<float>(y - 6);
        return m;
    }
    m.coloured = true;
    if (selected) {
        // Only the selected marker rounds x first, so its corner and the text anchor land on whole
        // pixels.
        const int x = RoundToInt(fx);
        m.imageId = base + kMarkerLargeFirstId;
        // Blinking draws the large image stretched to 40 x 40. For x = 100 the corner is 81
        // instead of 84.
        if (blinkLarge) {
            m.x = static_cast<float>(x - 19);
            m.y = static_cast<float>(y - 19);
            m.width = 40;
            m.height = 40;
        } else {
            m.x = static_cast<float>(x - 16);
            m.y = static_cast<float>(y - 16);
        }
        m.anchorX = x;
        m.anchorY = y;
        return m;
    }
    m.imageId = base + kMarkerSmallFirstId;
    m.x = fx - 8;
    m.y = static_cast<float>(y - 8);
    return m;
}

bool MarkerHit(const BandSlot& slot, const GraphGeometry& g, float x, float y)
{
    // With the marker at x 100.4 (rounded to 100), a press at 113 holds it (13 <= 13) and 113.5
    // does not.
    return std::abs(x - static_cast<float>(RoundToInt(MarkerX(slot, g)))) <= kHitRadius
           && std::abs(y - static_cast<float>(MarkerY(slot, g))) <= kHitRadius;
}

} // namespace vt
