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

bool SameFileName(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kNames = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kNames = Qt::CaseSensitive;
#endif
    // The file where it is, else its name in the folder where it would be made.
    const auto where = [](const QString& path) {
        const QFileInfo info(path);
        if (const QString file = info.canonicalFilePath(); !file.isEmpty())
            return file;
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
    };
    return where(a).compare(where(b), kNames) == 0;
}

} // namespace vt
