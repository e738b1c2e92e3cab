#pragma once

#include "model/ParamTypes.h"

#include <array>
#include <cstdint>

namespace vt {

constexpr int kPasswordDigitCount = 21;

// State the link and the editor keep beside the parameter tables.
struct SharedState {
    int currentPage = 0;            // group shown by the main window, 0 .. 7
    std::uint8_t bassMode = 0;      // active slot; mirrors address 2590
    std::uint8_t bassAuto = 0;      // mirrors address 2591
    std::uint8_t effectView = 0;    // page 3: 0 echo, 1 reverb, 2 effect equaliser
    int currentMode = 0;            // processor's active stored mode, 0 .. 10
    Flag16 online = kFalse;
    Flag16 linkDisabled = kFalse;
    Flag16 closing = kFalse;
    Flag16 deviceVariantB = kFalse;
    std::array<std::uint8_t, kPasswordDigitCount> passwordDigits{};
    Flag16 mainWindowLoaded = kFalse;
    Flag16 modeManagerOpen = kFalse;  // the "File" window is open
    // The processor's working set was edited since it was last recalled, read or saved into
    // a stored mode: going online again (which recalls the stored mode) would lose the edits.
    Flag16 unsavedEdits = kFalse;
    Flag16 settingsWindowOpen = kFalse;  // the device settings window is open
};

} // namespace vt
