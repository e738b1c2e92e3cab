#pragma once

// Antialiased painting of the two shapes of a curve that the graph repaints on every drag
// step, straight into a layer, column by column: the area between a curve and a
// horizontal line, and a wide stroke of a curve. A general polygon fill or wide-pen
// stroke through the 2-D painter costs a few milliseconds each at full-screen width;
// these shapes are functions of x, so each pixel column is one vertical span.
//
// Curves are given as y values (logical pixels) at x = x0, x0 + 1, ... x0 + n - 1, joined
// by straight lines. The layer is ARGB32 premultiplied and may have a device pixel ratio.

#include <QImage>
#include <QRgb>

namespace vt {

// The polygon through the curve's points with its first and last point moved onto lineY,
// filled (alternate rule: the parts above and below the line alike).
void FillCurveToLine(QImage& layer, const float* ys, int n, float x0, float lineY, QRgb argb);

// The polyline through the points with a pen `width` pixels wide and flat ends.
void StrokeCurve(QImage& layer, const float* ys, int n, float x0, float width, QRgb argb);

// One-pixel grid lines, as the painter draws them with a one-pixel pen and no
// antialiasing: vertical lines at `columns` from row `top` to row `bottom`, then
// horizontal lines at `rows` from column `left` to column `right` (ends included). The
// painter blends such lines a pixel span at a time; here they cost a few microseconds.
// A layer with a device pixel ratio other than 1 is drawn with the painter.
void DrawGridLines(QImage& layer, const int* columns, int columnCount, int top, int bottom, const int* rows,
                   int rowCount, int left, int right, QRgb argb);

} // namespace vt
