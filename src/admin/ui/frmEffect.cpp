#include "admin/ui/frmEffect.h"

#include "controls/MScrollBar.h"

namespace vt {
namespace {

// By slider index: what a screen reader says for it.
const QStringList kSliderNames = {
    QStringLiteral("Reverb damping"),            QStringLiteral("Early reflection damping"),
    QStringLiteral("Late reflection damping"),   QStringLiteral("Early reflection level"),
    QStringLiteral("Late reflection level"),     QStringLiteral("Reverb space"),
    QStringLiteral("Early reflection delay"),    QStringLiteral("Late reflection delay"),
    QStringLiteral("Reverb density"),
};

// Space and density are bound and loaded but not shown: the window offers no slider for
// them. The two delays lie below the visible area and draw nothing (TVisible false).
constexpr int kNotShown[] = {5, 8};

} // namespace

frmEffect::frmEffect(AdminServices services, QWidget* parent)
    : ParamSliderDialog(QStringLiteral("frmEffect"), QStringLiteral("Advanced Settings"), kSliderCount, kSliderNames,
                        services, {}, parent)
{
    for (int i : kNotShown)
        if (MScrollBar* s = MyScrollBar(i))
            s->hide();
}

} // namespace vt
