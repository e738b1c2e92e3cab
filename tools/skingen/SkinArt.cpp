/*
 * Paints skin artwork with QPainter into whatever rectangle the caller gives. Colours come from
 * the pal namespace and from coloursFor, which turns a PlateLook into a PlateColours record.
 * Labels go through drawFittedText, which shrinks the font until the text fits. Each drawing
 * routine brackets its pen and brush changes with save and restore, so calls can be chained on one
 * painter. Most outlines are drawn on a rect inset by half a pixel, so 1 px strokes land on whole
 * pixels.
 */
#include "SkinArt.h"

#include "SkinPalette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace skin {

namespace {

// textShift moves the label down (1 px when pressed). highlightLine picks a light top line for
// raised looks or a dark inner shadow for sunken ones. Records given only four values keep shift 0
// and the light line.
struct PlateColours {
    QColor top, bottom, edge, text;
    qreal textShift = 0;
    bool highlightLine = true;
};

// A look outside the listed ones falls through to a default-constructed record.
PlateColours coloursFor(PlateLook look)
{
    using namespace pal;
    switch (look) {
    case PlateLook::Normal: return {raisedTop, raisedBottom, raisedEdge, text};
    case PlateLook::Pressed: return {sunkenTop, sunkenBottom, sunkenEdge, QColor(0xa6, 0xb8, 0xcc), 1, false};
    case PlateLook::Active: return {QColor(0x1c, 0x33, 0x52), QColor(0x12, 0x22, 0x38), blue, Qt::white};
    case PlateLook::ActiveMagenta:
        return {QColor(0x46, 0x17, 0x40), QColor(0x2c, 0x0e, 0x29), magenta, Qt::white};
    case PlateLook::Engaged: return {QColor(0x3a, 0x2a, 0x10), QColor(0x24, 0x1a, 0x0a), amber, amber};
    case PlateLook::Grey: return {QColor(0x3b, 0x3e, 0x43), QColor(0x33, 0x36, 0x3a), QColor(0x4a, 0x4d, 0x52),
                                  textOff, 0, false};
    case PlateLook::Highlight: return {QColor(0x5c, 0x64, 0x70), QColor(0x45, 0x4c, 0x56), greyHi, Qt::white};
    }
    return {};
}

// Shrinks r by d on every side. With d 0.5, a 0..20 rect becomes 0.5..19.5, so a 1 px pen centred
// on the edge covers exactly pixels 0 and 19.
QRectF inset(const QRectF& r, qreal d) { return r.adjusted(d, d, -d, -d); }

} // namespace

// Starts at fontPx and steps down one pixel while the text is wider than r, stopping at 6 px even
// if it still overflows; height is not checked. A label too wide at 14 px that fits at 12 px is
// drawn at 12 px.
void drawFittedText(QPainter& p, const QRectF& r, const QString& text, int fontPx, const QColor& colour,
                    int alignment, bool bold)
{
    QFont font = pal::plateFont(fontPx, bold);
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > r.width())
        font.setPixelSize(font.pixelSize() - 1);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, alignment, text);
    p.restore();
}

void drawStripText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour)
{
    // The largest font, up to the plates' 11 px, whose inked height (caps and any
    // descenders) fits the strip.
    QFont font = pal::plateFont(6);
    // Stops at the first size that fails and keeps the last one that fitted, with half a pixel of
    // height and one pixel of width to spare. If 7 px already fails, 6 px is used whether it fits
    // or not.
    for (int px = 7; px <= 11; ++px) {
        QFont bigger = pal::plateFont(px);
        const QFontMetricsF fm(bigger);
        if (fm.tightBoundingRect(text).height() > r.height() - 0.5 || fm.horizontalAdvance(text) > r.width() - 1)
            break;
        font = bigger;
    }
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    // ink.top() is the inked top measured from the baseline and is negative, so subtracting it
    // centres the ink. For r.top() 10, height 12, ink top −8 and ink height 9, the baseline is 10
    // + 1.5 + 8 = 19.5, rounded to 20.
    const qreal baseline = r.top() + (r.height() - ink.height()) / 2.0 - ink.top();
    p.save();
    p.setFont(font);
    p.setPen(colour);
    // The baseline is rounded to a whole pixel row, and the text starts 1 px inside the left edge,
    // matching the width margin allowed above.
    p.drawText(QPointF(r.left() + 1, std::round(baseline)), text);
    p.restore();
}

void drawPlate(QPainter& p, const QRectF& r, PlateLook look, const QString& text, int fontPx, qreal radius)
{
    const PlateColours c = coloursFor(look);
    const QRectF body = inset(r, 0.5);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, c.top);
    g.setColorAt(1, c.bottom);
    p.save();
    p.setPen(QPen(c.edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
    if (c.highlightLine) {
        p.setPen(QPen(QColor(255, 255, 255, look == PlateLook::Grey ? 12 : 28), 1));
        // The line sits 1 px below the top and spans only between the corner radii, so it stays
        // off the rounded corners; Grey plates get alpha 12 instead of 28.
        p.drawLine(QPointF(body.left() + radius, body.top() + 1), QPointF(body.right() - radius, body.top() + 1));
    } else {
        // Inner shadow along the top edge of a sunken plate.
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.drawLine(QPointF(body.left() + radius, body.top() + 1), QPointF(body.right() - radius, body.top() + 1));
    }
    // Lit looks get a second outline 1 px inside, in the edge colour at alpha 70, with its radius
    // cut by half a pixel to follow the outer curve.
    if (look == PlateLook::Active || look == PlateLook::ActiveMagenta || look == PlateLook::Engaged) {
        QColor glow = c.edge;
        glow.setAlpha(70);
        p.setPen(QPen(glow, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(inset(body, 1), radius - 0.5, radius - 0.5);
    }
    p.restore();
    // Text is drawn after restore, as drawFittedText saves its own state. The label box is 3 px in
    // from each side and moved down by textShift at both top and bottom, so a pressed label shifts
    // 1 px without shrinking. Every look but Grey is bold.
    if (!text.isEmpty())
        drawFittedText(p, body.adjusted(3, c.textShift, -3, c.textShift), text, fontPx, c.text, Qt::AlignCenter,
                       look != PlateLook::Grey);
}

void drawTab(QPainter& p, const QRectF& r, bool selected, const QString& text)
{
    const QRectF body = r.adjusted(1.5, 3.5, -1.5, -0.5);
    QPainterPath path;
    const qreal rad = 5;
    // The outline runs up the left side and rounds both top corners with quadratic curves whose
    // control points are the corners themselves. It then comes down the right side, and
    // closeSubpath draws the bottom edge.
    path.moveTo(body.bottomLeft());
    path.lineTo(body.left(), body.top() + rad);
    path.quadTo(body.topLeft(), QPointF(body.left() + rad, body.top()));
    path.lineTo(body.right() - rad, body.top());
    path.quadTo(body.topRight(), QPointF(body.right(), body.top() + rad));
    path.lineTo(body.bottomRight());
    path.closeSubpath();
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    if (selected) {
        g.setColorAt(0, QColor(0x4e, 0x56, 0x62));
        g.setColorAt(1, QColor(0x33, 0x39, 0x42));
    } else {
        g.setColorAt(0, QColor(0x22, 0x26, 0x2d));
        g.setColorAt(1, QColor(0x16, 0x19, 0x1e));
    }
    p.save();
    p.setPen(QPen(selected ? pal::greyHi : pal::panelEdge, 1));
    p.setBrush(g);
    p.drawPath(path);
    // Selected tabs get a blue bar 2.5 px tall ending 0.5 px above the bottom, 6 px in from each
    // side, and a fainter 2 px band just above it, 4 px in.
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::blue);
        p.drawRect(QRectF(body.left() + 6, body.bottom() - 3, body.width() - 12, 2.5));
        QColor glow = pal::blue;
        glow.setAlpha(60);
        p.setBrush(glow);
        p.drawRect(QRectF(body.left() + 4, body.bottom() - 5, body.width() - 8, 2));
    }
    p.restore();
    // The text box stops 3 px above the bottom to keep the label off the bar; it starts at 14 px
    // bold.
    drawFittedText(p, body.adjusted(4, 0, -4, -3), text, 14, selected ? QColor(Qt::white) : pal::textDim,
                   Qt::AlignCenter, true);
}

void drawLockedTab(QPainter& p, const QRectF& r)
{
    const QRectF body = r.adjusted(1.5, 3.5, -1.5, -0.5);
    p.save();
    p.setPen(QPen(QColor(0x3a, 0x3d, 0x42), 1));
    p.setBrush(QColor(0x2a, 0x2c, 0x30));
    p.drawRoundedRect(body, 4, 4);
    // Padlock: shackle and body.
    const QPointF c = body.center();
    p.setPen(QPen(pal::grey, 2));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of a 10 px
    // circle whose top is 10 px above the centre. The legs continue from its ends at c.y() − 5
    // down to c.y() − 2, where the lock body starts.
    p.drawArc(QRectF(c.x() - 5, c.y() - 10, 10, 10), 0, 180 * 16);
    p.drawLine(QPointF(c.x() - 5, c.y() - 5), QPointF(c.x() - 5, c.y() - 2));
    p.drawLine(QPointF(c.x() + 5, c.y() - 5), QPointF(c.x() + 5, c.y() - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::grey);
    p.drawRoundedRect(QRectF(c.x() - 8, c.y() - 2, 16, 11), 2, 2);
    p.setBrush(QColor(0x2a, 0x2c, 0x30));
    // The keyhole is a 3 px dot in the tab's fill colour, drawn inside the 16 by 11 lock body.
    p.drawEllipse(QRectF(c.x() - 1.5, c.y() + 1.5, 3, 3));
    p.restore();
}

void drawPanel(QPainter& p, const QRectF& r, qreal radius)
{
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Fades from a fixed dark shade at the top to pal::panel at the bottom.
    g.setColorAt(0, QColor(0x1a, 0x1d, 0x22));
    g.setColorAt(1, pal::panel);
    p.setPen(QPen(pal::panelEdge, 1));
    p.setBrush(g);
    p.drawRoundedRect(inset(r, 0.5), radius, radius);
    p.restore();
}

void drawField(QPainter& p, const QRectF& r)
{
    const QRectF body = inset(r, 0.5);
    p.save();
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(0x07, 0x08, 0x0a));
    g.setColorAt(1, QColor(0x12, 0x15, 0x19));
    p.setPen(QPen(QColor(0x3a, 0x40, 0x4a), 1));
    p.setBrush(g);
    p.drawRoundedRect(body, 2.5, 2.5);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.drawLine(QPointF(body.left() + 2, body.top() + 1), QPointF(body.right() - 2, body.top() + 1));
    p.restore();
}

void drawValueBox(QPainter& p, const QRectF& r)
{
    const QRectF body = inset(r, 0.5);
    p.save();
    p.setPen(QPen(pal::lcdEdge, 1));
    p.setBrush(pal::lcd);
    p.drawRoundedRect(body, 2, 2);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawLine(QPointF(body.left() + 1.5, body.top() + 1), QPointF(body.right() - 1.5, body.top() + 1));
    p.restore();
}

void drawLcd(QPainter& p, const QRectF& r, const QString& text)
{
    drawValueBox(p, r);
    // Text sits 2 px inside the box edges, starting at 12 px bold and shrinking to fit.
    drawFittedText(p, inset(r, 2), text, 12, pal::lcdText, Qt::AlignCenter, true);
}

void drawGroove(QPainter& p, const QRectF& slot)
{
    p.save();
    p.setPen(Qt::NoPen);
    // A lighter lip outside the slot, then the black slot with an inner shadow.
    p.setBrush(pal::grooveEdge);
    // Half the smaller side as radius gives fully round ends. A 4 by 100 slot gets radius 2, and
    // the lip, one pixel larger on every side, gets radius 3 so it stays an even ring.
    const qreal rad = std::min(slot.width(), slot.height()) / 2.0;
    p.drawRoundedRect(slot.adjusted(-1, -1, 1, 1), rad + 1, rad + 1);
    p.setBrush(pal::groove);
    p.drawRoundedRect(slot, rad, rad);
    p.restore();
}

void drawFill(QPainter& p, const QRectF& slot, Fill fill, bool vertical)
{
    QColor lo, mid, hi;
    switch (fill) {
    case Fill::Blue: lo = pal::blueLo; mid = pal::blue; hi = pal::blueHi; break;
    case Fill::Grey: lo = pal::greyLo; mid = pal::grey; hi = pal::greyHi; break;
    case Fill::Magenta: lo = pal::magentaLo; mid = pal::magenta; hi = pal::magentaHi; break;
    }
    // Across the slot: dark edges, bright core, so it reads as a lit bar.
    QLinearGradient g = vertical ? QLinearGradient(slot.left(), 0, slot.right(), 0)
                                 : QLinearGradient(0, slot.top(), 0, slot.bottom());
    // The gradient runs across the short axis: left to right for a vertical fill, top to bottom
    // for a horizontal one. lo sits at both edges, and the change from hi to mid falls just off
    // centre, between 0.45 and 0.55.
    g.setColorAt(0, lo);
    g.setColorAt(0.45, hi);
    g.setColorAt(0.55, mid);
    g.setColorAt(1, lo);
    const qreal rad = std::min(slot.width(), slot.height()) / 2.0;
    p.save();
    p.setPen(Qt::NoPen);
    // A translucent halo of the mid colour (alpha 55), one pixel wider all round, is drawn under
    // the bar.
    QColor glow = mid;
    glow.setAlpha(55);
    p.setBrush(glow);
    p.drawRoundedRect(slot.adjusted(-1, -1, 1, 1), rad + 1, rad + 1);
    p.setBrush(g);
    p.drawRoundedRect(slot, rad, rad);
    p.restore();
}

void drawSegmentGaps(QPainter& p, const QRectF& slot, const QColor& gap)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(gap);
    // 1 px gaps every 4 px, starting 4 px in and stopping before right − 1: for a slot from 0 to
    // 20 they fall at 4, 8, 12 and 16.
    for (qreal x = slot.left() + 4; x < slot.right() - 1; x += 4)
        p.drawRect(QRectF(x, slot.top(), 1, slot.height()));
    p.restore();
}

void drawTicks(QPainter& p, qreal a, qreal b, int count, qreal c0, qreal c1, bool vertical, int majorIndex)
{
    p.save();
    for (int i = 0; i <= count; ++i) {
        // count + 1 ticks are spread evenly from a to b, each floored and moved half a pixel so
        // every 1 px line is sharp. a 10, b 110 and count 4 give 10.5, 35.5, 60.5, 85.5 and 110.5.
        const qreal t = std::floor(a + (b - a) * i / count) + 0.5;
        // Both ends are major. With majorIndex negative, the middle tick is major too, which
        // exists only for an even count (i = 2 of 4); otherwise the tick at majorIndex is. Minor
        // ticks reach 60% of the way from c0 to c1.
        const bool major = i == 0 || i == count || (majorIndex < 0 ? 2 * i == count : i == majorIndex);
        p.setPen(QPen(major ? pal::tickMajor : pal::tick, 1));
        const qreal end = major ? c1 : c0 + (c1 - c0) * 0.6;
        // vertical lays the ticks along y, each a horizontal line from c0 toward c1; otherwise
        // they lie along x.
        if (vertical)
            p.drawLine(QPointF(c0, t), QPointF(end, t));
        else
            p.drawLine(QPointF(t, c0), QPointF(t, end));
    }
    p.restore();
}

void drawThumb(QPainter& p, const QRectF& body, bool verticalFader, ThumbLook look, qreal shadowRows)
{
    p.save();
    if (shadowRows > 0) {
        // The shadow fades from alpha 150 to 0 over shadowRows below the body. It starts 2 px
        // inside the body's bottom edge, so no gap shows between thumb and shadow.
        QLinearGradient sg(0, body.bottom(), 0, body.bottom() + shadowRows);
        sg.setColorAt(0, QColor(0, 0, 0, 150));
        sg.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sg);
        p.drawRoundedRect(QRectF(body.left() + 1, body.bottom() - 2, body.width() - 2, shadowRows + 2), 3, 3);
    }
    const QRectF b = inset(body, 0.5);
    // The face gradient runs top to bottom for a vertical fader and left to right otherwise.
    QLinearGradient g = verticalFader ? QLinearGradient(b.topLeft(), b.bottomLeft())
                                      : QLinearGradient(b.topLeft(), b.topRight());
    QColor edge;
    if (look == ThumbLook::Grey) {
        g.setColorAt(0, QColor(0x66, 0x6a, 0x70));
        g.setColorAt(1, QColor(0x4e, 0x52, 0x58));
        edge = QColor(0x3c, 0x3f, 0x44);
    } else {
        // The close stops at 0.48 and 0.52 make a sharp dark crease across the middle of the face.
        // Selected changes only the edge and index-line colours.
        g.setColorAt(0, QColor(0x6c, 0x74, 0x80));
        g.setColorAt(0.48, QColor(0x3c, 0x42, 0x4b));
        g.setColorAt(0.52, QColor(0x30, 0x35, 0x3d));
        g.setColorAt(1, QColor(0x55, 0x5c, 0x67));
        edge = look == ThumbLook::Selected ? pal::blueHi : QColor(0x15, 0x17, 0x1a);
    }
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(b, 2, 2);
    // Ridges either side of the index line.
    if (look != ThumbLook::Grey) {
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        // Faint ridges 4 px either side of the floored centre, offset half a pixel so each is one
        // crisp line; Grey thumbs have none.
        for (int k : {-4, 4}) {
            if (verticalFader)
                p.drawLine(QPointF(b.left() + 2, std::floor(b.center().y()) + k + 0.5),
                           QPointF(b.right() - 2, std::floor(b.center().y()) + k + 0.5));
            else
                p.drawLine(QPointF(std::floor(b.center().x()) + k + 0.5, b.top() + 2),
                           QPointF(std::floor(b.center().x()) + k + 0.5, b.bottom() - 2));
        }
    }
    QColor line;
    switch (look) {
    case ThumbLook::Normal: line = QColor(0xf4, 0xf6, 0xf8); break;
    case ThumbLook::Selected: line = pal::blueHi; break;
    case ThumbLook::Grey: line = QColor(0x8c, 0x90, 0x96); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    // The index line is 2 px thick and spans the thumb, one pixel in from each side.
    if (verticalFader)
        p.drawRect(QRectF(b.left() + 1, std::floor(body.center().y()) - 0.5, b.width() - 2, 2));
    else
        p.drawRect(QRectF(std::floor(body.center().x()) - 0.5, b.top() + 1, 2, b.height() - 2));
    p.restore();
}

void drawKnob(QPainter& p, const QRectF& r)
{
    const QPointF c = r.center();
    // The skirt ring is 9 px wide: a 60 px rect gives outer radius 27 and cap radius 18.
    const qreal outer = r.width() / 2.0 - 3;
    const qreal body = outer - 9;
    p.save();
    // Knurled skirt: ribs all round, so the knob looks the same at every angle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x17, 0x19, 0x1d));
    p.drawEllipse(c, outer, outer);
    p.setPen(QPen(QColor(0x33, 0x37, 0x3e), 1.6));
    // 72 ribs at 5° steps. dir (sin a, −cos a) starts straight up and turns clockwise on screen,
    // since y grows downward. Each rib runs from 1.5 px outside the cap to 1.5 px inside the rim.
    for (int i = 0; i < 72; ++i) {
        const qreal a = i * 5.0 * std::numbers::pi / 180.0;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(c + dir * (body + 1.5), c + dir * (outer - 1.5));
    }
    p.setPen(QPen(QColor(0x08, 0x09, 0x0b), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, outer, outer);
    // Cap: concentric brushed rings on a radial gradient.
    QRadialGradient g(c, body);
    g.setColorAt(0, QColor(0x4a, 0x50, 0x5a));
    g.setColorAt(0.85, QColor(0x31, 0x35, 0x3c));
    g.setColorAt(1, QColor(0x22, 0x25, 0x2a));
    p.setPen(QPen(QColor(0x0b, 0x0c, 0x0e), 1.5));
    p.setBrush(g);
    p.drawEllipse(c, body, body);
    p.setBrush(Qt::NoBrush);
    // Rings are drawn every 3 px from radius 6 while below body − 3: for a cap radius of 18 that
    // is 6, 9 and 12. Rings inside half the radius (only 6 here) are slightly brighter.
    for (qreal rr = 6; rr < body - 3; rr += 3.0) {
        p.setPen(QPen(QColor(255, 255, 255, rr < body / 2 ? 10 : 7), 1));
        p.drawEllipse(c, rr, rr);
    }
    // Indicator line at the top, with a glow.
    QColor glow = pal::blue;
    glow.setAlpha(90);
    // A 7 px wide translucent stroke lies under a 3.5 px bright one, both with round caps. They
    // run from 0.42 of the cap radius to 4 px short of its edge: for radius 18, from 7.56 to 14 px
    // above the centre.
    p.setPen(QPen(glow, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), c.y() - body * 0.42), QPointF(c.x(), c.y() - body + 4));
    p.setPen(QPen(pal::blueHi, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), c.y() - body * 0.42), QPointF(c.x(), c.y() - body + 4));
    p.restore();
}

void drawKnobShadow(QPainter& p, const QRectF& r, qreal strength)
{
    // Centred 3 px below the knob. Inside 0.75 of the radius the gradient keeps the 0.75 colour,
    // whose alpha is 170 × strength truncated, so strength 0.5 gives 85.
    QRadialGradient g(r.center() + QPointF(0, 3), r.width() / 2.0);
    g.setColorAt(0.75, QColor(0, 0, 0, static_cast<int>(170 * strength)));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    p.restore();
}

void drawMarker(QPainter& p, const QRectF& r, const QString& text, bool large)
{
    p.save();
    // A large marker leaves 3 px round the disc for the glow halo; a small one leaves only 1 px
    // and gets no halo.
    const QRectF disc = large ? r.adjusted(3, 3, -3, -3) : r.adjusted(1, 1, -1, -1);
    if (large) {
        QRadialGradient glow(r.center(), r.width() / 2.0);
        glow.setColorAt(0.7, QColor(0x79, 0xbd, 0xff, 130));
        glow.setColorAt(1, QColor(0x79, 0xbd, 0xff, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(r);
    }
    // The gradient centre is lifted by a fifth of the disc height so the top reads lighter; its
    // radius is 0.7 of the width.
    QRadialGradient g(disc.center() - QPointF(0, disc.height() * 0.2), disc.width() * 0.7);
    g.setColorAt(0, large ? QColor(0x4d, 0xa3, 0xff) : QColor(0x3a, 0x8f, 0xea));
    g.setColorAt(1, large ? QColor(0x15, 0x5b, 0xc0) : QColor(0x1a, 0x55, 0xa8));
    p.setPen(QPen(large ? QColor(Qt::white) : QColor(0xb5, 0xda, 0xff), large ? 1.5 : 1));
    p.setBrush(g);
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
    // The label is drawn after restore, bold white, starting at 14 px for a large marker and 9 px
    // for a small one, 1 px in from the sides.
    drawFittedText(p, disc.adjusted(1, 0, -1, 0), text, large ? 14 : 9, Qt::white, Qt::AlignCenter, true);
}

void drawDot(QPainter& p, const QRectF& r, const QColor& fill, const QColor& edge)
{
    p.save();
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawEllipse(inset(r, 0.5));
    p.restore();
}

void drawTypeButton(QPainter& p, const QRectF& r, const QString& text, PlateLook look)
{
    const QRectF b = inset(r, 0.5);
    QColor top, bottom, edge, ink;
    // Active and Grey have their own colours; every other look, Normal included, falls to the dark
    // default.
    switch (look) {
    case PlateLook::Active: top = pal::blue; bottom = pal::blueLo; edge = pal::blueHi; ink = Qt::white; break;
    case PlateLook::Grey: top = QColor(0x5a, 0x5e, 0x64); bottom = QColor(0x4a, 0x4e, 0x54);
        edge = QColor(0x6a, 0x6e, 0x74); ink = QColor(0x2e, 0x31, 0x35); break;
    default: top = QColor(0x2a, 0x2e, 0x35); bottom = QColor(0x1c, 0x1f, 0x24); edge = QColor(0x44, 0x4a, 0x54);
        ink = pal::textDim; break;
    }
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.save();
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(b, 2, 2);
    p.restore();
    // Labels longer than one character start at 7 px instead of 9, then shrink to fit the whole
    // button rect.
    drawFittedText(p, r.adjusted(0, 0, 0, 0), text, text.size() > 1 ? 7 : 9, ink, Qt::AlignCenter, true);
}

void drawCheckBox(QPainter& p, const QRectF& r, bool ticked)
{
    const QRectF b = inset(r, 0.5);
    p.save();
    p.setPen(QPen(ticked ? pal::amber : QColor(0x6b, 0x73, 0x7e), 1));
    p.setBrush(QColor(0x0b, 0x0d, 0x10));
    p.drawRoundedRect(b, 1.5, 1.5);
    if (ticked) {
        p.setPen(QPen(pal::amber, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const qreal w = b.width(), h = b.height();
        QPolygonF tick;
        // The tick is placed by fractions of the box. In a 10 px box its points are (2.2, 5.2),
        // (4.3, 7.4) and (8.0, 2.6) from the top-left.
        tick << QPointF(b.left() + w * 0.22, b.top() + h * 0.52) << QPointF(b.left() + w * 0.43, b.top() + h * 0.74)
             << QPointF(b.left() + w * 0.80, b.top() + h * 0.26);
        p.drawPolyline(tick);
    }
    p.restore();
}

void drawSignButton(QPainter& p, const QRectF& r, bool plus, bool pressed)
{
    const QRectF b = inset(r, 0.5);
    p.save();
    p.setPen(QPen(pressed ? pal::blue : QColor(0x4c, 0x53, 0x5e), 1));
    p.setBrush(pressed ? QColor(0x10, 0x1c, 0x2c) : QColor(0x2a, 0x2f, 0x37));
    p.drawRoundedRect(b, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? pal::blueHi : pal::text);
    const qreal cx = r.center().x(), cy = r.center().y();
    // A 5 by 1 bar through the centre makes the minus; plus adds a 1 by 5 bar across it.
    p.drawRect(QRectF(cx - 2.5, cy - 0.5, 5, 1));
    if (plus)
        p.drawRect(QRectF(cx - 0.5, cy - 2.5, 1, 5));
    p.restore();
}

void drawDownArrow(QPainter& p, const QRectF& r, bool pressed, bool framed)
{
    p.save();
    if (framed) {
        p.setPen(QPen(QColor(0x3a, 0x40, 0x4a), 1));
        p.setBrush(pressed ? QColor(0x10, 0x1c, 0x2c) : QColor(0x22, 0x26, 0x2d));
        p.drawRoundedRect(inset(r, 0.5), 2, 2);
    }
    // The arrow is 62% of the width but capped at 1.3 times the height, and 0.55 as tall as it is
    // wide. A 20 by 10 rect gives 12.4 by about 6.8 px, pointing down and centred.
    const qreal w = std::min(r.width() * 0.62, r.height() * 1.3);
    const qreal h = w * 0.55;
    const QPointF c = r.center();
    QPolygonF tri;
    tri << QPointF(c.x() - w / 2, c.y() - h / 2) << QPointF(c.x() + w / 2, c.y() - h / 2)
        << QPointF(c.x(), c.y() + h / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? pal::blueHi : pal::text);
    p.drawPolygon(tri);
    p.restore();
}

void drawPlaceholder(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 28), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inset(r, 0.5), 2, 2);
    p.restore();
    drawFittedText(p, r, QStringLiteral("无"), 14, QColor(0x6b, 0x72, 0x80), Qt::AlignCenter);
}

void drawVeil(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Light grey at alpha 105 of 255 covers the whole rect with no outline, so the control beneath
    // shows through, washed out.
    p.setBrush(QColor(0xd2, 0xd6, 0xdc, 105));
    p.drawRect(r);
    p.restore();
}

} // namespace skin
