#pragma once

// Which edge of a window the pointer is near, and what a sizing drag from that edge
// makes of the window's rectangle.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace vt {

enum class PointerEdge { Move, Left, Right, Up, Down, LeftUp, RightUp, LeftDown, RightDown };

// pointerEdge's text: "Left", "Right", "Up", "Down", "LeftUp", "RightUp", "LeftDown",
// "RightDown", or "Move" for none.
QString PointerEdgeName(PointerEdge edge);

// The pointer shape shown near the edge: diagonal, horizontal, vertical, or the default.
Qt::CursorShape PointerEdgeShape(PointerEdge edge);

// The window occupies [left, left + width) x [top, top + height) on the screen; an edge
// is near when the pointer lies within 5 pixels inside it (the far edges count from
// left + width and top + height, as the screen's window rectangles do). A pointer
// outside the window is near no edge. Corners win over single edges.
PointerEdge PointerEdgeAt(const QRect& window, const QPoint& pointer);

// The rectangle after a sizing drag from `edge` by `delta` pixels: the edges named move,
// the others stay; never smaller than `minimum` (the moving edge stops there).
QRect SizedRect(const QRect& start, PointerEdge edge, const QPoint& delta, const QSize& minimum);

} // namespace vt
