// Seeded random schedules of operations and faults, through the real link session against
// the emulator in every reply form, with an oracle that compares each verdict with what the
// processor holds: "done" means the processor holds it, "read" means the table is the
// processor's, an answered password check is what the processor holds. A failure names
// its seed; VELTRANE_LINK_SEED replays one, VELTRANE_LINK_SCHEDULES sets how many run.

#include "LinkRig.h"
#include "link/FrameCodec.h"
#include "support/RecordingNotifier.h"
#include "support/SlotValues.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

constexpr int kOperationsPerSchedule = 7;
constexpr int kDefaultSchedules = 24;

// The reply forms a schedule can use: one is drawn from random_ per schedule and handed to
// emu::ParseReplyForm, so the emulator answers in that form for the whole schedule.
const char* const kForms[] = {"echo", "hash", "byte", "long", "ident", "random"};

// kOperations is the count of operations: it bounds the random draw in Run and is the one case
// RunOperation never receives. kOperationNames is indexed by this enum, so the two lists must keep
// the same order.
enum Operation { Read, Recall, Write, Upload, Save, Verify, Change, Replug, kOperations };
const char* const kOperationNames[] = {"read", "recall", "write", "upload", "save", "verify", "change", "replug"};

// Late in order (delay), lost (drop), corrupted, overtaken by the retry's reply (late), or none.
QString RandomFault(QRandomGenerator& r)
{
    // Draws 0 to 8: values 0 to 4 pick a fault and 5 to 8 pick none, so about four steps in nine
    // run faulted. A delay's last number is 10 + bounded(200), that is 10 to 209.
    switch (r.bounded(9)) {
    case 0: return QStringLiteral("drop 1");
    case 1: return QStringLiteral("corrupt 1");
    case 2: return QStringLiteral("late 1");
    case 3: return QStringLiteral("delay 1 %1").arg(10 + r.bounded(200));
    case 4: return QStringLiteral("delay 2 %1").arg(10 + r.bounded(200));
    default: return {};
    }
}

// The first address where the table differs from the processor's stored mode as a full read
// takes it (DISCO only where the processor keeps its own); -1 when none.
int FirstDifference(const SlotTable& table, const SlotTable& device)
{
    // Undefined addresses are skipped. The DISCO slot is compared only below kDeviceWideFirst and
    // only where perBassMode is set, so device-wide values are checked once, in slot 0.
    for (int a = 0; a < kAddressCount; ++a) {
        if (!IsSet(table[0][a].defined))
            continue;
        if (!SameValues(table[0][a], device[0][a]))
            return a;
        if (a < kDeviceWideFirst && IsSet(table[0][a].perBassMode) && !SameValues(table[1][a], device[1][a]))
            return a;
    }
    return -1;
}

// Whether the stored mode holds the table as an upload writes it.
int FirstUploadDifference(const SlotTable& sent, const SlotTable& stored)
{
    // Returns the first address not held, or -1, rather than a bool. Unlike FirstDifference, slot
    // 1 is compared for every defined address in groups 0 and 4 to 7, whatever perBassMode says.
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

// Values unlike the defaults, all of them sendable (as the session tests scramble).
void Scramble(SlotTable& table, QRandomGenerator& r)
{
    // Each value comes from n = a*7 + slot*13 + seed. For example, with seed 5, address 10 and
    // slot 0, n is 75: an EQ band gets freqIndex 75, gain 85, qIndex 75 and bandOff set (75 % 5 is
    // 0), and a plain slot gets value 75. The ranges are freqIndex 0–362, gain 10–370, qIndex
    // 0–100 and value 0–89.
    const int seed = int(r.bounded(1000));
    for (int slot : {kSlotSing, kSlotDisco}) {
        for (int a = 0; a < kAddressCount; ++a) {
            ParamSlot& s = table[slot][a];
            // Device-wide addresses have no DISCO copy to scramble, so only slot 0 holds them.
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
    // These four are set after the loop, so every scrambled table holds the same fixed values
    // there whatever n gave. The Write operation also never picks Rights or KeyboardAutoLock.
    table[0][addr::BassMode].value = 1;
    table[0][addr::BassAuto].value = 0;
    table[0][addr::Rights].value = 0;
    table[0][addr::KeyboardAutoLock].value = 0;
}

// Turns each character into its digit value, so "407" becomes the bytes 4, 0, 7. This matches the
// form of p.Password, which it is compared with. Characters are not checked to be digits.
QByteArray DigitValues(const QString& digits)
{
    QByteArray out;
    for (QChar c : digits)
        out.append(char(c.unicode() - '0'));
    return out;
}

QString RandomDigits(QRandomGenerator& r, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += QChar(u'0' + r.bounded(10));
    return out;
}

// Everything a schedule does is drawn from the one generator in a fixed order: the reply form, the
// start mode, the timing, the table seed, then each step's operation and fault. Changing the order
// or number of draws changes what a given seed replays.
class Schedule {
public:
    explicit Schedule(quint32 seed) : seed_(seed), random_(seed) {}

    // Empty when every verdict was true; else what went wrong, with the seed.
    QString Run()
    {
        const QString form = QString::fromLatin1(kForms[random_.bounded(int(std::size(kForms)))]);
        emu::EmulatorOptions options;
        options.heartbeatMs = 100;
        options.processor.currentMode = random_.bounded(11);
        // The bitwise OR makes the emulator's reply seed odd, so it is never zero, and it stays
        // tied to the schedule's seed.
        options.processor.replySeed = seed_ | 1;
        emu::ParseReplyForm(form, &options.processor.replyForm);
        if (qEnvironmentVariableIsSet("VELTRANE_LINK_VERBOSE")) {
            options.verbose = true;
            options.log = [](const QString& line) { qInfo().noquote() << "emulator:" << line; };
        }
        LinkTiming timing = FastTiming();
        // The reply time-out is 40 to 99 ms, so some steps time out against delayed replies.
        timing.replyTimeoutMs = 40 + random_.bounded(60);
        rig_ = std::make_unique<LinkRig>(notifier_);
        // Tables are scrambled from their own generator, seeded by one draw, so the number of
        // draws the scrambling takes does not shift the operation draws that follow.
        QRandomGenerator tables(random_.generate());
        rig_->prepare = [&tables](emu::Processor& p) {
            for (int m = 0; m < 11; ++m)
                Scramble(p.StoredMode(m), tables);
        };
        QString error;
        if (!rig_->Start(options, timing, &error))
            return Say(QStringLiteral("the rig did not start: %1").arg(error));
        // Each step first waits up to 8 s to be back online, since a fault or a Replug in the step
        // before may have taken the link down.
        for (step_ = 0; step_ < kOperationsPerSchedule; ++step_) {
            if (!rig_->WaitSynced(8000))
                return Say(QStringLiteral("the link did not come back online"));
            const auto op = static_cast<Operation>(random_.bounded(int(kOperations)));
            operation_ = QString::fromLatin1(kOperationNames[op]);
            fault_ = RandomFault(random_);
            // The fault is armed before the operation runs, so it lands on that operation's
            // traffic.
            if (!fault_.isEmpty())
                rig_->emulator->Execute(fault_);
            const QString wrong = RunOperation(op);
            if (qEnvironmentVariableIsSet("VELTRANE_LINK_VERBOSE"))
                qInfo().noquote() << Say(QStringLiteral("%1, %2 frames so far").arg(wrong.isEmpty() ? "ok" : "wrong").arg(rig_->session->framesSent()));
            if (!wrong.isEmpty())
                return Say(wrong);
        }
        // The rig is released only on success; after an early return it lives until the Schedule
        // is destroyed.
        rig_.reset();
        return {};
    }

private:
    QString Say(const QString& what) const
    {
        // For example: seed 5, step 3 (write with fault "drop 1"): followed by the message. The
        // step is counted from 1.
        return QStringLiteral("seed %1, step %2 (%3 with fault \"%4\"): %5")
            .arg(seed_)
            .arg(step_ + 1)
            .arg(operation_, fault_, what);
    }

    template <class F>
    auto Inspect(F f) const
    {
        return rig_->emulator->Inspect(f);
    }

    // Only a verdict of success is checked against the emulator: an operation the session reports
    // as failed returns an empty string, since failing under a fault is allowed.
    QString RunOperation(Operation op)
    {
        ParamStore& store = *rig_->store;
        LinkSession& session = *rig_->session;
        switch (op) {
        case Read: {
            if (!session.FullRead(0, true, ReadModeBlock))
                return {};
            const int mode = Inspect([](const emu::Processor& p) { return p.CurrentMode(); });
            if (store.state.currentMode != mode)
                return QStringLiteral("read mode %1, the processor is in mode %2").arg(store.state.currentMode).arg(mode);
            const int a = FirstDifference(store.ParamTable, Inspect([mode](const emu::Processor& p) { return p.StoredMode(mode); }));
            return a < 0 ? QString() : QStringLiteral("\"read\", but address %1 is not the processor's").arg(a);
        }
        case Recall: {
            const int mode = random_.bounded(11);
            // The wanted mode is set in the store before the recall, and the read table is then
            // compared with that mode's stored copy.
            store.state.currentMode = mode;
            if (!session.FullRead(mode, false, RecallModeBlock))
                return {};
            const int a = FirstDifference(store.ParamTable, Inspect([mode](const emu::Processor& p) { return p.StoredMode(mode); }));
            return a < 0 ? QString() : QStringLiteral("recalled, but address %1 is not mode %2's").arg(a).arg(mode);
        }
        case Write: {
            // Picks group 8, 9 or 10 and tries up to 50 random addresses in its inclusive range
            // for a defined plain slot. If none is found, the step checks nothing.
            const int group = 8 + random_.bounded(3);
            int address = -1;
            for (int tries = 0; tries < 50 && address < 0; ++tries) {
                const int a = store.GroupRange[group].first
                    + random_.bounded(store.GroupRange[group].last - store.GroupRange[group].first + 1);
                const ParamSlot& s = store.ParamTable[kSlotSing][a];
                if (IsSet(s.defined) && s.kind == KindPlain && a != addr::Rights && a != addr::KeyboardAutoLock)
                    address = a;
            }
            if (address < 0)
                return {};
            // 0 to 89, the same range Scramble gives plain values.
            const int value = random_.bounded(90);
            store.ParamTable[kSlotSing][address].value = value;
            if (!session.WriteParam(address))
                return {};
            const int held = Inspect([address](const emu::Processor& p) { return p.WorkingSet()[0][address].value; });
            return held == value ? QString()
                                 : QStringLiteral("write of %1 at %2 \"done\", the processor holds %3").arg(value).arg(address).arg(held);
        }
        case Upload: {
            const int mode = random_.bounded(11);
            Scramble(store.TransferTable, random_);
            if (!session.UploadMode(mode))
                return {};
            const int a = FirstUploadDifference(store.TransferTable,
                                                Inspect([mode](const emu::Processor& p) { return p.StoredMode(mode); }));
            return a < 0 ? QString() : QStringLiteral("upload to mode %1 \"done\", address %2 not held").arg(mode).arg(a);
        }
        case Save: {
            const int mode = random_.bounded(11);
            if (!session.SaveModeOnDevice(mode))
                return {};
            // A save counts as done only if the working set now equals the mode's stored copy and
            // the processor has switched to that mode.
            const bool saved = Inspect([mode](const emu::Processor& p) {
                return FirstDifference(p.WorkingSet(), p.StoredMode(mode)) < 0 && p.CurrentMode() == mode;
            });
            return saved ? QString() : QStringLiteral("save into mode %1 \"done\", the mode does not hold it").arg(mode);
        }
        case Verify:
        case Change: {
            const int kind = random_.bounded(2) ? PasswordAdmin : PasswordKeyboard;
            const int digits = PasswordDigitCount(kind);
            const QByteArray before = Inspect([kind](const emu::Processor& p) { return p.Password(kind); });
            QString typed;
            for (char d : before)
                typed += QChar(u'0' + d);
            // One time in three the typed password is random instead of the current one. It may
            // still match by chance, which is why right is computed from the digits rather than
            // from this draw.
            if (random_.bounded(3) == 0)
                typed = RandomDigits(random_, digits);
            const QString next = RandomDigits(random_, digits);
            // The buffer holds the typed digits first and the new password right after them, at
            // offset digits.
            store.DigitsToBuffer(typed, 0);
            store.DigitsToBuffer(next, digits);
            const PasswordReply reply = session.PasswordCommand(kind, op == Verify ? PasswordVerify : PasswordChange);
            const QByteArray after = Inspect([kind](const emu::Processor& p) { return p.Password(kind); });
            const bool right = DigitValues(typed) == before;
            // Any reply other than Accepted or Rejected passes, since a faulted exchange may give
            // no answer. A change must hold the new password if accepted, and the old one if
            // rejected.
            if (op == Verify) {
                if (reply == PasswordReply::Accepted && !right)
                    return QStringLiteral("a wrong password was \"accepted\"");
                if (reply == PasswordReply::Rejected && right)
                    return QStringLiteral("the right password was \"refused\"");
                return {};
            }
            if (reply == PasswordReply::Accepted && after != DigitValues(next))
                return QStringLiteral("change \"done\", the processor holds another password");
            if (reply == PasswordReply::Rejected && after != before)
                return QStringLiteral("change \"failed\", the processor holds the new password");
            return {};
        }
        case Replug: {
            // The device is unplugged for 20 to 219 ms. Nothing is judged here; the next step's
            // WaitSynced checks that the link comes back.
            rig_->emulator->Execute(QStringLiteral("unplug"));
            QTest::qWait(20 + random_.bounded(200));
            rig_->emulator->Execute(QStringLiteral("replug"));
            return {};
        }
        case kOperations: break;
        }
        return {};
    }

    quint32 seed_;
    QRandomGenerator random_;
    RecordingNotifier notifier_;
    std::unique_ptr<LinkRig> rig_;
    // step_, operation_ and fault_ hold the current step for Say's message.
    int step_ = 0;
    QString operation_;
    QString fault_;
};

} // namespace

class TestLinkModel : public QObject {
    Q_OBJECT

private slots:
    // Schedules that once found a wrong verdict stay here, by seed: a recall that took a
    // reply still on its way from an earlier read for its own ("read", another table),
    // and a password verify that took an earlier request's reply ("refused").
    void fixedSchedules_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {3712035851u, 1287945667u})
            QTest::addRow("seed %u", seed) << seed;
    }
    // Each run builds a fresh Schedule, so a seed gives the same schedule here as in
    // randomSchedules.
    void fixedSchedules()
    {
        QFETCH(quint32, seed);
        const QString wrong = Schedule(seed).Run();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void randomSchedules()
    {
        bool given = false;
        // given is true only if VELTRANE_LINK_SEED parses as a number. The count is then
        // VELTRANE_LINK_SCHEDULES if set, else 1 with a seed, else 24.
        const quint32 first = qEnvironmentVariable("VELTRANE_LINK_SEED").toUInt(&given);
        const int count = qEnvironmentVariableIsSet("VELTRANE_LINK_SCHEDULES")
            ? qEnvironmentVariableIntValue("VELTRANE_LINK_SCHEDULES")
            : (given ? 1 : kDefaultSchedules);
        const quint32 base = given ? first : QRandomGenerator::global()->generate();
        for (int i = 0; i < count; ++i) {
            // Seeds run consecutively from base: seed 100 with three schedules runs 100, 101 and
            // 102. The sum wraps past the quint32 maximum, and QVERIFY2 stops at the first failing
            // seed.
            const quint32 seed = base + quint32(i);
            const QString wrong = Schedule(seed).Run();
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }
};

QTEST_GUILESS_MAIN(TestLinkModel)
#include "test_link_model.moc"
