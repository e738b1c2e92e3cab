/*
 * Presents the main window's MScrollBar sliders to the graph as BandSlider objects. The
 * constructor wraps each non-null slider once, and slider() returns that wrapper, or null for an
 * index out of range or a slot that has no slider. Each wrapper passes every call straight to its
 * scroll bar, except setValue, which first rounds the float to a whole number.
 */
#include "editor/ScrollBarBandSliders.h"

#include "common/Rounding.h"
#include "controls/MScrollBar.h"

namespace vt {
namespace {

class ScrollBarBandSlider final : public BandSlider {
public:
    explicit ScrollBarBandSlider(MScrollBar* s) : s_(s) {}

    int Addr() const override { return s_->Addr(); }
    QString EQindex() const override { return s_->EQindex(); }
    void setEQindex(const QString& slot) override { s_->setEQindex(slot); }
    void setForceShowFocus(bool on) override { s_->setForceShowFocus(on); }
    void setValue(float value) override { s_->setValue(RoundToInt(value)); }
    void setFreq(int freqIndex) override { s_->setFreq(freqIndex); }
    void setQ(int qIndex) override { s_->setQ(qIndex); }
    void setSQ(int sqIndex) override { s_->setSQ(sqIndex); }
    void setQType(int filterType) override { s_->setQType(filterType); }
    void setEQdisabled(bool off) override { s_->setEQdisabled(off); }

private:
    MScrollBar* s_;
};

} // namespace

ScrollBarBandSliders::ScrollBarBandSliders(const FormControls& controls)
{
    for (int i = 0; i < FormControls::kSliderCount; ++i)
        if (MScrollBar* s = controls.MyScrollBar[static_cast<std::size_t>(i)])
            sliders_[static_cast<std::size_t>(i)] = std::make_unique<ScrollBarBandSlider>(s);
}

ScrollBarBandSliders::~ScrollBarBandSliders() = default;

BandSlider* ScrollBarBandSliders::slider(int index)
{
    // An index that is negative or not below kSliderCount returns null instead of reading outside
    // the array.
    if (index < 0 || index >= FormControls::kSliderCount)
        return nullptr;
    return sliders_[static_cast<std::size_t>(index)].get();
}

} // namespace vt
