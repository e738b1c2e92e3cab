/*
 * Turns layout entries into live skinned controls. PersistedProperties flattens an entry into the
 * key and value map that the control's ReadProperties expects, with different keys for each kind.
 * CreateControl picks the widget class from the kind and feeds it that map. It then sets the
 * object name, the accessible name and role, the tag, the lock sources and the position.
 */
#include "editor/ControlFactory.h"

#include "common/LayoutText.h"
#include "controls/ControlAccessibility.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"

namespace vt {

QString ControlObjectName(const QString& name, int index)
{
    // A negative index marks a control that is not in an array; for example, ("MyBTN", 3) gives
    // "MyBTN_3" and ("cmdUndo", -1) gives "cmdUndo".
    return index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index);
}

QVariantMap PersistedProperties(const ControlSpec& entry)
{
    QVariantMap m;
    // Enabled is the only key that every kind receives.
    m.insert(QStringLiteral("Enabled"), entry.Enabled);
    switch (entry.kind) {
    case ControlKind::Slider:
        // The form and its size come first: the other properties are read against them.
        m.insert(QStringLiteral("ScrollBarType"), entry.ScrollBarType);
        m.insert(QStringLiteral("HScrollSize"), entry.HScrollSize);
        m.insert(QStringLiteral("ValueType"), entry.ValueType);
        m.insert(QStringLiteral("MaxValue"), entry.MaxValue);
        m.insert(QStringLiteral("EQNormalStyle"), entry.EQNormalStyle);
        m.insert(QStringLiteral("LabelID"), entry.LabelID);
        m.insert(QStringLiteral("MuteRAMindex"), entry.MuteRAMindex);
        m.insert(QStringLiteral("TVisible"), entry.TVisible);
        break;
    case ControlKind::List:
        m.insert(QStringLiteral("ShowType"), entry.ShowType);
        m.insert(QStringLiteral("SpecialFeature"), entry.SpecialFeature);
        break;
    case ControlKind::Button:
    case ControlKind::Option:
        // The key is spelled PngIndexStr, which differs from the field's name; the control reads
        // it under this key.
        m.insert(QStringLiteral("PngIndexStr"), entry.PNGIndexStr);
        m.insert(QStringLiteral("ActionType"), entry.ActionType);
        m.insert(QStringLiteral("Value"), entry.Value);
        m.insert(QStringLiteral("SpecialFeature"), entry.SpecialFeature);
        break;
    }
    return m;
}

SkinnedControl* CreateControl(const ControlSpec& entry, QWidget* container, int containerWidth,
                              const ControlContext& context)
{
    const QVariantMap properties = PersistedProperties(entry);
    SkinnedControl* control = nullptr;
    switch (entry.kind) {
    case ControlKind::Slider: {
        auto* s = new MScrollBar(context.skin, container);
        // The properties are read right after construction, before the name, the lock sources and
        // the position are set.
        s->ReadProperties(properties);
        control = s;
        break;
    }
    case ControlKind::List: {
        auto* l = new MComboBox(context.skin, container);
        l->ReadProperties(properties);
        control = l;
        break;
    }
    case ControlKind::Button:
    case ControlKind::Option: {
        auto* b = new MBtnFlag(context.skin, container);
        b->ReadProperties(properties);
        control = b;
        break;
    }
    }
    control->setObjectName(ControlObjectName(entry.name, entry.index));
    control->setAccessibleName(LayoutText(entry.AccessibleName));
    if (entry.kind == ControlKind::Button || entry.kind == ControlKind::Option) {
        // An Option with no role of its own is announced as a radio button; a Button keeps its
        // role even when that role is empty.
        const QString role = entry.AccessibleRole.isEmpty() && entry.kind == ControlKind::Option
                                 ? QStringLiteral("radio")
                                 : entry.AccessibleRole;
        control->setProperty(kAccessibleRoleProperty, role);
        // A picture is not a stop on the Tab road.
        if (role == QLatin1String("graphic"))
            control->setFocusPolicy(Qt::NoFocus);
    }
    // Kept as a dynamic property; EditHandlers reads it back to find a mute button's address.
    control->setProperty("Tag", entry.Tag);
    // Either pointer may be null; the control then treats nothing as bass-mode locked, or every
    // address as shown.
    control->setParamStore(context.store);
    control->setHiddenFlags(context.hidden);
    // Only the top-left of the placed rectangle is used; the control's size comes from its own
    // form.
    control->move(entry.placedRect(containerWidth).topLeft());
    return control;
}

} // namespace vt
