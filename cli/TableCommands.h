#pragma once

#include <QStringList>

namespace vt::cli {

// Commands on preset files, no device needed.
int RunDefaults(const QStringList& args);
int RunDump(const QStringList& args);
int RunDiff(const QStringList& args);

} // namespace vt::cli
