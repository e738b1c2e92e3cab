/*
 * Finds a repeated top-level key by scanning the object's raw text, because the JSON parser keeps
 * only the last value of a repeated key and gives no sign of it.
 */
#include "common/JsonKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace vt {

qsizetype RepeatedJsonKey(const QByteArray& t, QString* key)
{
    int depth = 0;
    QSet<QString> keys;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char c = t.at(i);
        // Strings are skipped whole, so only brackets outside strings change depth, and depth 1 is
        // the object's own level.
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const qsizetype start = i;
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            for (++i; i < t.size() && t.at(i) != '"'; ++i)
                if (t.at(i) == '\\')
                    ++i;
            if (depth != 1)
                continue;
            qsizetype after = i + 1;
            while (after < t.size() && (t.at(after) == ' ' || t.at(after) == '\t' || t.at(after) == '\r' || t.at(after) == '\n'))
                ++after;
            // A string counts as a key only when the next character that is not a space is a
            // colon; otherwise it is a value.
            if (after >= t.size() || t.at(after) != ':')
                continue;
            // A key of the object itself, decoded as the parser decodes it.
            const QByteArray raw = '[' + t.mid(start, i + 1 - start) + ']';
            const QString name = QJsonDocument::fromJson(raw).array().at(0).toString();
            if (keys.contains(name)) {
                if (key)
                    *key = name;
                return start;
            }
            keys.insert(name);
        }
    }
    return -1;
}

} // namespace vt
