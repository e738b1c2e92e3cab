#pragma once

// Measures an exchange with the processor against the wire time of its reports: each
// iteration runs the exchange once with the transport's counters reset, and the counters
// reports_out, reports_in, elapsed_ms, limit_ms ((out + in reports) x the pipe's interval)
// and ratio (elapsed / limit) are reported.

#include "link/UsbComm.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace vt::bench {

// exchange returns false when it failed: the benchmark stops with that error.
inline void MeasureAgainstWire(benchmark::State& state, USB_Comm& comm, int intervalMs,
                               const std::function<bool()>& exchange, const char* failure)
{
    double seconds = 0;
    qint64 reports = 0;
    for (auto _ : state) {
        comm.ResetStats();
        const auto start = std::chrono::steady_clock::now();
        if (!exchange()) {
            state.SkipWithError(failure);
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const UsbCommStats stats = comm.Stats();
        reports += stats.reportsOut + stats.reportsIn;
        state.counters["reports_out"] = double(stats.reportsOut);
        state.counters["reports_in"] = double(stats.reportsIn);
    }
    const double iterations = double(state.iterations());
    const double elapsedMs = seconds / iterations * 1e3;
    const double limitMs = double(reports) / iterations * intervalMs;
    state.counters["elapsed_ms"] = elapsedMs;
    state.counters["limit_ms"] = limitMs;
    state.counters["ratio"] = elapsedMs / limitMs;
}

} // namespace vt::bench
