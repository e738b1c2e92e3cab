/*
 * Tests EditHistory's undo stack over a ParamStore. RecordUndo snapshots the store before an edit,
 * and Undo and Redo restore a snapshot by sending only the changed addresses through the send
 * hook, whose return value acknowledges the write. During a restore the window hook gets false and
 * then true, and the refresh hook runs once. RecordUndoCoalesced folds a run of calls into one
 * step until the move timer fires. Shared addresses are restored in both bass-mode slots,
 * device-wide ones not at all, and the history keeps at most 30 snapshots.
 */
#include "history/EditHistory.h"
#include "model/ParamStore.h"

#include <QTest>
#include <QTimer>

#include <memory>

using namespace vt;

namespace {
constexpr int kMusicBand = 7;   // per bass mode
constexpr int kMicBand = 260;   // shared by SING and DISCO
constexpr int kMicVolume = 276; // plain, shared
}

class TestEditHistory : public QObject {
    Q_OBJECT

    std::unique_ptr<ParamStore> store;
    std::unique_ptr<QTimer> moveTimer;
    std::unique_ptr<EditHistory> history;
    QList<int> sent;
    int failAt = -1;  // address whose write is not acknowledged
    int refreshes = 0;
    QList<bool> windowStates;

    // The slot for the current bass mode; a per-bass-mode parameter changes only here.
    ParamSlot& active(int address) { return store->ParamTable[store->state.bassMode][address]; }

private slots:
    // QTest runs init before each test function, so every test starts with factory defaults, an
    // empty history and cleared recordings.
    void init()
    {
        store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        moveTimer = std::make_unique<QTimer>();
        moveTimer->setInterval(200);
        // The 200 ms interval of this timer is what closes a coalesced move.
        history = std::make_unique<EditHistory>(*store, moveTimer.get());
        sent.clear();
        failAt = -1;
        refreshes = 0;
        windowStates.clear();
        history->setHooks({
            [this](int a) {
                sent << a;
                // The hook's result is the acknowledgement: every address except failAt succeeds.
                return a != failAt;
            },
            [this](bool enabled) { windowStates << enabled; },
            [this] { ++refreshes; },
        });
        // Online, so restores go through the send hook.
        store->state.online = kTrue;
    }

    void emptyHistoryIgnoresUndoAndRedo()
    {
        history->Undo();
        history->Redo();
        QCOMPARE(history->historyTop(), -1);
        QCOMPARE(history->historyLast(), -1);
        QCOMPARE(refreshes, 0);
        QVERIFY(sent.isEmpty());
    }

    void undoSendsOnlyTheChangedAddressAndRedoBringsItBack()
    {
        history->RecordUndo();
        active(kMusicBand).gain = 300;
        history->Undo();
        QCOMPARE(active(kMusicBand).gain, 400);
        QCOMPARE(sent, QList<int>{kMusicBand});
        QCOMPARE(refreshes, 1);
        // The window is disabled for the restore and enabled again after it.
        QCOMPARE(windowStates, (QList<bool>{false, true}));
        history->Redo();
        QCOMPARE(active(kMusicBand).gain, 300);
        QCOMPARE(sent, (QList<int>{kMusicBand, kMusicBand}));
        // Nothing further to redo.
        history->Redo();
        QCOMPARE(sent.size(), 2);
    }

    void sharedParametersAreRestoredInBothSlots()
    {
        store->state.bassMode = 1;
        history->RecordUndo();
        store->ParamTable[1][kMicBand].gain = 111;
        store->ParamTable[0][kMicBand].gain = 111;
        store->ParamTable[1][kMusicBand].gain = 111;
        store->ParamTable[0][kMusicBand].gain = 222;  // SING side of a per-bass-mode band
        store->ParamTable[1][kMicVolume].value = 7;
        store->ParamTable[0][kMicVolume].value = 7;
        history->Undo();
        // Mic band and mic volume are shared, so both slots get the default back; the music band
        // is restored only in the active slot 1, and slot 0 keeps 222.
        QCOMPARE(store->ParamTable[1][kMicBand].gain, 250);
        QCOMPARE(store->ParamTable[0][kMicBand].gain, 250);
        QCOMPARE(store->ParamTable[1][kMusicBand].gain, 250);
        QCOMPARE(store->ParamTable[0][kMusicBand].gain, 222);
        QCOMPARE(store->ParamTable[0][kMicVolume].value, 100);
    }

    void deviceWideParametersAreNotUndone()
    {
        history->RecordUndo();
        store->ParamTable[0][addr::MasterVolumeFirst].value = 50;
        store->ParamTable[0][addr::OutputMuteFirst].value = 1;
        history->Undo();
        // Master volume and output mute keep their edited values, and nothing is sent.
        QCOMPARE(store->ParamTable[0][addr::MasterVolumeFirst].value, 50);
        QCOMPARE(store->ParamTable[0][addr::OutputMuteFirst].value, 1);
        QVERIFY(sent.isEmpty());
    }

    void unacknowledgedWriteStopsTheRestore()
    {
        history->RecordUndo();
        active(0).gain = 260;
        active(1).gain = 261;
        active(2).gain = 262;
        failAt = 1;
        history->Undo();
        // The restore stops at the first write without acknowledgement, so address 2 is never
        // sent.
        QCOMPARE(sent, (QList<int>{0, 1}));
        QCOMPARE(active(0).gain, 330);
        QCOMPARE(active(1).gain, 250);  // written, not confirmed
        QCOMPARE(active(2).gain, 262);  // left unrestored
        QCOMPARE(windowStates.last(), true);
        // A failed restore empties the history and enables the window again.
        QCOMPARE(history->historyTop(), -1);
    }

    void offlineRestoresWithoutSending()
    {
        store->state.online = kFalse;
        history->RecordUndo();
        active(kMusicBand).bandOff = kTrue;
        history->Undo();
        QCOMPARE(active(kMusicBand).bandOff, kFalse);
        QVERIFY(sent.isEmpty());
    }

    void continuousMovementIsOneStep()
    {
        for (int i = 0; i < 20; ++i) {
            // Each call before the move timer fires extends the same move, so 20 calls make one
            // step at index 0.
            history->RecordUndoCoalesced();
            active(kMusicBand).gain = 300 + i;
        }
        QCOMPARE(history->historyTop(), 0);
        QVERIFY(history->moveOpen());
        // Runs events for up to 2 s until the move timer closes the move; the next call then opens
        // step 1.
        QTRY_VERIFY_WITH_TIMEOUT(!history->moveOpen(), 2000);
        history->RecordUndoCoalesced();
        QCOMPARE(history->historyTop(), 1);
    }

    void fullHistoryDropsTheOldestAndKeepsSnapshotsIntact()
    {
        // 31 edits, each setting band gain to 100 + n before the next snapshot.
        for (int n = 0; n < 31; ++n) {
            history->RecordUndo();
            active(kMusicBand).gain = 100 + n;
            active(0).gain = 200 + n;
        }
        // 31 snapshots go into 30 places: the first one, holding the defaults, is dropped, so the
        // top index is 29.
        QCOMPARE(history->historyTop(), 29);
        QCOMPARE(history->historyLast(), 29);
        // Column c holds the state after edit c (edit 0's "before" state was dropped).
        for (int c = 0; c < 30; ++c) {
            QCOMPARE(history->snapshot(c, kMusicBand).gain, 100 + c);
            QCOMPARE(history->snapshot(c, 0).gain, 200 + c);
        }
        int undos = 0;
        while (history->historyTop() != -1) {
            history->Undo();
            ++undos;
        }
        QCOMPARE(undos, 29);
        QCOMPARE(active(kMusicBand).gain, 101);  // the earliest state is lost
        QCOMPARE(active(0).gain, 201);
    }

    void newEditDoesNotLowerRedoLimit()
    {
        history->RecordUndo();
        active(kMusicBand).gain = 300;
        history->RecordUndo();
        active(kMusicBand).gain = 310;
        history->Undo();
        // Two records and an undo leave historyLast at 2; recording again keeps it at 2 instead of
        // lowering it.
        QCOMPARE(history->historyLast(), 2);
        history->RecordUndo();
        QCOMPARE(history->historyLast(), 2);
    }

    void clearHistoryEmptiesIt()
    {
        history->RecordUndo();
        history->ClearHistory();
        history->Undo();
        // After ClearHistory, Undo does nothing, not even a refresh.
        QCOMPARE(history->historyTop(), -1);
        QCOMPARE(refreshes, 0);
    }
};

// The core application object lets the move timer's events run during QTRY_VERIFY_WITH_TIMEOUT.
QTEST_GUILESS_MAIN(TestEditHistory)
#include "test_edit_history.moc"
