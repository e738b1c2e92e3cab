#pragma once

// The faces our texts are drawn in, by system, in order of preference: Qt takes the
// first installed face that has a character's glyph. Kept free of everything but
// QtCore so the skin generator (tools/skingen) can draw with the same faces.

#include <QString>
#include <QStringList>

namespace vt {

// Faces for the Chinese captions and the skin's texts: a Ming (Song) face where the
// system has one, a sans face with CJK glyphs after it.
inline QStringList CjkFaces()
{
#if defined(Q_OS_WIN)
    return {QStringLiteral("SimSun"), QStringLiteral("Microsoft YaHei")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("Songti SC"), QStringLiteral("PingFang SC")};
#else
    return {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UMing HK")};
#endif
}

// Faces for Latin texts drawn by the program itself (plates, gallery captions).
inline QStringList LatinFaces()
{
#if defined(Q_OS_WIN)
    return {QStringLiteral("Segoe UI")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("Helvetica Neue")};
#else
    return {QStringLiteral("DejaVu Sans")};
#endif
}

// The first of the wanted faces that is installed (installed: the system's family
// names), or an empty string when none is.
inline QString FirstInstalledFace(const QStringList& wanted, const QStringList& installed)
{
    for (const QString& face : wanted)
        if (installed.contains(face, Qt::CaseInsensitive))
            return face;
    return {};
}

} // namespace vt
