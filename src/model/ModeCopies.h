#pragma once

#include <functional>
#include <vector>

namespace vt {

class Notifier;
class ParamStore;
class SlotTable;

// What the two bulk copies need beyond the store.
struct CopyServices {
    Notifier& notifier;
    // WriteParam of the link: sends one address, true when acknowledged. Used only while
    // the store says online; unset: nothing is sent.
    std::function<bool(int address)> writeParam;
    // The mode copy switched the bass mode to its destination: the view follows
    // (bass buttons, history cleared, page refreshed, selected band's slider marked).
    std::function<void()> bassModeChanged;
    // Around the writes of a copy: false while they run, true after.
    std::function<void(bool enabled)> setWindowEnabled;
};

enum class CopyOutcome {
    Ignored,      // not on a page the copy belongs to
    Refused,      // auto control is on (mode copy)
    Declined,     // the user answered No
    Completed,    // copied (and sent when online); the closing message was shown
    WriteFailed,  // copied, but a write was not acknowledged: no closing message
};

// Mic Copy: on page 1 microphones 1-2 (group 1) to microphone 3 (group 2), on page 2 the
// other way; offsets 0 .. 20 in every field, slot 1 of both groups made equal to slot 0.
// The options at 277 and 2573 stay. Records no undo step and refreshes nothing.
CopyOutcome CopyMicSettings(ParamStore& store, const CopyServices& services);

// Mode Copy: the shown bass mode's slot into the other slot, then the view switches to
// that other slot; online 2590 and every per-bass-mode address are sent in ascending order.
CopyOutcome CopyBassModeData(ParamStore& store, const CopyServices& services);

// The store halves of the copies.
constexpr int kMicCopyOffsets = 21;  // offsets 0 .. 20: both microphone groups define them
void CopyMicGroup(SlotTable& table, int sourceGroup, int destinationGroup);
// Every mode parameter (below 2048) of sourceSlot into destinationSlot. Device-wide
// parameters live in slot 0 only: they are never taken from slot 1, and their slot 1
// follows slot 0.
void CopyBassModeSlot(SlotTable& table, int sourceSlot, int destinationSlot);
// The addresses whose slot-0 perBassMode flag is set, ascending.
std::vector<int> PerBassModeAddresses(const SlotTable& table);

} // namespace vt
