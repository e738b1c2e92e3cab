#pragma once

#include <QString>

namespace vt::cli {

// What vtctl prints of text it did not write itself (a device's product name, a file's
// name, a word from the command line, a key read from a file) goes through Shown: control
// and format characters come out as escapes (\x1b, \u202e), so that no such text can move
// the cursor, clear the screen, fake a line or turn the text around; and text longer than
// maxChars is cut, saying how long it was. Shown text passes through Shown unchanged.
constexpr int kShownNameLength = 120;
constexpr int kShownMessageLength = 1000;  // a whole error message
constexpr int kShownPathLength = 4096;     // a path the user may have to give back
QString Shown(const QString& text, int maxChars = kShownNameLength);

} // namespace vt::cli
