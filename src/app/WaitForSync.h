#pragma once

#include <functional>

class QObject;

namespace vt {

class frmEQ;

// Calls done once the link is online, the full read is over and the first page is built
// (synced true), or once maxMs have passed without that (synced false). Polls on the
// event loop of context, and stops with it.
void WhenSynced(frmEQ& window, QObject* context, int maxMs, std::function<void(bool synced)> done);

} // namespace vt
