// "Open file .." online: the preset file read, its 16 groups uploaded into the current stored
// mode and the mode read back (16 group requests), through the real link against the
// emulator in-process at one report per millisecond. The limit is the wire time of the
// reports counted in the same run: (output reports + input reports) x 1 ms.

#include "LinkRig.h"
#include "support/OnlineRig.h"
#include "history/EditHistory.h"
#include "presets/OpenPresetFlow.h"
#include "presets/PresetFile.h"
#include "support/QtBenchmarkMain.h"
#include "support/ScriptedPresetDialogs.h"
#include "support/SilentNotifier.h"
#include "support/WireTime.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

using namespace vt;

namespace {

constexpr int kIntervalMs = 1;

void BM_OpenPresetFileOnline(benchmark::State& state)
{
    bench::SilentNotifier notifier;
    test::LinkRig rig(notifier);
    if (!bench::StartOnline(state, rig, kIntervalMs))
        return;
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

    // The target is at most 1.3.
    bench::MeasureAgainstWire(
        state, *rig.usb, kIntervalMs,
        [&] { return OpenPresetFile(dialogs, *rig.store, *rig.session, notifier, history) == OpenPresetResult::Opened; },
        "opening the preset failed");
    if (notifier.messages)
        state.SkipWithError("the link complained");
}
BENCHMARK(BM_OpenPresetFileOnline)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QCoreApplication>(argc, argv);
}
