#include "platform/VirtualDeviceFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace vt::platform {

namespace {

// A marker is this line, then the pipe's name on a line of its own.
constexpr char kMarker[] = "veltrane virtual device\n";
constexpr qint64 kMaxMarkerSize = 256;

// The pipe name in the marker at path; empty when the file is no marker.
QString ReadMarker(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() > kMaxMarkerSize)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    if (!text.startsWith(kMarker))
        return {};
    // "veltrane-vhid-" and 32 lower-case hex digits. Plain checks, not a regular expression:
    // device searches run on threads of their own (see ParseSocketFileName).
    const QString pipe = QString::fromLatin1(text.mid(qsizetype(sizeof kMarker - 1))).trimmed();
    const QLatin1String prefix("veltrane-vhid-");
    if (!pipe.startsWith(prefix) || pipe.size() != prefix.size() + 32)
        return {};
    for (qsizetype i = prefix.size(); i < pipe.size(); ++i) {
        const QChar c = pipe.at(i);
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return {};
    }
    return pipe;
}

} // namespace

// %TEMP% is per user on Windows (under the profile, which only its owner can read).
QString DefaultVirtualDeviceFolder() { return QDir::tempPath() + QStringLiteral("/veltrane-vhid"); }

QString DefaultDeviceLockFolder() { return QDir::tempPath() + QStringLiteral("/veltrane-locks"); }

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

// The entry is a small file naming a pipe of a fixed, short name: any path a file may have.
bool DeviceEntryPathFits(const QString&, QString*) { return true; }

bool IsDeviceEntry(const QString& path) { return !ReadMarker(path).isEmpty(); }

// 128 random bits: a name nobody else can take first.
QString NewDeviceServerName(const QString&)
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString name = QStringLiteral("veltrane-vhid-");
    for (quint32 w : words)
        name += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
    return name;
}

QString DeviceServerName(const QString& path) { return ReadMarker(path); }

bool PublishDeviceEntry(const QString& path, const QString& serverName, QString* error)
{
    QSaveFile file(path);
    const QByteArray text = QByteArray(kMarker) + serverName.toLatin1() + '\n';
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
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
