#pragma once

#include "model/ParamTypes.h"

#include <QObject>

#include <functional>
#include <vector>

class QTimer;

namespace vt {

class ParamStore;

// Undo and redo of page edits: up to 30 snapshots of the active bass-mode slot of
// addresses 0 .. 2047 (the parameters of a stored mode). Device-wide parameters
// (recording levels, master volumes, mutes, bypasses, bass mode, key shift) are never
// part of the history.
//
// Logical columns 0 .. 29 are kept in a ring, so dropping the oldest snapshot of a full
// history is a change of the ring's start, not a move of 29 x 2048 records.
class EditHistory : public QObject {
    Q_OBJECT

public:
    static constexpr int kColumns = 30;

    struct Hooks {
        // Sends one address to the processor; false when it was not acknowledged.
        std::function<bool(int address)> writeParam;
        // Disables / re-enables the main window around a restore.
        std::function<void(bool enabled)> setWindowEnabled;
        // Reloads the visible page from the store.
        std::function<void()> refreshPage;
    };

    // moveTimer is the window's tmrMoveTimeout (1000 ms); the history drives it.
    EditHistory(ParamStore& store, QTimer* moveTimer, QObject* parent = nullptr);

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    void RecordUndo();
    void RecordUndoCoalesced();
    void Undo();
    void Redo();
    void ClearHistory();

    int historyTop() const { return historyTop_; }
    int historyLast() const { return historyLast_; }
    bool moveOpen() const { return moveOpen_; }

    // Internal steps, public for the tests that check snapshot contents.
    void CaptureSnapshot(int column);
    void RestoreSnapshot(int column);
    void DropOldestSnapshot();
    const ParamSlot& snapshot(int column, int address) const;

private:
    ParamSlot* columnData(int column);
    const ParamSlot* columnData(int column) const;

    ParamStore& store_;
    QTimer* moveTimer_;
    Hooks hooks_;
    std::vector<ParamSlot> columns_;  // kColumns x kModeAddressCount, physical order; empty until used
    int ringStart_ = 0;               // physical column of logical column 0
    int historyTop_ = -1;
    int historyLast_ = -1;
    bool moveOpen_ = false;
};

} // namespace vt
