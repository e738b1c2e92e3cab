#pragma once

// main() of a benchmark that needs a Qt application object (event loop, timers,
// widgets on the offscreen platform unless another is chosen).

#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace vt::bench {

template <class Application>
int RunQtBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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
