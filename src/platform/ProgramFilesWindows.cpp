#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <windows.h>

namespace vt::platform {

namespace {

bool Refuse(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

bool RunningPrivileged()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool elevated = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size)
                          && elevation.TokenIsElevated != 0;
    CloseHandle(token);
    return elevated;
}

bool FolderIsOwnAndPrivate(const QString& dir, QString* why)
{
    // Folders in the user's profile admit only their user by default; the ACL itself is
    // not examined here. Anything elsewhere (Program Files, a shared drive) is refused.
    const QFileInfo info(dir);
    if (!info.isDir() || info.isSymLink() || info.isJunction())
        return Refuse(why, QStringLiteral("%1: not a directory").arg(dir));
    const QString home = QDir::cleanPath(QDir::homePath()) + QLatin1Char('/');
    if (!QDir::cleanPath(info.absoluteFilePath()).startsWith(home, Qt::CaseInsensitive))
        return Refuse(why, QStringLiteral("%1: not in the user's own folder").arg(dir));
    return true;
}

bool OpenPlainFileForAppend(QFile& file, const QString& path, QString* why)
{
    // Checked, then opened: a link or anything but a plain file is refused.
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction() || (info.exists() && !info.isFile()))
        return Refuse(why, QStringLiteral("%1: not a regular file").arg(path));
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return Refuse(why, QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace vt::platform
