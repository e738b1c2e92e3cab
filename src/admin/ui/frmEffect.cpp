#include "admin/ui/frmEffect.h"

#include "controls/MScrollBar.h"

#include <QCoreApplication>

namespace vt {
namespace {

// By slider index: what a screen reader says for it.
// ("ParamSliderDialog" translates them.)
const QStringList kSliderNames = {
    QStringLiteral(QT_TRANSLATE_NOOP("ParamSliderDialog", "Reverb damping")),
    QStringLiteral(QT_TRANSLATE_NOOP("ParamSliderDialog", "Early reflection damping")),
    QStringLiteral(QT_TRANSLATE_NOOP("ParamSliderDialog", "Late reflection damping")),
    QStringLiteral(QT_TRANSLATE_NOOP("ParamSliderDialog", "Early reflection level")),
    QStringLiteral(QT_TRANSLATE_NOOP("ParamSliderDialog", "Late reflection level")),
    QStringLiteral(QT_TRANSLATE_NOOP("ParamSliderDialog", "Reverb space")),
    QStringLiteral(QT_TRANSLATE_NOOP("ParamSliderDialog", "Early reflection delay")),
    QStringLiteral(QT_TRANSLATE_NOOP("ParamSliderDialog", "Late reflection delay")),
    QStringLiteral(QT_TRANSLATE_NOOP("ParamSliderDialog", "Reverb density")),
};

// Space and density are bound and loaded but not shown: the window offers no slider for
// them. The two delays lie below the visible area and draw nothing (TVisible false).
constexpr int kNotShown[] = {5, 8};

} // namespace

frmEffect::frmEffect(AdminServices services, QWidget* parent)
    : ParamSliderDialog(QStringLiteral("frmEffect"), QCoreApplication::translate("frmEffect", "Advanced Settings"),
        kSliderCount, kSliderNames, services, {}, parent)
{
    for (int i : kNotShown)
        if (MScrollBar* s = MyScrollBar(i))
            s->hide();
}

} // namespace vt
