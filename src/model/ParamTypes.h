#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vt {

// Flags in the store and the shared state are 16-bit values: 0 false, -1 true.
using Flag16 = std::int16_t;
constexpr Flag16 kFalse = 0;
constexpr Flag16 kTrue = -1;
inline Flag16 ToFlag(bool b) { return b ? kTrue : kFalse; }
inline bool IsSet(Flag16 f) { return f != 0; }

constexpr int kSlotCount = 3;          // 0 SING, 1 DISCO, 2 defaults
constexpr int kSlotSing = 0;
constexpr int kSlotDisco = 1;
constexpr int kSlotDefaults = 2;
constexpr int kAddressCount = 3000;    // 0 .. 2999
constexpr int kGroupCount = 11;        // 0 .. 10
constexpr int kGroupStride = 256;
constexpr int kDeviceWideFirst = 2048; // groups 8 .. 10 live in slot 0 only
constexpr int kModeAddressCount = 2048;

enum ParamKind : std::uint8_t {
    KindPlain = 0,
    KindEqBand = 1,
    KindHighPass = 2,
    KindLowPass = 3,
};

// One parameter in one slot.
struct ParamSlot {
    std::uint8_t kind = KindPlain;
    std::int32_t value = 0;
    std::uint8_t filterType = 0;
    std::int32_t freqIndex = 0;
    std::int32_t gain = 0;
    std::int32_t qIndex = 0;
    std::int32_t sqIndex = 0;
    Flag16 defined = kFalse;
    Flag16 perBassMode = kFalse;
    Flag16 bandOff = kFalse;

    bool operator==(const ParamSlot&) const = default;
};

// Copies what a parameter holds (its value and band fields), not what it is
// (kind and the defined / perBassMode flags).
inline void CopyValueFields(ParamSlot& to, const ParamSlot& from)
{
    to.value = from.value;
    to.filterType = from.filterType;
    to.freqIndex = from.freqIndex;
    to.gain = from.gain;
    to.qIndex = from.qIndex;
    to.sqIndex = from.sqIndex;
    to.bandOff = from.bandOff;
}

// [slot][address] table of ParamSlot, 3 x 3000 records, held on the heap.
// ParamTable and TransferTable share this shape.
class SlotTable {
public:
    SlotTable() : records_(kSlotCount * kAddressCount) {}

    ParamSlot* operator[](int slot) { return &records_[static_cast<std::size_t>(slot) * kAddressCount]; }
    const ParamSlot* operator[](int slot) const { return &records_[static_cast<std::size_t>(slot) * kAddressCount]; }

    ParamSlot& at(int slot, int address) { return (*this)[slot][address]; }
    const ParamSlot& at(int slot, int address) const { return (*this)[slot][address]; }

    void clear() { std::fill(records_.begin(), records_.end(), ParamSlot{}); }

    bool operator==(const SlotTable&) const = default;

private:
    std::vector<ParamSlot> records_;
};

struct GroupBounds {
    int first = 0;
    int last = -1;
};

inline bool IsValidAddress(int address) { return address >= 0 && address < kAddressCount; }
inline int GroupOf(int address) { return address / kGroupStride; }

} // namespace vt
