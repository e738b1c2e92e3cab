#include "graph/ResponseCurves.h"

#include "model/FrequencyTables.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

constexpr int kSubwooferPage = 7;

// Page 7 crossover types 0 .. 4 ("LinkWitz 48dB", "LinkWitz 24dB", "ButterWorth 12dB",
// "Bessel 24dB", "Bessel 12dB"); any other value counts as the last.
constexpr CrossoverPlan kSubwooferPlans[] = {
    {false, 4}, {false, 2}, {false, 1}, {true, 2}, {true, 1},
};
// Other pages: type 0 "ButterWorth 12dB", anything else "ButterWorth 24dB".
constexpr CrossoverPlan kPagePlans[] = {{false, 1}, {false, 2}};

} // namespace

CrossoverPlan CrossoverSections(int page, int crossoverType)
{
    if (page == kSubwooferPage)
        return kSubwooferPlans[crossoverType >= 0 && crossoverType < 4 ? crossoverType : 4];
    return kPagePlans[crossoverType == 0 ? 0 : 1];
}

bool FilterIsOff(const BandSlot& slot)
{
    return slot.isFilter() && (slot.freqIndex == kFrequencyOffIndexLow || slot.freqIndex == kFrequencyOffIndexHigh);
}

float BandFrequency(int freqIndex)
{
    return FrequencyTable()[std::clamp(freqIndex, 0, kFrequencyCount - 1)];
}

float BandQ(int qIndex)
{
    return QTable()[std::clamp(qIndex, 0, kQCount - 1)];
}

BiquadCoefficients BandCoefficients(const BandSlot& slot, int page, int* sections)
{
    const double f0 = BandFrequency(slot.freqIndex);
    const double fs = kSampleRate;
    *sections = 1;
    if (slot.kind == KindEqBand) {
        const double gainDb = (double(slot.gainOrType) - kBandGainZero) / 10.0;
        if (slot.filterType == 0)
            return PeakingCoefficients(f0, fs, BandQ(slot.qIndex), gainDb);
        if (slot.filterType == 2)
            return HighShelfCoefficients(f0, fs, BandQ(slot.sqIndex), gainDb);
        return LowShelfCoefficients(f0, fs, BandQ(slot.sqIndex), gainDb);
    }
    const CrossoverPlan plan = CrossoverSections(page, slot.gainOrType);
    *sections = plan.sections;
    if (slot.kind == KindHighPass)
        return plan.bessel ? BesselHighPass(f0, fs) : ButterworthHighPass(f0, fs);
    return plan.bessel ? BesselLowPass(f0, fs) : ButterworthLowPass(f0, fs);
}

void AddSectionResponse(const BiquadCoefficients& c, const float* sin2, const float* sin4, int n, int sections,
                        float* row)
{
    // |H|^2 of a biquad in terms of s = sin^2(w/2):
    // num = (b0+b1+b2)^2 - 4(4 b0 b2 + b0 b1 + b1 b2) s + 16 b0 b2 s^2, den likewise with a.
    const float t1 = static_cast<float>(4.0 * (4.0 * c.b0 * c.b2 + c.b0 * c.b1 + c.b1 * c.b2));
    const float t2 = static_cast<float>(4.0 * (4.0 * c.a0 * c.a2 + c.a0 * c.a1 + c.a1 * c.a2));
    const float t3 = static_cast<float>((c.b0 + c.b1 + c.b2) * (c.b0 + c.b1 + c.b2));
    const float t4 = static_cast<float>((c.a0 + c.a1 + c.a2) * (c.a0 + c.a1 + c.a2));
    const float t5 = static_cast<float>(16.0 * c.b0 * c.b2);
    const float t6 = static_cast<float>(16.0 * c.a0 * c.a2);
    // A cascade of identical sections adds the same dB once per section; scaling by the
    // section count instead of adding repeatedly keeps 2 and 4 sections exact multiples.
    const double scale = sections;
    double last = 0.0;
    for (int i = 0; i < n; ++i) {
        const float num = t3 - t1 * sin2[i] + t5 * sin4[i];
        const float den = t4 - t2 * sin2[i] + t6 * sin4[i];
        // Rounding can push either slightly below zero deep in a stop band; such a point
        // keeps the previous value like an exact zero does.
        if (num > 0.0f && den > 0.0f)
            last = 10.0 * std::log10(static_cast<double>(num)) - 10.0 * std::log10(static_cast<double>(den));
        row[i] = static_cast<float>(row[i] + scale * last);
    }
}

void ResponseCurves::Resize(int pointCount, float pixelsPerDecade)
{
    pointCount_ = std::max(0, pointCount);
    pixelsPerDecade_ = pixelsPerDecade;
    const auto n = static_cast<std::size_t>(pointCount_);
    curves_.assign(n * kBandSlotCount, 0.0f);
    sum_.assign(n, 0.0f);
    sin2_.clear();
    sin4_.clear();
    SineValue_Calced = false;
}

float ResponseCurves::gridFrequency(int i) const
{
    return std::pow(10.0f, 1.0f + static_cast<float>(i) / pixelsPerDecade_);
}

void ResponseCurves::EnsureSineCache()
{
    if (SineValue_Calced)
        return;
    sin2_.resize(static_cast<std::size_t>(pointCount_));
    sin4_.resize(static_cast<std::size_t>(pointCount_));
    for (int i = 0; i < pointCount_; ++i) {
        const double phi = static_cast<double>(gridFrequency(i)) * kHalfAngleFactor;
        const double s = std::sin(phi);
        sin2_[i] = static_cast<float>(s * s);
        sin4_[i] = static_cast<float>(s * s * s * s);
    }
    SineValue_Calced = true;
}

void ResponseCurves::ComputeBandCurve(const BandSlot& slot, int page)
{
    if (slot.curveRow >= kBandSlotCount || pointCount_ == 0)
        return;
    float* row = mutableCurve(slot.curveRow);
    std::fill(row, row + pointCount_, 0.0f);
    if (FilterIsOff(slot))
        return;
    EnsureSineCache();
    int sections = 1;
    const BiquadCoefficients c = BandCoefficients(slot, page, &sections);
    AddSectionResponse(c, sin2_.data(), sin4_.data(), pointCount_, sections, row);
}

void ResponseCurves::SumCurves(const BandSlot* sInfo, int slotCount)
{
    std::fill(sum_.begin(), sum_.end(), 0.0f);
    for (int r = 0; r < std::min(slotCount, kBandSlotCount); ++r) {
        if (sInfo[r].bandOff)
            continue;
        const float* row = curve(sInfo[r].curveRow);
        for (int i = 0; i < pointCount_; ++i)
            sum_[i] += row[i];
    }
}

void ResponseCurves::ComputeAll(const BandSlot* sInfo, int slotCount, int page)
{
    EnsureSineCache();
    for (int r = 0; r < std::min(slotCount, kBandSlotCount); ++r)
        ComputeBandCurve(sInfo[r], page);
    SumCurves(sInfo, slotCount);
}

} // namespace vt
