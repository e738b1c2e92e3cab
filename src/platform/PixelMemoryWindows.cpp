#include "platform/PixelMemory.h"

#include <cstdlib>

namespace vt::platform {

// Large pages on Windows need a privilege an editor does not hold: ordinary memory.
void* AllocatePixelMemory(std::size_t bytes)
{
    return std::malloc(bytes);
}

void FreePixelMemory(void* block)
{
    std::free(block);
}

} // namespace vt::platform
