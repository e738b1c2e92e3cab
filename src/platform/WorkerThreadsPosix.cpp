#include "platform/WorkerThreads.h"

#if defined(__APPLE__)
#include <pthread.h>
#include <sys/qos.h>
#else
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace vt::platform {

bool WorkersMayMatchPatterns()
{
    return true;
}

void LowerCurrentThreadPriority()
{
#if defined(__APPLE__)
    pthread_set_qos_class_self_np(QOS_CLASS_UTILITY, 0);
#else
    // Linux keeps a nice value per thread: this one only. Nice 10 weighs about a tenth of
    // the default under contention.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

} // namespace vt::platform
