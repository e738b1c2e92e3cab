/*
 * Keeps undo snapshots of the active bass-mode slot in a ring of columns and restores them into
 * the store and onto the processor. RecordUndo captures the state above historyTop_; Undo first
 * captures the present so Redo can come back to it, then restores the column below; historyLast_
 * is the highest column recorded, Redo's limit. The coalescing variant records once per burst and
 * needs the move timer to end the burst.
 */
#include "history/EditHistory.h"

#include "model/ParamStore.h"

#include <QTimer>

namespace vt {
namespace {

// Only these six band fields are compared and copied for an equaliser band.
bool BandEqualsSnapshot(const ParamSlot& s, const ParamSlot& snap)
{
    return s.filterType == snap.filterType && s.freqIndex == snap.freqIndex && s.gain == snap.gain
        && s.qIndex == snap.qIndex && s.sqIndex == snap.sqIndex && s.bandOff == snap.bandOff;
}

void CopyBandFields(ParamSlot& to, const ParamSlot& snap)
{
    to.filterType = snap.filterType;
    to.freqIndex = snap.freqIndex;
    to.gain = snap.gain;
    to.qIndex = snap.qIndex;
    to.sqIndex = snap.sqIndex;
    to.bandOff = snap.bandOff;
}

} // namespace

EditHistory::EditHistory(ParamStore& store, QTimer* moveTimer, QObject* parent)
    : QObject(parent)
    , store_(store)
    , moveTimer_(moveTimer)
{
    if (moveTimer_) {
        moveTimer_->setSingleShot(true);
        connect(moveTimer_, &QTimer::timeout, this, [this] { moveOpen_ = false; });
    }
}

ParamSlot* EditHistory::columnData(int column)
{
    // The columns (a few megabytes) are made with the first snapshot, not with the window.
    if (columns_.empty())
        columns_.resize(static_cast<std::size_t>(kColumns) * kModeAddressCount);
    // Example: with ringStart_ 3, logical column 28 lives in physical column (3 + 28) % 30 = 1.
    const int physical = (ringStart_ + column) % kColumns;
    return &columns_[static_cast<std::size_t>(physical) * kModeAddressCount];
}

const ParamSlot* EditHistory::columnData(int column) const
{
    if (columns_.empty()) {
        // Reading before any snapshot returns a shared column of default records instead of
        // allocating the ring.
        static const std::vector<ParamSlot> kEmptyColumn(kModeAddressCount);
        return kEmptyColumn.data();
    }
    const int physical = (ringStart_ + column) % kColumns;
    return &columns_[static_cast<std::size_t>(physical) * kModeAddressCount];
}

const ParamSlot& EditHistory::snapshot(int column, int address) const
{
    return columnData(column)[address];
}

void EditHistory::CaptureSnapshot(int column)
{
    const ParamSlot* slot = store_.ParamTable[store_.state.bassMode];
    ParamSlot* snap = columnData(column);
    for (int a = 0; a < kModeAddressCount; ++a)
        CopyValueFields(snap[a], slot[a]);  // a snapshot holds the value fields only
}

void EditHistory::DropOldestSnapshot()
{
    // Logical column c now shows what c + 1 held; the new column 29 is overwritten next.
    ringStart_ = (ringStart_ + 1) % kColumns;
}

void EditHistory::RecordUndo()
{
    int column = 0;
    // A full history writes column 29 again after dropping the oldest, so historyTop_ stays at 29.
    if (historyTop_ >= kColumns - 1) {
        DropOldestSnapshot();
        column = kColumns - 1;
    } else {
        column = ++historyTop_;
    }
    CaptureSnapshot(column);
    if (historyLast_ < historyTop_)
        historyLast_ = historyTop_;
}

void EditHistory::RecordUndoCoalesced()
{
    // Only the first call of a burst records; each call restarts the timer, whose timeout ends the
    // burst.
    if (!moveOpen_) {
        moveOpen_ = true;
        RecordUndo();
    }
    if (moveTimer_) {
        moveTimer_->stop();
        moveTimer_->start();
    }
}

void EditHistory::RestoreSnapshot(int column)
{
    if (hooks_.setWindowEnabled)
        hooks_.setWindowEnabled(false);
    const int s = store_.state.bassMode;
    const int other = 1 - s;
    const ParamSlot* snap = columnData(column);
    for (int a = 0; a < kModeAddressCount; ++a) {
        ParamSlot& current = store_.ParamTable[s][a];
        if (!IsSet(current.defined))
            continue;
        // An address not kept per bass mode is written into both slots so they stay equal.
        const bool shared = !IsSet(current.perBassMode);
        if (current.kind == KindEqBand) {
            if (BandEqualsSnapshot(current, snap[a]))
                continue;
            CopyBandFields(current, snap[a]);
            if (shared)
                CopyBandFields(store_.ParamTable[other][a], snap[a]);
        } else {
            if (current.value == snap[a].value)
                continue;
            current.value = snap[a].value;
            if (shared)
                store_.ParamTable[other][a].value = snap[a].value;
        }
        // Unchanged addresses were skipped above, so only changed ones are sent, and only while
        // online.
        if (IsSet(store_.state.online) && hooks_.writeParam && !hooks_.writeParam(a))
            break;  // the rest stays as it is; the link has already told the user
    }
    if (hooks_.setWindowEnabled)
        hooks_.setWindowEnabled(true);
}

void EditHistory::Undo()
{
    if (historyTop_ == -1)
        return;
    // Example: edits from A to B to C leave A and B in columns 0 and 1, historyTop_ 1. Undo
    // captures C in column 2, restores B from column 1 and leaves historyTop_ 0; Redo restores
    // column 2 and sets it to 1.
    RecordUndo();
    --historyTop_;
    RestoreSnapshot(historyTop_);
    --historyTop_;
    if (hooks_.refreshPage)
        hooks_.refreshPage();
}

void EditHistory::Redo()
{
    if (historyLast_ == -1 || historyTop_ + 2 > historyLast_)
        return;
    RestoreSnapshot(historyTop_ + 2);
    ++historyTop_;
    if (hooks_.refreshPage)
        hooks_.refreshPage();
}

void EditHistory::ClearHistory()
{
    historyTop_ = -1;
    historyLast_ = -1;
}

} // namespace vt
