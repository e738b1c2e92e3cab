/*
 * Builds the factory parameter map from compact item lists. AppendGroup expands each Item into
 * consecutive ParamSlots, starting at the group's base address `group * kGroupStride`. A Bands
 * item becomes one flat equaliser band per centre frequency of its set. Hz shapes are stored as
 * frequency indexes. BuildDefaultMap lays the eight mode groups into every slot, overwrites six
 * band gains in the sing slot with the voiced curve, then writes the three device-wide groups into
 * the sing slot only, recording each group's first and last address.
 */
#include "model/DefaultMap.h"

#include "model/FrequencyTables.h"
#include "model/ValueScales.h"

#include <initializer_list>
#include <span>

namespace vt {
namespace {

// The shape decides two things: the kind a slot gets and whether arg is passed through
// FrequencyToIndex or truncated to an int.
enum class Shape {
    Plain,       // arg: the value
    PlainHz,     // arg: a frequency in Hz, stored as its index
    HighPass,    // arg: the raw value (the filter type of a pair)
    HighPassHz,  // arg: Hz
    LowPass,
    LowPassHz,
    Bands,       // arg: band set
};

// These values travel as Item::arg, a float, and are cast back to int in AppendGroup before
// BandCentres picks the table.
enum BandSet { Bands15, Bands10, Bands7, Bands5Out, Bands5Sub };

constexpr float kBandSet15[] = {25, 40, 63, 100, 160, 250, 400, 630, 1000, 1600, 2500, 4000, 6300, 10000, 16000};
constexpr float kBandSet10[] = {32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
constexpr float kBandSet7[] = {57, 134, 400, 1000, 2500, 6300, 16000};
constexpr float kBandSet5Out[] = {60, 230, 910, 3000, 14000};
constexpr float kBandSet5Sub[] = {25, 63, 100, 160, 250};

// Any set number beyond the first four, out-of-range numbers included, falls to the default and
// yields the five sub centres.
std::span<const float> BandCentres(int set)
{
    switch (set) {
    case Bands15: return kBandSet15;
    case Bands10: return kBandSet10;
    case Bands7: return kBandSet7;
    case Bands5Out: return kBandSet5Out;
    default: return kBandSet5Sub;
    }
}

// repeat fills that many consecutive addresses with the same value; Bands items ignore it, because
// their count is the size of the band set. perBassMode is copied into every slot the item
// produces.
struct Item {
    Shape shape;
    float arg;
    bool perBassMode = false;
    int repeat = 1;
};

// Used as the positional third initializer of an Item, so `{Shape::Plain, 100, PM, 4}` is four
// per-bass-mode addresses holding 100.
constexpr bool PM = true;

// The factory map, group by group, items in address order.
const std::initializer_list<Item> kGroup0 = {
    {Shape::Bands, Bands15, PM}, {Shape::HighPassHz, 10, PM}, {Shape::LowPassHz, 20220, PM}, {Shape::Plain, 0},
};
const std::initializer_list<Item> kGroup1 = {
    {Shape::HighPassHz, 80}, {Shape::Bands, Bands15}, {Shape::Plain, 0}, {Shape::Plain, 40}, {Shape::Plain, 90},
    {Shape::Plain, 36}, {Shape::Plain, 100}, {Shape::Plain, 2},
};
const std::initializer_list<Item> kGroup2 = {
    {Shape::HighPassHz, 80}, {Shape::Bands, Bands15}, {Shape::Plain, 0}, {Shape::Plain, 40}, {Shape::Plain, 90},
    {Shape::Plain, 36}, {Shape::Plain, 100},
};
const std::initializer_list<Item> kGroup3 = {
    {Shape::Plain, 0}, {Shape::Plain, 220}, {Shape::Plain, 60}, {Shape::PlainHz, 8000}, {Shape::Plain, 0},
    {Shape::Plain, 65}, {Shape::HighPassHz, 120}, {Shape::LowPassHz, 10000}, {Shape::Bands, Bands5Out},
    {Shape::HighPassHz, 80}, {Shape::LowPassHz, 12000}, {Shape::PlainHz, 10000}, {Shape::Plain, 20},
    {Shape::Plain, 0}, {Shape::PlainHz, 15000}, {Shape::Plain, 0}, {Shape::Plain, 500}, {Shape::PlainHz, 8000},
    {Shape::Plain, 50}, {Shape::Plain, 70}, {Shape::Plain, 40}, {Shape::Plain, 60}, {Shape::Bands, Bands5Out},
    {Shape::Bands, Bands5Out}, {Shape::Plain, 100, false, 6}, {Shape::Plain, 2},
};
const std::initializer_list<Item> kGroup4 = {
    {Shape::Plain, 100, PM, 4}, {Shape::Plain, 80, false, 2}, {Shape::HighPass, 0, PM}, {Shape::HighPassHz, 19.7f, PM},
    {Shape::Bands, Bands10, PM}, {Shape::Plain, 140}, {Shape::Plain, 40}, {Shape::Plain, 90}, {Shape::Plain, 36},
    {Shape::Plain, 0, false, 2}, {Shape::Plain, 100, PM},
};
const std::initializer_list<Item> kGroup5 = {
    {Shape::Plain, 100, PM, 4}, {Shape::Plain, 80, false, 2}, {Shape::HighPass, 0, PM}, {Shape::HighPassHz, 19.7f, PM},
    {Shape::Bands, Bands7, PM}, {Shape::Plain, 140}, {Shape::Plain, 40}, {Shape::Plain, 90}, {Shape::Plain, 36},
    {Shape::Plain, 0, false, 2}, {Shape::Plain, 100, PM},
};
const std::initializer_list<Item> kGroup6 = {
    {Shape::Plain, 100, PM, 4}, {Shape::Plain, 80}, {Shape::HighPass, 0, PM}, {Shape::HighPassHz, 19.7f, PM},
    {Shape::Bands, Bands7, PM}, {Shape::Plain, 140}, {Shape::Plain, 40}, {Shape::Plain, 90}, {Shape::Plain, 36},
    {Shape::Plain, 0}, {Shape::Plain, 100, PM},
};
const std::initializer_list<Item> kGroup7 = {
    {Shape::Plain, 100, PM, 3}, {Shape::Plain, 30}, {Shape::Plain, 0, false, 3}, {Shape::HighPass, 0, PM},
    {Shape::HighPassHz, 19.7f, PM}, {Shape::LowPass, 0, PM}, {Shape::LowPassHz, 320, PM},
    {Shape::Bands, Bands5Sub, PM}, {Shape::Plain, 140}, {Shape::Plain, 40}, {Shape::Plain, 90}, {Shape::Plain, 36},
    {Shape::Plain, 0}, {Shape::Plain, 1, false, 5},
};
const std::initializer_list<Item> kRecording = {
    {Shape::Plain, 100, false, 7}, {Shape::Plain, 80}, {Shape::Plain, 100},
};
const std::initializer_list<Item> kCommon = {
    {Shape::Plain, 20}, {Shape::Plain, 23}, {Shape::Plain, 32}, {Shape::Plain, 1}, {Shape::Plain, 0},
    {Shape::Plain, 20}, {Shape::Plain, 33}, {Shape::Plain, 30}, {Shape::Plain, 80, false, 3}, {Shape::Plain, 0},
    {Shape::Plain, 2, false, 2}, {Shape::Plain, 0, false, 22}, {Shape::Plain, 1, false, 2}, {Shape::Plain, 5},
    {Shape::Plain, 0, false, 2},
};

// The array index is the group number, and group g is written from address `g * kGroupStride`.
const std::initializer_list<Item>* const kModeGroups[] = {
    &kGroup0, &kGroup1, &kGroup2, &kGroup3, &kGroup4, &kGroup5, &kGroup6, &kGroup7,
};
// These are laid as groups 8, 9 and 10; kRecording appears twice, so groups 8 and 9 receive
// identical contents at different bases.
const std::initializer_list<Item>* const kDeviceWideGroups[] = {&kRecording, &kRecording, &kCommon};

// Slot 0 of the music input starts with a voiced curve instead of flat bands.
struct VoicedGain {
    int address;
    int gain;
};
// The addresses fall in group 0, whose Bands15 set occupies offsets 0 .. 14, so these replace the
// flat gain of six of its fifteen bands.
constexpr VoicedGain kVoicedMusicGains[] = {{0, 330}, {2, 350}, {7, 400}, {9, 60}, {11, 320}, {14, 300}};

// Starts from a default-constructed ParamSlot and sets only kind, the defined flag and
// perBassMode; every other field keeps its default until the caller fills it.
ParamSlot DefinedSlot(ParamKind kind, bool perBassMode)
{
    ParamSlot s;
    s.kind = kind;
    s.defined = kTrue;
    s.perBassMode = ToFlag(perBassMode);
    return s;
}

// Writes entries from address upward and returns the address after the last one written; the
// group's expansion must fit before the next group's base.
int AppendGroup(ParamSlot* slot, int address, const std::initializer_list<Item>& items)
{
    for (const Item& item : items) {
        if (item.shape == Shape::Bands) {
            // arg holds a BandSet value stored as a float, so it is cast back to int to choose the
            // centre table.
            for (float hz : BandCentres(static_cast<int>(item.arg))) {
                ParamSlot s = DefinedSlot(KindEqBand, item.perBassMode);
                // Every band starts flat: filter type 0 (peaking), gain at kGainZero, Q index for
                // 1.00, sqIndex for 0.71, band switched on.
                s.filterType = 0;
                s.value = 0;
                s.freqIndex = FrequencyToIndex(hz);
                s.gain = kGainZero;
                s.qIndex = kQIndexOne;
                s.sqIndex = kQIndex071;
                s.bandOff = kFalse;
                slot[address++] = s;
            }
            continue;
        }
        // Non-band items produce item.repeat slots, each with the same kind and value.
        for (int r = 0; r < item.repeat; ++r) {
            ParamKind kind = KindPlain;
            if (item.shape == Shape::HighPass || item.shape == Shape::HighPassHz)
                kind = KindHighPass;
            else if (item.shape == Shape::LowPass || item.shape == Shape::LowPassHz)
                kind = KindLowPass;
            // Hz args go through FrequencyToIndex: 19.7 hits the exact list and gives index 1, and
            // 20220 gives 362.
            const bool hz = item.shape == Shape::PlainHz || item.shape == Shape::HighPassHz
                || item.shape == Shape::LowPassHz;
            ParamSlot s = DefinedSlot(kind, item.perBassMode);
            // Non-Hz args are truncated to int, so HighPass 0 stores the raw 0 rather than a
            // frequency index.
            s.value = hz ? FrequencyToIndex(item.arg) : static_cast<int>(item.arg);
            slot[address++] = s;
        }
    }
    return address;
}

} // namespace

void BuildDefaultMap(SlotTable& table, GroupTable& groupRange)
{
    // Clearing first is what leaves addresses the map does not name undefined.
    table.clear();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int group = 0; group < 8; ++group) {
            const int first = group * kGroupStride;
            const int end = AppendGroup(table[slot], first, *kModeGroups[group]);
            // The last address is end - 1. For group 0: fifteen bands at 0 .. 14, high-pass at 15,
            // low-pass at 16 and one plain at 17 give {0, 17}. Every slot pass recomputes the same
            // bounds.
            groupRange[group] = {first, end - 1};
        }
        // The voiced gains always go to kSlotSing, whichever slot the outer loop is filling.
        for (const VoicedGain& g : kVoicedMusicGains)
            table[kSlotSing][g.address].gain = g.gain;
    }
    // Device-wide groups 8 .. 10 are written into the sing slot only.
    for (int i = 0; i < 3; ++i) {
        const int group = 8 + i;
        const int first = group * kGroupStride;
        const int end = AppendGroup(table[kSlotSing], first, *kDeviceWideGroups[i]);
        groupRange[group] = {first, end - 1};
    }
}

} // namespace vt
