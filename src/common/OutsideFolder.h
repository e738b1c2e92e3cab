#pragma once

#include <QString>

namespace vt {

// A folder named from outside the program (an environment variable, an option) as an
// absolute, clean path, resolved against the working folder once, here. Every later check
// and use then sees the same folder: a relative name handed on as it is would be resolved
// again by whatever uses it, and not always against the working folder (a local socket's
// relative name is taken from the temporary folder). Empty stays empty.
QString AbsoluteFolder(const QString& folder);

} // namespace vt
