// The link session against the processor emulator: going online and the full
// read, write-through, whole-mode upload, time-outs, the watchdog, unplugging,
// corrupted replies, the key reset marker and overlapping requests.

#include "LinkRig.h"
#include "link/HidapiBackend.h"
#ifdef VELTRANE_HIDAPI_STANDIN
#include "hidapi_standin/StandInHidapi.h"
#endif
#include "link/CommLog.h"
#include "link/FrameCodec.h"
#include "support/RecordingNotifier.h"
#include "support/SlotValues.h"

#include <QSignalSpy>
#include <QTest>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

constexpr int kMode = 3;

struct Wire {
    int code;
    int a;
    int b;
};

Wire WireOf(const QByteArray& frame)
{
    return {static_cast<unsigned char>(frame.at(1)), static_cast<unsigned char>(frame.at(2)),
            static_cast<unsigned char>(frame.at(3))};
}

using test::SameValues;

// Values unlike the defaults, different on the two sides, all of them sendable.
void Scramble(SlotTable& table, int seed)
{
    for (int slot : {kSlotSing, kSlotDisco}) {
        for (int a = 0; a < kAddressCount; ++a) {
            ParamSlot& s = table[slot][a];
            if (!IsSet(s.defined) || (slot == kSlotDisco && a >= kDeviceWideFirst))
                continue;
            const int n = a * 7 + slot * 13 + seed;
            if (s.kind == KindEqBand) {
                s.freqIndex = n % 363;
                s.gain = 10 + n % 361;
                s.qIndex = n % 101;
                s.bandOff = ToFlag(n % 5 == 0);
            } else {
                s.value = n % 90;
            }
        }
    }
    // Keep the items with a role in the link plain and meaningful.
    SlotTable& t = table;
    t[0][addr::MasterLimitFirst].value = 70;
    t[0][addr::MasterLimitFirst + 1].value = 75;
    t[0][addr::MasterLimitFirst + 2].value = 60;
    t[0][addr::BassMode].value = 1;
    t[0][addr::BassAuto].value = 0;
    t[0][addr::Rights].value = 0;
    t[0][addr::KeyboardAutoLock].value = 0;
}

// The first address whose value in ParamTable is not the one stored mode `mode` of
// the processor holds (DISCO: only what a full read takes from that side); -1 when
// the store is exactly the processor's content.
int FirstDifference(const SlotTable& table, const SlotTable& device)
{
    for (int a = 0; a < kAddressCount; ++a) {
        if (!IsSet(table[0][a].defined))
            continue;
        if (!SameValues(table[0][a], device[0][a]))
            return a;
        if (a >= kDeviceWideFirst)
            continue;
        const bool discoRead = IsSet(table[0][a].perBassMode);
        if (!SameValues(table[1][a], discoRead ? device[1][a] : table[0][a]))
            return a;
    }
    return -1;
}

int FirstAddress(const ParamStore& store, int group, int kind, bool perBassMode)
{
    for (int a = store.GroupRange[group].first; a <= store.GroupRange[group].last; ++a) {
        const ParamSlot& s = store.ParamTable[kSlotSing][a];
        if (IsSet(s.defined) && s.kind == kind && IsSet(s.perBassMode) == perBassMode)
            return a;
    }
    return -1;
}

// Like a message box: runs events for a while before it returns.
class ModalNotifier : public RecordingNotifier {
public:
    void warn(const QString& text) override
    {
        RecordingNotifier::warn(text);
        if (whileShown)
            whileShown();
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::function<void()> whileShown;
};

// Message boxes the user leaves open a while, running events meanwhile as a box does;
// counts how many are open at once.
class OpenBoxes : public RecordingNotifier {
public:
    void warn(const QString& text) override
    {
        RecordingNotifier::warn(text);
        keepOpen();
    }
    bool question(const QString& text) override
    {
        const bool yes = RecordingNotifier::question(text);
        keepOpen();
        return yes;
    }
    int mostOpen = 0;

private:
    void keepOpen()
    {
        mostOpen = std::max(mostOpen, ++open_);
        QEventLoop loop;
        QTimer::singleShot(400, &loop, &QEventLoop::quit);
        loop.exec();
        --open_;
    }
    int open_ = 0;
};

} // namespace

class TestLinkSession : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<LinkRig> rig;

    bool startRig(emu::EmulatorOptions options = {}, LinkTiming timing = FastTiming())
    {
        options.heartbeatMs = 100;
        options.processor.currentMode = kMode;
        QString error;
        if (!rig->Start(options, timing, &error)) {
            qWarning() << error;
            return false;
        }
        return true;
    }
    bool startSynced(emu::EmulatorOptions options = {}, LinkTiming timing = FastTiming())
    {
        return startRig(options, timing) && rig->WaitSynced();
    }

    // The first address of TransferTable that stored mode kMode does not hold as an
    // upload writes it (DISCO only in the groups that have it); -1 when none.
    int FirstUploadDifference() const
    {
        const SlotTable stored = rig->emulator->Inspect([](const emu::Processor& p) { return p.StoredMode(kMode); });
        const SlotTable& sent = rig->store->TransferTable;
        for (int a = 0; a < kAddressCount; ++a) {
            if (!IsSet(sent[0][a].defined))
                continue;
            const int group = GroupOf(a);
            const bool disco = group == 0 || (group >= 4 && group <= 7);
            if (!SameValues(stored[0][a], sent[0][a]) || (disco && !SameValues(stored[1][a], sent[1][a])))
                return a;
        }
        return -1;
    }

    int FirstDifferenceFromProcessor(int mode = kMode) const
    {
        const SlotTable device = rig->emulator->Inspect([mode](const emu::Processor& p) { return p.StoredMode(mode); });
        return FirstDifference(rig->store->ParamTable, device);
    }

    // Runs a fault command on the emulator just before request `position` of a
    // multi-request operation goes out (position 0: before the first).
    void faultBefore(int position, const QString& fault = QStringLiteral("late 1"))
    {
        if (position == 0) {
            rig->emulator->Execute(fault);
            return;
        }
        QObject::connect(rig->session.get(), &LinkSession::transferProgress, rig->session.get(),
                         [this, position, fault](int done, int) {
                             if (done == position)
                                 rig->emulator->Execute(fault);
                         });
    }

private slots:
    void init()
    {
        notifier = std::make_unique<RecordingNotifier>();
        rig = std::make_unique<LinkRig>(*notifier);
#ifdef VELTRANE_HIDAPI_STANDIN
        // The same tests over the code a real processor takes: hidapi, here its stand-in
        // serving the rig's virtual devices.
        if (qEnvironmentVariable("VELTRANE_TEST_BACKEND") == QLatin1String("hidapi")) {
            rig->makeBackends = [](const QString& dir) {
                standin::Configure({dir, true, -1});
                std::vector<std::unique_ptr<HidBackend>> backends;
                backends.push_back(std::make_unique<HidapiBackend>());
                return backends;
            };
        }
#endif
    }
    void cleanup()
    {
        rig.reset();
        notifier.reset();
    }

    void timersCarryTheirNamesAndIntervals()
    {
        ParamStore store;
        LinkSession session(store, *notifier);
        QCOMPARE(session.tmrCommBaseTicks()->objectName(), QStringLiteral("tmrCommBaseTicks"));
        QCOMPARE(session.tmrCommBaseTicks()->interval(), 50);
        QCOMPARE(session.tmrStartSync()->objectName(), QStringLiteral("tmrStartSync"));
        QCOMPARE(session.tmrStartSync()->interval(), 100);
        QCOMPARE(session.TimeOuter()->objectName(), QStringLiteral("TimeOuter"));
        QCOMPARE(session.TimeOuter()->interval(), 600);
    }

    // The link tick's counters, tick by tick: search every 10 ticks while offline,
    // heartbeat every 20 while online, the watchdog after more than 100 silent
    // ticks, and the blink flag flipping every 4 ticks once started.
    void linkTickCadence()
    {
        ParamStore store;
        store.BuildDefaults();
        LinkSession session(store, *notifier);
        QList<QByteArray> sent;
        session.SetTransport([&](const QByteArray& b) {
            sent << b;
            return true;
        });
        QSignalSpy blink(&session, &LinkSession::blinkToggled);
        session.setBlinkCounter(1);
        for (int i = 0; i < 9; ++i)
            session.LinkTick();
        QVERIFY(sent.isEmpty());
        session.LinkTick();
        QCOMPARE(sent, QList<QByteArray>{BuildSearchFrame()});
        QCOMPARE(blink.size(), 2);

        sent.clear();
        session.DataArrival(BuildReplyFrame(QByteArrayLiteral("KT-P29A_")));
        QVERIFY(IsSet(store.state.online));
        QVERIFY(session.IsSyncPending());
        QCOMPARE(session.status(), int(StatusOnline));
        for (int i = 0; i < 19; ++i)
            session.LinkTick();
        QVERIFY(sent.isEmpty());
        session.LinkTick();
        QCOMPARE(sent, QList<QByteArray>{QByteArray(1, char(0xFF))});
        session.DataArrival(QByteArray(1, char(0xFF)));
        QCOMPARE(session.watchdog(), 0);
        for (int i = 0; i < 100; ++i)
            session.LinkTick();
        QVERIFY(IsSet(store.state.online));
        QVERIFY(notifier->all.isEmpty());
        session.LinkTick();
        QVERIFY(!IsSet(store.state.online));
        QCOMPARE(notifier->warnings, QStringList{LinkSession::kTimeOutText});
        QCOMPARE(session.status(), int(StatusSearching));
    }

    // The search is answered, the current mode is read, then SING groups 0 .. 7,
    // DISCO groups 0, 4, 5, 6, 7 and groups 8 .. 10 with the mode through the override.
    void goingOnlineReadsTheCurrentModeIntoBothSlots()
    {
        rig->prepare = [](emu::Processor& p) { Scramble(p.StoredMode(kMode), 1); };
        QVERIFY(startRig());
        QSignalSpy status(rig->session.get(), &LinkSession::statusChanged);
        QSignalSpy refresh(rig->session.get(), &LinkSession::pageRefreshRequested);
        QSignalSpy history(rig->session.get(), &LinkSession::historyClearRequested);
        QSignalSpy limits(rig->session.get(), &LinkSession::volumeLimitsChanged);
        QSignalSpy bass(rig->session.get(), &LinkSession::bassStateChanged);
        QSignalSpy busy(rig->session.get(), &LinkSession::busyChanged);
        QVERIFY(rig->WaitSynced());

        QCOMPARE(status.value(0).value(0).toInt(), int(StatusOnline));
        QVERIFY(!IsSet(rig->store->state.deviceVariantB));
        QCOMPARE(rig->store->state.currentMode, kMode);

        const QList<QByteArray> frames = rig->CommandFrames();
        const Wire expected[] = {
            {ReadCurrentMode, 0x23, 0x23},
            {11, 3, 0}, {11, 3, 1}, {11, 3, 2}, {11, 3, 3}, {11, 3, 4}, {11, 3, 5}, {11, 3, 6}, {11, 3, 7},
            {11, 14, 0}, {11, 14, 4}, {11, 14, 5}, {11, 14, 6}, {11, 14, 7},
            {11, 3, 8}, {11, 3, 9}, {11, 3, 10},
        };
        QCOMPARE(frames.size(), int(std::size(expected)));
        for (int i = 0; i < frames.size(); ++i) {
            const Wire w = WireOf(frames[i]);
            QVERIFY2(w.code == expected[i].code && w.a == expected[i].a && w.b == expected[i].b,
                     qPrintable(QStringLiteral("frame %1: %2 %3 %4").arg(i).arg(w.code).arg(w.a).arg(w.b)));
        }

        QCOMPARE(FirstDifferenceFromProcessor(), -1);

        QCOMPARE(limits.size(), 1);
        QCOMPARE(limits[0], (QList<QVariant>{70, 75, 60}));
        QCOMPARE(bass.size(), 1);
        QCOMPARE(bass[0], (QList<QVariant>{1, 0}));
        QCOMPARE(rig->store->state.bassMode, 1);
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(history.size(), 1);
        QCOMPARE(busy.size(), 2);
        QCOMPARE(busy[0].value(0).toBool(), true);
        QCOMPARE(busy[1].value(0).toBool(), false);
        QVERIFY(notifier->all.isEmpty());
    }

    void variantBIsRecognised()
    {
        emu::EmulatorOptions options;
        options.processor.variant = 'B';
        QVERIFY(startSynced(options));
        QVERIFY(IsSet(rig->store->state.deviceVariantB));
    }

    void logLinesOfGoingOnline()
    {
        CommLog log;
        log.setLogOn(true);
        QVERIFY(startRig());
        rig->session->SetCommLog(&log);
        QVERIFY(rig->WaitSynced());
        const QString text = log.text();
        QVERIFY(text.contains(QStringLiteral("\n联机查找: 发送(FE FA 23 23 23 0F + 'ZEL_CTRL' + 21)到USB")));
        QVERIFY(text.contains(QStringLiteral("\n已进入联机！")));
        QVERIFY(text.contains(QStringLiteral("\n发送: FE,09,23,23,23,09,23,23,")));
        QVERIFY(text.contains(QStringLiteral("\n接收: FE,")));
    }

    // An edit goes to the processor's working set on the active side.
    void writeThroughOfAnEdit_data()
    {
        QTest::addColumn<int>("bassMode");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("perBassMode");
        QTest::addColumn<int>("frameLength");
        QTest::newRow("device-wide plain") << 0 << 10 << int(KindPlain) << false << 9;
        QTest::newRow("band on the DISCO side") << 1 << 0 << int(KindEqBand) << true << 15;
        QTest::newRow("plain item shared by both sides") << 1 << 1 << int(KindPlain) << false << 9;
    }
    void writeThroughOfAnEdit()
    {
        QFETCH(int, bassMode);
        QFETCH(int, group);
        QFETCH(int, kind);
        QFETCH(bool, perBassMode);
        QFETCH(int, frameLength);
        QVERIFY(startSynced());
        ParamStore& store = *rig->store;
        store.state.bassMode = static_cast<std::uint8_t>(bassMode);
        const int address = FirstAddress(store, group, kind, perBassMode);
        QVERIFY(address >= 0);
        const int slot = store.ActiveSlot(address);
        ParamSlot& item = store.ParamTable[slot][address];
        if (kind == KindEqBand) {
            item.freqIndex = 123;
            item.gain = 301;
            item.qIndex = 44;
            item.bandOff = kTrue;
        } else {
            item.value = 57;
        }
        rig->ClearSent();
        QVERIFY(rig->session->WriteParam(address));
        QCOMPARE(rig->CommandFrames().size(), 1);
        QCOMPARE(rig->CommandFrames().at(0).size(), frameLength);
        const SlotTable working = rig->emulator->Inspect([](const emu::Processor& p) { return p.WorkingSet(); });
        QVERIFY(SameValues(working[slot][address], item));
        if (address < kDeviceWideFirst && !perBassMode)
            QVERIFY(SameValues(working[1 - slot][address], item));
    }

    // Mode 3: mode byte 3 for SING groups 0 .. 7, 14 for DISCO groups 0, 4 .. 7,
    // and 3 through the override for groups 8 .. 10.
    void uploadWritesSixteenBlocks()
    {
        QVERIFY(startSynced());
        Scramble(rig->store->TransferTable, 5);
        QSignalSpy history(rig->session.get(), &LinkSession::historyClearRequested);
        rig->ClearSent();
        QVERIFY(rig->session->UploadMode(kMode));

        const QList<QByteArray> frames = rig->CommandFrames();
        const Wire expected[] = {
            {2, 3, 0}, {2, 3, 1}, {2, 3, 2}, {2, 3, 3}, {2, 3, 4}, {2, 3, 5}, {2, 3, 6}, {2, 3, 7},
            {2, 14, 0}, {2, 14, 4}, {2, 14, 5}, {2, 14, 6}, {2, 14, 7},
            {2, 3, 8}, {2, 3, 9}, {2, 3, 10},
        };
        QCOMPARE(frames.size(), 16);
        for (int i = 0; i < frames.size(); ++i) {
            const Wire w = WireOf(frames[i]);
            QVERIFY2(w.code == expected[i].code && w.a == expected[i].a && w.b == expected[i].b,
                     qPrintable(QStringLiteral("frame %1: %2 %3 %4").arg(i).arg(w.code).arg(w.a).arg(w.b)));
        }
        QCOMPARE(FirstUploadDifference(), -1);
        QCOMPARE(history.size(), 1);
        QVERIFY(notifier->all.isEmpty());
    }

    // A value that cannot be encoded, even in the last group, stops the upload
    // before anything is sent: the stored mode stays as it was.
    void uploadOfAnUnencodableTableSendsNothing_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("first group") << 0;
        QTest::newRow("last group") << 10;
    }
    void uploadOfAnUnencodableTableSendsNothing()
    {
        QFETCH(int, group);
        QVERIFY(startSynced());
        ParamStore& store = *rig->store;
        store.CopyToTransfer();
        const int address = FirstAddress(store, group, KindPlain, false);
        QVERIFY(address >= 0);
        store.TransferTable[0][address].value = 70000;
        const SlotTable before = rig->emulator->Inspect([](const emu::Processor& p) { return p.StoredMode(kMode); });
        rig->ClearSent();
        QVERIFY(!rig->session->UploadMode(kMode));
        QCOMPARE(notifier->errors, QStringList{LinkSession::kUploadErrorText});
        QVERIFY(rig->CommandFrames().isEmpty());
        QVERIFY(rig->emulator->Inspect([](const emu::Processor& p) { return p.StoredMode(kMode); }) == before);
        QVERIFY(IsSet(store.state.online));
    }

    void saveModeOnDevice()
    {
        QVERIFY(startSynced());
        ParamStore& store = *rig->store;
        const int address = FirstAddress(store, 1, KindPlain, false);
        store.ParamTable[0][address].value = 66;
        QVERIFY(rig->session->WriteParam(address));
        rig->ClearSent();
        QVERIFY(rig->session->SaveModeOnDevice(7));
        QCOMPARE(rig->CommandFrames().size(), 1);
        QCOMPARE(WireOf(rig->CommandFrames().at(0)).code, int(SaveToMode));
        QCOMPARE(WireOf(rig->CommandFrames().at(0)).a, 7);
        QCOMPARE(rig->emulator->Inspect([&](const emu::Processor& p) { return p.StoredMode(7)[0][address].value; }), 66);
    }

    // Heartbeats keep coming but no reply: nine sends, then one message and offline.
    // "*" tells the truth: edits undone back to what the stored mode holds leave nothing
    // unsaved, and a save does not clear the flag for an edit made while it waited (that
    // edit reaches the processor after the save and is not in the mode).
    void unsavedEditsFlagFollowsTheTable()
    {
        QVERIFY(startSynced({}, PatientTiming()));
        ParamStore& store = *rig->store;
        const int before = store.ParamTable[kSlotSing][2560].value;
        store.ParamTable[kSlotSing][2560].value = before == 50 ? 51 : 50;
        QVERIFY(rig->session->WriteParam(2560));
        QVERIFY(IsSet(store.state.unsavedEdits));
        store.ParamTable[kSlotSing][2560].value = before;
        QVERIFY(rig->session->WriteParam(2560));
        QVERIFY(!IsSet(store.state.unsavedEdits));

        rig->emulator->Execute(QStringLiteral("delay 1 150"));
        QTimer::singleShot(30, rig->session.get(), [&] {
            store.ParamTable[kSlotSing][2561].value = 33;
            rig->session->WriteParam(2561);
        });
        QVERIFY(rig->session->SaveModeOnDevice(kMode));
        QCOMPARE(rig->emulator->Inspect([](const emu::Processor& p) { return p.WorkingSet()[0][2561].value; }), 33);
        QVERIFY(IsSet(store.state.unsavedEdits));
        // Saved again with nothing in between: now the mode holds everything.
        QVERIFY(rig->session->SaveModeOnDevice(kMode));
        QVERIFY(!IsSet(store.state.unsavedEdits));
    }

    // Edits survive a lost link: an edit written but not saved into the mode, and edits
    // made while offline (one on the DISCO side), are offered again once the processor
    // is read; Yes writes exactly those, each on its side, and leaves "*" on; No keeps
    // what the processor holds.
    void editsSurviveALostLink_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("send");
        QTest::newRow("unplugged and plugged in") << "unplug" << true;
        QTest::newRow("a request that timed out") << "time-out" << true;
        QTest::newRow("switched off and on") << "switch" << true;
        QTest::newRow("unplugged, not sent") << "unplug" << false;
    }
    void editsSurviveALostLink()
    {
        QFETCH(QString, how);
        QFETCH(bool, send);
        QVERIFY(startSynced());
        ParamStore& store = *rig->store;
        const SlotTable stored = rig->emulator->Inspect([](const emu::Processor& p) { return p.StoredMode(kMode); });
        store.ParamTable[kSlotSing][2560].value = 41;
        QVERIFY(rig->session->WriteParam(2560));
        const auto offlineEdits = [&] {
            store.ParamTable[kSlotSing][2561].value = 42;
            store.ParamTable[kSlotDisco][3].gain = 123;
        };
        if (how == QLatin1String("unplug")) {
            rig->emulator->Execute(QStringLiteral("unplug"));
            QVERIFY(LinkRig::WaitFor([&] { return !IsSet(store.state.online); }, 5000));
            offlineEdits();
            rig->emulator->Execute(QStringLiteral("replug"));
        } else if (how == QLatin1String("time-out")) {
            rig->emulator->Execute(QStringLiteral("drop 9"));
            offlineEdits();
            QVERIFY(!rig->session->WriteParam(2561));  // every try unanswered: the link drops
            QVERIFY(!IsSet(store.state.online));
        } else {
            rig->session->ToggleLink();
            offlineEdits();
            rig->session->ToggleLink();
        }
        notifier->answers = {send};
        QVERIFY(LinkRig::WaitFor([&] { return !notifier->questions.isEmpty(); }, 10000));
        QVERIFY(rig->WaitSynced());
        QCOMPARE(notifier->questions, QStringList{LinkSession::RestoreEditsQuestion(3)});
        const SlotTable working = rig->emulator->Inspect([](const emu::Processor& p) { return p.WorkingSet(); });
        if (send) {
            QCOMPARE(working[kSlotSing][2560].value, 41);
            QCOMPARE(working[kSlotSing][2561].value, 42);
            QCOMPARE(working[kSlotDisco][3].gain, 123);
            QCOMPARE(working[kSlotSing][3].gain, stored[kSlotSing][3].gain);
            QVERIFY(IsSet(store.state.unsavedEdits));
        } else {
            QCOMPARE(working[kSlotSing][2560].value, stored[kSlotSing][2560].value);
            QCOMPARE(store.ParamTable[kSlotSing][2561].value, stored[kSlotSing][2561].value);
            QVERIFY(!IsSet(store.state.unsavedEdits));
        }
    }

    void requestTimesOutAfterNineTries()
    {
        QVERIFY(startSynced());
        QSignalSpy status(rig->session.get(), &LinkSession::statusChanged);
        rig->emulator->Execute(QStringLiteral("drop 100"));
        rig->ClearSent();
        QVERIFY(!rig->session->SendCommand(ReadCurrentMode, 0, 0));
        QCOMPARE(rig->CommandFrames().size(), 9);
        QCOMPARE(notifier->warnings, QStringList{LinkSession::kTimeOutText});
        QVERIFY(!IsSet(rig->store->state.online));
        QCOMPARE(status.size(), 1);
        QCOMPARE(status[0].value(0).toInt(), int(StatusSearching));
    }

    // The time-out message runs events while it is shown: the link is already
    // down then, so a request made meanwhile fails at once and nothing waits on
    // the message.
    void timeOutMessageShowsAfterTheLinkIsDown()
    {
        ModalNotifier modal;
        LinkRig modalRig(modal);
        emu::EmulatorOptions options;
        options.heartbeatMs = 100;
        QVERIFY(modalRig.Start(options));
        QVERIFY(modalRig.WaitSynced());
        modalRig.emulator->Execute(QStringLiteral("drop 100"));
        bool onlineWhenShown = true;
        bool requestDuringMessage = true;
        int framesDuringMessage = -1;
        modal.whileShown = [&] {
            onlineWhenShown = IsSet(modalRig.store->state.online);
            modalRig.ClearSent();
            requestDuringMessage = modalRig.session->SendCommand(ReadCurrentMode, 0, 0);
            framesDuringMessage = int(modalRig.CommandFrames().size());
        };
        QVERIFY(!modalRig.session->SendCommand(ReadCurrentMode, 0, 0));
        QVERIFY(!onlineWhenShown);
        QVERIFY(!requestDuringMessage);
        QCOMPARE(framesDuringMessage, 0);
        QCOMPARE(modal.warnings, QStringList{LinkSession::kTimeOutText});
    }

    // A processor that answers the search but never a read (a firmware that does not know
    // the request), also one that resets during every read: one message per lost link,
    // never a second while one is open, no read inside another's wait. After three reads
    // without an answer the link says once what went unanswered and stops reading; it
    // reads again when switched off and on.
    void aProcessorThatAnswersOnlyTheSearch_data()
    {
        QTest::addColumn<bool>("resets");
        QTest::newRow("reads unanswered") << false;
        QTest::newRow("resets during every read") << true;
    }
    void aProcessorThatAnswersOnlyTheSearch()
    {
        QFETCH(bool, resets);
        OpenBoxes boxes;
        const auto backends = rig->makeBackends;
        rig = std::make_unique<LinkRig>(boxes);
        rig->makeBackends = backends;
        rig->prepare = [](emu::Processor& p) { Scramble(p.StoredMode(kMode), 6); };
        QVERIFY(startRig());
        rig->emulator->Execute(QStringLiteral("silent 9 11 1"));
        QTimer resetter;
        QObject::connect(&resetter, &QTimer::timeout, rig->session.get(), [&] {
            if (!rig->session->IsFullReadRunning())
                return;
            rig->emulator->Execute(QStringLiteral("unplug"));
            QTimer::singleShot(100, rig->session.get(), [&] { rig->emulator->Execute(QStringLiteral("replug")); });
        });
        if (resets)
            resetter.start(250);
        QVERIFY(LinkRig::WaitFor([&] { return !boxes.questions.isEmpty(); }, 20000));
        resetter.stop();
        const QString unanswered = QStringLiteral("the current mode");
        QCOMPARE(boxes.mostOpen, 1);
        QCOMPARE(boxes.questions, QStringList{LinkSession::ReadsHeldQuestion(unanswered)});
        for (const QString& warning : std::as_const(boxes.warnings))
            QCOMPARE(warning, LinkSession::kTimeOutText);
        if (!resets)
            QCOMPARE(boxes.warnings.size(), LinkSession::kReadTriesBeforeHolding - 1);
        QCOMPARE(rig->session->readsHeld(), LinkSession::ReadsHeldNote(unanswered));

        // Answered No: the search goes on, nothing is read, nothing is shown.
        rig->emulator->Execute(QStringLiteral("replug"));
        rig->ClearSent();
        const qsizetype shown = boxes.all.size();
        QTest::qWait(800);
        QVERIFY(rig->CommandFrames().isEmpty());
        QVERIFY(!IsSet(rig->store->state.online));
        QCOMPARE(rig->session->status(), int(StatusSearching));
        QCOMPARE(boxes.all.size(), shown);

        // The processor knows its requests again: switched off and on, the link reads it whole.
        rig->emulator->Execute(QStringLiteral("silent off"));
        rig->session->ToggleLink();
        rig->session->ToggleLink();
        QVERIFY(rig->WaitSynced());
        QCOMPARE(FirstDifferenceFromProcessor(), -1);
        QVERIFY(rig->session->readsHeld().isEmpty());
        rig.reset();
    }

    // The processor falls silent: the watchdog drops the link with one message; a
    // request waiting at that moment stops retrying without a second message.
    void watchdogDropsTheLinkWhenHeartbeatsStop_data()
    {
        QTest::addColumn<bool>("requestWaiting");
        QTest::newRow("idle") << false;
        QTest::newRow("request waiting") << true;
    }
    void watchdogDropsTheLinkWhenHeartbeatsStop()
    {
        QFETCH(bool, requestWaiting);
        LinkTiming timing = FastTiming();
        timing.replyTimeoutMs = 300;  // nine tries outlast the one-second watchdog
        QVERIFY(startSynced({}, timing));
        rig->emulator->Execute(QStringLiteral("heartbeats off"));
        if (requestWaiting) {
            rig->emulator->Execute(QStringLiteral("drop 100"));
            rig->ClearSent();
            QVERIFY(!rig->session->SendCommand(ReadCurrentMode, 0, 0));
            QVERIFY(rig->CommandFrames().size() < 9);
        }
        QVERIFY(LinkRig::WaitFor([&] { return !IsSet(rig->store->state.online); }, 3000));
        QCOMPARE(notifier->warnings, QStringList{LinkSession::kTimeOutText});
        QCOMPARE(rig->session->status(), int(StatusSearching));
    }

    void unplugAndReplug()
    {
        QVERIFY(startSynced());
        QSignalSpy refresh(rig->session.get(), &LinkSession::pageRefreshRequested);
        rig->emulator->Execute(QStringLiteral("unplug"));
        QVERIFY(LinkRig::WaitFor([&] { return !IsSet(rig->store->state.online); }, 3000));
        QCOMPARE(notifier->warnings, QStringList{LinkSession::kTimeOutText});
        QVERIFY(!rig->session->SendCommand(ReadCurrentMode, 0, 0));

        rig->emulator->Execute(QStringLiteral("replug"));
        QVERIFY(LinkRig::WaitFor([&] { return refresh.size() == 1; }, 5000));
        QVERIFY(rig->WaitSynced());
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0));
        QCOMPARE(notifier->warnings.size(), 1);
    }

    // A reply with a wrong checksum is dropped and logged; the request is sent again.
    void corruptedChecksumIsRetried()
    {
        QVERIFY(startSynced());
        CommLog log;
        log.setLogOn(true);
        rig->session->SetCommLog(&log);
        rig->emulator->Execute(QStringLiteral("corrupt 1"));
        rig->ClearSent();
        QByteArray reply;
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0, &reply));
        QCOMPARE(rig->CommandFrames().size(), 2);
        QVERIFY(reply.size() >= 2);
        QCOMPARE(int(reply.at(1)), kMode);
        QVERIFY(log.text().contains(QStringLiteral("\n数据校验失败！")));
        QVERIFY(IsSet(rig->store->state.online));
        QVERIFY(notifier->all.isEmpty());
    }

    void keyResetMarker()
    {
        QVERIFY(startSynced());
        QSignalSpy reset(rig->session.get(), &LinkSession::keyShiftReset);
        rig->store->ParamTable[0][addr::KeyShift].value = 8;
        rig->emulator->Execute(QStringLiteral("keyreset"));
        QVERIFY(LinkRig::WaitFor([&] { return reset.size() == 1; }, 2000));
        QCOMPARE(rig->store->ParamTable[0][addr::KeyShift].value, 5);
    }

    // The processor's key reset and a key write of the editor cross. The processor
    // answers in the order it acts, so the marker tells which came last: a reset that
    // arrives while the key write is still held is undone by that write on the
    // processor, and the store keeps the written key; a reset after the write's reply
    // wins on both sides.
    void keyResetMeetsAKeyWrite_data()
    {
        QTest::addColumn<bool>("resetWhileHeld");
        QTest::addColumn<int>("expectedKey");
        QTest::newRow("reset while the key write is held") << true << 8;
        QTest::newRow("reset after the key write's reply") << false << 5;
    }
    void keyResetMeetsAKeyWrite()
    {
        QFETCH(bool, resetWhileHeld);
        QFETCH(int, expectedKey);
        LinkTiming timing = FastTiming();
        timing.replyTimeoutMs = 600;
        QVERIFY(startSynced({}, timing));
        // The first request's reply is late, so the key write made meanwhile is held.
        rig->emulator->Execute(QStringLiteral("delay 1 150"));
        bool keyWritten = false;
        QTimer::singleShot(20, rig->session.get(), [&] {
            rig->store->ParamTable[kSlotSing][addr::KeyShift].value = 8;
            keyWritten = rig->session->WriteParam(addr::KeyShift);
            if (!resetWhileHeld)
                rig->emulator->Execute(QStringLiteral("keyreset"));
        });
        if (resetWhileHeld) {
            QTimer::singleShot(60, rig->session.get(), [&] {
                QVERIFY(rig->session->IsWaiting());
                rig->emulator->Execute(QStringLiteral("keyreset"));
            });
        }
        QByteArray reply;
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0, &reply));
        QVERIFY(LinkRig::WaitFor([&] { return keyWritten; }, 2000));
        QVERIFY(LinkRig::WaitFor([&] { return rig->emulator->Counters().keyResets == 1; }, 2000));
        // One more answer: the marker left the processor before it, so it has been taken.
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0, &reply));
        QCOMPARE(rig->store->ParamTable[kSlotSing][addr::KeyShift].value, expectedKey);
        QCOMPARE(rig->emulator->Inspect([](const emu::Processor& p) { return p.WorkingSet().at(0, addr::KeyShift).value; }),
                 expectedKey);
    }

    // A request made while another waits goes on the wire only after the first
    // one's reply; each gets its own reply.
    void overlappingRequestsEachGetTheirOwnReply()
    {
        LinkTiming timing = FastTiming();
        timing.replyTimeoutMs = 600;
        QVERIFY(startSynced({}, timing));
        rig->emulator->Execute(QStringLiteral("delay 1 150"));
        rig->ClearSent();

        bool secondOk = false;
        QByteArray secondReply;
        bool firstDoneWhenSecondStarted = true;
        QTimer::singleShot(30, rig->session.get(), [&] {
            firstDoneWhenSecondStarted = !rig->session->IsWaiting();
            rig->session->linkState().modeOverride = kMode;
            secondOk = rig->session->SendCommand(ReadModeBlock, kMode, 2560, &secondReply);
        });
        QByteArray firstReply;
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0, &firstReply));
        QVERIFY(LinkRig::WaitFor([&] { return secondOk; }, 2000));

        QVERIFY(!firstDoneWhenSecondStarted);
        QVERIFY(firstReply.size() >= 2);
        QCOMPARE(int(firstReply.at(1)), kMode);
        QCOMPARE(secondReply.size(),
                 EncodedGroupSize(rig->store->ParamTable, rig->store->GroupRange, kSlotSing, 10));
        const QList<QByteArray> frames = rig->CommandFrames();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(WireOf(frames[0]).code, int(ReadCurrentMode));
        QCOMPARE(WireOf(frames[1]).code, int(ReadModeBlock));
        QCOMPARE(WireOf(frames[1]).a, kMode);
    }

    // One reply goes astray somewhere in a full read: held back past its time-out until
    // the retry was answered and the next request went out (late), past two time-outs
    // (delay), or lost (drop, corrupt). Wherever that happens, the read ends with exactly
    // the processor's content: groups 8 and 9 have the same length, and sides 0 and 1 of
    // a group too, so only counting the replies keeps a stale one from being taken.
    void faultAnywhereInAFullRead_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fault");
        const char* names[] = {"current mode", "SING 0", "SING 1", "SING 2", "SING 3", "SING 4", "SING 5",
                               "SING 6", "SING 7", "DISCO 0", "DISCO 4", "DISCO 5", "DISCO 6", "DISCO 7",
                               "group 8", "group 9", "group 10"};
        for (int i = 0; i < int(std::size(names)); ++i)
            QTest::addRow("late, %s", names[i]) << i << QStringLiteral("late 1");
        for (const char* fault : {"delay 1 150", "drop 1", "corrupt 1"})
            for (int i : {0, 5, 9, 14, 16})
                QTest::addRow("%s, %s", fault, names[i]) << i << QString::fromLatin1(fault);
    }
    void faultAnywhereInAFullRead()
    {
        QFETCH(int, position);
        QFETCH(QString, fault);
        rig->prepare = [](emu::Processor& p) { Scramble(p.StoredMode(kMode), 3); };
        QVERIFY(startSynced());
        faultBefore(position, fault);
        QVERIFY(rig->session->FullRead(0, true, ReadModeBlock));
        QCOMPARE(FirstDifferenceFromProcessor(), -1);
        QVERIFY(rig->session->incompleteRead().isEmpty());
        // A reply held back at the last request leaves with the next one, which still gets its own.
        QByteArray reply;
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0, &reply));
        QVERIFY(reply.size() >= 2);
        QCOMPARE(int(reply.at(1)), kMode);
        if (fault.startsWith(QLatin1String("late")))
            QCOMPARE(rig->emulator->Counters().repliesLate, 1);
        QVERIFY(IsSet(rig->store->state.online));
        QVERIFY(notifier->all.isEmpty());
    }

    // A reply held back while the same frame is sent again (the same edit twice, or the
    // current-mode request of two reads): the processor takes the repeat for a retry and
    // keeps the held reply. Every later request still gets its own reply.
    void aHeldReplyOutlastsARepeatedFrame()
    {
        rig->prepare = [](emu::Processor& p) { Scramble(p.StoredMode(kMode), 5); };
        QVERIFY(startSynced());
        ParamStore& store = *rig->store;
        const int address = FirstAddress(store, 9, KindPlain, false);
        store.ParamTable[kSlotSing][address].value = 40;
        rig->emulator->Execute(QStringLiteral("late 1"));
        QVERIFY(rig->session->WriteParam(address));
        QVERIFY(rig->session->WriteParam(address));  // the very same frame
        store.ParamTable[kSlotSing][address + 1].value = 41;
        QVERIFY(rig->session->WriteParam(address + 1));
        QByteArray reply;
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0, &reply));
        QCOMPARE(int(reply.at(1)), kMode);
        QVERIFY(rig->session->FullRead(kMode, false, ReadModeBlock));
        QCOMPARE(FirstDifferenceFromProcessor(), -1);
        QCOMPARE(rig->emulator->Counters().repliesLate, 1);
        QVERIFY(notifier->all.isEmpty());
    }

    // Searches answered late: the answers that come once online are the searches' own,
    // counted like any reply still owed, and never a request's, whichever request waits.
    void lateSearchAnswersAreCounted()
    {
        rig->prepare = [](emu::Processor& p) { Scramble(p.StoredMode(kMode), 4); };
        QVERIFY(startRig());
        rig->emulator->Execute(QStringLiteral("delay 2 250"));
        QVERIFY(rig->WaitSynced());
        QCOMPARE(rig->store->state.currentMode, kMode);
        QCOMPARE(FirstDifferenceFromProcessor(), -1);
        QByteArray reply;
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0, &reply));
        QCOMPARE(int(reply.at(1)), kMode);
        QVERIFY(notifier->all.isEmpty());
    }

    // An acknowledgement may carry anything, the identification's text too: while online
    // that frame is a reply like any other, and every write is done at the first send.
    void anAcknowledgementLikeTheIdentificationIsAReply()
    {
        emu::EmulatorOptions options;
        options.processor.replyForm = emu::ReplyForm::Ident;
        QVERIFY(startSynced(options));
        ParamStore& store = *rig->store;
        rig->ClearSent();
        const int address = FirstAddress(store, 9, KindPlain, false);
        store.ParamTable[kSlotSing][address].value = 42;
        QVERIFY(rig->session->WriteParam(address));
        QVERIFY(rig->session->SaveModeOnDevice(kMode));
        QCOMPARE(rig->emulator->Inspect([&](const emu::Processor& p) { return p.StoredMode(kMode)[0][address].value; }),
                 42);
        Scramble(store.TransferTable, 9);
        QVERIFY(rig->session->UploadMode(kMode));
        QCOMPARE(FirstUploadDifference(), -1);
        QCOMPARE(rig->CommandFrames().size(), 1 + 1 + 16);
        QVERIFY(IsSet(store.state.online));
        QVERIFY(notifier->all.isEmpty());
    }

    // A lost reply costs one more send, not one on every request after it: the stale
    // reply it leaves owed is given up after a silent time-out.
    void aLostReplyIsPaidForOnce()
    {
        QVERIFY(startSynced());
        ParamStore& store = *rig->store;
        const int address = FirstAddress(store, 9, KindPlain, false);
        rig->emulator->Execute(QStringLiteral("drop 1"));
        rig->ClearSent();
        const int writes = 12;
        for (int i = 0; i < writes; ++i) {
            store.ParamTable[0][address].value = 10 + i;
            QVERIFY(rig->session->WriteParam(address));
        }
        QCOMPARE(rig->emulator->Inspect([&](const emu::Processor& p) { return p.WorkingSet()[0][address].value; }),
                 10 + writes - 1);
        // The dropped reply's retry, then once a probe and a resend for the reply it left owed.
        QVERIFY2(rig->CommandFrames().size() <= writes + 3, qPrintable(QString::number(rig->CommandFrames().size())));
        QVERIFY(notifier->all.isEmpty());
    }

    // A reply that comes corrupted has come: the request it answered goes out again, and
    // the next request takes its own good reply at once; nothing else is written twice.
    void aCorruptedReplyIsOwedNoMore()
    {
        LinkTiming timing = FastTiming();
        timing.replyTimeoutMs = 600;  // only the corrupted reply is waited out
        QVERIFY(startSynced({}, timing));
        Scramble(rig->store->TransferTable, 7);
        rig->ClearSent();
        faultBefore(1, QStringLiteral("corrupt 1"));
        QVERIFY(rig->session->UploadMode(kMode));
        QCOMPARE(FirstUploadDifference(), -1);
        // Block 1 twice, then read back once (its acknowledgement came after a retry), and
        // every other block once: no probe, no block written a second time.
        const QList<QByteArray> frames = rig->CommandFrames();
        QCOMPARE(frames.size(), 18);
        QCOMPARE(frames[2], frames[1]);
        QCOMPARE(WireOf(frames[3]).code, int(ReadModeBlock));
        QCOMPARE(std::count_if(frames.begin(), frames.end(),
                               [](const QByteArray& f) { return WireOf(f).code == WriteModeBlock; }),
                 17);
        QCOMPARE(rig->emulator->Counters().repliesCorrupted, 1);
        QVERIFY(notifier->all.isEmpty());
    }

    // A password change whose reply is lost, corrupted, late or overtaken is not sent
    // again blindly (a repeat would be refused, its old password gone): the processor is
    // asked whether it holds the new password, and the verdict is what it holds.
    void aPasswordChangeInDoubtIsVerified_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("oldDigits");  // as typed
        QTest::addColumn<int>("verdict");
        const int accepted = int(PasswordReply::Accepted);
        const int rejected = int(PasswordReply::Rejected);
        for (const char* fault : {"drop 1", "corrupt 1", "late 1", "delay 1 150"}) {
            QTest::addRow("administrator, %s", fault) << fault << int(PasswordAdmin) << "000000" << accepted;
            QTest::addRow("wrong old password, %s", fault) << fault << int(PasswordAdmin) << "111111" << rejected;
        }
        QTest::newRow("keyboard, drop 1") << "drop 1" << int(PasswordKeyboard) << "0000" << accepted;
        QTest::newRow("keyboard, clean") << "" << int(PasswordKeyboard) << "0000" << accepted;
    }
    void aPasswordChangeInDoubtIsVerified()
    {
        QFETCH(QString, fault);
        QFETCH(int, kind);
        QFETCH(QString, oldDigits);
        QFETCH(int, verdict);
        QVERIFY(startSynced());
        ParamStore& store = *rig->store;
        const int digits = PasswordDigitCount(kind);
        const QString next = QStringLiteral("135792").left(digits);
        store.DigitsToBuffer(oldDigits, 0);
        store.DigitsToBuffer(next, digits);
        const auto typed = store.state.passwordDigits;
        if (!fault.isEmpty())
            rig->emulator->Execute(fault);
        QCOMPARE(int(rig->session->PasswordCommand(kind, PasswordChange)), verdict);
        const QByteArray held = rig->emulator->Inspect([kind](const emu::Processor& p) { return p.Password(kind); });
        QByteArray expected;
        for (QChar c : verdict == int(PasswordReply::Accepted) ? next : QStringLiteral("000000").left(digits))
            expected.append(char(c.unicode() - '0'));
        QCOMPARE(held, expected);
        QVERIFY(store.state.passwordDigits == typed);
        QVERIFY(IsSet(store.state.online));
        QVERIFY(notifier->all.isEmpty());
    }

    // Two faults in an unlikely order: a reply overtaken by its retry's (late), then the
    // next replies delayed past several time-outs. Whichever reply counting then takes, a
    // read that ends "read" holds the processor's table and an upload that ends "done"
    // left the processor holding every block: where a reply is in doubt the processor is
    // asked (the group is read again, the written block read back).
    void twoFaultsNeverGiveAFalseVerdict_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("second");
        const QString second = QStringLiteral("delay 2 700");
        for (int block : {0, 8, 13, 15})
            QTest::addRow("upload, block %d", block) << true << block << second;
        // Groups 8 and 9 have the same length: only the order of the replies tells them apart.
        for (int request : {15, 16})
            QTest::addRow("read, request %d", request) << false << request << second;
    }
    void twoFaultsNeverGiveAFalseVerdict()
    {
        QFETCH(bool, upload);
        QFETCH(int, position);
        QFETCH(QString, second);
        LinkTiming timing = FastTiming();
        timing.replyTimeoutMs = 200;  // the delay outlasts several time-outs, not all nine
        rig->prepare = [](emu::Processor& p) { Scramble(p.StoredMode(kMode), 8); };
        QVERIFY(startSynced({}, timing));
        Scramble(rig->store->TransferTable, 12);
        faultBefore(position);
        faultBefore(position + 1, second);
        if (upload) {
            const bool done = rig->session->UploadMode(kMode);
            if (done)
                QCOMPARE(FirstUploadDifference(), -1);
            QVERIFY(done || !notifier->all.isEmpty());
        } else {
            const bool read = rig->session->FullRead(0, true, ReadModeBlock);
            if (read)
                QCOMPARE(FirstDifferenceFromProcessor(), -1);
            QVERIFY(read || !notifier->all.isEmpty() || !rig->session->incompleteRead().isEmpty());
        }
        // The link goes on with every request getting its own reply.
        QByteArray reply;
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0, &reply) || !IsSet(rig->store->state.online));
    }

    void lateReplyAnywhereInAnUpload_data()
    {
        QTest::addColumn<int>("position");
        for (int i = 0; i < 16; ++i)
            QTest::newRow(qPrintable(QStringLiteral("block %1").arg(i))) << i;
    }
    void lateReplyAnywhereInAnUpload()
    {
        QFETCH(int, position);
        QVERIFY(startSynced());
        Scramble(rig->store->TransferTable, 7);
        faultBefore(position);
        QVERIFY(rig->session->UploadMode(kMode));
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0));  // lets a late last one out
        QCOMPARE(FirstUploadDifference(), -1);
        QCOMPARE(rig->emulator->Counters().repliesLate, 1);
        QVERIFY(notifier->all.isEmpty());
    }

    // A series of edits with one late acknowledgement anywhere in it: every edit is
    // acknowledged by its own reply and the processor holds every value.
    void lateAcknowledgementInASeriesOfWrites_data()
    {
        QTest::addColumn<int>("position");
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(QStringLiteral("write %1").arg(i))) << i;
    }
    void lateAcknowledgementInASeriesOfWrites()
    {
        QFETCH(int, position);
        QVERIFY(startSynced());
        ParamStore& store = *rig->store;
        const int address = FirstAddress(store, 9, KindPlain, false);
        for (int i = 0; i < 4; ++i) {
            if (i == position)
                rig->emulator->Execute(QStringLiteral("late 1"));
            store.ParamTable[0][address + i].value = 40 + i;
            QVERIFY(rig->session->WriteParam(address + i));
        }
        QVERIFY(rig->session->SendCommand(ReadCurrentMode, 0, 0));  // lets a late last one out
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rig->emulator->Inspect([&](const emu::Processor& p) { return p.WorkingSet()[0][address + i].value; }),
                     40 + i);
        QCOMPARE(rig->emulator->Counters().repliesLate, 1);
        QVERIFY(notifier->all.isEmpty());
    }

    // A processor that answers a group the read cannot use (values off their scales, or a
    // group of another length because its layout differs): the read ends there, nothing of
    // that group is stored, what was read before stays, the link stays up without a
    // message, and the session (and the log) says which group and why.
    void unusableGroupReplyEndsTheRead_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("field");  // 0 value, 1 frequency, 2 Q index, 3 kind
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("named");
        QTest::newRow("master volume 62499") << 2560 << 0 << 62499 << "group 10: address 2560";
        QTest::newRow("frequency index 32499") << 3 << 1 << 32499 << "group 0 (SING): address 3";
        QTest::newRow("Q index 200") << 3 << 2 << 200 << "group 0 (SING): address 3";
        QTest::newRow("a plain item where a band was") << 3 << 3 << int(KindPlain)
                                                       << "group 0 (SING): the reply has";
    }
    void unusableGroupReplyEndsTheRead()
    {
        QFETCH(int, address);
        QFETCH(int, field);
        QFETCH(int, raw);
        QFETCH(QString, named);
        QVERIFY(startSynced());
        CommLog log;
        log.setLogOn(true);
        rig->session->SetCommLog(&log);
        rig->emulator->Modify([&](emu::Processor& p) {
            ParamSlot& s = p.StoredMode(kMode)[0][address];
            if (field == 0)
                s.value = raw;
            else if (field == 1)
                s.freqIndex = raw - 30000, s.bandOff = kTrue;
            else if (field == 2)
                s.qIndex = raw;
            else
                s.kind = static_cast<std::uint8_t>(raw);
        });
        const SlotTable before = rig->store->ParamTable;
        QSignalSpy status(rig->session.get(), &LinkSession::readStatusChanged);
        rig->ClearSent();
        QVERIFY(!rig->session->FullRead(kMode, false, ReadModeBlock));
        QVERIFY(rig->store->ParamTable == before);
        QVERIFY2(rig->session->incompleteRead().startsWith(named), qPrintable(rig->session->incompleteRead()));
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.at(0).at(0).toString(), rig->session->incompleteRead());
        QVERIFY(log.text().contains(QStringLiteral("Read incomplete: ") + named));
        QVERIFY(notifier->all.isEmpty());
        // No retry storm: the unusable reply was taken and the read stopped. A reply that came
        // late on a slow machine (a sanitized build under load) is in doubt and the group is
        // asked once more, never more than that.
        const QList<QByteArray> frames = rig->CommandFrames();
        QCOMPARE(WireOf(frames.last()).b, address / kGroupStride);
        QVERIFY(int(std::count(frames.begin(), frames.end(), frames.last())) <= 2);
        QVERIFY(IsSet(rig->store->state.online));
        // The next complete read clears the status.
        rig->session->SetCommLog(nullptr);
        rig->emulator->Modify([&](emu::Processor& p) { p.StoredMode(kMode) = p.StoredMode(0); });
        QVERIFY(rig->session->FullRead(kMode, false, ReadModeBlock));
        QVERIFY(rig->session->incompleteRead().isEmpty());
    }

    // Filter types other than 0 and 2 are low shelves the processor may carry as they
    // are: they are read, kept and written back unchanged.
    void unusualFilterTypesAreKept_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("3") << 3;
        QTest::newRow("200") << 200;
        QTest::newRow("249") << 249;
    }
    void unusualFilterTypesAreKept()
    {
        QFETCH(int, type);
        const int address = 3;
        rig->prepare = [&](emu::Processor& p) {
            p.StoredMode(kMode)[0][address].filterType = static_cast<std::uint8_t>(type);
        };
        QVERIFY(startSynced());
        QCOMPARE(int(rig->store->ParamTable[0][address].filterType), type);
        rig->store->ParamTable[0][address].gain += 10;
        QVERIFY(rig->session->WriteParam(address));
        const ParamSlot written =
            rig->emulator->Inspect([&](const emu::Processor& p) { return p.WorkingSet()[0][address]; });
        QCOMPARE(int(written.filterType), type);
        QCOMPARE(written.gain, rig->store->ParamTable[0][address].gain);
    }

    // The device goes away while a request waits: the request fails at once, without
    // a retry, and the link is offline with its message.
    void deviceGoneWhileARequestWaits()
    {
        LinkTiming timing = FastTiming();
        timing.replyTimeoutMs = 5000;
        QVERIFY(startSynced({}, timing));
        rig->emulator->Execute(QStringLiteral("drop 1"));
        QTimer::singleShot(50, rig->session.get(), [&] { rig->emulator->Execute(QStringLiteral("unplug")); });
        rig->ClearSent();
        QVERIFY(!rig->session->SendCommand(ReadCurrentMode, 0, 0));
        QCOMPARE(rig->CommandFrames().size(), 1);
        QCOMPARE(notifier->warnings, QStringList{LinkSession::kTimeOutText});
        QVERIFY(!IsSet(rig->store->state.online));
        QCOMPARE(rig->session->status(), int(StatusSearching));
    }

    // Switched off: no search, no heartbeat; switched on: online and read again.
    void toggleLinkOffAndOn()
    {
        QVERIFY(startSynced());
        QSignalSpy refresh(rig->session.get(), &LinkSession::pageRefreshRequested);
        rig->session->ToggleLink();
        QCOMPARE(rig->session->status(), int(StatusSwitchedOff));
        QVERIFY(!IsSet(rig->store->state.online));
        rig->ClearSent();
        QTest::qWait(300);
        QVERIFY(rig->sent.isEmpty());
        QVERIFY(!IsSet(rig->store->state.online));

        rig->session->ToggleLink();
        QCOMPARE(rig->session->status(), int(StatusSearching));
        QVERIFY(rig->WaitSynced());
        QCOMPARE(refresh.size(), 1);
        QVERIFY(notifier->all.isEmpty());
    }

    // Closing ends a wait at once, without a message.
    void closingEndsAWaitAtOnce()
    {
        LinkTiming timing = FastTiming();
        timing.replyTimeoutMs = 5000;
        QVERIFY(startSynced({}, timing));
        rig->emulator->Execute(QStringLiteral("drop 1"));
        QTimer::singleShot(50, rig->session.get(), [&] { rig->session->SetClosing(); });
        rig->ClearSent();
        QVERIFY(!rig->session->SendCommand(ReadCurrentMode, 0, 0));
        QCOMPARE(rig->CommandFrames().size(), 1);
        QVERIFY(notifier->all.isEmpty());
        QVERIFY(!rig->session->SendCommand(ReadCurrentMode, 0, 0));
    }
};

QTEST_GUILESS_MAIN(TestLinkSession)
#include "test_link_session.moc"
