#include "platform/HeapPages.h"

namespace vt::platform {

// Large pages on Windows need a privilege an editor does not hold.
void UseLargePagesForTheHeap() {}

} // namespace vt::platform
