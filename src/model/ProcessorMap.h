#pragma once

// Whether a table fits the processor's own layout: every address of the SING and DISCO
// sides is defined exactly where the processor's map defines it, with the map's kind,
// and every field lies on its scale. A preset file that does not fit is refused before
// anything is sent: the processor would store what it cannot send back (a stored mode
// that can never be read again) or refuse the frames one by one.

#include "model/ParamTypes.h"

#include <QString>

namespace vt {

// True when table fits; otherwise *problem names the first address and field that do not.
bool FitsProcessorMap(const SlotTable& table, QString* problem = nullptr);

} // namespace vt
