/*
 * Decides which window edge a pointer is near and resizes a rectangle for a drag from that edge,
 * both driven by kRules. Each rule lists the edges it needs, together with its name and its cursor
 * shape. PointerEdgeAt tries the rules in order and returns the first match, so the four corners,
 * which are listed first, win over single edges. PointerEdge::Move has no rule, so it maps to
 * "Move", the arrow cursor and an unchanged rectangle.
 */
#include "editor/WindowEdges.h"

#include <algorithm>

namespace vt {
namespace {

// With left at 100, a pointer at x 104 is near the left edge and one at x 105 is not.
constexpr int kNear = 5;

struct EdgeRule {
    PointerEdge edge;
    const char* name;
    Qt::CursorShape shape;
    bool left, right, up, down;
};
// In the order the rules are tried.
constexpr EdgeRule kRules[] = {
    {PointerEdge::LeftUp, "LeftUp", Qt::SizeFDiagCursor, true, false, true, false},
    {PointerEdge::RightDown, "RightDown", Qt::SizeFDiagCursor, false, true, false, true},
    {PointerEdge::RightUp, "RightUp", Qt::SizeBDiagCursor, false, true, true, false},
    {PointerEdge::LeftDown, "LeftDown", Qt::SizeBDiagCursor, true, false, false, true},
    {PointerEdge::Left, "Left", Qt::SizeHorCursor, true, false, false, false},
    {PointerEdge::Right, "Right", Qt::SizeHorCursor, false, true, false, false},
    {PointerEdge::Up, "Up", Qt::SizeVerCursor, false, false, true, false},
    {PointerEdge::Down, "Down", Qt::SizeVerCursor, false, false, false, true},
};

const EdgeRule* RuleOf(PointerEdge edge)
{
    for (const EdgeRule& r : kRules)
        if (r.edge == edge)
            return &r;
    return nullptr;
}

} // namespace

QString PointerEdgeName(PointerEdge edge)
{
    const EdgeRule* r = RuleOf(edge);
    return QLatin1String(r ? r->name : "Move");
}

Qt::CursorShape PointerEdgeShape(PointerEdge edge)
{
    const EdgeRule* r = RuleOf(edge);
    return r ? r->shape : Qt::ArrowCursor;
}

PointerEdge PointerEdgeAt(const QRect& window, const QPoint& p)
{
    const int l = window.left();
    const int t = window.top();
    const int r = window.left() + window.width();
    const int b = window.top() + window.height();
    // The test includes r and b, one past the last pixel, so a pointer on that line is inside the
    // window and near the far edge.
    if (p.x() < l || p.x() > r || p.y() < t || p.y() > b)
        return PointerEdge::Move;
    const bool nearLeft = p.x() < l + kNear;
    const bool nearTop = p.y() < t + kNear;
    const bool nearRight = p.x() > r - kNear;
    const bool nearBottom = p.y() > b - kNear;
    // Example: for a window at 0,0 of size 100x50 and a pointer at 98,48, nearRight (98 > 95) and
    // nearBottom (48 > 45) hold. LeftUp fails, and RightDown matches before Right or Down are
    // tried.
    for (const EdgeRule& rule : kRules) {
        if ((!rule.left || nearLeft) && (!rule.right || nearRight) && (!rule.up || nearTop) &&
            (!rule.down || nearBottom))
            return rule.edge;
    }
    return PointerEdge::Move;
}

QRect SizedRect(const QRect& start, PointerEdge edge, const QPoint& delta, const QSize& minimum)
{
    const EdgeRule* rule = RuleOf(edge);
    if (!rule)
        return start;
    int left = start.left();
    int top = start.top();
    int right = start.left() + start.width();   // one past, as the edges are counted
    int bottom = start.top() + start.height();
    // A moving left or top edge stops at the minimum size. For example, with width 200, minimum 50
    // and delta.x 180, left moves by 150 rather than 180, leaving width 50.
    if (rule->left)
        left = std::min(left + delta.x(), right - minimum.width());
    // The right and bottom edges are held at least the minimum past the left or top edge, which
    // stays fixed for these rules.
    if (rule->right)
        right = std::max(right + delta.x(), left + minimum.width());
    if (rule->up)
        top = std::min(top + delta.y(), bottom - minimum.height());
    if (rule->down)
        bottom = std::max(bottom + delta.y(), top + minimum.height());
    return QRect(left, top, right - left, bottom - top);
}

} // namespace vt
