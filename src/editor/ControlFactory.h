#pragma once

#include "model/HiddenFlags.h"
#include "editor/WindowLayout.h"

#include <QString>
#include <QVariantMap>

class QWidget;

namespace vt {

class ParamStore;
class SkinImages;
class SkinnedControl;

// What every skinned control of a window draws from and reads its lock state from.
struct ControlContext {
    SkinImages& skin;
    const ParamStore* store = nullptr;
    const HiddenFlagTable* hidden = nullptr;
};

// "MyScrollBar_126" for an element of a control array, the plain name otherwise.
QString ControlObjectName(const QString& name, int index);

// The persisted properties of a layout entry under the keys its control reads.
QVariantMap PersistedProperties(const ControlSpec& entry);

// Creates the skinned control a layout entry describes (slider, list, or image button
// for buttons and options) as a child of container, at its place in a container of the
// given width. The control carries the entry's tag in its "Tag" property and is not
// bound yet (Addr -1); it draws nothing before its first BkGround_Init.
SkinnedControl* CreateControl(const ControlSpec& entry, QWidget* container, int containerWidth,
                              const ControlContext& context);

} // namespace vt
