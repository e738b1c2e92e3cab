#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QByteArray;
class QObject;

namespace vt {

// A window's controls, their persisted properties and their places, read from the JSON
// files under resources/layouts/<window>/ (embedded as ":/layouts/<window>/").
//
// File: {"containers": [container, ...]}
// Container: "name", optional "AccessibleName", "page", "w", "h" (pixels; for the strips that follow the
//   window's width, the width at the smallest window), "panels", "labels", "controls".
// Panel: "x", "y", "w", "h": a section drawn behind a group of controls.
// Label: "text", "x", "y", optional "w", "align" (left | center | right, within w),
//   "style" (title | label | unit | scale).
// Control: "name", optional "index" (control arrays), "kind" (slider | list | button |
//   option), "x" or "fromRight" (distance of the left edge from the container's right
//   edge), "y", "w", "h", optional "EffectView" (0 .. 2: shown in that effect view only),
//   "Tag", "AccessibleName" (what assistive technology calls the control: its caption,
//   or a name made of the page's labels where it shows none), "AccessibleRole" (button |
//   toggle | radio | tab | graphic; absent: from the kind and ActionType), and
//   the persisted properties of its kind under their own names, with the controls'
//   defaults when absent. Unknown keys are errors, so a misspelt property cannot
//   silently fall back to its default.

enum class ControlKind { Slider, List, Button, Option };
enum class LabelStyle { Title, Label, Unit, Scale };

struct LayoutLabel {
    QString text;
    LabelStyle style = LabelStyle::Label;
    int x = 0;
    int y = 0;
    int width = 0;  // box the text is aligned in; 0: the text's own width
    Qt::Alignment align = Qt::AlignLeft;
};

struct ControlSpec {
    QString name;
    int index = -1;  // -1: not a control array
    ControlKind kind = ControlKind::Slider;
    QString container;
    QRect rect;          // x is meaningless while fromRight is set
    int fromRight = -1;  // >= 0: left edge = container width - fromRight
    int effectView = -1; // 0 .. 2 for the effect page's band strips
    QString Tag;
    QString AccessibleName;
    QString AccessibleRole;  // empty: from the kind and ActionType

    // Slider (MScrollBar). Types 0 and 1 fix their own ValueType and MaxValue.
    int ScrollBarType = 0;
    int ValueType = 0;
    int MaxValue = 80;
    int HScrollSize = 0;
    int EQNormalStyle = 0;
    int LabelID = 105;
    int MuteRAMindex = 0;
    bool TVisible = true;

    // Drop-down list (MComboBox).
    int ShowType = 0;

    // Image button (MBtnFlag); options are image buttons too.
    QString PNGIndexStr = QStringLiteral("142,143");
    int ActionType = 3;
    int Value = 0;

    // Lists and buttons ("0" when absent); sliders keep none.
    QString SpecialFeature;
    bool Enabled = true;

    // Set by BindTags: AddressFromTag(Tag), -1 when there is no tag or it is not an address.
    int Addr = -1;

    // Where the control sits in a container of the given width.
    QRect placedRect(int containerWidth) const;
    // "MyScrollBar(126)" or "cmdByPass".
    QString displayName() const;
};

struct ContainerLayout {
    QString name;
    QString AccessibleName;  // what assistive technology calls the container (a page's title)
    int page = -1;
    QSize size;
    QList<QRect> panels;
    QList<LayoutLabel> labels;
    QList<ControlSpec> controls;
};

struct WindowLayout {
    QString window;
    QList<ContainerLayout> containers;

    const ContainerLayout* container(const QString& name) const;
    const ContainerLayout* page(int n) const;
    // index -1 finds a control that is not an array element.
    const ControlSpec* control(const QString& name, int index = -1) const;
    QList<const ControlSpec*> allControls() const;
};

// The resource folder of a window's layout files.
QString WindowLayoutFolder(const QString& window);

// Reads every *.json file of the folder (in name order) into one layout. On failure
// returns false and sets error to "<file>: <what is wrong>"; layout is then incomplete.
bool ReadWindowLayout(const QString& folder, WindowLayout* layout, QString* error);
// Adds the containers of one file's text to the layout.
bool ParseWindowLayout(const QByteArray& json, const QString& source, WindowLayout* layout, QString* error);

// Gives every control with a non-empty tag its address; controls without one keep -1.
void BindTags(WindowLayout& layout);
// The same for a window that exists: every object under root (root included) whose
// "Tag" property is a non-empty text gets its "Addr" property set. Returns how many.
int BindTags(QObject* root);

} // namespace vt
