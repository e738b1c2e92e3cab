// The link session's full read of one mode (the current-mode request and the 16
// group requests), and one edit written through (WriteItem and its acknowledgement),
// against the emulator in-process at one report per millisecond, with the session's own
// exchange, timers and decoding. The limit is the wire time of the reports counted in
// the same run: (output reports + input reports) x 1 ms.

#include "LinkRig.h"
#include "support/OnlineRig.h"
#include "link/FrameCodec.h"
#include "model/ParamStore.h"
#include "support/QtBenchmarkMain.h"
#include "support/SilentNotifier.h"
#include "support/WireTime.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace vt;

namespace {

constexpr int kIntervalMs = 1;

void BM_SessionFullRead(benchmark::State& state)
{
    bench::SilentNotifier notifier;
    test::LinkRig rig(notifier);
    if (!bench::StartOnline(state, rig, kIntervalMs))
        return;

    // The target is at most 1.3.
    bench::MeasureAgainstWire(state, *rig.usb, kIntervalMs,
                              [&rig] { return rig.session->FullRead(0, true, RecallModeBlock); },
                              "the full read failed");
    if (notifier.messages)
        state.SkipWithError("the link complained");
}
BENCHMARK(BM_SessionFullRead)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SessionWrite(benchmark::State& state)
{
    bench::SilentNotifier notifier;
    test::LinkRig rig(notifier);
    if (!bench::StartOnline(state, rig, kIntervalMs))
        return;
    int value = 0;
    // One request and its reply: two reports of wire time; the target is at most 1.3 of it.
    bench::MeasureAgainstWire(state, *rig.usb, kIntervalMs,
                              [&] {
                                  rig.store->ParamTable[kSlotSing][2560].value = 20 + (++value % 40);
                                  return rig.session->WriteParam(2560);
                              },
                              "the write failed");
    if (notifier.messages)
        state.SkipWithError("the link complained");
}
BENCHMARK(BM_SessionWrite)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QCoreApplication>(argc, argv);
}
