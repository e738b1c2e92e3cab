#include "platform/WorkerThreads.h"

#include <windows.h>

namespace vt::platform {

// The regular expression library's JIT stack of a worker is released wrongly at the thread's
// end in the MinGW build (seen with the layout reader's and the image plugins' lookups).
bool WorkersMayMatchPatterns()
{
    return false;
}

// Below normal, not idle: Windows still lifts a thread that has waited long for the processor.
void LowerCurrentThreadPriority()
{
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
}

} // namespace vt::platform
