#pragma once

// main() of a benchmark that needs a Qt application object (event loop, timers,
// widgets on the offscreen platform unless another is chosen). A benchmark that starts
// programs of its own passes offscreenByDefault = false, so that they get the platform
// the benchmark itself was given.

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace vt::bench {

template <class Application>
int RunQtBenchmarks(int argc, char** argv, bool offscreenByDefault = true)
{
    if (offscreenByDefault && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vt::bench
