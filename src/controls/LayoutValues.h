#pragma once

#include "common/Rounding.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Reading persisted control properties from a window layout (a JSON object turned into
// a QVariantMap), with the property's default when the key is absent or unreadable.
namespace vt::layout {

inline int Int(const QVariantMap& m, const QString& key, int fallback)
{
    const auto it = m.constFind(key);
    if (it == m.constEnd())
        return fallback;
    bool ok = false;
    const double d = it->toDouble(&ok);
    return ok ? ClampToInt(d) : fallback;
}

// Accepts JSON booleans, numbers and the texts "True" / "False" (any case).
inline bool Bool(const QVariantMap& m, const QString& key, bool fallback)
{
    const auto it = m.constFind(key);
    if (it == m.constEnd())
        return fallback;
    if (it->typeId() == QMetaType::QString) {
        const QString t = it->toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const int n = t.toInt(&ok);
        return ok ? n != 0 : fallback;
    }
    return it->toBool();
}

inline QString Text(const QVariantMap& m, const QString& key, const QString& fallback)
{
    const auto it = m.constFind(key);
    if (it == m.constEnd())
        return fallback;
    if (it->typeId() == QMetaType::Double || it->typeId() == QMetaType::Int ||
        it->typeId() == QMetaType::LongLong)
        return QString::number(it->toDouble(), 'g', 15);
    return it->toString();
}

} // namespace vt::layout
