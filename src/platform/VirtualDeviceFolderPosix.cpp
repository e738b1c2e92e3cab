#include "platform/VirtualDeviceFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vt::platform {

namespace {

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// $XDG_RUNTIME_DIR when it names a folder; a relative value is no folder at all (the
// base directory rules say to ignore it), so the fallback under /tmp is used instead.
QString RuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(runtime) ? runtime : QString();
}

} // namespace

QString DefaultVirtualDeviceFolder()
{
    const QString runtime = RuntimeFolder();
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/veltrane-vhid");
    return QStringLiteral("/tmp/veltrane-vhid-%1").arg(getuid());
}

QString DefaultDeviceLockFolder()
{
    const QString runtime = RuntimeFolder();
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/veltrane-locks");
    return QStringLiteral("/tmp/veltrane-locks-%1").arg(getuid());
}

bool VirtualDeviceFolderIsPrivate(const QString& dir, QString* why)
{
    struct stat st {};
    if (lstat(QFile::encodeName(dir).constData(), &st) != 0) {
        if (why)
            *why = QStringLiteral("%1: %2").arg(dir, ErrnoText());
        return false;
    }
    QString problem;
    if (!S_ISDIR(st.st_mode))
        problem = QStringLiteral("not a directory");
    else if (st.st_uid != getuid())
        problem = QStringLiteral("owned by another user");
    else if (st.st_mode & (S_IWGRP | S_IWOTH))
        problem = QStringLiteral("writable by other users");
    if (problem.isEmpty())
        return true;
    if (why)
        *why = QStringLiteral("%1: %2").arg(dir, problem);
    return false;
}

bool EnsureVirtualDeviceFolder(const QString& dir, QString* error)
{
    if (mkdir(QFile::encodeName(dir).constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("cannot create %1: %2").arg(dir, ErrnoText());
        return false;
    }
    return VirtualDeviceFolderIsPrivate(dir, error);
}

bool DeviceEntryPathFits(const QString& path, QString* why)
{
    // The terminating zero takes one byte of the address.
    constexpr qsizetype kMax = qsizetype(sizeof(sockaddr_un{}.sun_path)) - 1;
    const qsizetype length = QFile::encodeName(path).size();
    if (length <= kMax)
        return true;
    if (why)
        *why = QStringLiteral("the socket path %1 has %2 bytes, more than the %3 this system allows: choose a "
                              "shorter folder")
                   .arg(path)
                   .arg(length)
                   .arg(kMax);
    return false;
}

bool IsDeviceEntry(const QString& path)
{
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// A name with a slash is taken by Qt as the socket file's path.
QString NewDeviceServerName(const QString& path) { return path; }
QString DeviceServerName(const QString& path) { return path; }

// The socket file the server made is the entry.
bool PublishDeviceEntry(const QString&, const QString&, QString*) { return true; }

void RemoveDeviceEntry(const QString& path)
{
    // Only ever a socket: a file put there under a device's name stays.
    if (IsDeviceEntry(path))
        ::unlink(QFile::encodeName(path).constData());
}

} // namespace vt::platform
