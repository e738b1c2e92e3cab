/*
 * Drops user input to a slider while this object lives. The constructor filters the slider and the
 * children it has at that moment, and the destructor unhooks only those still alive, which
 * QPointer tells apart. Slider-move events and the listed press, move, key and wheel events are
 * swallowed; the rest pass.
 */
#include "editor/SliderInputBlock.h"

#include "controls/SliderMoveEvent.h"

#include <QEvent>
#include <QWidget>

namespace vt {

SliderInputBlock::SliderInputBlock(QWidget* slider)
{
    targets_ << slider;
    for (QWidget* child : slider->findChildren<QWidget*>())
        targets_ << child;
    for (const QPointer<QWidget>& w : std::as_const(targets_))
        w->installEventFilter(this);
}

SliderInputBlock::~SliderInputBlock()
{
    for (const QPointer<QWidget>& w : std::as_const(targets_))
        if (w)
            w->removeEventFilter(this);
}

bool SliderInputBlock::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == SliderMoveEvent::eventType())
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace vt
