#pragma once

#include "admin/ui/ParamSliderDialog.h"

namespace vt {

// "Advanced Settings": the reverb's early and late reflection parameters, which have no
// room on the effect page. Opened modally by the page's Profession button (MBtnFlag2).
class frmEffect : public ParamSliderDialog {
    Q_OBJECT

public:
    static constexpr int kSliderCount = 9;

    explicit frmEffect(AdminServices services, QWidget* parent = nullptr);
};

} // namespace vt
