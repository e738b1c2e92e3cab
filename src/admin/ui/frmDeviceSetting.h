#pragma once

#include "admin/ui/SkinnedDialog.h"

#include <array>

namespace vt {

// "Device Setting": the processor's start-up mode, the Music EX option and the start-up
// and maximum volumes of music, microphone and effect. Every change goes into the store
// and, while online, to the processor at once. Modeless; while it is open the shared
// flag settingsWindowOpen is set and every page refresh reloads it (LoadValues).
class frmDeviceSetting : public SkinnedDialog {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 740;
    static constexpr int kClientHeight = 202;

    explicit frmDeviceSetting(AdminServices services, QWidget* parent = nullptr);
    ~frmDeviceSetting() override;

    // Every slider and list shows the store's slot-0 value of its address.
    void LoadValues();

    void MComboBox1_Click(int i, int entry);
    void MyScrollBar_Scroll(int i);

    // MyScrollBar(0 .. 2): maxima; MyScrollBar(3 .. 5): the start-up volumes they limit.
    std::array<MScrollBar*, 6> MyScrollBar{};
    // 0 Init Mode, 1 Music EX.
    std::array<MComboBox*, 2> MComboBox1{};

    void done(int result) override;

signals:
    // The stored maxima of music, microphone and effect volume changed: the main
    // window's master volume sliders take them as their maxima.
    void volumeLimitsChanged(int music, int mic, int effect);

private:
    void unload();
};

} // namespace vt
