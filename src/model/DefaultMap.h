#pragma once

#include "model/ParamTypes.h"

#include <array>

namespace vt {

using GroupTable = std::array<GroupBounds, kGroupCount>;

// Fills all three slots of the table with the processor's factory defaults and
// records each group's first and last address. Addresses the map does not
// name are left undefined (kind 0, value 0).
void BuildDefaultMap(SlotTable& table, GroupTable& groupRange);

} // namespace vt
