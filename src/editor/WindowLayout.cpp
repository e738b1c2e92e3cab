/*
 * Reads window layouts from JSON. Each file holds {"containers": [...]}, and each container holds
 * its size, panels, labels and controls. ParseWindowLayout appends the containers to a
 * WindowLayout and rejects unknown keys, wrong types, missing required fields, and containers or
 * controls that appear twice. Reader wraps one JSON object and records a problem, prefixed with
 * where it was found, only while the problem string is still empty; since every reader in one
 * parse shares that string, the first problem wins. ReadWindowLayout parses every .json file of a
 * folder into one layout, and BindTags then turns tags into addresses with AddressFromTag.
 */
#include "editor/WindowLayout.h"

#include "common/Rounding.h"
#include "model/ParamStore.h"
#include "model/ValueScales.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vt {
namespace {

// Pairs a value with its JSON spelling; choice() compares the text it reads against the names in
// table order.
template <typename T>
struct Named {
    T value;
    const char* name;
};
const Named<ControlKind> kKindNames[] = {
    {ControlKind::Slider, "slider"},
    {ControlKind::List, "list"},
    {ControlKind::Button, "button"},
    {ControlKind::Option, "option"},
};
const Named<LabelStyle> kStyleNames[] = {
    {LabelStyle::Title, "title"},
    {LabelStyle::Label, "label"},
    {LabelStyle::Unit, "unit"},
    {LabelStyle::Scale, "scale"},
};
// "" (absent): the role follows the control's kind and ActionType.
const Named<QString> kRoleNames[] = {
    {QString(), ""},
    {QStringLiteral("button"), "button"},
    {QStringLiteral("toggle"), "toggle"},
    {QStringLiteral("radio"), "radio"},
    {QStringLiteral("tab"), "tab"},
    {QStringLiteral("graphic"), "graphic"},
};
const Named<Qt::Alignment> kAlignNames[] = {
    {Qt::AlignLeft, "left"},
    {Qt::AlignHCenter, "center"},
    {Qt::AlignRight, "right"},
};

// The allowed keys for each kind of object. A control may use the common keys plus those of its
// own kind, so a list that carries MaxValue is rejected.
const QSet<QString> kContainerKeys = {"name", "AccessibleName", "page", "w", "h", "panels", "labels", "controls"};
const QSet<QString> kPanelKeys = {"x", "y", "w", "h"};
const QSet<QString> kLabelKeys = {"text", "x", "y", "w", "align", "style"};
const QSet<QString> kCommonControlKeys = {"name", "index", "kind", "x", "fromRight", "y", "w", "h", "Tag", "Enabled",
                                          "AccessibleName", "AccessibleRole"};
const QSet<QString> kSliderKeys = {"ScrollBarType", "ValueType", "MaxValue", "HScrollSize", "EQNormalStyle",
                                   "LabelID", "MuteRAMindex", "TVisible", "EffectView"};
const QSet<QString> kListKeys = {"ShowType", "SpecialFeature"};
const QSet<QString> kButtonKeys = {"PngIndexStr", "ActionType", "Value", "SpecialFeature"};

// Reads one JSON object with typed getters; the first problem is kept for the error text.
class Reader {
public:
    Reader(const QJsonObject& object, QString where, QString* problem)
        : o_(object)
        , where_(std::move(where))
        , problem_(problem)
    {
    }

    // Reports the first key that is outside the set; on success the object holds no other keys.
    bool allowOnly(const QSet<QString>& keys)
    {
        for (auto it = o_.begin(); it != o_.end(); ++it)
            if (!keys.contains(it.key()))
                return fail(QStringLiteral("unknown key \"%1\"").arg(it.key()));
        return true;
    }

    bool has(const char* key) const { return o_.contains(QLatin1String(key)); }

    // An absent key gives the fallback with no problem recorded. Any other value is accepted only
    // when it is a number, is whole, and is unchanged by ClampToInt. A non-number reads as 0.5 and
    // so fails the whole-number test too: 3 gives 3, while 2.5 or "3" fails and gives the
    // fallback.
    int integer(const char* key, int fallback)
    {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        const double d = v.toDouble(0.5);
        if (!v.isDouble() || d != std::trunc(d) || d != ClampToInt(d)) {
            fail(QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(key)));
            return fallback;
        }
        return ClampToInt(d);
    }

    // A missing key records the problem and then reads as 0, so the caller goes on and only the
    // first problem is kept.
    int required(const char* key)
    {
        if (!has(key))
            fail(QStringLiteral("\"%1\" is missing").arg(QLatin1String(key)));
        return integer(key, 0);
    }

    QString text(const char* key, const QString& fallback)
    {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isString()) {
            fail(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
            return fallback;
        }
        return v.toString();
    }

    bool boolean(const char* key, bool fallback)
    {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isBool()) {
            fail(QStringLiteral("\"%1\" is not true or false").arg(QLatin1String(key)));
            return fallback;
        }
        return v.toBool();
    }

    // A value that is present but not a list still records the problem; toArray() then returns an
    // empty array, so a loop over the result runs zero times.
    QJsonArray array(const char* key)
    {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            fail(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
        return v.toArray();
    }

    // When the key is absent, the fallback is matched as a name. A fallback that is not in the
    // table, such as "" for kKindNames, therefore makes an absent key fail, which is why
    // ReadControl checks has("kind") first.
    template <typename T, std::size_t N>
    std::optional<T> choice(const char* key, const Named<T> (&names)[N], const char* fallback)
    {
        const QString name = text(key, QLatin1String(fallback));
        for (const Named<T>& n : names)
            if (name == QLatin1String(n.name))
                return n.value;
        fail(QStringLiteral("\"%1\" has the unknown value \"%2\"").arg(QLatin1String(key), name));
        return std::nullopt;
    }

    // Always returns false, so a caller can write return r.fail(...); a later problem never
    // replaces the first one.
    bool fail(const QString& what)
    {
        if (problem_->isEmpty())
            *problem_ = where_.isEmpty() ? what : where_ + QStringLiteral(": ") + what;
        return false;
    }

    // True only while no reader sharing this problem string has failed, not just this one.
    bool ok() const { return problem_->isEmpty(); }

private:
    const QJsonObject o_;
    QString where_;
    QString* problem_;
};

// All four keys are required, and each missing one reads as 0.
QRect ReadRect(Reader& r)
{
    return QRect(r.required("x"), r.required("y"), r.required("w"), r.required("h"));
}

// Any alignment other than left needs a positive w, because LabelRect centres or right-aligns the
// text inside it.
bool ReadLabel(const QJsonObject& o, const QString& where, LayoutLabel* label, QString* problem)
{
    Reader r(o, where, problem);
    r.allowOnly(kLabelKeys);
    label->text = r.text("text", QString());
    if (label->text.isEmpty())
        r.fail(QStringLiteral("a label without text"));
    label->x = r.required("x");
    label->y = r.required("y");
    label->width = r.integer("w", 0);
    if (const auto style = r.choice("style", kStyleNames, "label"))
        label->style = *style;
    if (const auto align = r.choice("align", kAlignNames, "left"))
        label->align = *align;
    if (label->align != Qt::AlignLeft && label->width <= 0)
        r.fail(QStringLiteral("label \"%1\" is aligned but has no \"w\"").arg(label->text));
    return r.ok();
}

// Name and index are read before the key check, so that later problems can be prefixed with
// displayName(). The kind then decides which extra keys are allowed and which fields are filled.
bool ReadControl(const QJsonObject& o, const QString& where, ControlSpec* c, QString* problem)
{
    Reader r(o, where, problem);
    c->name = r.text("name", QString());
    c->index = r.integer("index", -1);
    if (c->name.isEmpty())
        return r.fail(QStringLiteral("a control without name"));
    Reader named(o, where + QStringLiteral(": ") + c->displayName(), problem);
    if (!named.has("kind"))
        return named.fail(QStringLiteral("\"kind\" is missing"));
    const auto kind = named.choice("kind", kKindNames, "");
    if (!kind)
        return false;
    c->kind = *kind;

    QSet<QString> allowed = kCommonControlKeys;
    switch (c->kind) {
    case ControlKind::Slider: allowed += kSliderKeys; break;
    case ControlKind::List: allowed += kListKeys; break;
    case ControlKind::Button:
    case ControlKind::Option: allowed += kButtonKeys; break;
    }
    if (!named.allowOnly(allowed))
        return false;

    // Exactly one of x and fromRight must be present; both or neither fails. With fromRight set,
    // the rectangle's x is 0 until placedRect moves it.
    if (named.has("fromRight") == named.has("x"))
        return named.fail(QStringLiteral("needs exactly one of \"x\" and \"fromRight\""));
    c->fromRight = named.integer("fromRight", -1);
    c->rect = QRect(named.integer("x", 0), named.required("y"), named.required("w"), named.required("h"));
    c->Tag = named.text("Tag", QString());
    c->Enabled = named.boolean("Enabled", true);
    c->AccessibleName = named.text("AccessibleName", QString());
    if (const auto role = named.choice("AccessibleRole", kRoleNames, ""))
        c->AccessibleRole = *role;

    switch (c->kind) {
    case ControlKind::Slider:
        c->ScrollBarType = named.integer("ScrollBarType", 0);
        c->ValueType = named.integer("ValueType", 0);
        // MaxValue is at least 1. The fader and strip slider types then overwrite ValueType and
        // MaxValue with their own fixed values.
        c->MaxValue = std::max(1, named.integer("MaxValue", kDefaultSliderMaxValue));
        // Slider types 0 and 1 ignore the layout's scale: faders are volumes, strips are gains.
        if (c->ScrollBarType == kFaderScrollBarType) {
            c->ValueType = kFaderValueType;
            c->MaxValue = kFaderMaxValue;
        } else if (c->ScrollBarType == kStripScrollBarType) {
            c->ValueType = kStripValueType;
            c->MaxValue = kStripMaxValue;
        }
        c->HScrollSize = named.integer("HScrollSize", 0);
        c->EQNormalStyle = named.integer("EQNormalStyle", 0);
        c->LabelID = named.integer("LabelID", 105);
        c->MuteRAMindex = named.integer("MuteRAMindex", 0);
        c->TVisible = named.boolean("TVisible", true);
        c->effectView = named.integer("EffectView", -1);
        break;
    case ControlKind::List:
        c->ShowType = named.integer("ShowType", 0);
        c->SpecialFeature = named.text("SpecialFeature", QStringLiteral("0"));
        break;
    case ControlKind::Button:
    case ControlKind::Option:
        c->PNGIndexStr = named.text("PngIndexStr", QStringLiteral("142,143"));
        c->ActionType = named.integer("ActionType", 3);
        c->Value = named.integer("Value", 0);
        c->SpecialFeature = named.text("SpecialFeature", QStringLiteral("0"));
        break;
    }
    return named.ok();
}

// The name is read first, to serve as the prefix for later problems. Panels, labels and controls
// are then read in that order; the first bad item ends the read, and each control that is read is
// tagged with this container's name.
bool ReadContainer(const QJsonObject& o, const QString& source, ContainerLayout* k, QString* problem)
{
    Reader r(o, source, problem);
    if (!r.allowOnly(kContainerKeys))
        return false;
    k->name = r.text("name", QString());
    if (k->name.isEmpty())
        return r.fail(QStringLiteral("a container without name"));
    Reader named(o, source + QStringLiteral(": ") + k->name, problem);
    k->page = named.integer("page", -1);
    k->AccessibleName = named.text("AccessibleName", QString());
    k->size = QSize(named.required("w"), named.required("h"));

    for (const QJsonValue& v : named.array("panels")) {
        Reader p(v.toObject(), source + QStringLiteral(": ") + k->name + QStringLiteral(" panel"), problem);
        // A non-object records "not a panel"; for an unknown key, the unknown-key text already
        // recorded stays instead.
        if (!v.isObject() || !p.allowOnly(kPanelKeys))
            return p.fail(QStringLiteral("not a panel"));
        k->panels << ReadRect(p);
    }
    for (const QJsonValue& v : named.array("labels")) {
        LayoutLabel label;
        if (!v.isObject())
            return named.fail(QStringLiteral("a label that is not an object"));
        if (!ReadLabel(v.toObject(), source + QStringLiteral(": ") + k->name, &label, problem))
            return false;
        k->labels << label;
    }
    for (const QJsonValue& v : named.array("controls")) {
        ControlSpec c;
        if (!v.isObject())
            return named.fail(QStringLiteral("a control that is not an object"));
        if (!ReadControl(v.toObject(), source, &c, problem))
            return false;
        c.container = k->name;
        k->controls << c;
    }
    return named.ok();
}

} // namespace

// A fromRight of 20 in a container 300 wide puts the left edge at 280; a negative fromRight keeps
// the rectangle as read.
QRect ControlSpec::placedRect(int containerWidth) const
{
    QRect r = rect;
    if (fromRight >= 0)
        r.moveLeft(containerWidth - fromRight);
    return r;
}

// An indexed control shows as name(index), for example "Slider(3)"; an index below 0 means the
// control has no index.
QString ControlSpec::displayName() const
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// These are linear searches that return the first match, or null when there is none. The returned
// pointers point into containers and are only valid while it is not modified.
const ContainerLayout* WindowLayout::container(const QString& name) const
{
    for (const ContainerLayout& k : containers)
        if (k.name == name)
            return &k;
    return nullptr;
}

const ContainerLayout* WindowLayout::page(int n) const
{
    for (const ContainerLayout& k : containers)
        if (k.page == n)
            return &k;
    return nullptr;
}

const ControlSpec* WindowLayout::control(const QString& name, int index) const
{
    for (const ContainerLayout& k : containers)
        for (const ControlSpec& c : k.controls)
            if (c.name == name && c.index == index)
                return &c;
    return nullptr;
}

QList<const ControlSpec*> WindowLayout::allControls() const
{
    QList<const ControlSpec*> all;
    for (const ContainerLayout& k : containers)
        for (const ControlSpec& c : k.controls)
            all << &c;
    return all;
}

QString WindowLayoutFolder(const QString& window)
{
    return QStringLiteral(":/layouts/") + window;
}

// Appends to the layout, so several files can be parsed into one; a syntax error reports the byte
// offset where parsing stopped. Duplicates are checked against the containers already in the
// layout and within the new container. A container with a duplicate is still appended, but the
// loop stops at the next step and the function returns false.
bool ParseWindowLayout(const QByteArray& json, const QString& source, WindowLayout* layout, QString* error)
{
    QString problem;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull()) {
        *error = QStringLiteral("%1: %2 at offset %3").arg(source, parseError.errorString()).arg(parseError.offset);
        return false;
    }
    // For an array document, doc.object() is empty, so it is the isObject check that records the
    // problem.
    Reader top(doc.object(), source, &problem);
    if (!doc.isObject() || !top.allowOnly({QStringLiteral("containers")}))
        top.fail(QStringLiteral("expected {\"containers\": [...]}"));
    for (const QJsonValue& v : top.array("containers")) {
        if (!problem.isEmpty())
            break;
        ContainerLayout k;
        if (!v.isObject()) {
            top.fail(QStringLiteral("a container that is not an object"));
            break;
        }
        if (!ReadContainer(v.toObject(), source, &k, &problem))
            break;
        if (layout->container(k.name))
            top.fail(QStringLiteral("container %1 appears twice").arg(k.name));
        for (const ControlSpec& c : std::as_const(k.controls)) {
            // A control clashes when its name and index appear in an earlier container or more
            // than once in this one; only the first clash is reported.
            const bool again = layout->control(c.name, c.index)
                || std::count_if(k.controls.cbegin(), k.controls.cend(), [&](const ControlSpec& d) {
                       return d.name == c.name && d.index == c.index;
                   }) > 1;
            if (again) {
                top.fail(QStringLiteral("control %1 appears twice").arg(c.displayName()));
                break;
            }
        }
        layout->containers << k;
    }
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    return true;
}

// Files are read in name order into one layout, and the window is named after the folder's last
// component. The first file that cannot be opened or parsed stops the read, and the containers
// from earlier files stay in the layout.
bool ReadWindowLayout(const QString& folder, WindowLayout* layout, QString* error)
{
    const QDir dir(folder);
    // Filtered by hand: a name filter is a wildcard pattern, and a pattern on a worker thread
    // (the main window's layout is read on one) crashes a MinGW build when the thread ends.
    QStringList files;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            files << name;
    if (files.isEmpty()) {
        *error = QStringLiteral("%1: no layout files").arg(folder);
        return false;
    }
    layout->window = dir.dirName();
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(name, f.errorString());
            return false;
        }
        if (!ParseWindowLayout(f.readAll(), name, layout, error))
            return false;
    }
    return true;
}

// A control with an empty Tag gets Addr -1.
void BindTags(WindowLayout& layout)
{
    for (ContainerLayout& k : layout.containers)
        for (ControlSpec& c : k.controls)
            c.Addr = c.Tag.isEmpty() ? -1 : AddressFromTag(c.Tag);
}

// Visits the root and all its descendants, and sets the dynamic Addr property on each object whose
// Tag property is not empty. Returns the number of objects it set.
int BindTags(QObject* root)
{
    int bound = 0;
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.prepend(root);
    for (QObject* o : std::as_const(objects)) {
        const QString tag = o->property("Tag").toString();
        if (tag.isEmpty())
            continue;
        o->setProperty("Addr", AddressFromTag(tag));
        ++bound;
    }
    return bound;
}

} // namespace vt
