// The link session's full read of one mode (the current-mode request and the 16
// group requests) against the emulator in-process at one report per millisecond,
// with the session's own exchange, timers and decoding. The limit is the wire time
// of the reports counted in the same run: (output reports + input reports) x 1 ms.

#include "LinkRig.h"
#include "link/FrameCodec.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include "support/QtBenchmarkMain.h"
#include "support/SilentNotifier.h"

using namespace vt;

namespace {

constexpr int kIntervalMs = 1;

void BM_SessionFullRead(benchmark::State& state)
{
    bench::SilentNotifier notifier;
    test::LinkRig rig(notifier);
    emu::EmulatorOptions options;
    options.intervalMs = kIntervalMs;
    QString error;
    if (!rig.Start(options, LinkTiming{}, &error) || !rig.WaitSynced(10000)) {
        state.SkipWithError(error.isEmpty() ? "the link did not go online" : qPrintable(error));
        return;
    }

    double seconds = 0;
    qint64 reports = 0;
    for (auto _ : state) {
        rig.usb->ResetStats();
        const auto start = std::chrono::steady_clock::now();
        if (!rig.session->FullRead(0, true, RecallModeBlock)) {
            state.SkipWithError("the full read failed");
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
BENCHMARK(BM_SessionFullRead)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QCoreApplication>(argc, argv);
}
