// Edits that a lost link would lose: sent again once the processor is back.

#include "link/LinkSession.h"

#include "common/Notifier.h"
#include "model/ParamStore.h"

#include <QCoreApplication>
#include <QList>

namespace vt {

namespace {

// One address whose edited record differs from the one just read, on one or both sides; slot is
// indexed by kSlotSing and kSlotDisco.
struct Difference {
    int address;
    bool slot[2];  // which sides differ
};

bool SameRecord(const ParamSlot& a, const ParamSlot& b)
{
    return a.value == b.value && a.filterType == b.filterType && a.freqIndex == b.freqIndex && a.gain == b.gain
        && a.qIndex == b.qIndex && a.sqIndex == b.sqIndex && a.bandOff == b.bandOff;
}

// Addresses whose SING record the read left undefined are skipped. Device-wide addresses, from
// kDeviceWideFirst on, compare only the SING side.
QList<Difference> Differences(const SlotTable& edited, const SlotTable& read)
{
    QList<Difference> out;
    for (int a = 0; a < kAddressCount; ++a) {
        if (!IsSet(read.at(kSlotSing, a).defined))
            continue;
        Difference d{a, {false, false}};
        d.slot[kSlotSing] = !SameRecord(edited.at(kSlotSing, a), read.at(kSlotSing, a));
        d.slot[kSlotDisco] = a < kDeviceWideFirst && !SameRecord(edited.at(kSlotDisco, a), read.at(kSlotDisco, a));
        if (d.slot[kSlotSing] || d.slot[kSlotDisco])
            out << d;
    }
    return out;
}

} // namespace

QString LinkSession::RestoreEditsQuestion(int count)
{
    return QCoreApplication::translate("Messages", "%1 settings you changed are not in the processor. Send them now?")
        .arg(count);
}

void LinkSession::OfferToRestoreEdits(const SlotTable& edited)
{
    const QList<Difference> differences = Differences(edited, store_.ParamTable);
    // With no differences nothing is asked. A "no" leaves the store holding the values just read.
    if (differences.isEmpty() || !notifier_.question(RestoreEditsQuestion(int(differences.size()))))
        return;
    emit busyChanged(true);
    // Lets the busy state show before the writes block the event loop.
    QCoreApplication::processEvents();
    SharedState& s = store_.state;
    const int bassMode = s.bassMode;
    bool sent = true;
    for (const Difference& d : differences) {
        for (int slot : {kSlotSing, kSlotDisco}) {
            // After the first failed write, sent stays false and every remaining difference is
            // skipped without touching its record.
            if (!d.slot[slot] || !sent)
                continue;
            ParamSlot& record = store_.ParamTable[slot][d.address];
            record = edited.at(slot, d.address);
            // A parameter kept once for both sides is written once; the processor copies it.
            const bool shared = d.address >= kDeviceWideFirst || !IsSet(record.perBassMode);
            // When both sides differ on a shared address, the SING write already carries the
            // value, so the DISCO pass sends nothing.
            if (shared && slot == kSlotDisco && d.slot[kSlotSing])
                continue;
            if (shared)
                store_.ParamTable[1 - slot][d.address] = record;
            // A write goes to the side the active slot names: the side of this difference.
            if (d.address < kDeviceWideFirst)
                s.bassMode = slot;
            sent = WriteParam(d.address);
            // Restored after every write, so the user's active side ends as it began.
            s.bassMode = bassMode;
        }
    }
    emit busyChanged(false);
    emit pageRefreshRequested();
}

} // namespace vt
