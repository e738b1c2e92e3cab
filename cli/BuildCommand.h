#pragma once

#include <QStringList>

namespace vt::cli {

inline constexpr const char* kBuildUsage = "vtctl build FILE.json|- -o FILE.VT";

// The inverse of dump: starts from the factory default table, applies every record
// object of the input (dump's output, one object per line or one JSON array) and
// writes the preset file. Nothing is written unless the whole input is good.
int RunBuild(const QStringList& args);

} // namespace vt::cli
