#pragma once

// What the program may write by itself (the communication log, the preset folder) and
// where: the operating system's rules of ownership, rights and file kinds.

#include <QString>

class QFile;

namespace vt::platform {

// The program runs with an administrator's rights (root, or an elevated process).
bool RunningPrivileged();

// The folder is a directory of this user's (not a link to one) that nobody else may
// write into, so that nothing in it can have been planted by somebody else.
bool FolderIsOwnAndPrivate(const QString& dir, QString* why = nullptr);

// Opens path for appending, creating it (for this user only) when missing, and only when
// it is a regular file with no other name: a link is not followed, and a pipe or a device
// is refused at once instead of waiting for a reader. False with *why otherwise.
bool OpenPlainFileForAppend(QFile& file, const QString& path, QString* why = nullptr);

// As OpenPlainFileForAppend, but the file is emptied, and only once it has passed those
// checks (a file refused keeps its bytes). Unbuffered: a failed write shows at once.
bool OpenPlainFileEmptied(QFile& file, const QString& path, QString* why = nullptr);

} // namespace vt::platform
