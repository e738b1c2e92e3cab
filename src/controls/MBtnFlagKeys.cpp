// MBtnFlag: Space on the focused button, through the pointer's own press and release.

#include "controls/MBtnFlag.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vt {

// On a two-sided switch the point lies in the half opposite the current state, so a synthesized
// press flips it. For example, state 1 on a 100-wide switch gives x 25, which mousePressEvent
// turns into 0.
QPointF MBtnFlag::pressPoint() const
{
    const qreal y = height() / 2.0;
    if (actionType_ == 3 || actionType_ == 4)
        return {state_ == 1 ? width() / 4.0 : width() * 3.0 / 4.0, y};
    return {width() / 2.0, y};
}

void MBtnFlag::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        SkinnedControl::keyPressEvent(event);
        return;
    }
    event->accept();
    // Auto-repeat and a repeated press while Space is held are swallowed, so one keystroke gives
    // one press.
    if (event->isAutoRepeat() || spaceDown_)
        return;
    spaceDown_ = true;
    const QPointF at = pressPoint();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
}

void MBtnFlag::keyReleaseEvent(QKeyEvent* event)
{
    // Release takes Space with any modifier, so a press is never left without its release.
    if (event->key() != Qt::Key_Space) {
        SkinnedControl::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || !spaceDown_)
        return;
    spaceDown_ = false;
    // The position does not matter here: mouseReleaseEvent reads no coordinates.
    const QPointF at = rect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

} // namespace vt
