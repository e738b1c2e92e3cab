#pragma once

// Which band an arrow tap on the graph selects next. Plain C++.

#include "graph/BandSlot.h"

namespace vt {

// The first slot after `selected` (wrapping from the last slot to the first) that is
// neither bypassed nor hidden; -1 when there is none. At most count + 1 slots are
// tried, so a band that is the only one eligible finds itself again.
int NextBand(const BandSlot* bands, int count, int selected);

// The first slot before `selected` (wrapping from the first to the last) that is not
// bypassed; hidden slots are taken. -1 when there is none.
int PreviousBand(const BandSlot* bands, int count, int selected);

} // namespace vt
