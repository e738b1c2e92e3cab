/*
 * Implements Mic Copy and Mode Copy. Table-only helpers copy ParamSlots between groups or slots.
 * CopyMicSettings and CopyBassModeData pick a direction from the store's state, ask the user
 * through the notifier, change the table, then send the changed addresses through CopyServices
 * when online. An unacknowledged write suppresses the closing message, while an offline copy
 * completes without sending anything.
 */
#include "model/ModeCopies.h"

#include "common/Notifier.h"
#include "model/ParamStore.h"

#include <QString>

namespace vt {
namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction; the string itself is used as written.
const QString kDoneText = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "完成!"));
const QString kAutoControlRefusal = QString::fromUtf8(
    QT_TRANSLATE_NOOP("Messages", "Sing and dance mode cannot be switched manually when in auto control."));

struct MicCopyDirection {
    int page;
    int sourceGroup;
    int destinationGroup;
    const char* question;
};
constexpr MicCopyDirection kMicCopies[] = {
    {1, 1, 2, QT_TRANSLATE_NOOP("Messages", "Are you sure you want to copy the settings of Mic1,2 to Mic3 ?")},
    {2, 2, 1, QT_TRANSLATE_NOOP("Messages", "Are you sure you want to copy the settings of Mic3 to Mic1,2 ?")},
};

struct BassModeCopyDirection {
    int bassMode;  // shown when the copy starts: the source slot
    const char* question;
};
constexpr BassModeCopyDirection kBassModeCopies[] = {
    {kSlotSing, QT_TRANSLATE_NOOP("Messages", "Do you want to copy the current SING mode data to DISCO mode?")},
    {kSlotDisco, QT_TRANSLATE_NOOP("Messages", "Do you want to copy the current DISCO mode data to SING mode?")},
};

// Sending needs both the store's online flag and a writeParam callback.
bool Online(const ParamStore& store, const CopyServices& services)
{
    return IsSet(store.state.online) && services.writeParam;
}

// Sends the addresses in order while online; false at the first one not acknowledged.
bool SendAll(const ParamStore& store, const CopyServices& services, const std::vector<int>& addresses)
{
    // Offline counts as a successful send, so the copy still reports Completed.
    if (!Online(store, services))
        return true;
    // The window is re-enabled even after a failed write, because the break leaves only the loop.
    if (services.setWindowEnabled)
        services.setWindowEnabled(false);
    bool ok = true;
    for (int a : addresses) {
        if (!services.writeParam(a)) {
            ok = false;
            break;
        }
    }
    if (services.setWindowEnabled)
        services.setWindowEnabled(true);
    return ok;
}

// Shows the closing message only when every write was acknowledged or none was attempted.
CopyOutcome Finish(const CopyServices& services, bool sent)
{
    if (!sent)
        return CopyOutcome::WriteFailed;
    services.notifier.warn(kDoneText);
    return CopyOutcome::Completed;
}

} // namespace

// At each offset the sing slot is copied from source to destination. Then both the source and
// destination groups have their disco slot overwritten by their sing slot.
void CopyMicGroup(SlotTable& table, int sourceGroup, int destinationGroup)
{
    const int from = sourceGroup * kGroupStride;
    const int to = destinationGroup * kGroupStride;
    for (int d = 0; d < kMicCopyOffsets; ++d) {
        table[kSlotSing][to + d] = table[kSlotSing][from + d];
        for (int group : {from, to})
            table[kSlotDisco][group + d] = table[kSlotSing][group + d];
    }
}

// The device-wide loop copies sing into disco whatever the copy's direction, so slot 0 remains the
// only source for those addresses.
void CopyBassModeSlot(SlotTable& table, int sourceSlot, int destinationSlot)
{
    for (int a = 0; a < kDeviceWideFirst; ++a)
        table[destinationSlot][a] = table[sourceSlot][a];
    for (int a = kDeviceWideFirst; a < kAddressCount; ++a)
        table[kSlotDisco][a] = table[kSlotSing][a];
}

// Ascending because the scan runs from address 0 upward.
std::vector<int> PerBassModeAddresses(const SlotTable& table)
{
    std::vector<int> addresses;
    for (int a = 0; a < kAddressCount; ++a)
        if (IsSet(table[kSlotSing][a].perBassMode))
            addresses.push_back(a);
    return addresses;
}

// At most one row matches, because the two rows name different pages; any other page returns
// Ignored before the user is asked.
CopyOutcome CopyMicSettings(ParamStore& store, const CopyServices& services)
{
    const MicCopyDirection* direction = nullptr;
    for (const MicCopyDirection& d : kMicCopies)
        if (d.page == store.state.currentPage)
            direction = &d;
    if (!direction)
        return CopyOutcome::Ignored;
    if (!services.notifier.question(QString::fromUtf8(direction->question)))
        return CopyOutcome::Declined;

    CopyMicGroup(store.ParamTable, direction->sourceGroup, direction->destinationGroup);
    std::vector<int> destination;
    // Only the destination group's offsets are sent, in ascending order.
    for (int d = 0; d < kMicCopyOffsets; ++d)
        destination.push_back(direction->destinationGroup * kGroupStride + d);
    return Finish(services, SendAll(store, services, destination));
}

CopyOutcome CopyBassModeData(ParamStore& store, const CopyServices& services)
{
    if (store.state.bassAuto != 0) {
        services.notifier.warn(kAutoControlRefusal);
        return CopyOutcome::Refused;
    }
    // Any bass mode other than disco is treated as sing; 1 - source then picks the other of the
    // two slots.
    const int source = store.state.bassMode == kSlotDisco ? kSlotDisco : kSlotSing;
    const int destination = 1 - source;
    // Only the question for the source slot is asked, and a No stops the copy before the table
    // changes.
    for (const BassModeCopyDirection& d : kBassModeCopies)
        if (d.bassMode == source && !services.notifier.question(QString::fromUtf8(d.question)))
            return CopyOutcome::Declined;

    CopyBassModeSlot(store.ParamTable, source, destination);
    // The state changes before bassModeChanged, so the view reads the new mode.
    store.state.bassMode = static_cast<std::uint8_t>(destination);
    // The new mode is also written into the BassMode address, so the value sent first matches the
    // state.
    store.ParamTable[kSlotSing][addr::BassMode].value = destination;
    if (services.bassModeChanged)
        services.bassModeChanged();

    // BassMode goes first, followed by the per-bass-mode addresses in ascending order.
    std::vector<int> addresses{addr::BassMode};
    const std::vector<int> perBassMode = PerBassModeAddresses(store.ParamTable);
    addresses.insert(addresses.end(), perBassMode.begin(), perBassMode.end());
    return Finish(services, SendAll(store, services, addresses));
}

} // namespace vt
