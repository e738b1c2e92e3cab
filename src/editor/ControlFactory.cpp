#include "editor/ControlFactory.h"

#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"

namespace vt {

QString ControlObjectName(const QString& name, int index)
{
    return index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index);
}

QVariantMap PersistedProperties(const ControlSpec& spec)
{
    QVariantMap m;
    m.insert(QStringLiteral("Enabled"), spec.Enabled);
    switch (spec.kind) {
    case ControlKind::Slider:
        // The form and its size come first: the other properties are read against them.
        m.insert(QStringLiteral("ScrollBarType"), spec.ScrollBarType);
        m.insert(QStringLiteral("HScrollSize"), spec.HScrollSize);
        m.insert(QStringLiteral("ValueType"), spec.ValueType);
        m.insert(QStringLiteral("MaxValue"), spec.MaxValue);
        m.insert(QStringLiteral("EQNormalStyle"), spec.EQNormalStyle);
        m.insert(QStringLiteral("LabelID"), spec.LabelID);
        m.insert(QStringLiteral("MuteRAMindex"), spec.MuteRAMindex);
        m.insert(QStringLiteral("TVisible"), spec.TVisible);
        break;
    case ControlKind::List:
        m.insert(QStringLiteral("ShowType"), spec.ShowType);
        m.insert(QStringLiteral("SpecialFeature"), spec.SpecialFeature);
        break;
    case ControlKind::Button:
    case ControlKind::Option:
        m.insert(QStringLiteral("PngIndexStr"), spec.PNGIndexStr);
        m.insert(QStringLiteral("ActionType"), spec.ActionType);
        m.insert(QStringLiteral("Value"), spec.Value);
        m.insert(QStringLiteral("SpecialFeature"), spec.SpecialFeature);
        break;
    }
    return m;
}

SkinnedControl* CreateControl(const ControlSpec& spec, QWidget* container, int containerWidth,
                              const ControlContext& context)
{
    const QVariantMap properties = PersistedProperties(spec);
    SkinnedControl* control = nullptr;
    switch (spec.kind) {
    case ControlKind::Slider: {
        auto* s = new MScrollBar(context.skin, container);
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
    control->setObjectName(ControlObjectName(spec.name, spec.index));
    control->setProperty("Tag", spec.Tag);
    control->setParamStore(context.store);
    control->setHiddenFlags(context.hidden);
    control->move(spec.placedRect(containerWidth).topLeft());
    return control;
}

} // namespace vt
