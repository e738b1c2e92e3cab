// One recorded undo step on a full history, against what the step would cost if the
// oldest snapshot were dropped by moving the 29 newer columns down (29 x 2048 records).

#include "history/EditHistory.h"
#include "model/ParamStore.h"

#include <benchmark/benchmark.h>

#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

using namespace vt;

namespace {

double SecondsPerRecordUndo(EditHistory& history, int rounds)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        history.RecordUndo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

// The moving drop: what a history without a ring does once it is full.
double SecondsPerMovingDrop(int rounds)
{
    std::vector<ParamSlot> columns(30 * kModeAddressCount);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        for (int c = 0; c < 29; ++c)
            std::copy_n(columns.begin() + (c + 1) * kModeAddressCount, kModeAddressCount,
                        columns.begin() + c * kModeAddressCount);
        benchmark::DoNotOptimize(columns.data());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void BM_RecordUndoOnFullHistory(benchmark::State& state)
{
    auto store = std::make_unique<ParamStore>();
    store->BuildDefaults();
    QTimer timer;
    EditHistory history(*store, &timer);
    for (int i = 0; i < 30; ++i)
        history.RecordUndo();
    double ours = 0;
    double moving = 0;
    for (auto _ : state) {
        ours = SecondsPerRecordUndo(history, 200);
        moving = SecondsPerMovingDrop(200);
    }
    state.counters["record_us"] = ours * 1e6;
    state.counters["moving_drop_us"] = moving * 1e6;
    // Below 1: a full history records a step for less than the move alone would cost.
    state.counters["ratio"] = ours / moving;
}
BENCHMARK(BM_RecordUndoOnFullHistory)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
