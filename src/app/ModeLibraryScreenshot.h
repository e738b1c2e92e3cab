#pragma once

#include <QString>

namespace vt {

class mdiMain;

// Opens the "File" window from the frame's menu, presses "Save" and, while the processor is
// asked to store the mode, saves a picture of the window with its progress bar into the
// folder as file-window-saving.png; then closes the message that follows and the window.
// Needs administrator rights on the processor (a guest's "Save" shows no progress).
bool ShootModeLibrarySaving(mdiMain& frame, const QString& folder);

} // namespace vt
