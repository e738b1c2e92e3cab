#pragma once

// What a worker thread may do on this system.

namespace vt::platform {

// Whether a worker may match file name patterns or regular expressions (Qt's plugin lookup
// matches "*.dll" and the like). Not in the MinGW build for Windows: a pattern matched on a
// worker crashes it when that thread ends, so such lookups are made on the GUI thread first.
bool WorkersMayMatchPatterns();

} // namespace vt::platform
