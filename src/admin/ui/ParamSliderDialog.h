#pragma once

#include "admin/ui/SkinnedDialog.h"

#include <QList>

namespace vt {

// A modal window of plain parameter sliders (the slider array MyScrollBar): each one is
// bound to the address of its tag, shows the store's slot-0 value when the window
// loads, and writes every change into the store with the slot rule and, while online,
// to the processor. The values are read only at load.
class ParamSliderDialog : public SkinnedDialog {
    Q_OBJECT

public:
    // MyScrollBar(i); null for an index the layout does not have.
    MScrollBar* MyScrollBar(int i) const { return sliders_.value(i); }
    int sliderCount() const { return static_cast<int>(sliders_.size()); }

    void MyScrollBar_Scroll(int i);

protected:
    // count: the size of the slider array; names: the accessible name of slider i.
    ParamSliderDialog(const QString& window, const QString& caption, int count, const QStringList& names,
                      AdminServices services, std::function<void(QPainter&)> artwork = {},
                      QWidget* parent = nullptr);

private:
    QList<MScrollBar*> sliders_;
};

} // namespace vt
