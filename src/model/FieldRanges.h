#pragma once

// The range of every value field of a parameter, derived from the scales: what a
// stored value may be before anything computes with it. Values that come from
// outside are checked against these (a read from the processor here, a preset file
// against its addresses' scales in ProcessorMap.h) and refused, never bent into range,
// so the graph, the texts and the sliders only ever see values their arithmetic is
// made for.

#include "model/ParamTypes.h"

namespace vt {

struct FieldRange {
    int min;
    int max;
    bool contains(int v) const { return v >= min && v <= max; }
};

// Band filter types: 0 peaking, 2 high shelf, anything else a low shelf (the strips
// offer 1). The processor and preset files may carry other values; they are kept as
// they are, so only what a single wire byte cannot carry is out of range.
constexpr FieldRange kBandFilterTypeRange{0, 249};
// The shape a filter type draws and names: 0 peaking, 1 low shelf, 2 high shelf.
constexpr int FilterShape(int filterType) { return filterType == 0 || filterType == 2 ? filterType : 1; }
// Indexes into the frequency and Q tables.
FieldRange FrequencyIndexRange();
FieldRange QIndexRange();
// Raw equaliser gain: tenths of a dB plus 250, never negative, so the scale spans
// -25.0 .. +25.0 dB around its zero (the factory map itself uses +15 dB).
FieldRange BandGainRange();
// The value of a plain, high-pass or low-pass item: the largest stored value any
// value type produces at its scale's top position, the sign flag included; a
// high-pass or low-pass item holds a crossover type or a frequency index.
FieldRange ValueRange(int kind);

// Whether every field the parameter's kind uses lies in its range.
bool InFieldRange(const ParamSlot& slot);

} // namespace vt
