/*
 * Moves and sizes the main window with the left button through an event filter on the whole
 * application. A press on a move handle starts a move. A press on the window itself near an edge
 * starts a sizing. Later moves go to follow and the release goes to end. When the moved widget (a
 * QMdiSubWindow parent, else the window) is top-level, the window system does the move or resize
 * and no drag state is kept. Otherwise follow works out the geometry from the press point and the
 * rectangle at the press. EdgeTick runs on each tmrMoveWindow tick outside drags and keeps at most
 * one override cursor pushed, tracked by shapeShown_.
 */
#include "editor/WindowMoveSize.h"

#include <QApplication>
#include <QCursor>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace vt {
namespace {

// How much of a moved window stays inside the window area: its top strip, and enough
// of its width to take hold of it again.
constexpr int kKeepVisibleWidth = 120;
// follow keeps x within [120 - frame width, area width - 120] and y within [0, area height - 30].
// For an 800 x 600 area and a 400-wide frame, x stays within -280 .. 680 and y within 0 .. 570.
constexpr int kKeepVisibleHeight = 30;

// Edges for QWindow::startSystemResize. Move maps to no edge, but startSizing returns before using
// it.
Qt::Edges SystemEdges(PointerEdge edge)
{
    switch (edge) {
    case PointerEdge::Left: return Qt::LeftEdge;
    case PointerEdge::Right: return Qt::RightEdge;
    case PointerEdge::Up: return Qt::TopEdge;
    case PointerEdge::Down: return Qt::BottomEdge;
    case PointerEdge::LeftUp: return Qt::LeftEdge | Qt::TopEdge;
    case PointerEdge::RightUp: return Qt::RightEdge | Qt::TopEdge;
    case PointerEdge::LeftDown: return Qt::LeftEdge | Qt::BottomEdge;
    case PointerEdge::RightDown: return Qt::RightEdge | Qt::BottomEdge;
    case PointerEdge::Move: break;
    }
    return {};
}

} // namespace

WindowMoveSize::WindowMoveSize(QWidget& window, QList<QWidget*> moveHandles, QTimer* tmrMoveWindow)
    : QObject(&window), window_(window), moveHandles_(std::move(moveHandles)),
      pointerPosition_([] { return QCursor::pos(); })
{
    // Null handles are dropped, so the list holds only existing widgets.
    moveHandles_.removeAll(nullptr);
    // Seen for the whole program: a press that the window's children leave travels on
    // to the window, and a drag's moves and release go to whichever widget took the press.
    qApp->installEventFilter(this);
    // The shape follows the pointer only while tmrMoveWindow runs; frmEQ::Load starts it.
    connect(tmrMoveWindow, &QTimer::timeout, this, &WindowMoveSize::EdgeTick);
}

WindowMoveSize::~WindowMoveSize()
{
    qApp->removeEventFilter(this);
    // The shape is popped only if one was pushed, which keeps the application's override-cursor
    // stack balanced.
    if (shapeShown_)
        QApplication::restoreOverrideCursor();
}

QWidget* WindowMoveSize::frameWidget() const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window_.parentWidget()))
        return sub;
    return &window_;
}

QRect WindowMoveSize::screenRect() const
{
    // The window's rectangle in global coordinates, the same space as QCursor::pos and the events'
    // globalPosition.
    return QRect(window_.mapToGlobal(QPoint(0, 0)), window_.size());
}

void WindowMoveSize::EdgeTick()
{
    if (moving_ || sizingDrag_)
        return;  // the shape of the drag stays until the release
    // A hidden window counts as Move, so no shape is shown for it.
    pointerEdge_ = window_.isVisible() ? PointerEdgeAt(screenRect(), pointerPosition_()) : PointerEdge::Move;
    showShape(pointerEdge_);
}

void WindowMoveSize::showShape(PointerEdge edge)
{
    if (edge == PointerEdge::Move) {
        if (shapeShown_)
            QApplication::restoreOverrideCursor();
        shapeShown_ = false;
        return;
    }
    const QCursor shape(PointerEdgeShape(edge));
    // An already shown shape is replaced rather than pushed again, so repeated ticks never stack
    // cursors.
    if (shapeShown_)
        QApplication::changeOverrideCursor(shape);
    else
        QApplication::setOverrideCursor(shape);
    shapeShown_ = true;
}

bool WindowMoveSize::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons, and presses during a drag, pass through untouched.
        if (mouse->button() != Qt::LeftButton || moving_ || sizingDrag_)
            return false;
        const QPoint global = mouse->globalPosition().toPoint();
        // A press on a handle is consumed, so the handle itself does not act on it.
        if (watched->isWidgetType() && moveHandles_.contains(static_cast<QWidget*>(watched))) {
            startMove(global);
            return true;
        }
        // This is reached only for a press the window's children left. The press is consumed only
        // when a drag of our own started; a system resize leaves sizingDrag_ false, so the press
        // passes on.
        if (watched == &window_) {
            startSizing(global);
            return sizingDrag_;
        }
        return false;
    }
    case QEvent::MouseMove: {
        // Moves and releases are never consumed, so the widget that took the press still sees
        // them.
        if (!moving_ && !sizingDrag_)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
            follow(mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::MouseButtonRelease:
        if ((moving_ || sizingDrag_) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            end();
        return false;
    default: return false;
    }
}

void WindowMoveSize::startMove(const QPoint& global)
{
    QWidget* frame = frameWidget();
    // For a top-level frame the window system follows the pointer; moving_ stays false, so the
    // filter ignores the rest of the drag.
    if (frame->isWindow()) {
        if (QWindow* w = frame->windowHandle())
            w->startSystemMove();
        return;
    }
    moving_ = true;
    pressGlobal_ = global;
    startRect_ = frame->geometry();
}

void WindowMoveSize::startSizing(const QPoint& global)
{
    // The edge under the press itself: the tick may not have seen the pointer arrive.
    pointerEdge_ = PointerEdgeAt(screenRect(), global);
    // A press away from the edges starts nothing and passes on.
    if (pointerEdge_ == PointerEdge::Move)
        return;
    showShape(pointerEdge_);
    QWidget* frame = frameWidget();
    if (frame->isWindow()) {
        if (QWindow* w = frame->windowHandle())
            w->startSystemResize(SystemEdges(pointerEdge_));
        return;
    }
    sizingDrag_ = true;
    dragEdge_ = pointerEdge_;
    pressGlobal_ = global;
    startRect_ = frame->geometry();
}

void WindowMoveSize::follow(const QPoint& global)
{
    QWidget* frame = frameWidget();
    // Geometry is always derived from the rectangle at the press plus the total offset, not step
    // by step, so rounding cannot build up.
    const QPoint delta = global - pressGlobal_;
    if (moving_) {
        QPoint to = startRect_.topLeft() + delta;
        if (QWidget* area = frame->parentWidget()) {
            const int w = area->width();
            const int h = area->height();
            // The max(0, ...) keeps the upper bound from going negative when the area is narrower
            // than the kept width.
            to.setX(std::clamp(to.x(), kKeepVisibleWidth - startRect_.width(), std::max(0, w - kKeepVisibleWidth)));
            to.setY(std::clamp(to.y(), 0, std::max(0, h - kKeepVisibleHeight)));
        }
        frame->move(to);
        return;
    }
    // The larger of the frame's and the window's minimum sizes bounds the new rectangle.
    const QSize minimum = frame->minimumSize().expandedTo(window_.minimumSize());
    QRect to = SizedRect(startRect_, dragEdge_, delta, minimum);
    // The top strip stays inside the window area, where it can be taken hold of.
    if (to.top() < 0 && startRect_.top() >= 0)
        to.setTop(0);
    frame->setGeometry(to);
}

void WindowMoveSize::end()
{
    // The shape is left as it is; the next EdgeTick sets it again from the pointer.
    moving_ = false;
    sizingDrag_ = false;
    dragEdge_ = PointerEdge::Move;
}

} // namespace vt
