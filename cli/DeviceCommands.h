#pragma once

#include <QStringList>

namespace vt::cli {

// Commands that talk to the processor through the editor's link. A mode N is
// numbered as users see it, "Mode 1" .. "Mode 11" (wire index N - 1). With
// --stats a command prints the figures of its exchange after its output.
inline constexpr const char* kScanUsage = "vtctl scan";
inline constexpr const char* kInfoUsage = "vtctl info [--stats]";
inline constexpr const char* kReadUsage = "vtctl read [-o FILE.VT] [--stats]";
inline constexpr const char* kUploadUsage = "vtctl upload FILE.VT --mode N [--stats]";
inline constexpr const char* kRecallUsage = "vtctl recall N [--stats]";
inline constexpr const char* kSaveModeUsage = "vtctl save-mode N [--stats]";
inline constexpr const char* kSetUsage = "vtctl set ADDR VALUE [--stats]";

int RunScan(const QStringList& args);
int RunInfo(const QStringList& args);
int RunRead(const QStringList& args);
int RunUpload(const QStringList& args);
int RunRecall(const QStringList& args);
int RunSaveMode(const QStringList& args);
int RunSet(const QStringList& args);

} // namespace vt::cli
