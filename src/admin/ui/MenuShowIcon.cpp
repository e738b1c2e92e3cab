/*
 * Paints the menu visibility icon in code at four pixel sizes instead of loading an image.
 */
#include "admin/ui/MenuShowIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vt {
namespace {

QPixmap Draw(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // All drawing uses a 16-unit grid scaled to the pixmap, so at size 32 one unit is 2 pixels.
    p.scale(size / 16.0, size / 16.0);
    // The sheet.
    p.setPen(QPen(QColor(70, 70, 90), 0.8));
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(QRectF(1.5, 0.5, 13, 15), 1.5, 1.5);
    // Three rows: a box and a line of text each; the middle item is cleared (hidden).
    const bool ticked[] = {true, false, true};
    for (int row = 0; row < 3; ++row) {
        // Rows start at y 2.5, 7 and 11.5; each 3.5-unit box ends by 15, inside the sheet's lower
        // edge at 15.5.
        const qreal y = 2.5 + row * 4.5;
        p.setPen(QPen(QColor(70, 70, 90), 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, y, 3.5, 3.5));
        if (ticked[row]) {
            QPainterPath tick;
            tick.moveTo(3.6, y + 1.8);
            tick.lineTo(4.6, y + 2.9);
            tick.lineTo(6.2, y + 0.6);
            p.setPen(QPen(QColor(20, 150, 60), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        // The cleared row's text line is drawn grey, the ticked rows' lines dark.
        p.setPen(QPen(ticked[row] ? QColor(60, 60, 80) : QColor(170, 170, 180), 1.0));
        p.drawLine(QPointF(8, y + 1.75), QPointF(13, y + 1.75));
    }
    return pixmap;
}

} // namespace

QIcon MenuShowIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(Draw(size));
    return icon;
}

} // namespace vt
