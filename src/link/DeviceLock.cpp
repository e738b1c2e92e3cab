/*
 * Notes in a per-user folder that this program holds a device, with one QLockFile per device whose
 * file name comes from the device path. Take first drops any note already held and makes sure the
 * folder exists. It then tries the lock once without waiting, and on refusal builds the reason
 * from the holder's recorded details when it can. Release unlocks and drops the lock, and the
 * destructor calls it, so the note lasts exactly as long as the object holds it.
 */
#include "link/DeviceLock.h"

#include "common/OutsideFolder.h"
#include "platform/VirtualDeviceFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

namespace vt {

DeviceLock::DeviceLock() = default;

DeviceLock::~DeviceLock()
{
    Release();
}

QString DeviceLock::Folder()
{
    const QString set = qEnvironmentVariable("VELTRANE_LOCK_DIR");
    return AbsoluteFolder(set.isEmpty() ? platform::DefaultDeviceLockFolder() : set);
}

QString DeviceLock::FileFor(const QString& devicePath)
{
    // The SHA-1 hex digest gives a 40-character name made only of hex digits, whatever separators
    // or length the device path has, and the same path always maps to the same file.
    const QByteArray key = QCryptographicHash::hash(devicePath.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(Folder()).filePath(QString::fromLatin1(key) + QStringLiteral(".lock"));
}

bool DeviceLock::Take(const QString& devicePath, QString* refusal)
{
    // Dropping any earlier note first means one object never holds two devices; a second Take
    // moves the note.
    Release();
    const QString folder = Folder();
    QString why;
    // The folder is the user's own: nobody else can hold (or fake) a device's note.
    if (!platform::EnsureVirtualDeviceFolder(folder, &why)) {
        if (refusal)
            *refusal = QStringLiteral("cannot note the device as in use: %1").arg(why);
        return false;
    }
    auto lock = std::make_unique<QLockFile>(FileFor(devicePath));
    // Held as long as the program keeps the device: only a dead holder makes a note stale.
    lock->setStaleLockTime(0);
    // A timeout of 0 makes a busy device refuse at once instead of blocking the caller.
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return true;
    }
    if (refusal) {
        qint64 pid = 0;
        QString host, application;
        // The holder's process, host and application can be read only when the failure is that
        // someone else holds the lock. Any other error, such as an unwritable file, falls back to
        // naming the folder.
        if (lock->error() == QLockFile::LockFailedError && lock->getLockInfo(&pid, &host, &application)) {
            *refusal = QCoreApplication::translate("Messages", "The processor is in use by %1 (process %2).")
                           .arg(application.isEmpty() ? QCoreApplication::translate("Messages", "another program")
                                                      : application)
                           .arg(pid);
        } else {
            *refusal = QStringLiteral("cannot note the device as in use in %1").arg(folder);
        }
    }
    return false;
}

void DeviceLock::Release()
{
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

} // namespace vt
