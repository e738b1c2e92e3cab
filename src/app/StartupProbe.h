#pragma once

class QWidget;

namespace vt {

// For the start-up benchmark: once `page` has been painted (the first page with its controls
// and graph, as the user first sees it), prints "shown" on standard output and quits the
// program with status 0.
void QuitWhenFirstShown(QWidget& page);

} // namespace vt
