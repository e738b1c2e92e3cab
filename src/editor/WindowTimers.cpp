#include "editor/WindowTimers.h"

#include <QTimer>

namespace vt {

// The link tick tmrCommBaseTicks, the start-sync poll tmrStartSync and the reply time-out
// TimeOuter belong to the link session; the window takes them over when the link is attached.
const WindowTimerSpec kWindowTimers[] = {
    {"tmrDrawWave", 1, true, false},         // redraws the curves, sends a pending graph write
    {"tmrNoOper", 700, true, false},         // idle delay before the graph fades
    {"tmrGradient", 70, false, false},       // graph fade animation
    {"Timer5", 700, true, false},            // unloads the main window after the exit message
    {"Timer7", 10, true, false},             // synthetic key into the graph keyboard handler
    {"tmrMoveWindow", 150, false, false},    // window dragging; started by the load step
    {"tmrMoveTimeout", 1000, true, false},   // ends one continuous movement
    {"tmrLongPress", 50, false, false},      // held keys
    {"timerToneReset", 500, false, false},   // key shift display reset while offline
    {"tmrUseOnce", 15, true, false},         // started by the first activation
};
const int kWindowTimerCount = int(sizeof(kWindowTimers) / sizeof(kWindowTimers[0]));

QHash<QString, QTimer*> CreateWindowTimers(QObject* owner)
{
    QHash<QString, QTimer*> timers;
    for (int i = 0; i < kWindowTimerCount; ++i) {
        const WindowTimerSpec& entry = kWindowTimers[i];
        auto* timer = new QTimer(owner);
        timer->setObjectName(QLatin1String(entry.name));
        timer->setInterval(entry.intervalMs);
        timer->setSingleShot(entry.singleShot);
        timers.insert(timer->objectName(), timer);
    }
    return timers;
}

} // namespace vt
