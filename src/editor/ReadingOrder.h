#pragma once

class QWidget;

namespace vt {

struct FormControls;

// Tab and Shift+Tab walk the main window in reading order: the top strip, the page on
// screen, the graph, the tool strip and the window's own buttons; inside each, in the
// order of the layout entries (the layout files list controls as they are read). Qt
// skips what is hidden (the other pages) or takes no focus (pictures, hidden sliders).
void SetReadingOrder(const FormControls& controls, QWidget* graph);

} // namespace vt
