#pragma once

#include "editor/FormControls.h"
#include "graph/BandSliders.h"

#include <array>
#include <memory>

namespace vt {

// The main window's slider array MyScrollBar as the graph sees it: index i is
// MyScrollBar(i), null where the window has no such slider.
class ScrollBarBandSliders final : public BandSliderArray {
public:
    explicit ScrollBarBandSliders(const FormControls& controls);
    ~ScrollBarBandSliders() override;

    int count() const override { return FormControls::kSliderCount; }
    BandSlider* slider(int index) override;

private:
    std::array<std::unique_ptr<BandSlider>, FormControls::kSliderCount> sliders_;
};

} // namespace vt
