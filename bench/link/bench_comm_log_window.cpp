// The full read of one mode with the communication log window open: the link writes
// every frame and report into the log on the GUI thread and the window shows it every
// 200 ms (spilling it to its file past 60000 characters), all while the read waits for
// its replies. The limit is the wire time of the reports counted in the same run:
// (output reports + input reports) x 1 ms, at the emulator's one report per millisecond.

#include "LinkRig.h"
#include "support/OnlineRig.h"
#include "link/CommLog.h"
#include "link/FrameCodec.h"
#include "link/ui/CommIndicator.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "support/QtBenchmarkMain.h"
#include "support/SilentNotifier.h"
#include "support/WireTime.h"

#include <algorithm>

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
    if (!bench::StartOnline(state, rig, kIntervalMs))
        return;
    rig.session->SetCommLog(&log);
    QTemporaryDir folder;
    CommIndicator window(log, folder.filePath(CommIndicator::kLogFileName));
    if (windowOpen)
        window.show();
    else
        window.close();

    qint64 logged = 0;
    // The target is at most 1.3.
    bench::MeasureAgainstWire(
        state, *rig.usb, kIntervalMs,
        [&] {
            const qsizetype logBefore = log.text().size();
            const bool read = rig.session->FullRead(0, true, RecallModeBlock);
            // The window may have spilled the log in between: count only growth.
            logged += std::max<qsizetype>(0, log.text().size() - logBefore);
            return read;
        },
        "the full read failed");
    state.counters["log_chars"] = double(logged) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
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
