/*
 * Turns stored parameter values into slider positions and back, and into the text a slider or
 * strip shows. Each value type code selects one rule from kValueTypes: a mapping with its constant
 * k, and a text function that works on the position. PositionFromValue clamps the position to the
 * slider's length. ValueFromPosition applies the inverse mapping without clamping. The sign flag
 * rides in the stored value as an offset of 250.
 */
#include "model/ValueScales.h"

#include <algorithm>

namespace vt {

QString FrequencyText(int index)
{
    // Indexes come from sliders, the processor and assistive technology: one outside
    // the table shows its nearer end instead of reading past it.
    const int i = std::clamp(index, 0, kFrequencyCount - 1);
    return QString::number(static_cast<double>(FrequencyTable()[i]), 'g', 7);
}

QString GainText(int rawGain)
{
    // In floating point: a raw value of any size has a text, none overflows.
    return QString::number((double(rawGain) - kGainZero) / 10.0, 'f', 1);
}

QString QText(int index)
{
    const int i = std::clamp(index, 0, kQCount - 1);
    return QString::number(static_cast<double>(QTable()[i]), 'f', 2);
}

namespace {

enum class Mapping {
    Offset,   // v = p + k, p = v - k
    Mirror,   // v = k - p, p = k - v
    Percent,  // 1 % steps below 100, 2 % steps from 100 up
};

using TextFn = QString (*)(int position);

// Code 3 switches format at position 90: 89 shows "9.9" and 90 shows "10".
QString Plain(int n) { return QString::number(n); }
QString OneDecimal(double x) { return QString::number(x, 'f', 1); }

struct ValueTypeRule {
    Mapping mapping;
    int k;
    TextFn text;
};

// Indexed by value type code 0 .. 16.
const ValueTypeRule kValueTypes[kValueTypeCount] = {
    /* 0 */ {Mapping::Offset, 0, [](int p) { return Plain(p); }},
    /* 1 */ {Mapping::Offset, 1, [](int p) { return FrequencyText(p + 1); }},
    /* 2 */ {Mapping::Mirror, 400, [](int p) { return OneDecimal((p - 400) / 10.0); }},
    /* 3 */ {Mapping::Offset, 10, [](int p) { return p < 90 ? OneDecimal(p / 10.0 + 1.0) : Plain(p - 80); }},
    /* 4 */ {Mapping::Offset, 1, [](int p) { return OneDecimal((p + 1) * 0.5); }},
    /* 5 */ {Mapping::Offset, 1, [](int p) { return Plain((p + 1) * 10); }},
    /* 6 */ {Mapping::Offset, 298, [](int p) { return FrequencyText(p + 298); }},
    /* 7 */ {Mapping::Offset, 1, [](int p) { return Plain(p + 1); }},
    /* 8 */ {Mapping::Offset, 0, [](int p) { return Plain(p - 50); }},
    /* 9 */ {Mapping::Offset, 25, [](int p) { return Plain(p + 25); }},
    /* 10 */ {Mapping::Percent, 0, [](int p) { return Plain(p < 100 ? p : 2 * p - 100) + QStringLiteral("%"); }},
    /* 11 */ {Mapping::Offset, 0, [](int p) { return OneDecimal(p / 10.0); }},
    /* 12 */ {Mapping::Mirror, 400, [](int p) { return OneDecimal((p - 260) / 10.0); }},
    /* 13 */ {Mapping::Offset, 0, [](int p) { return p == 0 ? QStringLiteral("OFF") : FrequencyText(p); }},
    /* 14 */ {Mapping::Offset, 0, [](int p) { return Plain(p * 10); }},
    /* 15 */ {Mapping::Offset, 10, [](int p) { return Plain(p + 10); }},
    /* 16 */ {Mapping::Offset, 298, [](int p) {
                  const QString text = FrequencyText(p + 298);
                  // Code 16 shows "OFF" in place of the one frequency whose text matches this
                  // literal.
                  return text == QLatin1String("20220") ? QStringLiteral("OFF") : text;
              }},
};

const ValueTypeRule& RuleFor(int valueType)
{
    // A code outside 0 .. 16 uses the nearer end of the table, so -3 reads as code 0 and 40 as
    // code 16.
    return kValueTypes[std::clamp(valueType, 0, kValueTypeCount - 1)];
}

} // namespace

int PositionFromValue(int valueType, int value, int maxValue)
{
    const ValueTypeRule& rule = RuleFor(valueType);
    int p = 0;
    switch (rule.mapping) {
    case Mapping::Offset: p = value - rule.k; break;
    case Mapping::Mirror: p = rule.k - value; break;
    // Above 100 two values share one position: 150 and 151 both give (50 / 2) + 100 = 125, which
    // maps back to 150.
    case Mapping::Percent: p = value < 100 ? value : (value - 100) / 2 + 100; break;
    }
    // Using max(0, maxValue) keeps the bounds ordered, so a negative maxValue clamps to 0 and
    // never inverts the clamp.
    return std::clamp(p, 0, std::max(0, maxValue));
}

int ValueFromPosition(int valueType, int position)
{
    const ValueTypeRule& rule = RuleFor(valueType);
    switch (rule.mapping) {
    case Mapping::Offset: return position + rule.k;
    case Mapping::Mirror: return rule.k - position;
    case Mapping::Percent: return position < 100 ? position : 2 * position - 100;
    }
    // Only reached for a mapping outside the three cases, which then passes the position through
    // unchanged.
    return position;
}

QString PositionText(int valueType, int position)
{
    return RuleFor(valueType).text(position);
}

SignedValue SplitSignFlag(int stored)
{
    // For example, 260 splits into {true, 10}, and JoinSignFlag(true, 10) gives 260 again.
    if (stored >= kSignFlagOffset)
        return {true, stored - kSignFlagOffset};
    return {false, stored};
}

int JoinSignFlag(bool signFlag, int value)
{
    return signFlag ? value + kSignFlagOffset : value;
}

} // namespace vt
