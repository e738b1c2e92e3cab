#include "common/ProgramFolders.h"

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

} // namespace

QString ProgramDataFolder(const QString& programFolder)
{
    if (CanCreateFileIn(programFolder))
        return programFolder;
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!perUser.isEmpty() && QDir().mkpath(perUser))
        return perUser;
    return programFolder;
}

QString PresetFolder(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("Tarvo"));
}

} // namespace vt
