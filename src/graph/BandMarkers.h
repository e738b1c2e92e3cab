#pragma once

// Where the graph draws a band's marker, and which skin image it uses. Plain C++.

#include "graph/BandSlot.h"
#include "graph/GraphGeometry.h"

namespace vt {

constexpr int kMarkerGreyId = 279;        // 12 x 12 grey dot: locked, bypassed or hidden
constexpr int kMarkerLargeFirstId = 325;  // 33 x 33, selected band
constexpr int kMarkerSmallFirstId = 342;  // 17 x 17
constexpr int kHitRadius = 13;            // a press this close to a marker (both axes) holds it

// Equaliser bands use their slot number; the low-cut (high-pass) marker is "L", the
// high-cut (low-pass) marker "H".
int MarkerImageBase(const BandSlot& slot, int slotIndex);

// Equaliser band: its gain's y (rounded); filter: the 0 dB line.
int MarkerY(const BandSlot& slot, const GraphGeometry& g);
// x of the band's frequency, unrounded.
float MarkerX(const BandSlot& slot, const GraphGeometry& g);

struct MarkerPlacement {
    int imageId = 0;
    float x = 0;       // top-left corner
    float y = 0;
    int width = 0;     // 0: the image's own size
    int height = 0;
    bool coloured = false;
    int anchorX = 0;   // text anchor of the selected band, when coloured and selected
    int anchorY = 0;
};

MarkerPlacement PlaceMarker(const BandSlot& slot, int slotIndex, const GraphGeometry& g, bool selected,
                            bool locked, bool blinkLarge);

// The press at (x, y) is within kHitRadius of the slot's marker in both directions.
bool MarkerHit(const BandSlot& slot, const GraphGeometry& g, float x, float y);

} // namespace vt
