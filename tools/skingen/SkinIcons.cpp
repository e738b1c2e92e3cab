/*
 * Draws the skin's pictograms and composite faces into a caller's QPainter, each function filling
 * the rectangle it is given and choosing colours and variant from its flags. The drawing is done
 * in save/restore pairs, so pen, brush, font and transform changes made there do not reach the
 * caller. drawLinkIndicator and drawLogo call drawPlate, drawFittedText and drawLogoMark outside
 * their own save/restore. Most sizes are fixed logical pixels offset from r; drawSpeaker scales a
 * 20-unit design to r's height, and drawAppIcon scales the logo mark to its plate.
 */
#include "SkinIcons.h"

#include "SkinArt.h"
#include "SkinPalette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include <cmath>

namespace skin {

namespace {
// Shrinks r by d on every side; e.g. a 20x20 rect at 0,0 with d 1.5 gives 17x17 at 1.5,1.5.
// Insetting by half the pen width keeps a stroke, which is centred on the path, inside r.
QRectF inset(const QRectF& r, qreal d) { return r.adjusted(d, d, -d, -d); }
} // namespace

void drawSpeaker(QPainter& p, const QRectF& r, bool muted, bool framed)
{
    p.save();
    if (framed) {
        p.setPen(QPen(muted ? pal::red : QColor(0x4c, 0x53, 0x5e), 1));
        p.setBrush(muted ? QColor(0x34, 0x14, 0x16) : QColor(0x25, 0x29, 0x30));
        p.drawRoundedRect(inset(r, 0.5), 3, 3);
    }
    // The speaker is laid out on a 20-unit grid; a 24-pixel-high r gives s 1.2, so the body spans
    // 9.6 pixels. The framed variant starts one unit further right to clear the frame.
    const qreal s = r.height() / 20.0;
    const QPointF o(r.left() + (framed ? 4.5 : 3.5) * s, r.top());
    QPolygonF body;
    body << o + QPointF(0, 7.5 * s) << o + QPointF(3.5 * s, 7.5 * s) << o + QPointF(8 * s, 3.5 * s)
         << o + QPointF(8 * s, 16.5 * s) << o + QPointF(3.5 * s, 12.5 * s) << o + QPointF(0, 12.5 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(muted ? pal::textDim : pal::text);
    p.drawPolygon(body);
    // Muted draws a six-unit cross centred 12.5 units right of o. Otherwise two sound arcs of
    // radius 3.5 and 6.5 are drawn, centred on the cone's tip, each spanning -50 to +50 degrees in
    // Qt's sixteenths of a degree.
    if (muted) {
        p.setPen(QPen(pal::red, 1.8 * s, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = o + QPointF(12.5 * s, 10 * s);
        p.drawLine(c + QPointF(-3 * s, -3 * s), c + QPointF(3 * s, 3 * s));
        p.drawLine(c + QPointF(-3 * s, 3 * s), c + QPointF(3 * s, -3 * s));
    } else {
        p.setPen(QPen(pal::blueHi, 1.4 * s, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QPointF c = o + QPointF(8 * s, 10 * s);
        for (qreal rr : {3.5, 6.5})
            p.drawArc(QRectF(c.x() - rr * s, c.y() - rr * s, 2 * rr * s, 2 * rr * s), -50 * 16, 100 * 16);
    }
    p.restore();
}

void drawTurnArrow(QPainter& p, const QRectF& r, bool redo, const QColor& colour)
{
    p.save();
    // Mirrors about r's vertical centre line: x maps to 2*cx - x, so the undo geometry below
    // serves both arrows.
    if (redo) {
        p.translate(r.center().x() * 2, 0);
        p.scale(-1, 1);
    }
    const QPointF c = r.center() + QPointF(1, 2);
    // For a 20x20 r the radius is 6. The arc starts at the top and turns 250 degrees clockwise.
    const qreal rad = std::min(r.width(), r.height()) * 0.30;
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // An open arc ending in an arrow head pointing left (undo); mirrored for redo.
    p.drawArc(QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), 90 * 16, -250 * 16);
    QPolygonF head;
    // The head sits at the arc's starting point on top, its tip 4 pixels left of the circle and
    // its base 9 pixels high.
    const QPointF tip(c.x() - rad - 4, c.y() - rad);
    head << tip << QPointF(c.x() + 0.5, c.y() - rad - 4.5) << QPointF(c.x() + 0.5, c.y() - rad + 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.restore();
}

void drawWindowButton(QPainter& p, const QRectF& r, bool close, bool dark)
{
    p.save();
    const QRectF b = inset(r, 1.5);
    // Only the dark variant colours the edge and mark, red for close and blue otherwise. The
    // non-close mark is a 9-pixel bar 3 pixels below centre.
    p.setPen(QPen(dark ? (close ? pal::red : pal::blue) : QColor(0x4c, 0x53, 0x5e), 1));
    p.setBrush(dark ? QColor(0x12, 0x14, 0x18) : QColor(0x2a, 0x2f, 0x37));
    p.drawRoundedRect(b, 3, 3);
    const QColor ink = dark ? (close ? pal::red : pal::blueHi) : pal::text;
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = b.center();
    if (close) {
        p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
        p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
    } else {
        p.drawLine(c + QPointF(-4.5, 3), c + QPointF(4.5, 3));
    }
    p.restore();
}

void drawOptionDot(QPainter& p, const QRectF& r, bool on)
{
    p.save();
    const QRectF ring = inset(r, 1.5);
    p.setPen(QPen(on ? pal::blue : QColor(0x6b, 0x73, 0x7e), 1.2));
    p.setBrush(QColor(0x0b, 0x0d, 0x10));
    p.drawEllipse(ring);
    if (on) {
        p.setPen(Qt::NoPen);
        // The inner dot's radius is ring width / 4.2 and its highlight spreads to width / 3; a
        // 16-pixel r gives a 13-pixel ring and a dot of radius about 3.1.
        QRadialGradient g(ring.center(), ring.width() / 3);
        g.setColorAt(0, pal::blueHi);
        g.setColorAt(1, pal::blue);
        p.setBrush(g);
        p.drawEllipse(ring.center(), ring.width() / 4.2, ring.width() / 4.2);
    }
    p.restore();
}

void drawSwitch(QPainter& p, const QRectF& r, bool litLeft, bool grey)
{
    p.save();
    const QRectF body = inset(r, 0.5);
    // A corner radius of half the height gives pill-shaped ends.
    const qreal rad = body.height() / 2;
    p.setPen(QPen(grey ? QColor(0x4a, 0x4d, 0x52) : QColor(0x3a, 0x40, 0x4a), 1));
    p.setBrush(grey ? QColor(0x35, 0x37, 0x3b) : QColor(0x0c, 0x0e, 0x11));
    p.drawRoundedRect(body, rad, rad);
    // The knob is the body inset 1.5 and cut to half width. For r 0,0,41,21 it spans x 2 to 20.5
    // lit left, or 20.5 to 39 when moved to the centre.
    QRectF half = body.adjusted(1.5, 1.5, -1.5, -1.5);
    half.setWidth(half.width() / 2);
    if (!litLeft)
        half.moveLeft(body.center().x());
    QLinearGradient g(half.topLeft(), half.bottomLeft());
    if (grey) {
        g.setColorAt(0, QColor(0x70, 0x74, 0x7a));
        g.setColorAt(1, QColor(0x5a, 0x5e, 0x64));
    } else {
        g.setColorAt(0, pal::blueHi);
        g.setColorAt(1, pal::blueLo);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Reducing the radius by the same 1.5 inset keeps the knob's curve parallel to the body's.
    p.drawRoundedRect(half, rad - 1.5, rad - 1.5);
    p.restore();
}

void drawRoundButton(QPainter& p, const QRectF& r, RoundLook look)
{
    p.save();
    // Subtracting 3 leaves 1.5 pixels on each side for the On glow, which is drawn 1.5 pixels
    // outside the disc.
    const qreal d = std::min(r.width(), r.height()) - 3;
    const QRectF disc(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    if (look == RoundLook::On) {
        QRadialGradient glow(disc.center(), d / 2 + 1.5);
        // Stops before 0.75 take the first stop's colour, so the glow is even up to three quarters
        // of its radius and then fades out. The disc is painted over its centre.
        glow.setColorAt(0.75, QColor(0x2d, 0x8c, 0xf0, 120));
        glow.setColorAt(1, QColor(0x2d, 0x8c, 0xf0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(disc.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    // Moving the gradient centre up by a fifth of the diameter lights the button from above.
    QRadialGradient g(disc.center() - QPointF(0, d * 0.2), d * 0.65);
    QColor edge;
    switch (look) {
    case RoundLook::On: g.setColorAt(0, pal::blueHi); g.setColorAt(1, pal::blueLo); edge = pal::blueHi; break;
    case RoundLook::Off: g.setColorAt(0, QColor(0x4a, 0x50, 0x5a)); g.setColorAt(1, QColor(0x22, 0x25, 0x2a));
        edge = QColor(0x10, 0x12, 0x14); break;
    case RoundLook::Grey: g.setColorAt(0, QColor(0x6a, 0x6e, 0x74)); g.setColorAt(1, QColor(0x55, 0x58, 0x5e));
        edge = QColor(0x45, 0x48, 0x4d); break;
    }
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void drawLinkIndicator(QPainter& p, const QRectF& r, bool on, const QColor& led, const QString& state)
{
    drawPlate(p, r, PlateLook::Pressed, QString(), 10, 4);
    p.save();
    // The LED is centred 11 pixels in, with a 7-pixel halo that is brighter when on. ON/OFF takes
    // x 19 to 40, and the state text runs from 42 to 3 pixels short of the right edge.
    const QPointF c(r.left() + 11, r.center().y());
    QRadialGradient glow(c, 7);
    QColor halo = led;
    halo.setAlpha(on ? 110 : 40);
    glow.setColorAt(0.4, halo);
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 7, 7);
    p.setBrush(led);
    p.setPen(QPen(led.lighter(140), 0.8));
    p.drawEllipse(c, 3.5, 3.5);
    p.restore();
    drawFittedText(p, QRectF(r.left() + 19, r.top(), 21, r.height()), on ? QStringLiteral("ON") : QStringLiteral("OFF"),
                   9, on ? QColor(Qt::white) : pal::textDim, Qt::AlignVCenter | Qt::AlignLeft, true);
    drawFittedText(p, QRectF(r.left() + 42, r.top(), r.width() - 45, r.height()), state, 10, pal::text,
                   Qt::AlignVCenter | Qt::AlignLeft);
}

void drawLogoMark(QPainter& p, const QRectF& r)
{
    p.save();
    // Five equaliser bars as the mark.
    const qreal heights[] = {8, 14, 20, 12, 17};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        QLinearGradient g(0, r.bottom() - 6, 0, r.bottom() - 6 - heights[i]);
        g.setColorAt(0, pal::blueLo);
        g.setColorAt(1, pal::blueHi);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(r.left() + 3 + i * 4, r.bottom() - 5 - heights[i], 2.6, heights[i]), 1, 1);
    }
    p.restore();
}

void drawAppIcon(QPainter& p, const QRectF& r)
{
    // The logo's mark on a dark plate, the bars filling most of it at every size.
    const qreal side = std::min(r.width(), r.height());
    const QRectF plate(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, QColor(0x2a, 0x30, 0x3a));
    g.setColorAt(1, QColor(0x10, 0x13, 0x18));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(plate.adjusted(side * 0.03, side * 0.03, -side * 0.03, -side * 0.03), side * 0.18, side * 0.18);
    // The mark's bars cover x 3 .. 21.6 and y bottom - 25 .. bottom - 5 of its box.
    const qreal scale = side * 0.62 / 20.0;
    p.translate(plate.center());
    p.scale(scale, scale);
    // This box puts the bars at x -9.3 to 9.3 and y -10 to 10, centred on the plate's centre after
    // the translate.
    drawLogoMark(p, QRectF(-12.3, -5, 24, 20));
    p.restore();
}

void drawLogo(QPainter& p, const QRectF& r)
{
    drawLogoMark(p, r);
    QFont f = pal::plateFont(14, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    // Starting at 14 pixels, the font shrinks one pixel at a time until the word fits r.width - 26
    // or reaches 8 pixels. The text box starts 25 pixels in, clear of the mark, which ends at
    // 21.6.
    while (f.pixelSize() > 8 && QFontMetricsF(f).horizontalAdvance(QStringLiteral("VELTRANE")) > r.width() - 26)
        f.setPixelSize(f.pixelSize() - 1);
    p.save();
    p.setFont(f);
    p.setPen(QColor(0xe6, 0xeb, 0xf1));
    p.drawText(QRectF(r.left() + 25, r.top(), r.width() - 25, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("VELTRANE"));
    p.restore();
}

void drawOverlayText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour)
{
    QFont f = pal::plateFont(34, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // This uses the same shrink loop from 34 pixels, fitted to r.width - 8.
    while (f.pixelSize() > 8 && QFontMetricsF(f).horizontalAdvance(text) > r.width() - 8)
        f.setPixelSize(f.pixelSize() - 1);
    QPainterPath path;
    const QFontMetricsF fm(f);
    const qreal x = r.left() + (r.width() - fm.horizontalAdvance(text)) / 2;
    // Placing the baseline at (height + capHeight) / 2 centres capitals vertically. With height 40
    // and cap height 24, the baseline is at top + 32 and the caps span 8 to 32.
    const qreal y = r.top() + (r.height() + fm.capHeight()) / 2;
    path.addText(QPointF(x, y), f, text);
    p.save();
    // The 3-pixel dark stroke goes down first and the fill is painted over it, so only its outer
    // 1.5 pixels remain as a halo.
    p.setPen(QPen(QColor(0, 0, 0, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void drawLevelBars(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(Qt::NoPen);
    const int n = 8;
    const qreal w = r.width() / n;
    for (int i = 0; i < n; ++i) {
        // The heights follow a fixed pattern between 35% and 95% of r's height. For bar 0, |sin
        // 0.4| is about 0.39, giving about 58%. Each bar is 1 pixel narrower than its slot.
        const qreal h = r.height() * (0.35 + 0.6 * std::fabs(std::sin(i * 1.3 + 0.4)));
        p.setBrush(i % 2 ? pal::blue : pal::blueHi);
        p.drawRect(QRectF(r.left() + i * w + 0.5, r.bottom() - h, w - 1, h));
    }
    p.restore();
}

void drawBlock(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(QColor(0x6a, 0x6e, 0x74), 1));
    p.setBrush(QColor(0x4a, 0x4e, 0x54));
    p.drawRoundedRect(inset(r, 0.5), 1.5, 1.5);
    p.restore();
}

void drawGraphPanel(QPainter& p, const QRectF& r)
{
    p.save();
    // The dark gradient fill is drawn first, then a translucent 4-pixel glow inset 3, then the
    // 1.6-pixel blue edge inset 1, which lies on top of the glow.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x07, 0x09, 0x0c));
    g.setColorAt(1, QColor(0x02, 0x03, 0x04));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 5, 5);
    QColor glow = pal::blue;
    glow.setAlpha(45);
    p.setPen(QPen(glow, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inset(r, 3), 4, 4);
    p.setPen(QPen(QColor(0x2a, 0x78, 0xd8), 1.6));
    p.drawRoundedRect(inset(r, 1), 4.5, 4.5);
    p.restore();
}

} // namespace skin
