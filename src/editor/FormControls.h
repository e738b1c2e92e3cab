#pragma once

#include "editor/WindowLayout.h"

#include <QList>

#include <array>

namespace vt {

class MBtnFlag;
class MComboBox;
class MScrollBar;
class SkinnedControl;

// The skinned controls of the main window by their names: the control arrays
// (MyScrollBar(i), cmdPage(n), ...) and the single controls. Entries of an array that
// the layout does not hold stay null. Owns nothing: the controls are children of
// their containers.
struct FormControls {
    static constexpr int kSliderCount = 185;

    std::array<MScrollBar*, kSliderCount> MyScrollBar{};
    std::array<MComboBox*, 7> MyComboBox{};
    std::array<MBtnFlag*, 8> MyBTN{};
    std::array<MBtnFlag*, 4> OptionFBX{};
    std::array<MBtnFlag*, 4> OptionFBX2{};
    std::array<MBtnFlag*, 6> MyMute{};
    std::array<MBtnFlag*, 3> SingleMute{};
    std::array<MBtnFlag*, 8> cmdPage{};
    std::array<MBtnFlag*, 3> Command3{};
    std::array<MBtnFlag*, 2> cmdBassMode{};
    std::array<MBtnFlag*, 2> cmdBassAutoControl2{};

    MBtnFlag* cmdRecordPage = nullptr;
    MBtnFlag* cmdConnectStatus = nullptr;
    MBtnFlag* cmdByPass = nullptr;
    MBtnFlag* cmdReset = nullptr;
    MBtnFlag* cmdUndo = nullptr;
    MBtnFlag* cmdRedo = nullptr;
    MBtnFlag* cmdTone = nullptr;
    MBtnFlag* cmdModeCopy = nullptr;
    MBtnFlag* MBtnFlag1 = nullptr;
    MBtnFlag* MBtnFlag2 = nullptr;
    MBtnFlag* MBtnFlag3 = nullptr;
    MBtnFlag* cmdBassAutoControl = nullptr;
    MBtnFlag* cmdMinForm = nullptr;
    MBtnFlag* cmdExit = nullptr;

    // Every control with the layout entry it was made from, in creation order.
    struct Entry {
        const ControlSpec* entry;
        SkinnedControl* control;
    };
    QList<Entry> all;

    // Files a control made from entry under its name; false for a name or index this
    // window does not have (the control is still listed in all).
    bool add(const ControlSpec& entry, SkinnedControl* control);
    const ControlSpec* specOf(const SkinnedControl* control) const;
};

// The address a control is bound to (its Addr), -1 for none.
int AddrOf(const SkinnedControl* control);

// Sets Addr of every control whose "Tag" property is not empty to AddressFromTag(tag);
// returns how many were bound.
int BindTags(FormControls& controls);

} // namespace vt
