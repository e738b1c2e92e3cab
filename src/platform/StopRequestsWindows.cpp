#include "platform/StopRequests.h"

#include <atomic>

#include <windows.h>

namespace vt::platform {

namespace {

std::atomic<bool> requested{false};

BOOL WINAPI OnConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        requested.store(true);
        // A close event ends the process when this returns: give the event loop
        // a moment to remove the device's entry first.
        if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
            Sleep(500);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void InstallStopRequestHandlers() { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

bool StopRequested() { return requested.load(); }

} // namespace vt::platform
