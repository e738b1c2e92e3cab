#include "platform/PixelMemory.h"

#include <cstdlib>
#include <sys/mman.h>

namespace vt::platform {

namespace {

// The usual size of a transparent huge page; smaller blocks are not worth one.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

void* AllocatePixelMemory(std::size_t bytes)
{
    if (bytes < kHugePage / 2)
        return std::malloc(bytes);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* block = std::aligned_alloc(kHugePage, rounded);
#ifdef MADV_HUGEPAGE
    // Advice only: without huge pages the block works as ordinary memory.
    if (block)
        madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return block;
}

void FreePixelMemory(void* block)
{
    std::free(block);
}

} // namespace vt::platform
