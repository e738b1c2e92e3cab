// Soak of the link: the editor's link session against the processor emulator
// in-process, for a given number of minutes, reading, writing and uploading while a
// random but seeded schedule injects faults (dropped, delayed, late and corrupted
// replies, heartbeat stops, unplug and replug, key resets). After every operation
// that reports success, and after every recovery of the link, the store is compared
// with the emulator's content; a difference is a wrong table, the one thing that
// must never happen. Not a CI test: run it by hand (see the README).
//
// Usage: soak_link [--minutes M] [--seed S] [--fault-percent P] [--reply-form F]

#include "LinkRig.h"
#include "SoakFaults.h"
#include "common/Notifier.h"
#include "link/FrameCodec.h"
#include "model/ParamStore.h"
#include "support/SlotValues.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

using namespace vt;
using vt::test::SameValues;

namespace {

// Run settings filled by ParseOptions; unset flags keep these defaults.
struct Options {
    double minutes = 10;
    unsigned seed = 1;
    int faultPercent = 15;  // chance of a fault before each operation
    emu::ReplyForm replyForm = emu::ReplyForm::Random;  // of the emulator's short replies
};

// Reads flag and value pairs from args[1] on. An unknown flag, a missing or unparsable value, or a
// value out of range returns false, and fields set by earlier flags stay set. Example: "--minutes
// 0" fails because minutes must be above 0.
bool ParseOptions(const QStringList& args, Options* o)
{
    for (int i = 1; i < args.size(); ++i) {
        // ok starts false when the flag is the last argument, so every branch fails without
        // reading past the end.
        bool ok = i + 1 < args.size();
        const QString& v = ok ? args[i + 1] : QString();
        if (args[i] == QLatin1String("--minutes"))
            o->minutes = v.toDouble(&ok), ok = ok && o->minutes > 0;
        else if (args[i] == QLatin1String("--seed"))
            o->seed = v.toUInt(&ok);
        else if (args[i] == QLatin1String("--fault-percent"))
            o->faultPercent = v.toInt(&ok), ok = ok && o->faultPercent >= 0 && o->faultPercent <= 100;
        else if (args[i] == QLatin1String("--reply-form"))
            ok = ok && emu::ParseReplyForm(v, &o->replyForm);
        else
            ok = false;
        if (!ok)
            return false;
        // Skips the value that was just consumed.
        ++i;
    }
    return true;
}

// Counts each distinct text separately, so the report can list how often each message came.
// Questions are answered No.
class CountingNotifier : public Notifier {
public:
    void warn(const QString& text) override { ++messages[text]; }
    void inform(const QString& text) override { ++messages[text]; }
    bool question(const QString& text) override
    {
        ++messages[text];
        return false;
    }
    void error(const QString& text) override { ++messages[text]; }
    std::map<QString, int> messages;
};

// Resident memory in KiB, from the kernel's status of this process; -1 where there is none.
long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Addresses where the editor's table differs from the processor's working set: SING
// everywhere, DISCO where the processor keeps a value per bass mode, else SING's.
int Differences(const SlotTable& table, const SlotTable& working)
{
    int wrong = 0;
    for (int a = 0; a < kAddressCount; ++a) {
        // Addresses that SING does not define are not compared.
        if (!IsSet(table[kSlotSing][a].defined))
            continue;
        if (!SameValues(table[kSlotSing][a], working[kSlotSing][a]))
            ++wrong;
        else if (a < kDeviceWideFirst) {
            const ParamSlot& disco = IsSet(table[kSlotSing][a].perBassMode) ? working[kSlotDisco][a]
                                                                           : table[kSlotSing][a];
            if (!SameValues(table[kSlotDisco][a], disco))
                ++wrong;
        }
    }
    return wrong;
}

// Addresses of a stored mode that differ from the table uploaded into it.
int UploadDifferences(const SlotTable& sent, const SlotTable& stored)
{
    int wrong = 0;
    for (int a = 0; a < kAddressCount; ++a) {
        if (!IsSet(sent[kSlotSing][a].defined))
            continue;
        if (!SameValues(stored[kSlotSing][a], sent[kSlotSing][a]))
            ++wrong;
        const int group = GroupOf(a);
        // DISCO is compared only in groups 0 and 4 to 7. An address there can count twice, once
        // for each slot.
        if ((group == 0 || (group >= 4 && group <= 7)) && !SameValues(stored[kSlotDisco][a], sent[kSlotDisco][a]))
            ++wrong;
    }
    return wrong;
}

// Holds the rig, the seeded schedule and the tallies. Run drives the loop, each operation and
// recovery adds to the counters, and Print reports them at the end.
class Soak {
public:
    // Members initialize in declaration order, and notifier_ is declared before rig_, so the rig
    // receives an already constructed notifier.
    explicit Soak(const Options& options) : options_(options), faults_(options.seed), rig_(notifier_) {}

    int Run()
    {
        emu::EmulatorOptions emulator;
        emulator.intervalMs = 1;
        emulator.processor.replyForm = options_.replyForm;
        // The same seed drives the emulator's reply draws and the fault schedule, so one seed
        // repeats the whole run.
        emulator.processor.replySeed = options_.seed;
        QString error;
        // A failure to start, or to sync within 30 s, exits with code 2, which is kept apart from
        // 1 for wrong tables.
        if (!rig_.Start(emulator, LinkTiming{}, &error) || !rig_.WaitSynced(30000)) {
            std::fprintf(stderr, "soak: the link did not go online: %s\n", qPrintable(error));
            return 2;
        }
        const auto factory = std::make_unique<ParamStore>();
        factory->BuildDefaults();
        // Keeps the factory SING values by address; Vary uses them as upper bounds for plain
        // items.
        defaults_.assign(factory->ParamTable[kSlotSing], factory->ParamTable[kSlotSing] + kAddressCount);
        emu::FaultCommand probe;
        // Probes whether the emulator parses the late command; if it does not, LateReply is never
        // drawn.
        if (!emu::ParseFaultCommand(QStringLiteral("late 1"), &probe))
            faults_.RuleOut(soak::Fault::LateReply);  // until the emulator learns it
        const long rssStart = ResidentKiB();
        QElapsedTimer clock;
        clock.start();
        // Minutes are converted to milliseconds; for example, 0.5 gives a 30000 ms deadline.
        const QDeadlineTimer end(qint64(options_.minutes * 60000));
        while (!end.hasExpired()) {
            // No operation runs while the link is offline or a sync or full read is under way;
            // Recover waits for the link first and compares the tables.
            if (!Synced()) {
                Recover();
                continue;
            }
            if (faults_.Uniform(1, 100) <= options_.faultPercent)
                Inject();
            // A draw of 0 to 4 writes (50%), 5 and 6 read the current mode, 7 reads another mode,
            // and 8 and 9 upload.
            const int op = faults_.Uniform(0, 9);
            if (op < 5)
                Write();
            else if (op < 8)
                Read(op == 7);
            else
                Upload();
        }
        // A timed fault still pending at the end is undone before the final recovery, so the link
        // can come back.
        EndTimedFault();
        if (!Synced())
            Recover();
        const long rssEnd = ResidentKiB();
        Print(clock.elapsed(), rssStart, rssEnd);
        // Exits with 0 only when no table was wrong and no recovery got stuck.
        return wrongTables_ == 0 && stuck_ == 0 ? 0 : 1;
    }

private:
    bool Synced() const
    {
        return IsSet(rig_.store->state.online) && !rig_.session->IsSyncPending() && !rig_.session->IsFullReadRunning();
    }

    SlotTable Working() const
    {
        return rig_.emulator->Inspect([](const emu::Processor& p) { return p.WorkingSet(); });
    }

    // Every comparison counts. A nonzero result is printed with the operation number and the last
    // fault and when it came, so a rerun with the same seed can find it.
    void Check(int differences, const QString& after)
    {
        ++checks_;
        if (differences == 0)
            return;
        ++wrongTables_;
        std::fprintf(stderr, "soak: WRONG TABLE after %s: %d addresses differ (operation %d; last fault \"%s\" before operation %d)\n",
                     qPrintable(after), differences, operations_, qPrintable(lastFault_), lastFaultAt_);
    }

    void Failed(const char* what)
    {
        ++failures_;
        // Failures that are reported are tallied by kind and do not count as wrong tables.
        ++failedBy_[what];
    }

    // The link came back (or never went): what the user sees now must be the processor's content.
    void Recover()
    {
        // Waits up to 120 s. A link that does not come back counts as stuck, and any timed fault
        // is ended so that later recoveries have a chance.
        if (!rig_.WaitFor([this] { return Synced(); }, 120000)) {
            ++stuck_;
            std::fprintf(stderr, "soak: the link did not come back within two minutes\n");
            EndTimedFault();
            return;
        }
        ++recoveries_;
        Check(Differences(rig_.store->ParamTable, Working()), QStringLiteral("a recovery"));
    }

    void Inject()
    {
        if (timedFault_)
            return;  // one unplug or heartbeat stop at a time
        const soak::Fault f = faults_.Next();
        // A refused command does not count as injected and does not change lastFault_.
        if (!rig_.emulator->Execute(f.command)) {
            faults_.RuleOut(f.kind);
            return;
        }
        ++injected_[f.kind];
        lastFault_ = f.command;
        // Recorded as the number of the next operation, because the fault lands before that
        // operation runs.
        lastFaultAt_ = operations_ + 1;
        if (!f.undo.isEmpty()) {
            timedFault_ = true;
            undo_ = f.undo;
            // The timer calls EndTimedFault, which does nothing if the fault was already ended.
            QTimer::singleShot(f.undoAfterMs, [this] { EndTimedFault(); });
        }
    }

    void EndTimedFault()
    {
        if (!timedFault_)
            return;
        // Cleared before the undo is sent, so a second call, from the timer or the end of the run,
        // sends nothing.
        timedFault_ = false;
        rig_.emulator->Execute(undo_);
    }

    // A value its field can hold: plain items between 0 and their factory value, bands
    // anywhere in their tables.
    void Vary(ParamSlot& s, int address)
    {
        if (s.kind == KindEqBand) {
            s.freqIndex = faults_.Uniform(0, 362);
            s.gain = faults_.Uniform(10, 370);
            s.qIndex = faults_.Uniform(0, 26);
            // bandOff is set with a chance of 1 in 5, when the draw from 0 to 4 is 0.
            s.bandOff = ToFlag(faults_.Uniform(0, 4) == 0);
        } else {
            // A negative factory value is clamped to 0 so that the range is never inverted; a
            // factory value of 0 gives 0.
            s.value = faults_.Uniform(0, std::max(0, int(defaults_[std::size_t(address)].value)));
        }
    }

    void Write()
    {
        ParamStore& store = *rig_.store;
        int address = -1;
        // Starting at -1 forces the first draw; the loop redraws until SING defines the address.
        while (address < 0 || !IsSet(store.ParamTable[kSlotSing][address].defined))
            address = faults_.Uniform(0, kAddressCount - 1);
        // Edits the slot the store makes active for this address, and the check compares that same
        // slot in the processor's working set.
        const int slot = store.ActiveSlot(address);
        ParamSlot& item = store.ParamTable[slot][address];
        Vary(item, address);
        ++operations_;
        ++writes_;
        if (!rig_.session->WriteParam(address)) {
            Failed("write");
            return;
        }
        const SlotTable working = Working();
        // Compares only the written address, counting one difference when it differs.
        Check(SameValues(working[slot][address], item) ? 0 : 1, QStringLiteral("a write of address %1").arg(address));
    }

    void Read(bool otherMode)
    {
        ++operations_;
        ++reads_;
        // A draw of 7 reads a drawn mode from 0 to 10 with false; the others read with 0 and true,
        // as the full-read benchmarks do. Either way the result is compared with the working set.
        const bool ok = otherMode ? rig_.session->FullRead(faults_.Uniform(0, 10), false, RecallModeBlock)
                                  : rig_.session->FullRead(0, true, RecallModeBlock);
        if (!ok) {
            Failed("full read");
            return;
        }
        Check(Differences(rig_.store->ParamTable, Working()), QStringLiteral("a full read"));
    }

    void Upload()
    {
        ParamStore& store = *rig_.store;
        // Starts from the current table and varies up to 200 drawn addresses per slot. Undefined
        // draws are skipped, and an address drawn again is varied again.
        store.TransferTable = store.ParamTable;
        for (int slot : {kSlotSing, kSlotDisco}) {
            for (int n = 0; n < 200; ++n) {
                const int a = faults_.Uniform(0, kAddressCount - 1);
                if (IsSet(store.TransferTable[slot][a].defined))
                    Vary(store.TransferTable[slot][a], a);
            }
        }
        const int mode = faults_.Uniform(0, 10);
        ++operations_;
        ++uploads_;
        if (!rig_.session->UploadMode(mode)) {
            Failed("upload");
            return;
        }
        // Compared with the stored mode, not the working set; the message numbers the mode from 1.
        const SlotTable stored = rig_.emulator->Inspect([mode](const emu::Processor& p) { return p.StoredMode(mode); });
        Check(UploadDifferences(store.TransferTable, stored), QStringLiteral("an upload into mode %1").arg(mode + 1));
    }

    void Print(qint64 ms, long rssStart, long rssEnd) const
    {
        std::printf("soak: %.1f min, seed %u, fault chance %d%% per operation, reply form %s\n", double(ms) / 60000.0,
                    options_.seed, options_.faultPercent, qPrintable(emu::ReplyFormName(options_.replyForm)));
        std::printf("operations done:   %d (full reads %d, writes %d, uploads %d)\n", operations_, reads_, writes_,
                    uploads_);
        int total = 0;
        QString kinds;
        // Goes through every kind, so kinds that were never injected still print with 0.
        for (int k = 0; k < soak::Fault::KindCount; ++k) {
            const auto kind = static_cast<soak::Fault::Kind>(k);
            const auto it = injected_.find(kind);
            const int n = it == injected_.end() ? 0 : it->second;
            total += n;
            // Joins the entries with ", ", leaving no separator before the first one.
            kinds += QStringLiteral("%1%2 %3").arg(kinds.isEmpty() ? "" : ", ").arg(n).arg(soak::FaultName(kind));
            if (faults_.RuledOut(kind))
                kinds += QStringLiteral(" (the emulator has no such fault)");
        }
        std::printf("faults injected:   %d (%s)\n", total, qPrintable(kinds));
        QString failed;
        for (const auto& [what, n] : failedBy_)
            failed += QStringLiteral("%1%2 %3").arg(failed.isEmpty() ? "" : ", ").arg(n).arg(QString::fromStdString(what));
        std::printf("failures reported: %d operations failed (%s)\n", failures_, qPrintable(failed));
        for (const auto& [text, n] : notifier_.messages)
            std::printf("                   %d x message \"%s\"\n", n, qPrintable(text.trimmed()));
        std::printf("recoveries:        %d (link back and table compared), %d never came back\n", recoveries_, stuck_);
        std::printf("tables compared:   %d\n", checks_);
        std::printf("wrong tables:      %d\n", wrongTables_);
        std::printf("resident memory:   %.1f MiB at the start, %.1f MiB at the end\n", double(rssStart) / 1024.0,
                    double(rssEnd) / 1024.0);
    }

    Options options_;
    soak::FaultSchedule faults_;
    CountingNotifier notifier_;
    test::LinkRig rig_;
    std::vector<ParamSlot> defaults_;
    bool timedFault_ = false;
    QString undo_;
    QString lastFault_;
    int lastFaultAt_ = 0;
    std::map<soak::Fault::Kind, int> injected_;
    std::map<std::string, int> failedBy_;
    int operations_ = 0, reads_ = 0, writes_ = 0, uploads_ = 0;
    int failures_ = 0, recoveries_ = 0, stuck_ = 0, checks_ = 0, wrongTables_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    if (!ParseOptions(app.arguments(), &options)) {
        std::fprintf(stderr, "usage: soak_link [--minutes M] [--seed S] [--fault-percent P] "
                             "[--reply-form echo|hash|byte|long|random]\n");
        return 2;
    }
    Soak soak(options);
    return soak.Run();
}
