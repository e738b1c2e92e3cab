#pragma once

#include "model/DefaultMap.h"
#include "model/ParamTypes.h"
#include "model/SharedState.h"
#include "model/ValueSteps.h"

#include <QString>

namespace vt {

// Addresses of group 10 with a fixed role elsewhere in the program.
namespace addr {
constexpr int MasterVolumeFirst = 2560;   // 2560 .. 2562
constexpr int MasterLimitFirst = 2568;    // 2568 .. 2570
constexpr int KeyboardAutoLock = 2574;
constexpr int OutputMuteFirst = 2576;     // 2576 .. 2581
constexpr int PageBypassFirst = 2582;     // 2582 .. 2589, page 0 .. 7
constexpr int BassMode = 2590;
constexpr int BassAuto = 2591;
constexpr int Rights = 2592;
constexpr int MasterMuteFirst = 2593;     // 2593 .. 2595
constexpr int KeyShift = 2598;
constexpr int EchoBypass = 2599;
constexpr int ReverbBypass = 2600;
} // namespace addr

// The image of every processor parameter plus the state kept beside it.
// One object, owned by whoever composes the program; hold it on the heap.
class ParamStore {
public:
    ParamStore();

    SlotTable ParamTable;     // [slot][address]: 0 SING, 1 DISCO, 2 defaults
    SlotTable TransferTable;  // staging area for whole-mode transfers and opened presets
    GroupTable GroupRange{};  // first and last address of each group
    SharedState state;

    // Factory defaults into all three slots, the group table, then CopyToTransfer.
    void BuildDefaults();

    // bassMode below 2048, else 0.
    int ActiveSlot(int address) const;
    // Slots 0 and 1 of every address from ParamTable into TransferTable.
    void CopyToTransfer();
    // passwordDigits[start + i] = character code - 48; characters past the buffer are dropped.
    void DigitsToBuffer(const QString& digits, int start);
    // The bypass address of the page (or effect view) on screen.
    int BypassAddress() const;
};

// For every address whose slot-0 perBassMode is false, slot 1 becomes slot 0.
void SyncSlots(SlotTable& table);

// "Group,3,&HF" -> 783; -1 unless the tag has exactly three parts with numeric group and offset.
int AddressFromTag(const QString& tag);
// Decimal or "&H" hexadecimal number; false when the text is neither.
bool ParseTagNumber(const QString& text, double* number);

// dB text -> raw gain (tenths + 250), halves to even; text that is not a finite number counts as 0.
int GainFromText(const QString& text);

inline int StepUp(int q) { return q + 1 > 100 ? 100 : q + 1; }
inline int StepDown(int q) { return q - 1 < 0 ? 0 : q - 1; }
inline int ClampGain(int g) { return std::clamp(g, kGainControlRange.min, kGainControlRange.max); }
inline int ClampQ(int q) { return std::clamp(q, kQControlRange.min, kQControlRange.max); }
inline int ClampShelfQ(int q) { return std::clamp(q, kShelfQControlRange.min, kShelfQControlRange.max); }

} // namespace vt
