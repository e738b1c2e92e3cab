#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing primitives of the skin: plates, fields, tracks, thumbs, knob, markers.
// Everything is drawn in logical pixels; the caller scales the painter for 2x.
namespace skin {

enum class PlateLook {
    Normal,         // raised graphite plate, light text
    Pressed,        // sunken dark plate, text shifted down
    Active,         // selected: dark plate with a blue edge and white text
    ActiveMagenta,  // selected in the DISCO colour
    Engaged,        // a switched-on bypass: amber edge and text
    Grey,           // inactive or locked: flat grey, dim text
    Highlight,      // lighter plate for a highlighted choice
};

enum class Fill { Blue, Grey, Magenta };
enum class ThumbLook { Normal, Selected, Grey };

void drawPlate(QPainter& p, const QRectF& r, PlateLook look, const QString& text, int fontPx,
               qreal radius = 3.0);
// Page tab: rounded top corners; the selected tab is lighter with a blue line.
void drawTab(QPainter& p, const QRectF& r, bool selected, const QString& text);
void drawLockedTab(QPainter& p, const QRectF& r);

// Backplate that frames a control over the page artwork.
void drawPanel(QPainter& p, const QRectF& r, qreal radius = 4.0);
// Dark inset field of a drop-down list.
void drawField(QPainter& p, const QRectF& r);
// Black box behind a value text.
void drawValueBox(QPainter& p, const QRectF& r);
// Segment display (key shift).
void drawLcd(QPainter& p, const QRectF& r, const QString& text);

// Slider groove and its coloured fill, both inside the same slot rectangle.
void drawGroove(QPainter& p, const QRectF& slot);
void drawFill(QPainter& p, const QRectF& slot, Fill fill, bool vertical);
// Segment gaps over a slot ("hatched" level track).
void drawSegmentGaps(QPainter& p, const QRectF& slot, const QColor& gap);
// Scale ticks: count intervals between a and b along the axis, from c0 (the slot side) to c1.
// The ends and the tick majorIndex (the middle when -1) are long, the others short.
void drawTicks(QPainter& p, qreal a, qreal b, int count, qreal c0, qreal c1, bool vertical, int majorIndex = -1);

// Thumb body with its index line across (vertical fader) or along (horizontal slider)
// at the body centre, plus a soft shadow below when the image has room for it.
void drawThumb(QPainter& p, const QRectF& body, bool verticalFader, ThumbLook look, qreal shadowRows);

void drawKnob(QPainter& p, const QRectF& r);
void drawKnobShadow(QPainter& p, const QRectF& r, qreal strength);

// Band markers of the graph, and the grey dot of an inactive marker.
void drawMarker(QPainter& p, const QRectF& r, const QString& text, bool large);
void drawDot(QPainter& p, const QRectF& r, const QColor& fill, const QColor& edge);

// Filter-type button ("P", "LS", "HS") and the band bypass box.
void drawTypeButton(QPainter& p, const QRectF& r, const QString& text, PlateLook look);
void drawCheckBox(QPainter& p, const QRectF& r, bool ticked);
void drawSignButton(QPainter& p, const QRectF& r, bool plus, bool pressed);
void drawDownArrow(QPainter& p, const QRectF& r, bool pressed, bool framed);

// A text that shrinks its font until it fits the width.
void drawFittedText(QPainter& p, const QRectF& r, const QString& text, int fontPx, const QColor& colour,
                    int alignment, bool bold = false);
// Text whose cap height fills a thin strip (list entry texts of 8 or 12 rows).
void drawStripText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour);

void drawPlaceholder(QPainter& p, const QRectF& r);
void drawVeil(QPainter& p, const QRectF& r);

} // namespace skin
