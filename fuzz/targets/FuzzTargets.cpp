/*
 * Holds the table of named fuzz targets and the failure routine that VT_FUZZ_CHECK calls when a
 * check fails.
 */
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace vt::fuzz {

std::span<const Target> AllTargets()
{
    // The array is static, so the returned span points at storage that outlives each call.
    static const Target kTargets[] = {
        {"receive_parser", ReceiveParserTarget},
        {"preset_file", PresetFileTarget},
        {"virtual_device", VirtualDeviceTarget},
        {"window_layout", WindowLayoutTarget},
        {"entry_box", EntryBoxTarget},
        {"link_trace", LinkTraceTarget},
    };
    return kTargets;
}

void Fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

} // namespace vt::fuzz
