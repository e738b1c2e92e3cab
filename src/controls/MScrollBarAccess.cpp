// MScrollBar: what assistive technology and the keyboard focus add to the pointer's road.

#include "controls/MScrollBar.h"

#include "controls/SliderMoveEvent.h"

#include <QFocusEvent>

#include <algorithm>

namespace vt {

bool MScrollBar::event(QEvent* event)
{
    if (event->type() == SliderMoveEvent::eventType()) {
        moveTo(static_cast<SliderMoveEvent*>(event)->position());
        return true;
    }
    return SkinnedControl::event(event);
}

// As a drag to that position: nothing while the slider ignores the pointer, Scroll only
// when the position changes.
void MScrollBar::moveTo(int position)
{
    if (!tVisible_ || !isEnabled() || locked() || eqDisabled_)
        return;
    const int p = std::clamp(position, 0, maxValue_);
    if (p == position_)
        return;
    leaveStoredBeyondEnd();
    position_ = p;
    lastReported_ = p;
    update();
    emit Scroll();
}

void MScrollBar::focusInEvent(QFocusEvent* event)
{
    SkinnedControl::focusInEvent(event);
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
}

void MScrollBar::focusOutEvent(QFocusEvent* event)
{
    SkinnedControl::focusOutEvent(event);
    // The entry box taking the focus leaves the slider's own keys as they were.
    if (event->reason() != Qt::PopupFocusReason && !isAncestorOf(QWidget::focusWidget()))
        keyboardFocus_ = false;
}

void MScrollBar::updateFocusPolicy()
{
    setFocusPolicy(tVisible_ ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace vt
