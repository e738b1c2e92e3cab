#include "platform/WorkerThreads.h"

namespace vt::platform {

// The regular expression library's JIT stack of a worker is released wrongly at the thread's
// end in the MinGW build (seen with the layout reader's and the image plugins' lookups).
bool WorkersMayMatchPatterns()
{
    return false;
}

} // namespace vt::platform
