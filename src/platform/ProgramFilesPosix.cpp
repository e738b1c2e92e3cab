/*
 * Checks folders and opens the program's own files under POSIX rules, going by what lstat and
 * fstat report rather than by names. Both openers share OpenPlain, which only appends or empties;
 * every refusal goes through Refuse, which fills *why when given and returns false.
 */
#include "platform/ProgramFiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vt::platform {

namespace {

// Reads errno when called, so it must run before anything else can change errno.
QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool Refuse(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

bool RunningPrivileged() { return geteuid() == 0; }

bool FolderIsOwnAndPrivate(const QString& dir, QString* why)
{
    struct stat st {};
    // lstat, not stat: a link to a directory shows up as a link and is refused as not a directory.
    if (lstat(QFile::encodeName(dir).constData(), &st) != 0)
        return Refuse(why, QStringLiteral("%1: %2").arg(dir, ErrnoText()));
    if (!S_ISDIR(st.st_mode))
        return Refuse(why, QStringLiteral("%1: not a directory").arg(dir));
    if (st.st_uid != geteuid())
        return Refuse(why, QStringLiteral("%1: owned by another user").arg(dir));
    // Only the owner may write: mode 0755 passes, while 0775 or 0777 is refused.
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return Refuse(why, QStringLiteral("%1: writable by other users").arg(dir));
    return true;
}

namespace {

// Opens path for writing without following a link and without waiting (a pipe with no
// reader would block), then checks what was opened: what the name led to may have been
// swapped since anybody looked at it.
bool OpenPlain(QFile& file, const QString& path, bool emptied, QString* why)
{
    // O_NONBLOCK covers only the open itself, so a FIFO with no reader fails at once instead of
    // blocking; mode 0600 applies only when the file is created.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | (emptied ? 0 : O_APPEND) | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return Refuse(why, QStringLiteral("%1: %2").arg(path, ErrnoText()));
    struct stat st {};
    QString problem;
    if (fstat(fd, &st) != 0)
        problem = ErrnoText();
    else if (!S_ISREG(st.st_mode))
        problem = QStringLiteral("not a regular file");
    else if (st.st_nlink != 1)
        problem = QStringLiteral("the file has another name");  // a hard link to somebody's file
    else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        problem = ErrnoText();
    else if (emptied && ftruncate(fd, 0) != 0)
        problem = ErrnoText();
    if (!problem.isEmpty()) {
        ::close(fd);
        return Refuse(why, QStringLiteral("%1: %2").arg(path, problem));
    }
    // AutoCloseHandle hands fd to the QFile, which closes it when the file is closed.
    const QIODevice::OpenMode mode = emptied ? QIODevice::WriteOnly | QIODevice::Unbuffered
                                             : QIODevice::WriteOnly | QIODevice::Append;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refuse(why, QStringLiteral("%1: %2").arg(path, file.errorString()));
    }
    return true;
}

} // namespace

bool OpenPlainFileForAppend(QFile& file, const QString& path, QString* why)
{
    return OpenPlain(file, path, false, why);
}

bool OpenPlainFileEmptied(QFile& file, const QString& path, QString* why)
{
    return OpenPlain(file, path, true, why);
}

} // namespace vt::platform
