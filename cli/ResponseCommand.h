#pragma once

#include <QStringList>

namespace vt::cli {

inline constexpr const char* kResponseUsage =
    "vtctl response FILE.VT --page P [--view V] [--slot sing|disco] [--width W]";

// The response curves of one page of a preset file as CSV: exactly what the editor's
// graph draws, one row per grid column.
int RunResponse(const QStringList& args);

} // namespace vt::cli
