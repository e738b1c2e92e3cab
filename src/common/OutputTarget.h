#pragma once

#include <QString>

namespace vt {

// Files are written beside their target and renamed over it, so that a failed write never
// leaves half a file. A rename replaces whatever is there: a device node, a pipe or a
// socket at the target (or a link to one) would become a plain file, even /dev/null for a
// program run as root. Only a missing target or a regular file may be written, never a
// symbolic link (planted, it would lead the write to somebody else's file).
// Empty when path may be written, else why not ("it is not a regular file").
QString RefusedOutputTarget(const QString& path);

// Whether a and b name one file, or would once it is made: relative names, links and a
// folder reached two ways are followed.
bool SameFileName(const QString& a, const QString& b);

} // namespace vt
