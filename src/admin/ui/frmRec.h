#pragma once

#include "admin/ui/ParamSliderDialog.h"

class QPainter;

namespace vt {

// "录音调节", the recording adjustment: the mix of music, microphone, echo and reverb
// into the left and right recording outputs, and their output levels. Opened modally by
// the main window's Rec tab (cmdRecordPage); a full read closes it.
class frmRec : public ParamSliderDialog {
    Q_OBJECT

public:
    static constexpr int kSliderCount = 18;
    static constexpr int kFadersPerRow = 7;
    static constexpr int kLeftLevelKnob = 14;
    static constexpr int kRightLevelKnob = 15;

    explicit frmRec(AdminServices services, QWidget* parent = nullptr);

private:
    // The arc and its marks around each output level knob.
    void paintKnobArcs(QPainter& painter) const;
};

} // namespace vt
