// The full read of one stored mode into ParamTable.

#include "link/LinkSession.h"

#include "link/CommLog.h"
#include "link/FrameCodec.h"
#include "model/FieldRanges.h"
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

QString LinkSession::GroupName(int side, int group)
{
    if (group >= 8)
        return QStringLiteral("group %1").arg(group);
    return QStringLiteral("group %1 (%2)").arg(group).arg(side == 0 ? QStringLiteral("SING") : QStringLiteral("DISCO"));
}

LinkSession::ReadStep LinkSession::readGroup(int command, int side, int mode, int group)
{
    const int slot = group >= 8 ? kSlotSing : side;
    if (group >= 8)
        link_.modeOverride = mode;
    QByteArray reply;
    QByteArray frame;
    if (!BuildCommand(command, group >= 8 ? mode : SideMode(side, mode), store_.GroupRange[group].first, frame)
        || !AskSure(frame, &reply)) {
        unanswered_ = GroupName(side, group);
        return ReadStep::SendFailed;
    }
    // A reply the group cannot be made of is not taken, not even in part: it is decoded
    // aside and judged whole before a single record changes.
    const int expected = EncodedGroupSize(store_.ParamTable, store_.GroupRange, slot, group);
    if (reply.size() != expected) {
        readProblem_ = QStringLiteral("%1: the reply has %2 bytes, the group takes %3")
                           .arg(GroupName(side, group)).arg(reply.size()).arg(expected);
        return ReadStep::Unusable;
    }
    const GroupBounds& g = store_.GroupRange[group];
    SlotTable& scratch = *scratch_;
    for (int a = g.first; a <= g.last; ++a)
        scratch.at(slot, a) = store_.ParamTable.at(slot, a);
    DecodeGroup(scratch, store_.GroupRange, slot, group, reply);
    for (int a = g.first; a <= g.last; ++a) {
        const ParamSlot& record = scratch.at(slot, a);
        if (IsSet(record.defined) && !InFieldRange(record)) {
            readProblem_ = QStringLiteral("%1: address %2 holds a value off its scale").arg(GroupName(side, group)).arg(a);
            return ReadStep::Unusable;
        }
    }
    for (int a = g.first; a <= g.last; ++a)
        store_.ParamTable.at(slot, a) = scratch.at(slot, a);
    return ReadStep::Read;
}

bool LinkSession::FullRead(int mode, bool withPreliminaries, int command)
{
    fullReadRunning_ = true;
    readProblem_.clear();
    unanswered_.clear();
    emit busyChanged(true);
    emit recordingWindowCloseRequested();
    QCoreApplication::processEvents();

    const int total = int(kSideGroups.size() + kDeviceWideGroups.size()) + (withPreliminaries ? 1 : 0);
    int done = 0;
    bool ok = false;
    do {
        if (withPreliminaries) {
            QByteArray reply;
            QByteArray frame;
            if (!BuildCommand(ReadCurrentMode, 0, 0, frame) || !AskSure(frame, &reply, Agreement::Byte1)) {
                unanswered_ = QStringLiteral("the current mode");
                break;
            }
            // Byte 1 is the mode; a number the processor cannot have would address nothing.
            const int current = reply.size() >= 2 ? static_cast<unsigned char>(reply.at(1)) : -1;
            if (current < 0 || current >= kModeCount) {
                readProblem_ = current < 0 ? QStringLiteral("the current-mode reply has no mode byte")
                                           : QStringLiteral("the current-mode reply names mode %1").arg(current);
                break;
            }
            store_.state.currentMode = current;
            mode = current;
            emit transferProgress(++done, total);
        }
        bool groupsRead = true;
        for (const auto& [side, group] : kSideGroups) {
            if (readGroup(command, side, mode, group) != ReadStep::Read) {
                groupsRead = false;
                break;
            }
            emit transferProgress(++done, total);
        }
        for (int group : kDeviceWideGroups) {
            if (!groupsRead || readGroup(command, 0, mode, group) != ReadStep::Read) {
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
        setBaseline();
        ok = true;
    } while (false);

    finishFullRead();
    return ok;
}

void LinkSession::finishFullRead()
{
    // A read that ended on a reply it could not use leaves the link up (the processor
    // answers; it answered something this table cannot hold): say so plainly.
    if (!readProblem_.isEmpty() && log_)
        log_->ReadIncomplete(readProblem_);
    emit readStatusChanged(readProblem_);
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
