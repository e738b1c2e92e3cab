#include "platform/VirtualDeviceFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vt::platform {

namespace {

// Marker files carry this first line, so a stray file with a device's name is not taken for one.
constexpr char kMarker[] = "veltrane virtual device\n";

} // namespace

// %TEMP% is per user on Windows (under the profile, which only its owner can write).
QString DefaultVirtualDeviceFolder() { return QDir::tempPath() + QStringLiteral("/veltrane-vhid"); }

bool VirtualDeviceFolderIsPrivate(const QString& dir, QString* why)
{
    // The folder sits in the user's profile and each pipe admits its owner only
    // (QLocalServer::UserAccessOption); the folder's own ACL is not examined here.
    const QFileInfo info(dir);
    if (info.isDir() && !info.isSymLink())
        return true;
    if (why)
        *why = QStringLiteral("%1: %2").arg(dir, info.exists() ? QStringLiteral("not a directory")
                                                             : QStringLiteral("no such directory"));
    return false;
}

bool EnsureVirtualDeviceFolder(const QString& dir, QString* error)
{
    if (!QFileInfo(dir).exists() && !QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(dir);
        return false;
    }
    return VirtualDeviceFolderIsPrivate(dir, error);
}

bool IsDeviceEntry(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() != qint64(sizeof kMarker - 1))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == QByteArray(kMarker);
}

// Pipe names may not hold a backslash: the folder is folded into a digest of its path.
QString DeviceServerName(const QString& path)
{
    const QFileInfo info(path);
    const QByteArray folder = QDir::cleanPath(info.absolutePath()).toLower().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("veltrane-vhid-%1-%2").arg(QString::fromLatin1(digest), info.fileName());
}

bool PublishDeviceEntry(const QString& path, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(kMarker, qint64(sizeof kMarker - 1)) > 0 && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

void RemoveDeviceEntry(const QString& path)
{
    if (IsDeviceEntry(path))
        QFile::remove(path);
}

} // namespace vt::platform
