#include "platform/HeapPages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vt::platform {

void UseLargePagesForTheHeap()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    constexpr int kStep = 16 << 20;
    // The heap grows by the step (and keeps that much when it shrinks): one region, advised once.
    if (mallopt(M_TOP_PAD, kStep) == 0)
        return;
    // Blocks below the size that goes to its own mapping come from the heap's top; the first one
    // the top cannot hold makes the heap grow by the step now.
    constexpr std::size_t kBlock = 120 * 1024;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Volatile: a compiler may otherwise leave out blocks that are only allocated and freed.
    void* volatile blocks[8] = {};
    for (void* volatile& block : blocks) {
        if (reinterpret_cast<std::uintptr_t>(sbrk(0)) != before)
            break;
        block = std::malloc(kBlock);
    }
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    for (void* block : blocks)
        std::free(block);
    // Whole large pages of the new part only; advice, so a system without them is unaffected.
    const std::uintptr_t first = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = after & ~(kLargePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

} // namespace vt::platform
