// The graph at full-screen size (1920 x 600): a drag step against a quarter of a 120 Hz
// frame and a full page rebuild (17 bands) against one frame, next to a plain
// complex-arithmetic evaluation of the same bands.
//
// Counters: "ms" per step (wall clock); "ratio" = ms / the step's budget (1.0 = exactly
// the budget); "of_frame" = ms / 8.333 ms; "cpu_ratio" = the same ratio on the thread's own
// processor time, which other programs on a busy machine do not inflate.

#include "controls/SkinImages.h"
#include "graph/BandTable.h"
#include "graph/ResponseCurves.h"
#include "graph/ui/ResponseGraph.h"
#include "model/ParamStore.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <complex>
#include <memory>

#if defined(__unix__)
#include <time.h>
#include "support/QtBenchmarkMain.h"
#endif

using namespace vt;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 600;
constexpr double kFrameMs = 1000.0 / 120.0;
constexpr double kDragBudgetMs = kFrameMs / 4.0;
constexpr int kDraggedSlot = 7;

// Page 0 with every one of its 17 slots shaping the curve: the six non-flat default
// bands, and the two filters switched on.
std::unique_ptr<ParamStore> FullPage()
{
    auto store = std::make_unique<ParamStore>();
    store->BuildDefaults();
    store->state.currentPage = 0;
    ParamSlot* sing = store->ParamTable[kSlotSing];
    for (int a = 0; a < 15; ++a)
        if (sing[a].gain == 250)
            sing[a].gain = 250 + 15 * ((a % 5) - 2);
    sing[15].value = 30;   // high-pass 40 Hz
    sing[16].value = 340;  // low-pass 14 kHz
    return store;
}

// Processor time of the calling thread in ms; wall time where the platform has no such clock.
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

struct Timer {
    using Clock = std::chrono::steady_clock;
    double totalMs = 0;
    double totalCpuMs = 0;
    template <typename F>
    void time(F&& f)
    {
        const double c0 = ThreadMs();
        const auto t0 = Clock::now();
        f();
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        totalCpuMs += ThreadMs() - c0;
    }
    void report(benchmark::State& state, double budgetMs) const
    {
        const double n = static_cast<double>(state.iterations());
        const double ms = totalMs / n;
        state.counters["ms"] = ms;
        state.counters["ratio"] = ms / budgetMs;
        state.counters["cpu_ratio"] = totalCpuMs / n / budgetMs;
        state.counters["of_frame"] = ms / kFrameMs;
    }
};

struct Graph {
    Graph() : store(FullPage()), graph(*store, skin)
    {
        graph.resize(kWidth, kHeight);
        graph.show();  // composition is copied to a real (offscreen) window
        graph.InitGraph();
        graph.DrawPageWave(true);
        graph.SelectBand(kDraggedSlot);
        graph.ComposeGraph();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<ParamStore> store;
    SkinImages skin;
    ResponseGraph graph;
};

// One pointer motion of a held band: new frequency and gain, its row and the sum, the
// composition and its copy to the window.
void BM_DragStep(benchmark::State& state)
{
    Graph g;
    const GraphGeometry& geo = g.graph.geometry();
    Timer timer;
    int step = 0;
    for (auto _ : state) {
        const float x = geo.FrequencyToX(400.0f) + static_cast<float>(step % 200);
        const float y = static_cast<float>(geo.ZeroDbY - 100 + (step % 150));
        ++step;
        timer.time([&] {
            g.graph.DragSelectedBand(x, y, false);
            g.graph.ComposeGraph();
        });
    }
    timer.report(state, kDragBudgetMs);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

// A page change or refresh: the band table, every row and the sum, the other curves'
// layer, the composition and its copy.
void BM_PageRebuild(benchmark::State& state)
{
    Graph g;
    Timer timer;
    for (auto _ : state) {
        timer.time([&] {
            g.graph.DrawPageWave(true);
            g.graph.ComposeGraph();
        });
    }
    timer.report(state, kFrameMs);
}
BENCHMARK(BM_PageRebuild)->Unit(benchmark::kMillisecond);

// ---- The arithmetic alone: the cached-sine evaluation against a complex one.

struct Curves {
    Curves() : store(FullPage())
    {
        BuildBandTable(*store, nullptr, table);
        GraphGeometry geo;
        geo.Init(kWidth, kHeight);
        curves.Resize(geo.PointCount, geo.PixelsPerDecade);
        curves.ComputeAll(table.sInfo.data(), table.SlotCount, 0);
    }
    std::unique_ptr<ParamStore> store;
    BandTable table;
    ResponseCurves curves;
};

// 20 log10 |H(e^jw)| of every section, straight from the transfer function.
void ComplexRow(const BandSlot& b, const ResponseCurves& grid, std::vector<float>& row)
{
    const int n = grid.pointCount();
    row.assign(static_cast<std::size_t>(n), 0.0f);
    if (FilterIsOff(b))
        return;
    int sections = 1;
    const BiquadCoefficients c = BandCoefficients(b, 0, &sections);
    for (int i = 0; i < n; ++i) {
        const double w = 2.0 * kHalfAngleFactor * grid.gridFrequency(i);
        const std::complex<double> z1 = std::polar(1.0, -w);
        const std::complex<double> z2 = z1 * z1;
        const std::complex<double> h = (c.b0 + c.b1 * z1 + c.b2 * z2) / (c.a0 + c.a1 * z1 + c.a2 * z2);
        row[i] = static_cast<float>(sections * 20.0 * std::log10(std::abs(h)));
    }
}

void SumRows(const std::vector<std::vector<float>>& rows, const BandTable& t, std::vector<float>& sum)
{
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (int k = 0; k < t.SlotCount; ++k)
        if (!t.sInfo[k].bandOff)
            for (std::size_t i = 0; i < sum.size(); ++i)
                sum[i] += rows[k][i];
}

void BM_DragMath_SineCache(benchmark::State& state)
{
    Curves c;
    Timer timer;
    int step = 0;
    for (auto _ : state) {
        BandSlot& b = c.table.sInfo[kDraggedSlot];
        b.freqIndex = 150 + (step++ % 100);
        timer.time([&] {
            c.curves.ComputeBandCurve(b, 0);
            c.curves.SumCurves(c.table.sInfo.data(), c.table.SlotCount);
        });
        benchmark::DoNotOptimize(c.curves.sum());
    }
    timer.report(state, kDragBudgetMs);
}
BENCHMARK(BM_DragMath_SineCache)->Unit(benchmark::kMicrosecond);

void BM_DragMath_Complex(benchmark::State& state)
{
    Curves c;
    std::vector<std::vector<float>> rows(kBandSlotCount);
    for (int k = 0; k < c.table.SlotCount; ++k)
        ComplexRow(c.table.sInfo[k], c.curves, rows[k]);
    std::vector<float> sum(static_cast<std::size_t>(c.curves.pointCount()));
    Timer timer;
    int step = 0;
    for (auto _ : state) {
        BandSlot& b = c.table.sInfo[kDraggedSlot];
        b.freqIndex = 150 + (step++ % 100);
        timer.time([&] {
            ComplexRow(b, c.curves, rows[kDraggedSlot]);
            SumRows(rows, c.table, sum);
        });
        benchmark::DoNotOptimize(sum.data());
    }
    timer.report(state, kDragBudgetMs);
}
BENCHMARK(BM_DragMath_Complex)->Unit(benchmark::kMicrosecond);

void BM_PageMath_SineCache(benchmark::State& state)
{
    Curves c;
    Timer timer;
    for (auto _ : state) {
        timer.time([&] {
            c.curves.SineValue_Calced = false;  // as after a resize: the worst case
            c.curves.ComputeAll(c.table.sInfo.data(), c.table.SlotCount, 0);
        });
        benchmark::DoNotOptimize(c.curves.sum());
    }
    timer.report(state, kFrameMs);
}
BENCHMARK(BM_PageMath_SineCache)->Unit(benchmark::kMicrosecond);

void BM_PageMath_Complex(benchmark::State& state)
{
    Curves c;
    std::vector<std::vector<float>> rows(kBandSlotCount);
    std::vector<float> sum(static_cast<std::size_t>(c.curves.pointCount()));
    Timer timer;
    for (auto _ : state) {
        timer.time([&] {
            for (int k = 0; k < c.table.SlotCount; ++k)
                ComplexRow(c.table.sInfo[k], c.curves, rows[k]);
            SumRows(rows, c.table, sum);
        });
        benchmark::DoNotOptimize(sum.data());
    }
    timer.report(state, kFrameMs);
}
BENCHMARK(BM_PageMath_Complex)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QApplication>(argc, argv);
}
