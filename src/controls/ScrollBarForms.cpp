#include "controls/ScrollBarForms.h"

#include <algorithm>

namespace vt {

namespace {

const ScrollBarForm kForms[kScrollBarTypeCount] = {
    /* 0 vertical fader    */ {{74, 180}, {18, 22}, {24, 26}, 123, true},
    /* 1 band strip        */ {{43, 178}, {24, 16}, {16, 18}, 95, true},
    /* 2 horizontal        */ {{}, {15, 22}, {}, 122, false},
    /* 3 narrow            */ {{184, 25}, {15, 22}, {}, 122, false},
    /* 4 small             */ {{124, 42}, {15, 22}, {8, 18}, 110, false},
    /* 5 rotary knob       */ {{127, 167}, {}, {}, 0, true},
    /* 6 level             */ {{182, 28}, {15, 22}, {8, 4}, 140, false},
    /* 7 narrow            */ {{174, 25}, {15, 22}, {}, 122, false},
};

const HScrollLayout kLayouts[kHScrollLayoutCount] = {
    {{12, 15}, 135, 382, {66, 0}, 136, 271, 275, {72, 1}, {150, 40}},
    {{12, 15}, 135, 382, {37, 0}, 136, 271, 275, {43, 1}, {150, 40}},
    {{7, 2}, 140, 269, {138, 4}, 141, 273, 277, {143, 4}, {170, 30}},
    {{7, 2}, 140, 269, {150, 4}, 141, 273, 277, {154, 4}, {180, 26}},
    // Frequencies of five digits ("15100"): the box sits clear of the thumb's end and the
    // control is wide enough to show it whole.
    {{7, 2}, 140, 382, {140, 4}, 141, 273, 277, {148, 4}, {180, 30}},
};

} // namespace

const ScrollBarForm& FormOf(int scrollBarType)
{
    return kForms[std::clamp(scrollBarType, 0, kScrollBarTypeCount - 1)];
}

const HScrollLayout& HScrollLayoutOf(int hScrollSize)
{
    return kLayouts[std::clamp(hScrollSize, 0, kHScrollLayoutCount - 1)];
}

} // namespace vt
