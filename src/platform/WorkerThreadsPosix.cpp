#include "platform/WorkerThreads.h"

namespace vt::platform {

bool WorkersMayMatchPatterns()
{
    return true;
}

} // namespace vt::platform
