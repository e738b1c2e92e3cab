#include "model/FieldRanges.h"

#include "model/FrequencyTables.h"
#include "model/ValueScales.h"

#include <algorithm>

namespace vt {
namespace {

// The top slider position of each value type 0 .. 16 on the pages and windows
// that show it (their "MaxValue").
constexpr int kTopPosition[kValueTypeCount] = {
    260, 142, 400, 180, 199, 199, 64, 89, 100, 50, 150, 100, 400, 148, 900, 360, 64,
};
// Value types whose sliders carry the sign flag (the percent volumes).
constexpr int kSignedValueType = 10;

int LargestStoredValue()
{
    int largest = 0;
    for (int type = 0; type < kValueTypeCount; ++type) {
        // Mirrored scales store their largest value at position 0.
        const int stored = std::max(ValueFromPosition(type, 0), ValueFromPosition(type, kTopPosition[type]));
        largest = std::max(largest, type == kSignedValueType ? JoinSignFlag(true, stored) : stored);
    }
    return largest;
}

} // namespace

FieldRange FrequencyIndexRange() { return {0, kFrequencyCount - 1}; }

FieldRange QIndexRange() { return {0, kQCount - 1}; }

FieldRange BandGainRange() { return {0, 2 * kGainZero}; }

FieldRange ValueRange(int kind)
{
    if (kind == KindHighPass || kind == KindLowPass)
        return FrequencyIndexRange();
    static const int largest = LargestStoredValue();
    return {0, largest};
}

bool InFieldRange(const ParamSlot& s)
{
    if (s.kind != KindEqBand)
        return ValueRange(s.kind).contains(s.value);
    return kBandFilterTypeRange.contains(s.filterType) && FrequencyIndexRange().contains(s.freqIndex)
        && BandGainRange().contains(s.gain) && QIndexRange().contains(s.qIndex) && QIndexRange().contains(s.sqIndex);
}

} // namespace vt
