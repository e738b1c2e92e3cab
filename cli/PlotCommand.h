#pragma once

#include <QStringList>

namespace vt::cli {

inline constexpr const char* kPlotUsage =
    "vtctl plot FILE.VT --page P [--view V] [--slot sing|disco] -o OUT.png [--width W --height H]";

// A page's graph as a picture, drawn by the editor's own graph widget off screen.
// Needs a QApplication (vtctl makes one, on the offscreen platform, for this command).
int RunPlot(const QStringList& args);

} // namespace vt::cli
