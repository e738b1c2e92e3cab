#pragma once

// Start-up work of the desktop's own libraries that the first window would otherwise do on
// the GUI thread, begun on a worker while the program builds its window. Each call returns at
// once; its future is ready when the work is done (at once where the platform has none of it).
// Whoever holds a future waits for it before the program can end.

#include <future>

namespace vt::platform {

// Reads the system's font configuration (on Linux several hundred files of it), which the first
// text measured would otherwise read. Needs nothing of Qt: call it first thing.
std::future<void> ReadFontConfigurationAhead();

// Opens the connection to the desktop session's message bus, which the first window's
// accessibility and menu bar look for; without a session bus the library tries to start one,
// a child process the window would otherwise wait for. Call it once the application exists.
std::future<void> ConnectSessionBusAhead();

} // namespace vt::platform
