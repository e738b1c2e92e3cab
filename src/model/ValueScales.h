#pragma once

#include "model/FrequencyTables.h"

#include <QString>

namespace vt {

// Equaliser gain: tenths of a dB plus 250.
constexpr int kGainZero = 250;
constexpr int kGainMin = 10;   // -24.0 dB
constexpr int kGainMax = 370;  // +12.0 dB

// A stored value of 250 or more on a sign-flag slider means the flag is set.
constexpr int kSignFlagOffset = 250;

constexpr int kValueTypeCount = 17;  // codes 0 .. 16

// Plain decimal, no exponent, no trailing zeros (19.7, 1020, 20200). Every int has a
// text: an index outside the table shows the table's nearer end.
QString FrequencyText(int index);
// (raw - 250) / 10 with one decimal.
QString GainText(int rawGain);
// Always two decimals; an index outside the table shows its nearer end.
QString QText(int index);

// Stored value -> slider position for a value type code, clamped to 0 .. maxValue.
int PositionFromValue(int valueType, int value, int maxValue);
// Slider position -> stored value.
int ValueFromPosition(int valueType, int position);
// The text a slider shows at a position.
QString PositionText(int valueType, int position);

// The sign flag travels inside the stored value.
struct SignedValue {
    bool signFlag = false;
    int value = 0;  // the value without the flag's offset
};
SignedValue SplitSignFlag(int stored);
int JoinSignFlag(bool signFlag, int value);

} // namespace vt
