/*
 * Writes edits into the parameter table by bass-mode slot. WithSlotRule applies one write function
 * to the active slot and, for an address below kDeviceWideFirst whose perBassMode flag in
 * kSlotSing is unset, to the other slot as well; StoreCommon writes kSlotSing only.
 */
#include "editor/StoreValue.h"

#include "model/ParamStore.h"

namespace vt {
namespace {

template <typename Write>
void WithSlotRule(ParamStore& store, int address, Write write)
{
    if (!IsValidAddress(address))
        return;
    const int active = store.ActiveSlot(address);
    write(store.ParamTable[active][address]);
    // With slots 0 and 1, 1 - active is the slot that is not active.
    if (address < kDeviceWideFirst && !IsSet(store.ParamTable[kSlotSing][address].perBassMode))
        write(store.ParamTable[1 - active][address]);
}

} // namespace

void StoreValue(ParamStore& store, int address, int value)
{
    WithSlotRule(store, address, [value](ParamSlot& p) { p.value = value; });
}

void StoreBand(ParamStore& store, int address, const BandFields& band)
{
    WithSlotRule(store, address, [&band](ParamSlot& p) {
        p.filterType = static_cast<std::uint8_t>(band.filterType);
        p.freqIndex = band.freqIndex;
        p.gain = band.gain;
        p.qIndex = band.qIndex;
        p.sqIndex = band.sqIndex;
        p.bandOff = ToFlag(band.bandOff);
    });
}

void StoreCommon(ParamStore& store, int address, int value)
{
    if (IsValidAddress(address))
        store.ParamTable[kSlotSing][address].value = value;
}

} // namespace vt
