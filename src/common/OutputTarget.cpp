#include "common/OutputTarget.h"

#include <QFileInfo>

namespace vt {

QString RefusedOutputTarget(const QString& path)
{
    // Both follow links: a link is judged by what it leads to.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return target.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
    return {};
}

} // namespace vt
