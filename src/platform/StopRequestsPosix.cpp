/*
 * Signal handlers raise one flag that StopRequested polls; InstallStopRequestHandlers must run
 * before any of these signals can be caught.
 */
#include "platform/StopRequests.h"

#include <atomic>
#include <signal.h>

namespace vt::platform {

namespace {

std::atomic<bool> requested{false};
// A lock-free atomic is what a signal handler may store to.
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void OnStopSignal(int) { requested.store(true); }

} // namespace

void InstallStopRequestHandlers()
{
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // reads and waits in other threads carry on
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

bool StopRequested() { return requested.load(); }

} // namespace vt::platform
