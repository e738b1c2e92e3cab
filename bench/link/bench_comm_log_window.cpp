// The full read of one mode with the communication log window open: the link writes
// every frame and report into the log on the GUI thread and the window shows it every
// 200 ms (spilling it to its file past 60000 characters), all while the read waits for
// its replies. The limit is the wire time of the reports counted in the same run:
// (output reports + input reports) x 1 ms, at the emulator's one report per millisecond.

#include "LinkRig.h"
#include "link/CommLog.h"
#include "link/FrameCodec.h"
#include "link/ui/CommIndicator.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <chrono>
#include "support/QtBenchmarkMain.h"
#include "support/SilentNotifier.h"

using namespace vt;

namespace {

constexpr int kIntervalMs = 1;

// state.range(0): 1 with the log window open, 0 with it closed (the same program, for comparison).
void BM_FullReadWithLogWindow(benchmark::State& state)
{
    const bool windowOpen = state.range(0) != 0;
    bench::SilentNotifier notifier;
    test::LinkRig rig(notifier);
    CommLog log;
    emu::EmulatorOptions options;
    options.intervalMs = kIntervalMs;
    QString error;
    if (!rig.Start(options, LinkTiming{}, &error) || !rig.WaitSynced(10000)) {
        state.SkipWithError(error.isEmpty() ? "the link did not go online" : qPrintable(error));
        return;
    }
    rig.session->SetCommLog(&log);
    QTemporaryDir folder;
    CommIndicator window(log, folder.filePath(CommIndicator::kLogFileName));
    if (windowOpen)
        window.show();
    else
        window.close();

    double seconds = 0;
    qint64 reports = 0;
    qint64 logged = 0;
    for (auto _ : state) {
        rig.usb->ResetStats();
        const qsizetype logBefore = log.text().size();
        const auto start = std::chrono::steady_clock::now();
        if (!rig.session->FullRead(0, true, RecallModeBlock)) {
            state.SkipWithError("the full read failed");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const UsbCommStats stats = rig.usb->Stats();
        reports += stats.reportsOut + stats.reportsIn;
        // The window may have spilled the log in between: count only growth.
        logged += std::max<qsizetype>(0, log.text().size() - logBefore);
    }
    const double iterations = double(state.iterations());
    const double elapsedMs = seconds / iterations * 1e3;
    const double limitMs = double(reports) / iterations * kIntervalMs;
    state.counters["elapsed_ms"] = elapsedMs;
    state.counters["limit_ms"] = limitMs;
    state.counters["log_chars"] = double(logged) / iterations;
    // The target is at most 1.3.
    state.counters["ratio"] = elapsedMs / limitMs;
    if (notifier.messages)
        state.SkipWithError("the link complained");
    if (windowOpen && log.text().isEmpty() && window.text()->toPlainText().isEmpty())
        state.SkipWithError("nothing was logged");
    if (!windowOpen && !log.text().isEmpty())
        state.SkipWithError("the closed window's log was written");
}
BENCHMARK(BM_FullReadWithLogWindow)->ArgName("window_open")->Arg(1)->Arg(0)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QApplication>(argc, argv);
}
