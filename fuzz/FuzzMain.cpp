// libFuzzer's entry: one executable per target, the target's function named by
// VT_FUZZ_TARGET at compile time.

#include "targets/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vt::fuzz::VT_FUZZ_TARGET(data, size);
    return 0;
}
