#pragma once

// Requests from outside to end a program that runs until told so: Ctrl+C and
// termination signals on POSIX, the console's Ctrl+C, Ctrl+Break and close events
// on Windows. The handlers only raise a flag; the program looks at it from its
// event loop and shuts down in its own time.

namespace vt::platform {

void InstallStopRequestHandlers();
bool StopRequested();

} // namespace vt::platform
