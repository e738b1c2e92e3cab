// The full read of one stored mode into ParamTable.

#include "link/LinkSession.h"

#include "link/FrameCodec.h"
#include "model/ParamStore.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace vt {

namespace {

constexpr int kModeCount = 11;

// (side, group) in the order they are read. DISCO holds its own values only in
// the groups with per-bass-mode parameters; the others come from SING when the
// slots are synchronised at the end.
constexpr std::array<std::pair<int, int>, 13> kSideGroups{{
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},
    {1, 0}, {1, 4}, {1, 5}, {1, 6}, {1, 7},
}};
constexpr std::array<int, 3> kDeviceWideGroups{8, 9, 10};

} // namespace

bool LinkSession::readGroup(int command, int side, int mode, int group)
{
    const int slot = group >= 8 ? kSlotSing : side;
    if (group >= 8)
        link_.modeOverride = mode;
    QByteArray reply;
    if (!SendCommand(command, group >= 8 ? mode : SideMode(side, mode), store_.GroupRange[group].first, &reply))
        return false;
    // A reply that is not exactly the group is not taken, not even in part.
    if (reply.size() != EncodedGroupSize(store_.ParamTable, store_.GroupRange, slot, group))
        return false;
    return DecodeGroup(store_.ParamTable, store_.GroupRange, slot, group, reply) == reply.size();
}

bool LinkSession::FullRead(int mode, bool withPreliminaries, int command)
{
    fullReadRunning_ = true;
    emit busyChanged(true);
    emit recordingWindowCloseRequested();
    QCoreApplication::processEvents();

    const int total = int(kSideGroups.size() + kDeviceWideGroups.size()) + (withPreliminaries ? 1 : 0);
    int done = 0;
    bool ok = false;
    do {
        if (withPreliminaries) {
            QByteArray reply;
            if (!SendCommand(ReadCurrentMode, 0, 0, &reply))
                break;
            // A mode number the processor cannot have would address nothing.
            const int current = reply.size() >= 2 ? static_cast<unsigned char>(reply.at(1)) : -1;
            if (current < 0 || current >= kModeCount)
                break;
            store_.state.currentMode = current;
            mode = current;
            emit transferProgress(++done, total);
        }
        bool groupsRead = true;
        for (const auto& [side, group] : kSideGroups) {
            if (!readGroup(command, side, mode, group)) {
                groupsRead = false;
                break;
            }
            emit transferProgress(++done, total);
        }
        for (int group : kDeviceWideGroups) {
            if (!groupsRead || !readGroup(command, 0, mode, group)) {
                groupsRead = false;
                break;
            }
            emit transferProgress(++done, total);
        }
        if (!groupsRead)
            break;

        const auto& common = store_.ParamTable[kSlotSing];
        emit volumeLimitsChanged(common[addr::MasterLimitFirst].value, common[addr::MasterLimitFirst + 1].value,
                                 common[addr::MasterLimitFirst + 2].value);

        if (accessChecks_) {
            const AccessCheckResult access = accessChecks_();
            if (access == AccessCheckResult::SendFailed)
                break;
            if (access == AccessCheckResult::ProgramEnding) {
                fullReadRunning_ = false;
                return false;
            }
        }
        SyncSlots(store_.ParamTable);
        // The store is the processor's stored mode again.
        store_.state.unsavedEdits = kFalse;
        ok = true;
    } while (false);

    finishFullRead();
    return ok;
}

void LinkSession::finishFullRead()
{
    const auto& common = store_.ParamTable[kSlotSing];
    // bassMode selects a slot of the table: anything but 0 counts as DISCO.
    store_.state.bassMode = common[addr::BassMode].value != 0 ? kSlotDisco : kSlotSing;
    store_.state.bassAuto = common[addr::BassAuto].value != 0 ? 1 : 0;
    emit bassStateChanged(store_.state.bassMode, store_.state.bassAuto);
    emit busyChanged(false);
    emit pageRefreshRequested();
    emit historyClearRequested();
    emit modeStatusChanged();
    fullReadRunning_ = false;
}

} // namespace vt
