#include "graph/BandTable.h"

#include "model/FrequencyTables.h"

namespace vt {
namespace {

constexpr int kEffectPage = 3;

bool IsMicrophonePage(int page) { return page == 1 || page == 2; }

int KindAt(const ParamStore& store, int address)
{
    return IsValidAddress(address) ? int(store.ParamTable[kSlotSing][address].kind) : int(KindPlain);
}

const ParamSlot& ActiveRecord(const ParamStore& store, int address)
{
    return store.ParamTable[store.ActiveSlot(address)][address];
}

// Filters of one kind, in address order. A filter followed by a second item of the same
// kind is a pair: crossover type at a, frequency at a + 1.
void AddFilters(const ParamStore& store, const HiddenFlagTable* hidden, GroupBounds range, int kind,
                BandTable& table)
{
    const int page = store.state.currentPage;
    for (int a = range.first; a <= range.last && table.SlotCount < kBandSlotCount; ++a) {
        if (KindAt(store, a) != kind)
            continue;
        BandSlot& slot = table.sInfo[table.SlotCount];
        slot.kind = kind;
        slot.address = a;
        slot.hidden = AddressHidden(hidden, a);
        int frequency;
        if (KindAt(store, a + 1) == kind) {
            slot.paired = true;
            frequency = ActiveRecord(store, a + 1).value;
            slot.gainOrType = ActiveRecord(store, a).value;
            ++a;  // the frequency item belongs to this slot
        } else {
            frequency = ActiveRecord(store, a).value;
            // Filters without a type item of their own: the microphone high-pass filters
            // are 24 dB, every other one 12 dB.
            slot.gainOrType = (kind == KindHighPass && IsMicrophonePage(page)) ? 1 : 0;
        }
        // The two "off" ends stay; anything else is kept inside 19.7 .. 20200 Hz.
        if (frequency != kFrequencyOffIndexLow && frequency != kFrequencyOffIndexHigh)
            frequency = ClampFrequencyIndex(frequency, false, kind, page);
        slot.freqIndex = frequency;
        ++table.SlotCount;
    }
}

} // namespace

GroupBounds PageBandRange(const ParamStore& store)
{
    const int page = store.state.currentPage;
    if (page < 0 || page >= kGroupCount)
        return GroupBounds{};
    GroupBounds range = store.GroupRange[page];
    if (page == kEffectPage) {
        switch (store.state.effectView) {
        case 0: range.last = range.first + 12; break;
        case 1: range = {range.first + 13, range.first + 30}; break;
        default: range.first += 31; break;
        }
    }
    return range;
}

void BuildBandTable(const ParamStore& store, const HiddenFlagTable* hidden, BandTable& table)
{
    // Every slot starts empty, so nothing of the previous page's band in a slot
    // (a bypass flag, a pairing) carries over to the filter that takes it now.
    for (int k = 0; k < kBandSlotCount; ++k) {
        table.sInfo[k] = BandSlot{};
        table.sInfo[k].curveRow = static_cast<std::uint8_t>(k);
    }
    table.SlotCount = 0;
    table.GraphLocked = false;

    const GroupBounds range = PageBandRange(store);
    for (int a = range.first; a <= range.last && table.SlotCount < kBandSlotCount; ++a) {
        if (KindAt(store, a) != KindEqBand)
            continue;
        const ParamSlot& p = ActiveRecord(store, a);
        BandSlot& slot = table.sInfo[table.SlotCount++];
        slot.kind = KindEqBand;
        slot.freqIndex = p.freqIndex;
        slot.gainOrType = p.gain;
        slot.qIndex = p.qIndex;
        slot.sqIndex = p.sqIndex;
        slot.filterType = p.filterType;
        slot.bandOff = IsSet(p.bandOff);
        slot.address = a;
        slot.hidden = AddressHidden(hidden, a);
    }
    if (table.SlotCount > 0)
        table.GraphLocked = store.state.bassAuto == 1
                            && IsSet(store.ParamTable[kSlotSing][table.sInfo[0].address].perBassMode);

    AddFilters(store, hidden, range, KindHighPass, table);
    AddFilters(store, hidden, range, KindLowPass, table);
}

} // namespace vt
