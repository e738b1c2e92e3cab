#pragma once

// Pixel geometry of the response graph: frequency on a logarithmic x axis from
// 10 Hz at x = 40 to 22000 Hz at PlotRight, dB on a linear y axis from +16 dB at
// y = 10 to -27 dB at PlotBottom. Plain C++, single precision like the drawing.

namespace vt {

struct GraphGeometry {
    int GraphWidth = 0;
    int GraphHeight = 0;
    int PlotRight = 0;      // W - 5
    int PointCount = 0;     // W - 45: grid points at x = 40 .. W - 6
    int PlotBottom = 0;     // H - 8
    int ZeroDbY = 0;        // y of 0 dB
    float PixelsPerDecade = 1.0f;

    static constexpr int kPlotLeft = 40;
    static constexpr int kPlotTop = 10;
    static constexpr int kMinWidth = 46;  // one grid point

    void Init(int width, int height);
    bool valid() const { return PointCount > 0; }

    float FrequencyToX(float hz) const;
    float XToFrequency(float x) const;
    float DbToY(float db) const;  // not clamped
    float GainRawToY(int raw) const;
    int YToGainRaw(float y) const;
};

} // namespace vt
