#pragma once

// How the memory allocator's heap is backed.

namespace vt::platform {

// Has the allocator grow its heap in one large step whose memory the system backs with large
// pages, where it offers them: the thousands of small objects of a window being built then
// cost a handful of page faults instead of hundreds (on a virtual machine a fault can cost
// tens of microseconds). Nothing elsewhere. Call it first thing in main, before any thread
// starts.
void UseLargePagesForTheHeap();

} // namespace vt::platform
