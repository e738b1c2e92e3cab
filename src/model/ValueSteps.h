#pragma once

// How a control moves a value that the store may hold beyond the control's range: the
// processor and its factory map keep values no control offers (+15 dB on a band whose
// strip and graph end at +12 dB). Such a value is never moved against the user's
// direction: an increase never lowers it, a decrease never raises it. Plain C++.

#include "model/FieldRanges.h"
#include "model/FrequencyTables.h"

#include <algorithm>

namespace vt {

// What the graph and the band strips offer.
constexpr FieldRange kGainControlRange{10, 370};  // raw equaliser gain, -24.0 .. +12.0 dB
constexpr FieldRange kQControlRange{0, kQCount - 1};
constexpr FieldRange kShelfQControlRange{0, kShelfQMaxIndex};

// One step (or several) up (step > 0) or down, stopping at the range's end. A value
// beyond the end it steps towards stays where it is; a value beyond the other end moves
// from where it is, towards the range.
inline int StepWithin(int value, int step, FieldRange range)
{
    if (step > 0)
        return std::max(value, std::min(value + step, range.max));
    if (step < 0)
        return std::min(value, std::max(value + step, range.min));
    return value;
}

// Where a drag puts a value: target is the pointer's value (within the range), motion the
// pointer's last move along the value's axis (positive: the value's increasing direction).
// A value within the range follows the pointer; one beyond it stays until the pointer
// moves towards the range.
inline int FollowWithin(int value, int target, int motion, FieldRange range)
{
    if (range.contains(value))
        return target;
    const bool towardsRange = value > range.max ? motion < 0 : motion > 0;
    return towardsRange ? target : value;
}

} // namespace vt
