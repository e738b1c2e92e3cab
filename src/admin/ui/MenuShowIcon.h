#pragma once

#include <QIcon>

namespace vt {

// The menu visibility window's own icon: a list of items, some ticked, one cleared,
// drawn for the usual title bar and task bar sizes.
QIcon MenuShowIcon();

} // namespace vt
