#pragma once

namespace vt {

// Intervals and counts of the link. The defaults are the processor's; tests
// shorten them.
struct LinkTiming {
    int tickMs = 50;            // tmrCommBaseTicks: heartbeat, watchdog, search, blink
    int startSyncMs = 100;      // tmrStartSync: starts the full read after the handshake
    int replyTimeoutMs = 600;   // TimeOuter: wait for one reply
    int tries = 9;              // sends of one request before the link is dropped
    int heartbeatTicks = 20;    // one 0xFF out every 20 ticks (1 s)
    int watchdogTicks = 100;    // more ticks than this without a 0xFF in drop the link
    int searchTicks = 10;       // one search frame every 10 ticks while offline
    int blinkTicks = 5;         // the blink counter wraps from 5 to 1
};

} // namespace vt
