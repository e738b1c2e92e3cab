#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

#include <fcntl.h>
#include <io.h>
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

bool OpenPlainFileEmptied(QFile& file, const QString& path, QString* why)
{
    // The link itself is opened, never what it leads to (FILE_FLAG_OPEN_REPARSE_POINT), and
    // what was opened is checked before anything in it changes.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Refuse(why, QStringLiteral("%1: cannot be opened (Windows error %2)").arg(path).arg(GetLastError()));
    BY_HANDLE_FILE_INFORMATION info{};
    QString problem;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        problem = QStringLiteral("not a regular file");
    else if (info.nNumberOfLinks != 1)
        problem = QStringLiteral("the file has another name");
    else if (!SetEndOfFile(handle))  // a file just opened is written from its start
        problem = QStringLiteral("cannot be emptied (Windows error %1)").arg(GetLastError());
    if (!problem.isEmpty()) {
        CloseHandle(handle);
        return Refuse(why, QStringLiteral("%1: %2").arg(path, problem));
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return Refuse(why, QStringLiteral("%1: cannot be opened").arg(path));
    }
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        return Refuse(why, QStringLiteral("%1: %2").arg(path, file.errorString()));
    }
    return true;
}

} // namespace vt::platform
