#include "common/OutputTarget.h"

#include <QFileInfo>

namespace vt {

QString RefusedOutputTarget(const QString& path)
{
    // A link is never written through, whether it leads anywhere or not: in a folder others
    // may write into it could have been planted to make us replace a file of our own, or
    // create one where we would not.
    const QFileInfo target(path);
    if (target.isSymLink())
        return QStringLiteral("it is a symbolic link (name the file itself)");
    if (target.exists() && !target.isFile())
        return target.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a regular file");
    return {};
}

} // namespace vt
