#pragma once

#include <cstddef>

// Memory for large, long-lived pixel buffers such as the response graph's layers.
// A fresh buffer costs one page fault per page the first time it is written, and on a
// virtual machine a fault can cost ten microseconds: where the system offers it, a
// large block is backed by huge pages, so filling a multi-megabyte layer costs a
// handful of faults instead of hundreds.

namespace vt::platform {

// Null when the memory cannot be had. Free with FreePixelMemory.
void* AllocatePixelMemory(std::size_t bytes);
void FreePixelMemory(void* block);

} // namespace vt::platform
