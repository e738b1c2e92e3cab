#pragma once

namespace vt {

class ParamStore;

// The fields of one equaliser band as an edit writes them.
struct BandFields {
    int filterType = 0;
    int freqIndex = 0;
    int gain = 0;
    int qIndex = 0;
    int sqIndex = 0;
    bool bandOff = false;
};

// The store write of every edit (the slot rule): below 2048 the active bass-mode slot,
// and the other one too unless the parameter is kept per bass mode (its slot-0 flag);
// from 2048 on slot 0 only. Addresses outside the store are ignored.
void StoreValue(ParamStore& store, int address, int value);
// The same rule, field by field, for an equaliser band.
void StoreBand(ParamStore& store, int address, const BandFields& band);
// Slot 0 only, whatever the address (mutes, bypasses and the other device-wide switches).
void StoreCommon(ParamStore& store, int address, int value);

} // namespace vt
