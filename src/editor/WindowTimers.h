#pragma once

#include <QHash>
#include <QString>

class QObject;
class QTimer;

namespace vt {

// One timer of the main window: its name, interval, and whether it fires once.
struct WindowTimerSpec {
    const char* name;
    int intervalMs;
    bool singleShot;
    bool runsAtLoad;  // started as soon as the window is loaded
};

// Every timer of the main window, as the window creates them.
extern const WindowTimerSpec kWindowTimers[];
extern const int kWindowTimerCount;

// Creates the timers as children of owner, named and set up as specified; none started.
QHash<QString, QTimer*> CreateWindowTimers(QObject* owner);

} // namespace vt
