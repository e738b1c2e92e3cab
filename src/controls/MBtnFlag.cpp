/*
 * Draws the skinned button and turns pointer and wheel input into its signals. The constructor
 * runs ReadProperties with an empty map, so every property starts at its default, and a saved
 * layout later runs it again; setPNGIndexStr sizes the control from the first listed image. state_
 * indexes the image list. shownImage swaps that image for its grey variant while the bound address
 * is hidden, and for the grey Profession plate while disabled; paintMovingParts draws the result.
 * A press emits MouseDown first, then changes state_ and emits Click as ActionType says.
 */
#include "controls/MBtnFlag.h"

#include "controls/ControlAccessibility.h"
#include "controls/LayoutValues.h"
#include "controls/SkinImages.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace vt {

namespace {

// One standard wheel notch in angleDelta units (eighths of a degree); only exact single notches
// reach Wheel.
constexpr int kWheelNotch = 120;

// Grey variants shown while the button's address is hidden.
constexpr std::pair<int, int> kLockedImages[] = {{142, 304}, {143, 305}, {380, 196},
                                                 {381, 197}, {379, 198}, {378, 199}};
constexpr int kProfession = 312;
constexpr int kProfessionGrey = 317;

// Other buttons give 0, yet MouseDown is still emitted and the press still acts on the state.
int ButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Bits add up, e.g. Shift+Alt gives 1 | 4 = 5.
int ShiftBits(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

MBtnFlag::MBtnFlag(SkinImages& skin, QWidget* parent) : SkinnedControl(skin, parent)
{
    // Tab reaches a button; a click leaves the focus where it was (on the graph, say).
    setFocusPolicy(Qt::TabFocus);
    ReadProperties(QVariantMap());
    // Every Click, from the pointer or from Space, is announced; setValue announces changes made
    // by the program.
    connect(this, &MBtnFlag::Click, this, [this] { AnnounceControlChange(this); });
}

void MBtnFlag::ReadProperties(const QVariantMap& m)
{
    setPNGIndexStr(layout::Text(m, QStringLiteral("PngIndexStr"), QStringLiteral("142,143")));
    actionType_ = layout::Int(m, QStringLiteral("ActionType"), 3);
    // setValue runs after ActionType is read because the stored state depends on it: Value 1 with
    // ActionType 4 stores state 0.
    setValue(layout::Int(m, QStringLiteral("Value"), 0));
    setEnabled(layout::Bool(m, QStringLiteral("Enabled"), true));
    specialFeature_ = layout::Text(m, QStringLiteral("SpecialFeature"), QStringLiteral("0"));
}

void MBtnFlag::setPNGIndexStr(const QString& ids)
{
    pngIndexStr_ = ids;
    images_ = ids.split(QLatin1Char(','));
    const int first = SkinIdFromText(images_.value(0));
    setControlSize(skin().width(first), skin().height(first));
    update();
}

int MBtnFlag::Value() const
{
    // ActionType 4 stores the state inverted, so Value inverts it back: state 1 reads as 0.
    return actionType_ == 4 ? 1 - state_ : state_;
}

void MBtnFlag::setValue(int value)
{
    const int before = state_;
    switch (actionType_) {
    case 0:
    case 3: state_ = std::min(value, 1); break;
    case 4: state_ = 1 - std::min(value, 1); break;
    // Other action types keep any value, so state_ can pick any image in the list; a state past
    // the list makes shownImage give 0.
    default: state_ = value; break;
    }
    update();
    // Only a real change is announced, so applying the same value again stays silent.
    if (state_ != before)
        AnnounceControlChange(this);
}

bool MBtnFlag::locked() const
{
    return addr_ != -1 && addressHidden(addr_);
}

int MBtnFlag::shownImage() const
{
    if (state_ < 0 || state_ >= images_.size())
        return 0;
    int id = SkinIdFromText(images_[state_]);
    if (locked()) {
        for (auto [normal, grey] : kLockedImages)
            if (id == normal)
                id = grey;
    }
    if (!isEnabled() && id == kProfession)
        id = kProfessionGrey;
    return id;
}

void MBtnFlag::paintMovingParts(QPainter& p)
{
    if (const int id = shownImage()) {
        float angle = 0.0f;
        DrawSkinImage(skin(), QString::number(id), p, 0, 0, angle);
    }
}

void MBtnFlag::mousePressEvent(QMouseEvent* event)
{
    // A locked or disabled button emits nothing, not even MouseDown.
    if (!isEnabled() || locked())
        return;
    const QPointF pt = event->position();
    emit MouseDown(ButtonCode(event->button()), ShiftBits(event->modifiers()), static_cast<float>(pt.x()),
                   static_cast<float>(pt.y()));
    switch (actionType_) {
    case 0:
        // Toggle: each press flips between 0 and 1.
        state_ = state_ == 0 ? 1 : 0;
        emit Click();
        break;
    case 1:
        // Momentary: held at 1 until mouseReleaseEvent sets 0 and clicks.
        state_ = 1;
        break;
    case 2:
        // ActionType 2 leaves state_ to the program.
        emit Click();
        break;
    case 3:
    case 4:
        // The right half gives 1 and the left half gives 0; on a 120-wide button a press at x 60
        // gives 1.
        state_ = pt.x() >= width() / 2.0 ? 1 : 0;
        emit Click();
        break;
    default:
        break;
    }
    update();
}

void MBtnFlag::mouseReleaseEvent(QMouseEvent*)
{
    if (!isEnabled() || locked())
        return;
    if (actionType_ == 1) {
        state_ = 0;
        emit Click();
    }
    if (!closing())
        update();
}

void MBtnFlag::enterEvent(QEnterEvent*)
{
    if (locked())
        return;
    // This flag makes sure MouseLeave only follows a MouseIn that was actually emitted.
    pointerInside_ = true;
    emit MouseIn();
}

void MBtnFlag::leaveEvent(QEvent*)
{
    if (locked() || !pointerInside_)
        return;
    pointerInside_ = false;
    emit MouseLeave();
    update();
}

void MBtnFlag::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // Only a single vertical notch with no modifier counts. Smooth-scroll deltas, horizontal
    // motion and modified wheels are ignored, so they pass on to the parent.
    const bool notch = event->angleDelta().x() == 0 && (delta == kWheelNotch || delta == -kWheelNotch) &&
                       event->modifiers() == Qt::NoModifier;
    if (locked() || !notch) {
        event->ignore();
        return;
    }
    event->accept();
    emit Wheel(delta > 0);
}

void MBtnFlag::changeEvent(QEvent* event)
{
    SkinnedControl::changeEvent(event);
    // With DisabledRefresh, enabling or disabling the button also calls Refresh.
    if (event->type() == QEvent::EnabledChange && specialFeature_ == QLatin1String("DisabledRefresh"))
        Refresh();
}

} // namespace vt
