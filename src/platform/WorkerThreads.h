#pragma once

// What a worker thread may do on this system.

namespace vt::platform {

// Whether a worker may match file name patterns or regular expressions (Qt's plugin lookup
// matches "*.dll" and the like). Not in the MinGW build for Windows: a pattern matched on a
// worker crashes it when that thread ends, so such lookups are made on the GUI thread first.
bool WorkersMayMatchPatterns();

// For a worker doing work ahead of need (decoding images the window may draw later): the
// calling thread gives way to the GUI thread and the display server whenever they want the
// processor, while still getting a share of a busy one (it is never starved).
void LowerCurrentThreadPriority();

} // namespace vt::platform
