#pragma once

#include "editor/WindowEdges.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

namespace vt {

// Moving and sizing the borderless main window with the pointer. A left press on the
// title image or the top strip moves the window with the pointer until the button is
// released. Every tick of tmrMoveWindow finds the edge or corner under the pointer
// (pointerEdge) and shows the matching pointer shape for the whole program; a left
// press on the window itself near an edge or corner sizes it from there, never below
// its minimum size, until the release. A press away from the edges does nothing.
//
// The main window lives in the frame's window area, so the program moves and sizes
// its frame there itself; a top-level window is handed to the window manager instead.
class WindowMoveSize : public QObject {
    Q_OBJECT

public:
    // moveHandles: the widgets a press on which moves the window (MBtnFlag1, Picture2).
    WindowMoveSize(QWidget& window, QList<QWidget*> moveHandles, QTimer* tmrMoveWindow);
    ~WindowMoveSize() override;

    // Where the pointer is on the screen (QCursor::pos unless a test sets another).
    void setPointerPosition(std::function<QPoint()> position) { pointerPosition_ = std::move(position); }

    // Tick of tmrMoveWindow.
    void EdgeTick();

    QString pointerEdge() const { return PointerEdgeName(pointerEdge_); }
    bool sizingDrag() const { return sizingDrag_; }
    bool moving() const { return moving_; }
    // The widget that is moved and sized: the window's frame in the window area, or the
    // window itself when it stands alone.
    QWidget* frameWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect screenRect() const;
    void startMove(const QPoint& global);
    void startSizing(const QPoint& global);
    void follow(const QPoint& global);
    void end();
    void showShape(PointerEdge edge);

    QWidget& window_;
    QList<QWidget*> moveHandles_;
    std::function<QPoint()> pointerPosition_;
    PointerEdge pointerEdge_ = PointerEdge::Move;
    PointerEdge dragEdge_ = PointerEdge::Move;
    bool sizingDrag_ = false;
    bool moving_ = false;
    bool shapeShown_ = false;
    QPoint pressGlobal_;
    QRect startRect_;
};

} // namespace vt
