#include "common/ProgramFolders.h"

#include "common/OutsideFolder.h"
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace vt {
namespace {

// A folder counts as writable when a file can really be created in it: permission bits alone
// say nothing about read-only mounts or access control lists.
bool CanCreateFileIn(const QString& folder)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".veltrane-write-probe-XXXXXX")));
    return probe.open();
}

// Whether the program may keep its files beside itself in folder. Run as root, a program in
// /usr/bin would write there; a folder another user can write into could hold their links.
bool MayWriteBesideProgram(const QString& folder)
{
    if (folder.isEmpty() || platform::RunningPrivileged())
        return false;
    if (QDir(folder).dirName().compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0)
        return false;  // an installed program's folder, even one the user owns (~/.local/bin)
    return platform::FolderIsOwnAndPrivate(folder) && CanCreateFileIn(folder);
}

} // namespace

QString ProgramDataFolder(const QString& programFolder)
{
    if (MayWriteBesideProgram(programFolder))
        return programFolder;
    // Taken from the environment (XDG_DATA_HOME, HOME), so possibly relative.
    const QString perUser = AbsoluteFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!perUser.isEmpty())
        QDir().mkpath(perUser);
    return perUser;
}

QString PresetFolder(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("Tarvo"));
}

} // namespace vt
