/*
 * Paints the dropped list's rows and turns pointer movement and clicks into a highlight and a
 * rowClicked signal. Rows are kRowHeight tall from y = 0, and the highlight is -1 or a valid row,
 * reset whenever the entries change. Every input handler first asks inert(), so while the owner
 * refuses input the list neither follows the pointer nor reports a click.
 */
#include "controls/ComboDropList.h"

#include "common/Rounding.h"

#include <QMouseEvent>
#include <QPainter>

namespace vt {

namespace {
const QColor kBackground(192, 192, 192);
const QColor kText(64, 64, 64);
const QColor kHighlight(0x2d, 0x6f, 0xd0);
} // namespace

ComboDropList::ComboDropList(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("List1"));
    // Tool, frameless and no-focus flags, together with showing without activation, keep the
    // keyboard focus on the owning control while the list floats over it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Tracking delivers move events with no button held, which the hover highlight needs.
    setMouseTracking(true);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    hide();
}

void ComboDropList::setEntries(const QStringList& entries)
{
    entries_ = entries;
    highlighted_ = -1;
    update();
}

void ComboDropList::setHighlighted(int row)
{
    highlighted_ = row >= 0 && row < count() ? row : -1;
    update();
}

int ComboDropList::rowAt(qreal y) const
{
    // With y = 30, the row is 30 / 12 = 2. A negative y, or a row past the entries (such as the
    // blank row that listHeight adds at the bottom), gives -1.
    const int row = RoundToInt(y) / kRowHeight;
    return y >= 0 && row < count() ? row : -1;
}

void ComboDropList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int i = 0; i < count(); ++i) {
        const QRect row(1, i * kRowHeight, width() - 2, kRowHeight);
        if (i == highlighted_) {
            p.fillRect(row, kHighlight);
            p.setPen(Qt::white);
        } else {
            p.setPen(kText);
        }
        p.drawText(row.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, entries_[i]);
    }
}

void ComboDropList::mouseMoveEvent(QMouseEvent* event)
{
    if (inert())
        return;
    const int row = rowAt(event->position().y());
    if (row >= 0 && row != highlighted_)
        setHighlighted(row);
}

void ComboDropList::mousePressEvent(QMouseEvent* event)
{
    // Only a left press made while input was accepted arms the release, so a click that began
    // while the owner was locked reports nothing.
    pressed_ = !inert() && event->button() == Qt::LeftButton;
}

void ComboDropList::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || inert())
        return;
    pressed_ = false;
    // A press released outside the list, because the pointer was dragged away, reports no row.
    if (!rect().contains(event->position().toPoint()))
        return;
    const int row = rowAt(event->position().y());
    if (row < 0)
        return;  // the blank row below the entries
    setHighlighted(row);
    emit rowClicked(row);
}

} // namespace vt
