// "Open file .." online: the preset file read, its 16 groups uploaded into the current stored
// mode and the mode read back (16 group requests), through the real link against the
// emulator in-process at one report per millisecond. The limit is the wire time of the
// reports counted in the same run: (output reports + input reports) x 1 ms.

#include "LinkRig.h"
#include "common/Notifier.h"
#include "history/EditHistory.h"
#include "presets/OpenPresetFlow.h"
#include "presets/PresetFile.h"
#include "support/ScriptedPresetDialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include "support/QtBenchmarkMain.h"

using namespace vt;

namespace {

constexpr int kIntervalMs = 1;

class SilentNotifier : public Notifier {
public:
    void warn(const QString&) override { ++messages; }
    bool question(const QString&) override { return false; }
    void error(const QString&) override { ++messages; }
    int messages = 0;
};

void BM_OpenPresetFileOnline(benchmark::State& state)
{
    SilentNotifier notifier;
    test::LinkRig rig(notifier);
    emu::EmulatorOptions options;
    options.intervalMs = kIntervalMs;
    QString error;
    if (!rig.Start(options, LinkTiming{}, &error) || !rig.WaitSynced(10000)) {
        state.SkipWithError(error.isEmpty() ? "the link did not go online" : qPrintable(error));
        return;
    }
    // A preset unlike the processor's mode, so the upload changes it.
    QTemporaryDir dir;
    SlotTable preset = rig.store->ParamTable;
    for (int a = 0; a < 16; ++a)
        preset[kSlotSing][a].gain = 300;
    test::ScriptedPresetDialogs dialogs;
    dialogs.answer = dir.filePath(QStringLiteral("venue.VT"));
    if (!WritePresetFile(dialogs.answer, preset)) {
        state.SkipWithError("cannot write the preset file");
        return;
    }
    QTimer moveTimer;
    EditHistory history(*rig.store, &moveTimer);

    double seconds = 0;
    qint64 reports = 0;
    for (auto _ : state) {
        rig.usb->ResetStats();
        const auto start = std::chrono::steady_clock::now();
        if (OpenPresetFile(dialogs, *rig.store, *rig.session, notifier, history) != OpenPresetResult::Opened) {
            state.SkipWithError("opening the preset failed");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const UsbCommStats stats = rig.usb->Stats();
        reports += stats.reportsOut + stats.reportsIn;
        state.counters["reports_out"] = double(stats.reportsOut);
        state.counters["reports_in"] = double(stats.reportsIn);
    }
    const double iterations = double(state.iterations());
    const double elapsedMs = seconds / iterations * 1e3;
    const double limitMs = double(reports) / iterations * kIntervalMs;
    state.counters["elapsed_ms"] = elapsedMs;
    state.counters["limit_ms"] = limitMs;
    // The target is at most 1.3.
    state.counters["ratio"] = elapsedMs / limitMs;
    if (notifier.messages)
        state.SkipWithError("the link complained");
}
BENCHMARK(BM_OpenPresetFileOnline)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QCoreApplication>(argc, argv);
}
