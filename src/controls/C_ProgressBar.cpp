/*
 * Draws the busy banner and keeps its value and maximum as 16-bit numbers. setValue caps the value
 * by the current maximum, repaints, and raises an accessibility value change. setMaxValue only
 * repaints, so a value already above a lowered maximum stays until the next setValue. The
 * constructor installs the accessibility factory, so the bar can be asked for its interface as
 * soon as it exists.
 */
#include "controls/C_ProgressBar.h"

#include "common/Rounding.h"
#include "controls/ControlAccessibility.h"
#include "controls/SkinImages.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace vt {

namespace {
const QColor kBackground(224, 224, 224);
const QColor kFrame(255, 255, 0);
const QColor kText(128, 255, 128);
constexpr qreal kTextField = 600;  // the message is centred on a field this wide
} // namespace

C_ProgressBar::C_ProgressBar(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rect before drawing anything else, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallControlAccessibility();
}

QString C_ProgressBar::message()
{
    return QCoreApplication::translate("C_ProgressBar", "Data synchronization under process. Please wait...");
}

void C_ProgressBar::setValue(int value)
{
    // The cap uses the maximum at the time of the call: with maxValue_ 100, setValue(250) stores
    // 100, and setValue(-40000) stores -32768.
    value_ = static_cast<qint16>(std::clamp<int>(std::min(value, static_cast<int>(maxValue_)), -32768, 32767));
    update();
    AnnounceControlChange(this);
}

void C_ProgressBar::setMaxValue(int maxValue)
{
    maxValue_ = static_cast<qint16>(std::clamp(maxValue, -32768, 32767));
    update();
}

void C_ProgressBar::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    // Lines include their first point and stop short of their last one.
    p.setPen(kFrame);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 2);
    p.drawLine(w - 1, 0, w - 1, h - 2);
    p.drawLine(0, h - 1, w - 1, h - 1);
    // One vertical line per inner column from x = 1 to x = w - 2. t runs from 0 at the left to 1
    // at the right, giving pure red at i = 0 and pure blue at i = n. The n > 0 guard keeps a
    // 3-pixel-wide bar at red instead of dividing by zero.
    const int n = RoundToInt(w - 3);
    // The gradient ends at h - 2, just above the bottom frame line at h - 1.
    const int bottom = RoundToInt(h - 1) - 1;
    for (int i = 0; i <= w - 3; ++i) {
        const double t = n > 0 ? static_cast<double>(i) / n : 0.0;
        p.setPen(QColor(RoundToInt(255 - 255 * t), 0, RoundToInt(255 * t)));
        p.drawLine(1 + i, 1, 1 + i, bottom);
    }
    QFont font(SkinFontFamily());
    font.setPointSizeF(14.25);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kText);
    // The box starts 300 px left of the centre, so a message about 600 px wide sits centred; the
    // 4096-pixel box and TextDontClip keep any longer message from being cut.
    p.drawText(QRectF(w / 2.0 - kTextField / 2, 3, 4096, 4096), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
               message());
}

} // namespace vt
