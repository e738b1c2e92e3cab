#pragma once

// Where virtual HID devices appear, and how a folder entry becomes something a
// local socket can listen on or connect to. The only place that knows the
// operating system's file and pipe rules:
//   POSIX   - the entry is the Unix socket file itself; the folder must be a
//             directory owned by this user that nobody else can write into.
//   Windows - sockets are named pipes, which live outside the file system and
//             whose names anyone may take: the device listens on a pipe with a random
//             name and writes that name into a marker file as its entry. Only the
//             folder's owner can read the marker, so nobody else can guess the name
//             and put a pipe of their own in the device's place.

#include <QString>

namespace vt::platform {

// The folder used when neither a setting nor VELTRANE_VHID_DIR names one.
QString DefaultVirtualDeviceFolder();
// The per-user folder where programs note which processor each of them holds open.
QString DefaultDeviceLockFolder();

// The folder exists, is a directory of this user's, and nobody else may add to it.
// Entries in any other folder could be planted by another user and are not trusted.
bool VirtualDeviceFolderIsPrivate(const QString& dir, QString* why = nullptr);
// Creates the folder (private to this user) when it is missing, then checks it as above.
bool EnsureVirtualDeviceFolder(const QString& dir, QString* error = nullptr);

// Whether a device's entry can be made at path: a socket file's path has a length limit.
// False with *why (naming the path and the limit) when it cannot.
bool DeviceEntryPathFits(const QString& path, QString* why = nullptr);

// Whether the entry at path is a device's (not a plain file, link or folder that
// happens to carry a device's name).
bool IsDeviceEntry(const QString& path);
// A name for a device about to listen at path: what its QLocalServer listens on.
QString NewDeviceServerName(const QString& path);
// The name a host connects to (a local stream) to reach the device whose entry is at path;
// empty when the entry names none.
QString DeviceServerName(const QString& path);
// Makes a device listening on serverName visible at path, after the server listens;
// false with *error when the entry cannot be made.
bool PublishDeviceEntry(const QString& path, const QString& serverName, QString* error = nullptr);
// Removes a device's entry: after its server has closed, or a stale one nobody listens on.
void RemoveDeviceEntry(const QString& path);

} // namespace vt::platform
