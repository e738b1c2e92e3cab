#pragma once

class QLineEdit;

namespace vt {

// A password field: every character shows as "*" at once, whatever the style would
// choose (some styles draw dots, some show the last character for a moment).
void ShowStars(QLineEdit* field);

} // namespace vt
