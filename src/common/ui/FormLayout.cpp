/*
 * Reads a window's layout from a JSON resource, checks it strictly and builds Qt widgets from it.
 * Fields reads one JSON object and records only the first problem in a string shared by every
 * reader of one parse. ParseFormLayout reads the window keys, then each control through ReadEntry
 * against the entries accepted before it, so a group must be listed before the controls inside it.
 * Buddies are checked only after every control has been read. BuildForm then makes the widgets in
 * list order and links labels to their buddies in a second pass.
 */
#include "common/ui/FormLayout.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include "common/LayoutText.h"

namespace vt {
namespace {

struct KindName {
    FormKind kind;
    const char* name;
};
// Maps each "kind" text of the JSON to its FormKind; a kind not in this table is reported as
// unknown.
constexpr KindName kKindNames[] = {
    {FormKind::Group, "group"}, {FormKind::Label, "label"},   {FormKind::List, "list"},
    {FormKind::Button, "button"}, {FormKind::Text, "text"},   {FormKind::Option, "option"},
    {FormKind::Custom, "custom"},
};

// The only keys allowed in the window object and in a control; any other key is reported as an
// error.
const QSet<QString> kWindowKeys = {"caption", "w", "h", "controls"};
const QSet<QString> kControlKeys = {"name", "kind", "text", "parent", "buddy", "x", "y", "w", "h", "maxLength"};

// Typed reading of one JSON object; the first problem is kept, prefixed with where it is.
class Fields {
public:
    // problem is shared with the caller and with other Fields over the same parse, so it must
    // outlive this object.
    Fields(const QJsonObject& o, QString where, QString* problem) : o_(o), where_(std::move(where)), problem_(problem) {}

    void allowOnly(const QSet<QString>& keys)
    {
        for (auto it = o_.begin(); it != o_.end(); ++it)
            if (!keys.contains(it.key()))
                fail(QStringLiteral("unknown key \"%1\"").arg(it.key()));
    }
    int number(const char* key, bool required, int fallback = 0)
    {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined()) {
            if (required)
                fail(QStringLiteral("\"%1\" is missing").arg(QLatin1String(key)));
            return fallback;
        }
        // Only a JSON number passes, and only if it is whole and not negative: 3 is read, while
        // 2.5, -1 and "3" each fail and give fallback.
        const double d = v.toDouble(0.5);
        if (!v.isDouble() || d != static_cast<int>(d) || d < 0) {
            fail(QStringLiteral("\"%1\" is not a whole number of 0 or more").arg(QLatin1String(key)));
            return fallback;
        }
        return static_cast<int>(d);
    }
    QString text(const char* key)
    {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isString())
            fail(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
        // An absent key is no error and reads as an empty string.
        return v.toString();
    }
    QJsonArray list(const char* key)
    {
        const QJsonValue v = o_.value(QLatin1String(key));
        // A missing "controls" key fails here, because an undefined value is not an array.
        if (!v.isArray())
            fail(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
        return v.toArray();
    }
    void fail(const QString& what)
    {
        // Only the first problem is kept; later ones are dropped, so the message names where
        // reading first went wrong.
        if (problem_->isEmpty())
            *problem_ = where_ + QStringLiteral(": ") + what;
    }
    bool ok() const { return problem_->isEmpty(); }

private:
    const QJsonObject o_;
    QString where_;
    QString* problem_;
};

bool ReadEntry(const QJsonObject& o, const QString& where, const FormLayout& sofar, FormEntry* e, QString* problem)
{
    // The name is not yet known, so this reader's messages carry only where.
    Fields f(o, where, problem);
    e->name = f.text("name");
    if (e->name.isEmpty()) {
        f.fail(QStringLiteral("a control without name"));
        return false;
    }
    // From here messages name the control, for example "...form.json: okButton: unknown kind
    // \"x\"".
    Fields named(o, where + QStringLiteral(": ") + e->name, problem);
    named.allowOnly(kControlKeys);
    const QString kind = named.text("kind");
    bool known = false;
    for (const KindName& k : kKindNames) {
        if (kind == QLatin1String(k.name)) {
            e->kind = k.kind;
            known = true;
        }
    }
    if (!known)
        named.fail(QStringLiteral("unknown kind \"%1\"").arg(kind));
    e->text = named.text("text");
    e->parent = named.text("parent");
    e->buddy = named.text("buddy");
    // x, y, w and h are required. maxLength is optional, and its 0 means no limit (see
    // MakeStandard).
    e->rect = QRect(named.number("x", true), named.number("y", true), named.number("w", true), named.number("h", true));
    e->maxLength = named.number("maxLength", false);
    // sofar holds only the entries accepted before this one, so both the duplicate check and the
    // parent check look only at earlier controls.
    if (sofar.entry(e->name))
        named.fail(QStringLiteral("the name is used twice"));
    if (!e->parent.isEmpty()) {
        const FormEntry* parent = sofar.entry(e->parent);
        if (!parent || parent->kind != FormKind::Group)
            named.fail(QStringLiteral("\"parent\" names no group listed before it"));
    }
    if (!e->buddy.isEmpty() && e->kind != FormKind::Label)
        named.fail(QStringLiteral("only a label has a buddy"));
    return named.ok();
}

QWidget* MakeStandard(const FormEntry& e, QWidget* parent)
{
    switch (e.kind) {
    case FormKind::Group:
        return new QGroupBox(LayoutText(e.text), parent);
    case FormKind::Label:
        return new QLabel(LayoutText(e.text), parent);
    case FormKind::List: return new QComboBox(parent);
    case FormKind::Button:
        return new QPushButton(LayoutText(e.text), parent);
    case FormKind::Option:
        return new QRadioButton(LayoutText(e.text), parent);
    case FormKind::Text: {
        auto* box = new QLineEdit(parent);
        if (e.maxLength > 0)
            box->setMaxLength(e.maxLength);
        return box;
    }
    // A custom control is not made here; BuildForm asks the factory for it.
    case FormKind::Custom: break;
    }
    return nullptr;
}

} // namespace

// A linear search that returns the first entry with the name; the pointer stays valid only while
// entries is not changed.
const FormEntry* FormLayout::entry(const QString& name) const
{
    for (const FormEntry& e : entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

bool ParseFormLayout(const QByteArray& json, const QString& source, FormLayout* layout, QString* error)
{
    QString problem;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        *error = source + QStringLiteral(": not a JSON object (%1)").arg(parseError.errorString());
        return false;
    }
    Fields f(doc.object(), source, &problem);
    f.allowOnly(kWindowKeys);
    layout->caption = f.text("caption");
    layout->size = QSize(f.number("w", true), f.number("h", true));
    const QJsonArray controls = f.list("controls");
    // Reading stops at the first problem, and an entry joins the layout only when it was read
    // without one.
    for (qsizetype i = 0; i < controls.size() && problem.isEmpty(); ++i) {
        FormEntry e;
        // An element that is not an object becomes an empty object and is reported as a control
        // without a name.
        if (ReadEntry(controls.at(i).toObject(), source, *layout, &e, &problem))
            layout->entries << e;
    }
    // Checked after every control is read, so a label's buddy may be listed after the label.
    for (const FormEntry& e : std::as_const(layout->entries))
        if (!e.buddy.isEmpty() && !layout->entry(e.buddy))
            Fields({}, source + QStringLiteral(": ") + e.name, &problem).fail(QStringLiteral("\"buddy\" names no control"));
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    return true;
}

bool ReadFormLayout(const QString& window, FormLayout* layout, QString* error)
{
    const QString path = QStringLiteral(":/layouts/%1/form.json").arg(window);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return ParseFormLayout(file.readAll(), path, layout, error);
}

QHash<QString, QWidget*> BuildForm(const FormLayout& layout, QWidget* window, const FormCustomFactory& makeCustom)
{
    QHash<QString, QWidget*> made;
    window->setWindowTitle(LayoutText(layout.caption));
    window->setFixedSize(layout.size);
    for (const FormEntry& e : layout.entries) {
        // If the parent group was not made (for example a custom factory returned null), the
        // control is placed in the window instead.
        QWidget* parent = e.parent.isEmpty() ? window : made.value(e.parent, window);
        QWidget* w = e.kind == FormKind::Custom ? (makeCustom ? makeCustom(e, parent) : nullptr) : MakeStandard(e, parent);
        // A control that could not be made is skipped and left out of the returned map, so later
        // lookups of its name find nothing.
        if (!w)
            continue;
        w->setObjectName(e.name);
        w->setGeometry(e.rect);
        if (!e.text.isEmpty())
            w->setAccessibleName(LayoutText(e.text));
        made.insert(e.name, w);
    }
    // A list or a text box is named by the label beside it.
    for (const FormEntry& e : layout.entries) {
        // A second pass is needed because a label's buddy may come after the label in the list.
        if (e.buddy.isEmpty())
            continue;
        auto* label = qobject_cast<QLabel*>(made.value(e.name));
        QWidget* buddy = made.value(e.buddy);
        if (label && buddy) {
            label->setBuddy(buddy);
            QString name = LayoutText(e.text).trimmed();
            // Both the ASCII colon and the full-width one are removed, so "Name:" gives the
            // accessible name "Name".
            if (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A))) // or the full-width colon
                name.chop(1);
            buddy->setAccessibleName(name.trimmed());
        }
    }
    return made;
}

} // namespace vt
