/*
 * Defines the recording adjustment window as a ParamSliderDialog with eighteen slider names: REC.L
 * and then REC.R for each of seven mix sources, then the two output levels and two spares. It also
 * supplies artwork that draws a scale arc with nine tick marks around each of the two level knobs.
 */
#include "admin/ui/frmRec.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QtMath>

namespace vt {
namespace {

// What a screen reader says for each slider ("ParamSliderDialog" translates them).
const char* const kMixNames[] = {
    QT_TRANSLATE_NOOP("ParamSliderDialog", "music L"),
    QT_TRANSLATE_NOOP("ParamSliderDialog", "music R"),
    QT_TRANSLATE_NOOP("ParamSliderDialog", "microphone"),
    QT_TRANSLATE_NOOP("ParamSliderDialog", "echo L"),
    QT_TRANSLATE_NOOP("ParamSliderDialog", "echo R"),
    QT_TRANSLATE_NOOP("ParamSliderDialog", "reverb L"),
    QT_TRANSLATE_NOOP("ParamSliderDialog", "reverb R"),
};

// Names run in slider index order. For example, index 7 is "REC.R music L", 14 is "REC.L output
// level" and 17 is "REC.R spare".
QStringList SliderNames()
{
    QStringList names;
    for (const char* side : {"REC.L", "REC.R"})
        for (const char* mix : kMixNames)
            names << QStringLiteral("%1 %2").arg(
                QLatin1String(side), QCoreApplication::translate("ParamSliderDialog", mix));
    names << QCoreApplication::translate("ParamSliderDialog", "REC.L output level")
          << QCoreApplication::translate("ParamSliderDialog", "REC.R output level");
    names << QCoreApplication::translate("ParamSliderDialog", "REC.L spare")
          << QCoreApplication::translate("ParamSliderDialog", "REC.R spare");
    return names;
}

// The knob image turns about its centre from 133 degrees left of upright to 133 right.
constexpr qreal kKnobImageSize = 127;
// 266 degrees is 133 either side of upright. The arc radius of 60 lies just inside half the
// 127-pixel knob image, which is 63.5.
constexpr qreal kKnobSweep = 266;
constexpr qreal kArcRadius = 60;
const QColor kArcColour(62, 66, 74);
const QColor kMarkColour(143, 149, 158);

} // namespace

frmRec::frmRec(AdminServices services, QWidget* parent)
    : ParamSliderDialog(
        QStringLiteral("frmRec"), QCoreApplication::translate("frmRec", "录音调节"), kSliderCount, SliderNames(),
        services, [this](QPainter& p) { paintKnobArcs(p); }, parent)
{
}

void frmRec::paintKnobArcs(QPainter& painter) const
{
    // Only the knob's top-left corner comes from the layout, and the centre adds half the image
    // size. For example, a knob at (100, 40) centres at (163.5, 103.5).
    for (int knob : {kLeftLevelKnob, kRightLevelKnob}) {
        const ControlSpec* placed = windowLayout().control(QStringLiteral("MyScrollBar"), knob);
        if (!placed)
            continue;
        const QPointF centre = QPointF(placed->rect.topLeft()) + QPointF(kKnobImageSize, kKnobImageSize) / 2;
        const QRectF circle(centre - QPointF(kArcRadius, kArcRadius), QSizeF(2 * kArcRadius, 2 * kArcRadius));
        // The start angle (90 + 133) × 16 = 3568 is 133 degrees left of upright. The span of −266
        // × 16 = −4256 runs clockwise to 133 degrees right of upright.
        painter.setPen(QPen(kArcColour, 4, Qt::SolidLine, Qt::FlatCap));
        // Qt measures from three o'clock, counter-clockwise, in sixteenths of a degree.
        painter.drawArc(circle, qRound((90 + kKnobSweep / 2) * 16), qRound(-kKnobSweep * 16));
        painter.setPen(QPen(kMarkColour, 1.5));
        // Steps 0 to 8 give nine ticks 33.25 degrees apart, from −133 to +133 clockwise of
        // upright. Sine and negative cosine turn each angle into a screen direction with y growing
        // downward, and each tick runs from radius 63 to 68.
        for (int step = 0; step <= 8; ++step) {
            const qreal clockwise = -kKnobSweep / 2 + kKnobSweep * step / 8;
            const qreal radians = qDegreesToRadians(clockwise);
            const QPointF direction(qSin(radians), -qCos(radians));
            painter.drawLine(centre + direction * (kArcRadius + 3), centre + direction * (kArcRadius + 8));
        }
    }
}

} // namespace vt
