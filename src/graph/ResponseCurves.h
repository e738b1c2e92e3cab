#pragma once

// The magnitude curves of the graph: one row of dB values per band slot on a
// logarithmic frequency grid, and their sum. Plain C++.

#include "graph/BandSlot.h"
#include "graph/FilterCoefficients.h"

#include <vector>

namespace vt {

// How many identical sections a crossover filter cascades, and which section.
struct CrossoverPlan {
    bool bessel = false;
    int sections = 1;
};
// Page 7 (subwoofer) offers five types, every other page two Butterworth types.
CrossoverPlan CrossoverSections(int page, int crossoverType);

// A high-pass or low-pass at either end of the frequency table is switched off.
bool FilterIsOff(const BandSlot& slot);

// The frequency and Q a slot stands for; indexes outside the tables count as the nearest end.
float BandFrequency(int freqIndex);
float BandQ(int qIndex);

// The coefficients of one section of the slot's filter (ignoring the off rule),
// and how many times the section is cascaded.
BiquadCoefficients BandCoefficients(const BandSlot& slot, int page, int* sections);

// One evaluation step: adds sections x (the section's dB) to row[0 .. n-1]. The dB of a
// point whose numerator or denominator is not positive repeats the previous point's
// (0 at the first point).
void AddSectionResponse(const BiquadCoefficients& c, const float* sin2, const float* sin4, int n, int sections,
                        float* row);

class ResponseCurves {
public:
    // N grid points at 10^(1 + i / D) Hz. Sizes every table and invalidates the sine cache.
    void Resize(int pointCount, float pixelsPerDecade);
    int pointCount() const { return pointCount_; }

    // Frequency of grid point i in Hz (single precision, as the graph places it).
    float gridFrequency(int i) const;

    bool SineValue_Calced = false;
    void EnsureSineCache();

    // Recomputes the slot's row (its curveRow) from its fields.
    void ComputeBandCurve(const BandSlot& slot, int page);
    // The sum of rows 0 .. slotCount - 1. A band switched off (bandOff) is not applied
    // by the processor, so its row is left out.
    void SumCurves(const BandSlot* sInfo, int slotCount);
    // Sine cache, every row and the sum, for a freshly built table.
    void ComputeAll(const BandSlot* sInfo, int slotCount, int page);

    const float* curve(int row) const { return &curves_[static_cast<std::size_t>(row) * pointCount_]; }
    const float* sum() const { return sum_.data(); }

private:
    float* mutableCurve(int row) { return &curves_[static_cast<std::size_t>(row) * pointCount_]; }

    int pointCount_ = 0;
    float pixelsPerDecade_ = 1.0f;
    std::vector<float> curves_;  // kBandSlotCount x N
    std::vector<float> sum_;
    std::vector<float> sin2_;
    std::vector<float> sin4_;
};

} // namespace vt
