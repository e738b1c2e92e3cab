#pragma once

// State of the link kept beside the shared state: what the frame builder reads
// and what the request exchange keeps between calls. Owned by the link session;
// the frame builder takes it by reference so it can consume the mode override.

namespace vt {

struct LinkState {
    // Header mode byte for groups 8 .. 10 (device-wide groups of one stored mode).
    // Replaces the mode byte of the next mode-carrying frame when nonzero, then
    // returns to 0.
    int modeOverride = 0;
};

} // namespace vt
