#pragma once

#include "model/ParamTypes.h"

namespace vt::test {

// Whether two records hold the same values as the link carries them: all six fields
// of an equaliser band, the value of anything else.
inline bool SameValues(const ParamSlot& x, const ParamSlot& y)
{
    if (x.kind != y.kind)
        return false;
    if (x.kind != KindEqBand)
        return x.value == y.value;
    return x.filterType == y.filterType && x.sqIndex == y.sqIndex && x.freqIndex == y.freqIndex
        && x.gain == y.gain && x.qIndex == y.qIndex && IsSet(x.bandOff) == IsSet(y.bandOff);
}

} // namespace vt::test
