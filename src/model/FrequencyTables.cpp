/*
 * Builds the frequency and Q scales once, as function-local statics, and maps Hz and Q values to
 * indexes. The frequency scale steps 1/36 octave around 1000 Hz at index 205, rounded to three
 * significant digits, with fixed ends at 0 and 362 and four overridden entries. FrequencyToIndex
 * tries the exact-value list before a linear search. ClampFrequencyIndex narrows an index to the
 * first band-limit row that matches the kind and page.
 */
#include "model/FrequencyTables.h"

#include "model/ParamTypes.h"

#include <array>
#include <cmath>

namespace vt {
namespace {

// Half away from zero to three significant digits.
double RoundToThreeSignificant(double x)
{
    // x must be positive. For x = 1234 the magnitude is 3 and the scale 10; 123.4 rounds to 123,
    // giving 1230.
    const double magnitude = std::floor(std::log10(x));
    const double scale = std::pow(10.0, magnitude - 2.0);
    return std::round(x / scale) * scale;
}

std::array<float, kFrequencyCount> BuildFrequencyTable()
{
    std::array<float, kFrequencyCount> t{};
    t[0] = 17.0f;
    // i = 205 gives 1000 Hz. i = 1 gives 1000 / 2^(204/36), about 19.69, rounded to 19.7. i = 361
    // gives about 20160, rounded to 20200.
    for (int i = 1; i <= 361; ++i)
        t[i] = static_cast<float>(RoundToThreeSignificant(1000.0 * std::pow(2.0, (i - 205) / 36.0)));
    // These four do not follow the 1/36-octave rule on the processor.
    t[82] = 94.0f;
    t[83] = 95.0f;
    t[84] = 97.0f;
    t[85] = 99.0f;
    // The loop stops at 361, so the top entry and t[0] are set by hand.
    t[362] = 20220.0f;
    return t;
}

// In hundredths, as the processor's documentation lists them.
constexpr int kQHundredths[kQCount] = {
    40, 42, 45, 47, 50, 53, 56, 59, 63, 67, 71, 75, 79, 84, 89, 94, 100, 106, 112, 119, 126,
    130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 240, 250, 270, 280, 300, 320, 340, 360,
    380, 400, 420, 450, 480, 500, 530, 570, 600, 630, 670, 710, 760, 800, 850, 900, 950, 1010,
    1070, 1130, 1200, 1270, 1350, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2300, 2400,
    2500, 2700, 2900, 3000, 3200, 3400, 3600, 3800, 4000, 4300, 4500, 4800, 5100, 5400, 5700,
    6000, 6400, 6800, 7200, 7600, 8100, 8500, 9100, 9600, 10200, 10800, 11400, 12100, 12800,
};

std::array<float, kQCount> BuildQTable()
{
    std::array<float, kQCount> t{};
    for (int i = 0; i < kQCount; ++i)
        t[i] = static_cast<float>(kQHundredths[i] / 100.0);
    return t;
}

struct ExactFrequency {
    float hz;
    int index;
};
// An input equal to one of these skips the search and takes its fixed index; 10 Hz maps to 0 even
// though t[0] holds 17.
constexpr ExactFrequency kExactFrequencies[] = {
    {10.0f, 0}, {19.7f, 1}, {303.0f, 143}, {334.0f, 148}, {5990.0f, 298}, {20200.0f, 361}, {20220.0f, 362},
};

// Rows are tried in order and page -1 matches any page, so a kind's page-specific rows must come
// before its catch-all row.
struct BandLimits {
    int kind;
    int page;  // -1: any page
    int lower;
    int upper;
};
// First match wins.
constexpr BandLimits kBandLimits[] = {
    {KindHighPass, 3, 1, 143},
    {KindHighPass, -1, 0, 143},
    {KindLowPass, 7, 1, 143},
    {KindLowPass, 1, 298, 361},
    {KindLowPass, 2, 298, 361},
    {KindLowPass, 3, 298, 361},
    {KindLowPass, 0, 298, 362},
    {KindLowPass, -1, 1, 361},  // pages 4, 5, 6
};

} // namespace

// Built on the first call only; the pointer stays valid for the program's life and addresses
// kFrequencyCount entries.
const float* FrequencyTable()
{
    static const std::array<float, kFrequencyCount> table = BuildFrequencyTable();
    return table.data();
}

const float* QTable()
{
    static const std::array<float, kQCount> table = BuildQTable();
    return table.data();
}

// A linear search for the first entry at or above hz; anything above 20220 Hz ends at index 362.
int FrequencyToIndex(float hz)
{
    for (const auto& exact : kExactFrequencies)
        if (hz == exact.hz)
            return exact.index;
    const float* table = FrequencyTable();
    for (int i = 0; i < kFrequencyCount; ++i)
        if (hz <= table[i])
            return i;
    return kFrequencyCount - 1;
}

// 0.7 gives index 10 (0.71), 1.0 gives index 16, and anything above 128 gives 100.
int QToIndex(float q)
{
    const float* table = QTable();
    for (int i = 0; i < kQCount; ++i)
        if (q <= table[i])
            return i;
    return kQCount - 1;
}

// For a low-pass on page 0, index 400 clamps to 362, while the same call without band limits
// clamps to 361. A high-pass may reach 0 except on page 3, where its floor is 1.
int ClampFrequencyIndex(int index, bool useBandLimits, int selectedKind, int page)
{
    int lower = 1;
    int upper = 361;
    if (useBandLimits) {
        for (const auto& limits : kBandLimits) {
            if (limits.kind == selectedKind && (limits.page == -1 || limits.page == page)) {
                lower = limits.lower;
                upper = limits.upper;
                break;
            }
        }
    }
    if (index < lower)
        return lower;
    return index < upper ? index : upper;
}

} // namespace vt
