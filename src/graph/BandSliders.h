#pragma once

// The main window's sliders as the graph sees them: the graph loads band strips and
// filter sliders from its band table, marks the strip of the selected band, and
// writes dragged values back into them. The main window implements these over its
// slider array MyScrollBar; tests use plain records.

#include <QString>

namespace vt {

class BandSlider {
public:
    virtual ~BandSlider() = default;

    virtual int Addr() const = 0;
    virtual QString EQindex() const = 0;
    virtual void setEQindex(const QString& slot) = 0;
    virtual void setForceShowFocus(bool on) = 0;
    virtual void setValue(float value) = 0;
    // Band strip fields.
    virtual void setFreq(int freqIndex) = 0;
    virtual void setQ(int qIndex) = 0;
    virtual void setSQ(int sqIndex) = 0;
    virtual void setQType(int filterType) = 0;
    virtual void setEQdisabled(bool off) = 0;
};

class BandSliderArray {
public:
    virtual ~BandSliderArray() = default;
    // Indexes 0 .. count() - 1, in array order; slider(i) may be null for a gap.
    virtual int count() const = 0;
    virtual BandSlider* slider(int index) = 0;
};

} // namespace vt
