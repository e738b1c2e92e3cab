/*
 * Converts between frequency or gain and pixel positions on the response plot. Init must run with
 * the widget's size before any conversion, because every mapping uses the PlotBottom, ZeroDbY and
 * PixelsPerDecade it sets.
 */
#include "graph/GraphGeometry.h"

#include "common/Rounding.h"

#include <cmath>

namespace vt {
namespace {

constexpr float kTopDb = 16.0f;
constexpr float kBottomDb = -27.0f;
constexpr float kDbRange = 43.0f;

} // namespace

void GraphGeometry::Init(int width, int height)
{
    GraphWidth = width;
    GraphHeight = height;
    PlotRight = width - 5;
    // A width of 45 or less leaves no grid points, so valid() is false.
    PointCount = width - 45 > 0 ? width - 45 : 0;
    PlotBottom = height - 8;
    // An integer numerator, then an exact division rounded half to even.
    const int numerator = 16 * PlotBottom - 160;
    // For height 300: PlotBottom 292, numerator 4512, 4512 / 43 + 10 is about 114.93, so ZeroDbY
    // is 115.
    ZeroDbY = RoundToInt(static_cast<double>(numerator) / 43.0 + 10.0);
    // The x axis spans about 3.342 decades, from 10 Hz to 22000 Hz.
    PixelsPerDecade = static_cast<float>(PlotRight - kPlotLeft) / (std::log10(22000.0f) - 1.0f);
}

float GraphGeometry::FrequencyToX(float hz) const
{
    return (std::log10(hz) - 1.0f) * PixelsPerDecade + kPlotLeft;
}

float GraphGeometry::XToFrequency(float x) const
{
    return std::pow(10.0f, 1.0f + (x - kPlotLeft) / PixelsPerDecade);
}

float GraphGeometry::DbToY(float db) const
{
    // kPlotTop - PlotBottom is negative, so positive dB draws above ZeroDbY.
    return static_cast<float>(kPlotTop - PlotBottom) * db / kDbRange + static_cast<float>(ZeroDbY);
}

float GraphGeometry::GainRawToY(int raw) const
{
    const float db = static_cast<float>(raw - 250) / 10.0f;
    // Gains beyond +16 or -27 dB pin to the plot's top or bottom edge.
    if (db > kTopDb)
        return kPlotTop;
    if (db < kBottomDb)
        return static_cast<float>(PlotBottom);
    return DbToY(db);
}

int GraphGeometry::YToGainRaw(float y) const
{
    float db;
    if (y < kPlotTop)
        db = kTopDb;
    else if (y > PlotBottom)
        db = kBottomDb;
    else
        db = kDbRange * (static_cast<float>(ZeroDbY) - y) / static_cast<float>(PlotBottom - kPlotTop);
    const float raw = db * 10.0f + 250.0f;
    return RoundToInt(raw);
}

} // namespace vt
