/*
 * Makes an outside folder name into one absolute, cleaned path.
 */
#include "common/OutsideFolder.h"

#include <QDir>

namespace vt {

QString AbsoluteFolder(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

} // namespace vt
