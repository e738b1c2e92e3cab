/*
 * Reads slider descriptions from JSON window layouts. ReadLayoutSliders walks each window
 * subfolder of root in name order and hands every *.json file to ReadFile. ReadFile appends one
 * LayoutSlider per slider control whose Tag yields a valid address. Results accumulate in the
 * caller's list, so when a later file fails, sliders from earlier files are already appended.
 */
#include "model/LayoutSliders.h"

#include "model/ParamStore.h"
#include "model/ValueScales.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace vt {
namespace {

// Only JSON numbers count. A missing key or a string gives the fallback, and so does a
// non-integral number, through QJsonValue::toInt.
int Integer(const QJsonObject& o, const char* key, int fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toInt(fallback) : fallback;
}

bool ReadFile(const QString& path, const QString& name, QList<LayoutSlider>* sliders, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(name, f.errorString());
        return false;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    const QJsonValue containers = doc.object().value(QLatin1String("containers"));
    // For a document that is not an object, doc.object() is empty, so the earlier lookup yields a
    // non-array and both conditions end in the same refusal.
    if (!doc.isObject() || !containers.isArray()) {
        *error = QStringLiteral("%1: not a window layout").arg(name);
        return false;
    }
    // A container without a controls array yields an empty array and contributes nothing.
    for (const QJsonValue& k : containers.toArray()) {
        const QString container = k.toObject().value(QLatin1String("AccessibleName")).toString();
        for (const QJsonValue& c : k.toObject().value(QLatin1String("controls")).toArray()) {
            const QJsonObject o = c.toObject();
            if (o.value(QLatin1String("kind")).toString() != QLatin1String("slider"))
                continue;
            // Controls whose Tag does not parse to a valid address are skipped without an error.
            const int address = AddressFromTag(o.value(QLatin1String("Tag")).toString());
            if (!IsValidAddress(address))
                continue;
            LayoutSlider s;
            // A missing index is -1, and the source then gets no "(n)" suffix.
            const int index = Integer(o, "index", -1);
            s.source = QStringLiteral("%1: %2").arg(name, o.value(QLatin1String("name")).toString());
            if (index >= 0)
                s.source += QStringLiteral("(%1)").arg(index);
            const QString control = o.value(QLatin1String("AccessibleName")).toString();
            // The container name is prefixed only when it exists, giving captions such as "Music
            // page: EQ1 gain".
            if (!control.isEmpty())
                s.caption = container.isEmpty() ? control : container + QStringLiteral(": ") + control;
            s.address = address;
            s.scrollBarType = Integer(o, "ScrollBarType", 0);
            s.valueType = Integer(o, "ValueType", 0);
            // The stored maximum is at least 1; a missing MaxValue takes kDefaultSliderMaxValue.
            s.maxValue = std::max(1, Integer(o, "MaxValue", kDefaultSliderMaxValue));
            s.hScrollSize = Integer(o, "HScrollSize", 0);
            // Fader and strip scroll bars always get their fixed value type and maximum, whatever
            // the file says.
            if (s.scrollBarType == kFaderScrollBarType) {
                s.valueType = kFaderValueType;
                s.maxValue = kFaderMaxValue;
            } else if (s.scrollBarType == kStripScrollBarType) {
                s.valueType = kStripValueType;
                s.maxValue = kStripMaxValue;
            }
            *sliders << s;
        }
    }
    return true;
}

} // namespace

QString EmbeddedLayoutsFolder()
{
    return QStringLiteral(":/scales/layouts");
}

bool ReadLayoutSliders(const QString& root, QList<LayoutSlider>* sliders, QString* error)
{
    const QDir top(root);
    // Only subfolders are read, so .json files lying directly under root are ignored; a root with
    // no subfolder is an error.
    const QStringList windows = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (windows.isEmpty()) {
        *error = QStringLiteral("%1: no window layouts").arg(root);
        return false;
    }
    for (const QString& window : windows) {
        const QDir dir(top.filePath(window));
        for (const QString& file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
            if (!ReadFile(dir.filePath(file), window + QLatin1Char('/') + file, sliders, error))
                return false;
    }
    return true;
}

} // namespace vt
