#pragma once

// Starts the emulator in-process behind a link rig, pacing one report per intervalMs, and
// waits until the link is online and its first full read is done. When that fails the
// benchmark is skipped with the reason, and false comes back.

#include "LinkRig.h"

#include <benchmark/benchmark.h>

namespace vt::bench {

inline bool StartOnline(benchmark::State& state, test::LinkRig& rig, int intervalMs)
{
    emu::EmulatorOptions options;
    options.intervalMs = intervalMs;
    QString error;
    if (rig.Start(options, LinkTiming{}, &error) && rig.WaitSynced(10000))
        return true;
    state.SkipWithError(error.isEmpty() ? "the link did not go online" : qPrintable(error));
    return false;
}

} // namespace vt::bench
