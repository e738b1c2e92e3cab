#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// Pictograms and composite faces of the skin: speaker, arrows, window buttons,
// switches, link indicator, logo and overlay text.
namespace skin {

void drawSpeaker(QPainter& p, const QRectF& r, bool muted, bool framed);
void drawTurnArrow(QPainter& p, const QRectF& r, bool redo, const QColor& colour);
void drawWindowButton(QPainter& p, const QRectF& r, bool close, bool dark);
void drawOptionDot(QPainter& p, const QRectF& r, bool on);
// Two-position switch; litLeft chooses the lit half; grey draws the locked variant.
void drawSwitch(QPainter& p, const QRectF& r, bool litLeft, bool grey);
// Round push button: blue lit, dark off, or flat grey when locked.
enum class RoundLook { On, Off, Grey };
void drawRoundButton(QPainter& p, const QRectF& r, RoundLook look);
// Link state: a LED, "ON"/"OFF" and the state text.
void drawLinkIndicator(QPainter& p, const QRectF& r, bool on, const QColor& led, const QString& state);
void drawLogo(QPainter& p, const QRectF& r);
// The logo's five bars alone, in the place drawLogo puts them inside r.
void drawLogoMark(QPainter& p, const QRectF& r);
// The program's icon: the logo's mark on a plate, square, centred in r.
void drawAppIcon(QPainter& p, const QRectF& r);
void drawOverlayText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour);
void drawLevelBars(QPainter& p, const QRectF& r);
void drawBlock(QPainter& p, const QRectF& r);
void drawGraphPanel(QPainter& p, const QRectF& r);

} // namespace skin
