#pragma once

#include <functional>

class QWidget;

namespace vt {

// Runs `then` once, after the pass that first paints `page` (the first page with its controls
// and graph, as the user first sees it).
void AfterFirstShown(QWidget& page, std::function<void()> then);

// For the start-up benchmark: once `page` has been painted (the first page with its controls
// and graph, as the user first sees it), prints "shown" on standard output and quits the
// program with status 0.
void QuitWhenFirstShown(QWidget& page);

} // namespace vt
