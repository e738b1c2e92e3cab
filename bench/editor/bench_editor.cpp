// The main window at work, offscreen: switching pages, and one step of a band strip drag
// (store, graph, and the write to the processor emulator running in-process at one report
// per millisecond each way).
//
// Counters: "ms" per step (wall clock); "limit_ms" the step's budget measured or stated in
// the same run; "ratio" = ms / limit_ms; "cpu_ratio" = the same on the thread's own
// processor time, which other programs on a busy machine do not inflate.
//   Page switch: the page's controls shown and loaded, the graph rebuilt and composed and
//   the window painted, against one 60 Hz frame (16.7 ms).
//   Band strip step: one slider step through its handler: undo record, store, graph
//   (band curve, sum, composition), WriteItem sent and acknowledged, against the wire
//   time of the reports that write moved (reports out + in, 1 ms each).
//   Mode copy: Mode Copy answered Yes online: the whole store copy, the view switched to
//   the other bass mode, 2590 and every per-bass-mode address sent and acknowledged one
//   after the other, against the wire time of the reports the copy moved. The same writes
//   without the copy show how much of that is the link's own exchange.

#include "EditorRig.h"
#include "controls/MScrollBar.h"
#include "editor/CopyButtons.h"
#include "editor/MainPages.h"
#include "graph/ui/ResponseGraph.h"
#include "link/LinkSession.h"
#include "link/UsbComm.h"
#include "model/ModeCopies.h"
#include "model/ParamStore.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

#if defined(__unix__)
#include <time.h>
#include "support/QtBenchmarkMain.h"
#endif

using namespace vt;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kReportIntervalMs = 1;

double ThreadMs()
{
#if defined(__unix__)
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
#else
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

double WallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Report(benchmark::State& state, double wallMs, double cpuMs, double limitMs)
{
    const double n = double(state.iterations());
    state.counters["ms"] = wallMs / n;
    state.counters["limit_ms"] = limitMs;
    state.counters["ratio"] = wallMs / n / limitMs;
    state.counters["cpu_ratio"] = cpuMs / n / limitMs;
}

void BM_PageSwitch(benchmark::State& state)
{
    test::EditorRig rig;
    rig.StartOffline();
    QApplication::processEvents();
    MainPages& pages = rig.window().pages();
    ResponseGraph* graph = rig.window().graphArea();
    int page = 0;
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        page = (page + 1) % kPageCount;
        const double w0 = WallMs();
        const double c0 = ThreadMs();
        pages.cmdPage_Click(page);
        graph->ComposeGraph();  // what the 1 ms draw timer does next
        graph->tmrDrawWave()->stop();
        QApplication::processEvents();  // paints the window
        cpu += ThreadMs() - c0;
        wall += WallMs() - w0;
    }
    Report(state, wall, cpu, kFrameMs);
}
BENCHMARK(BM_PageSwitch)->Iterations(160)->Unit(benchmark::kMillisecond);

void BM_BandStripStep(benchmark::State& state)
{
    test::EditorRig rig;
    QString error;
    if (!rig.StartOnline({}, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    MScrollBar* strip = rig.controls().MyScrollBar[10];  // EQ8 of the music page
    ResponseGraph* graph = rig.window().graphArea();
    rig.link->usb->ResetStats();
    bool up = true;
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        up = !up;
        const double w0 = WallMs();
        const double c0 = ThreadMs();
        strip->setValue(strip->Value() + (up ? 1 : -1));
        strip->RaiseEventScroll();  // the handler returns once the processor acknowledged
        if (graph->tmrDrawWave()->isActive()) {
            graph->tmrDrawWave()->stop();
            graph->ComposeGraph();
        }
        cpu += ThreadMs() - c0;
        wall += WallMs() - w0;
    }
    const UsbCommStats stats = rig.link->usb->Stats();
    const double reportsPerStep = double(stats.reportsOut + stats.reportsIn) / double(state.iterations());
    state.counters["reports_per_step"] = reportsPerStep;
    Report(state, wall, cpu, reportsPerStep * kReportIntervalMs);
    if (rig.Writes().size() < qsizetype(state.iterations()))
        state.SkipWithError("a step did not reach the processor");
}
BENCHMARK(BM_BandStripStep)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_ModeCopy(benchmark::State& state)
{
    test::EditorRig rig;
    QString error;
    if (!rig.StartOnline({}, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    CopyButtons& copies = rig.window().copyButtons();
    rig.link->usb->ResetStats();
    rig.ClearWrites();
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        rig.notifier.answers = {true};
        const double w0 = WallMs();
        const double c0 = ThreadMs();
        const CopyOutcome outcome = copies.cmdModeCopy_Click();  // SING to DISCO, then back
        cpu += ThreadMs() - c0;
        wall += WallMs() - w0;
        if (outcome != CopyOutcome::Completed) {
            state.SkipWithError("a mode copy did not complete");
            return;
        }
    }
    const UsbCommStats stats = rig.link->usb->Stats();
    const double n = double(state.iterations());
    state.counters["writes_per_copy"] = double(rig.Writes().size()) / n;
    state.counters["reports_per_copy"] = double(stats.reportsOut + stats.reportsIn) / n;
    Report(state, wall, cpu, double(stats.reportsOut + stats.reportsIn) / n * kReportIntervalMs);
}
BENCHMARK(BM_ModeCopy)->Iterations(10)->Unit(benchmark::kMillisecond);

// The writes of a mode copy alone (2590, then every per-bass-mode address), straight through
// the link: the floor the copy stands on, measured in the same run.
void BM_ModeCopyWritesOnly(benchmark::State& state)
{
    test::EditorRig rig;
    QString error;
    if (!rig.StartOnline({}, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    std::vector<int> addresses{addr::BassMode};
    const std::vector<int> perBassMode = PerBassModeAddresses(rig.store().ParamTable);
    addresses.insert(addresses.end(), perBassMode.begin(), perBassMode.end());
    rig.link->usb->ResetStats();
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double w0 = WallMs();
        const double c0 = ThreadMs();
        for (int a : addresses) {
            if (!rig.link->session->WriteParam(a)) {
                state.SkipWithError("a write was not acknowledged");
                return;
            }
        }
        cpu += ThreadMs() - c0;
        wall += WallMs() - w0;
    }
    const UsbCommStats stats = rig.link->usb->Stats();
    const double reports = double(stats.reportsOut + stats.reportsIn) / double(state.iterations());
    state.counters["reports_per_copy"] = reports;
    Report(state, wall, cpu, reports * kReportIntervalMs);
}
BENCHMARK(BM_ModeCopyWritesOnly)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QApplication>(argc, argv);
}
