/*
 * Paints curve shapes straight into the pixels of a premultiplied ARGB32 image, with no painter.
 * FillCurveToLine and StrokeCurve each turn their shape into a function that gives the vertical
 * extent at a logical x, and pass it to PaintSpans. PaintSpans samples that extent four times
 * across each device pixel column, turns the samples into coverage for each row and blends the
 * colour source-over. DrawGridLines blends whole pixels along integer rows and columns, and leaves
 * the work to QPainter when the ratio is not 1 or the format is not ARGB32 premultiplied.
 */
#include "graph/ui/CurveRaster.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vt {
namespace {

constexpr int kSamples = 4;  // sub-samples across each pixel column

// Each byte of a premultiplied pixel times a / 255, rounded.
inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a)
{
    // Red and blue sit sixteen bits apart, so one multiplication scales both without their
    // products overlapping.
    std::uint32_t rb = (x & 0x00FF00FFu) * a;
    // Adding the high byte and 128 before the shift divides by 255 with rounding: 255 × 255 =
    // 65025, plus 254 plus 128 is 65407, and 65407 >> 8 = 255.
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((x >> 8) & 0x00FF00FFu) * a;
    // Alpha and green were shifted down for the multiplication; masking with 0xFF00FF00 instead of
    // shifting back puts each result in its own byte again.
    ag = (ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
    return ag | rb;
}

// Source-over of a premultiplied colour at the given coverage (0 .. 255).
inline void Blend(std::uint32_t* pixel, std::uint32_t premultiplied, std::uint32_t coverage)
{
    // Full coverage skips the multiplication; the destination then keeps (255 − source alpha) /
    // 255 of itself, which is source-over on premultiplied values.
    const std::uint32_t src = coverage >= 255 ? premultiplied : ByteMul(premultiplied, coverage);
    *pixel = src + ByteMul(*pixel, 255 - (src >> 24));
}

// The length shared by the pixel row [rowTop, rowTop + 1] and the span [top, bottom], zero when
// they miss: row 3 against 3.25 .. 10 gives 0.75.
inline float Overlap(float rowTop, float top, float bottom)
{
    return std::max(0.0f, std::min(rowTop + 1.0f, bottom) - std::max(rowTop, top));
}

// Paints the region {(x, y): xFirst <= x <= xLast, top(x) <= y <= bottom(x)}, where
// span(x, &top, &bottom) gives the vertical extent at logical x.
template <typename Span>
void PaintSpans(QImage& layer, float xFirst, float xLast, QRgb argb, Span span)
{
    if (layer.isNull() || qAlpha(argb) == 0 || xLast <= xFirst)
        return;
    const float ratio = static_cast<float>(layer.devicePixelRatio());
    const std::uint32_t colour = qPremultiply(argb);
    const int height = layer.height();
    // The device columns that meet the logical range: xFirst 10 and xLast 20 at ratio 2 give
    // columns 20 to 39.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(xFirst * ratio)));
    const int lastColumn = std::min(layer.width() - 1, static_cast<int>(std::ceil(xLast * ratio)) - 1);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        float tops[kSamples];
        float bottoms[kSamples];
        int valid = 0;
        for (int s = 0; s < kSamples; ++s) {
            // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the column, converted back to
            // logical x for the span function.
            const float x = (column + (s + 0.5f) / kSamples) / ratio;
            if (x < xFirst || x > xLast)
                continue;
            float top;
            float bottom;
            span(x, &top, &bottom);
            if (!(top <= bottom))
                continue;  // not a number
            // Far outside the layer is as good as just outside it.
            tops[valid] = std::clamp(top * ratio, -1.0f, height + 1.0f);
            bottoms[valid] = std::clamp(bottom * ratio, -1.0f, height + 1.0f);
            ++valid;
        }
        if (valid == 0)
            continue;
        float minTop = tops[0], maxTop = tops[0], minBottom = bottoms[0], maxBottom = bottoms[0];
        for (int s = 1; s < valid; ++s) {
            minTop = std::min(minTop, tops[s]);
            maxTop = std::max(maxTop, tops[s]);
            minBottom = std::min(minBottom, bottoms[s]);
            maxBottom = std::max(maxBottom, bottoms[s]);
        }
        const int firstRow = std::max(0, static_cast<int>(std::floor(minTop)));
        const int lastRow = std::min(height - 1, static_cast<int>(std::ceil(maxBottom)) - 1);
        // Rows that every sample covers completely.
        const float fullTop = valid == kSamples ? std::ceil(maxTop) : 1e30f;
        const float fullBottom = std::floor(minBottom);
        for (int row = firstRow; row <= lastRow; ++row) {
            auto* pixel = reinterpret_cast<std::uint32_t*>(layer.scanLine(row)) + column;
            // A row that lies between the largest top and the smallest bottom is inside every
            // sample's span.
            if (row >= fullTop && row + 1 <= fullBottom) {
                Blend(pixel, colour, 255);
                continue;
            }
            float covered = 0;
            for (int s = 0; s < valid; ++s)
                covered += Overlap(static_cast<float>(row), tops[s], bottoms[s]);
            // Each sample adds at most one row of overlap, so four full samples give 255; two
            // samples that each cover half the row give 1.0 × 63.75 + 0.5, which is 64.
            const auto coverage = static_cast<std::uint32_t>(covered * (255.0f / kSamples) + 0.5f);
            if (coverage > 0)
                Blend(pixel, colour, std::min<std::uint32_t>(coverage, 255));
        }
    }
}

// The curve's segment under logical x: its index and the position along it.
inline void Segment(int n, float x0, float x, int* index, float* t)
{
    // The clamp puts the last point on the last segment with t = 1: n = 5, x0 = 10, x = 14 gives i
    // = 3, t = 1.
    const float u = x - x0;
    int i = static_cast<int>(std::floor(u));
    i = std::clamp(i, 0, n - 2);
    *index = i;
    *t = u - static_cast<float>(i);
}

} // namespace

void FillCurveToLine(QImage& layer, const float* ys, int n, float x0, float lineY, QRgb argb)
{
    if (n < 2)
        return;
    // The ends are pinned to lineY, so the filled shape closes on the line at both sides.
    const auto yAt = [&](int i) { return (i == 0 || i == n - 1) ? lineY : ys[i]; };
    PaintSpans(layer, x0, x0 + static_cast<float>(n - 1), argb, [&](float x, float* top, float* bottom) {
        int i;
        float t;
        Segment(n, x0, x, &i, &t);
        // The span runs from this y to the line in whichever order they fall, so parts above and
        // below the line are both filled.
        const float y = yAt(i) + (yAt(i + 1) - yAt(i)) * t;
        *top = std::min(y, lineY);
        *bottom = std::max(y, lineY);
    });
}

void StrokeCurve(QImage& layer, const float* ys, int n, float x0, float width, QRgb argb)
{
    if (n < 2)
        return;
    const float half = width / 2.0f;
    PaintSpans(layer, x0, x0 + static_cast<float>(n - 1), argb, [&](float x, float* top, float* bottom) {
        int i;
        float t;
        Segment(n, x0, x, &i, &t);
        // With width 2 and a slope of one pixel per pixel, the span reaches √2 ≈ 1.41 pixels on
        // each side of the curve.
        const float slope = ys[i + 1] - ys[i];
        const float y = ys[i] + slope * t;
        // A pen of this width crossing at this slope covers this much of the column.
        const float extent = half * std::sqrt(1.0f + slope * slope);
        *top = y - extent;
        *bottom = y + extent;
    });
}

void DrawGridLines(QImage& layer, const int* columns, int columnCount, int top, int bottom, const int* rows,
                   int rowCount, int left, int right, QRgb argb)
{
    if (layer.isNull() || qAlpha(argb) == 0)
        return;
    if (layer.devicePixelRatio() != 1.0 || layer.format() != QImage::Format_ARGB32_Premultiplied) {
        QPainter p(&layer);
        p.setPen(QPen(QColor::fromRgba(argb), 1));
        for (int i = 0; i < columnCount; ++i)
            p.drawLine(columns[i], top, columns[i], bottom);
        for (int i = 0; i < rowCount; ++i)
            p.drawLine(left, rows[i], right, rows[i]);
        return;
    }
    const std::uint32_t colour = qPremultiply(argb);
    const int width = layer.width();
    const int height = layer.height();
    // Top and bottom may come in either order; both are clipped to the image rows, and columns
    // outside the width are skipped.
    const int firstRow = std::max(0, std::min(top, bottom));
    const int lastRow = std::min(height - 1, std::max(top, bottom));
    for (int i = 0; i < columnCount; ++i) {
        const int x = columns[i];
        if (x < 0 || x >= width)
            continue;
        for (int y = firstRow; y <= lastRow; ++y)
            Blend(reinterpret_cast<std::uint32_t*>(layer.scanLine(y)) + x, colour, 255);
    }
    const int firstColumn = std::max(0, std::min(left, right));
    const int lastColumn = std::min(width - 1, std::max(left, right));
    for (int i = 0; i < rowCount; ++i) {
        const int y = rows[i];
        if (y < 0 || y >= height)
            continue;
        auto* line = reinterpret_cast<std::uint32_t*>(layer.scanLine(y));
        for (int x = firstColumn; x <= lastColumn; ++x)
            Blend(line + x, colour, 255);
    }
}

} // namespace vt
