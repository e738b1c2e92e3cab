#include "graph/ui/GraphPainter.h"

#include "common/Rounding.h"
#include "controls/SkinImages.h"
#include "graph/BandMarkers.h"
#include "graph/BandTexts.h"
#include "graph/GraphPalette.h"
#include "graph/ui/CurveRaster.h"
#include "platform/PixelMemory.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vt {
namespace {

constexpr int kBypassImageId = 226;
constexpr int kPanelImageId = 303;

// Grid frequencies: each decade's multiples, and 20 kHz.
constexpr float kGridHz[] = {10,   20,   30,   40,   50,   60,   70,   80,   90,    100,  200,  300,
                             400,  500,  600,  700,  800,  900,  1000, 2000, 3000,  4000, 5000, 6000,
                             7000, 8000, 9000, 10000, 20000};
constexpr float kGridDb[] = {12, 6, 0, -6, -12, -18, -24};
struct Label {
    const char* text;
    float value;  // Hz or dB
    float shift;  // horizontal offset of a frequency label
};
constexpr Label kFrequencyLabels[] = {
    {"20Hz", 20, -14}, {"100Hz", 100, -14}, {"1KHz", 1000, -14}, {"10KHz", 10000, -14}, {"20KHz", 20000, -16},
};
constexpr Label kDbLabels[] = {
    {"+12dB", 12, 0}, {" +6dB", 6, 0}, {"  0dB", 0, 0}, {" -6dB", -6, 0},
    {"-12dB", -12, 0}, {"-18dB", -18, 0}, {"-24dB", -24, 0},
};

QString Id(int id) { return QString::number(id); }

QString Position(float x, float y) { return QString::number(x) + QLatin1Char(',') + QString::number(y); }

void DrawImage(const SkinImages& skin, QPainter& p, int id, float x, float y, int width = 0, int height = 0)
{
    float angle = 0;
    DrawSkinImage(skin, Id(id), p, x, y, angle, height, width);
}

QImage MakeLayer(int width, int height, qreal ratio)
{
    const int w = std::max(1, qRound(width * ratio));
    const int h = std::max(1, qRound(height * ratio));
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    // A layer is rewritten whole on every redraw: its memory comes from the platform's
    // store for large pixel buffers, which its first fill faults in cheaply.
    const qsizetype bytesPerLine = qsizetype{w} * 4;
    QImage image;
    if (void* block = platform::AllocatePixelMemory(static_cast<std::size_t>(bytesPerLine * h)))
        image = QImage(static_cast<uchar*>(block), w, h, bytesPerLine, format, platform::FreePixelMemory, block);
    else
        image = QImage(w, h, format);
    image.setDevicePixelRatio(ratio);
    return image;
}

void CopyLayer(const QImage& from, QImage& to)
{
    if (from.sizeInBytes() == to.sizeInBytes())
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
    else
        to = from.copy();
}

} // namespace

GraphPainter::GraphPainter(SkinImages& skin, const GraphGeometry& geometry, const ResponseCurves& curves)
    : skin_(skin), geom_(geometry), curves_(curves)
{
    // The panel is the largest image of the window: decoded while the rest is built.
    skin_.Prefetch(kPanelImageId);
}

void GraphPainter::InitLayers(qreal ratio)
{
    points_.resize(static_cast<std::size_t>(geom_.PointCount));
    curveYs_.resize(static_cast<std::size_t>(geom_.PointCount));
    ReleaseLayers();
    layerRatio_ = ratio;
    curvesLayer_ = MakeLayer(geom_.GraphWidth, geom_.GraphHeight, ratio);
    compositionLayer_ = MakeLayer(geom_.GraphWidth, geom_.GraphHeight, ratio);
    skin_.LoadSkinImages();
    // The background goes straight into the curves layer, which the first curves are drawn
    // onto; a layer of its own is made when the curves are redrawn (DrawOtherCurves). The
    // window's first picture then costs two layers of fresh memory, not three.
    DrawBackground(curvesLayer_);
    curvesHoldBackgroundOnly_ = true;
    CopyLayer(curvesLayer_, compositionLayer_);
}

void GraphPainter::ReleaseLayers()
{
    curvesHoldBackgroundOnly_ = false;
    backgroundLayer_ = QImage();
    curvesLayer_ = QImage();
    compositionLayer_ = QImage();
}

void GraphPainter::DrawBackground()
{
    if (curvesLayer_.isNull())
        return;
    if (backgroundLayer_.isNull())
        backgroundLayer_ = MakeLayer(geom_.GraphWidth, geom_.GraphHeight, layerRatio_);
    DrawBackground(backgroundLayer_);
}

void GraphPainter::DrawBackground(QImage& layer)
{
    // A fresh bitmap is black; the panel image covers it.
    layer.fill(Qt::black);
    QPainter p(&layer);
    DrawImage(skin_, p, kPanelImageId, 0, 0, geom_.GraphWidth, geom_.GraphHeight);
    int columns[std::size(kGridHz)];
    for (std::size_t i = 0; i < std::size(kGridHz); ++i)
        columns[i] = RoundToInt(geom_.FrequencyToX(kGridHz[i]));
    int rows[std::size(kGridDb)];
    for (std::size_t i = 0; i < std::size(kGridDb); ++i)
        rows[i] = RoundToInt(geom_.DbToY(kGridDb[i]));
    p.end();
    DrawGridLines(layer, columns, int(std::size(columns)), GraphGeometry::kPlotTop, geom_.PlotBottom, rows,
                  int(std::size(rows)), GraphGeometry::kPlotLeft, geom_.PlotRight, kGridArgb);
    p.begin(&layer);
    const float labelY = geom_.DbToY(-25.5f);
    // The skin's text face at its drawing size, to keep the last label inside the plot: on a
    // narrow graph "20KHz" would otherwise run past the right edge and be cut.
    const QFontMetricsF metrics(SkinTextFont());
    for (const Label& l : kFrequencyLabels) {
        const QString text = QString::fromLatin1(l.text);
        const float rightmost = float(geom_.PlotRight - metrics.horizontalAdvance(text));
        DrawSkinText(p, text, kLabelArgb,
                     Position(std::min(geom_.FrequencyToX(l.value) + l.shift, rightmost), labelY), 0);
    }
    for (const Label& l : kDbLabels)
        DrawSkinText(p, QString::fromLatin1(l.text), kLabelArgb, Position(7, geom_.DbToY(l.value) - 6), 0);
}

void GraphPainter::fillPoints(const float* values)
{
    const int n = geom_.PointCount;
    for (int i = 0; i < n; ++i)
        points_[i] = QPointF(GraphGeometry::kPlotLeft + i, geom_.DbToY(values[i]));
}

void GraphPainter::drawCurve(QPainter& p, const float* values, const QPen& pen)
{
    if (geom_.PointCount == 0)
        return;
    fillPoints(values);
    p.setPen(pen);
    p.drawPolyline(points_.data(), geom_.PointCount);
}

void GraphPainter::DrawOtherCurves(const BandTable& table, int selectedSlot)
{
    if (curvesLayer_.isNull())
        return;
    if (curvesHoldBackgroundOnly_) {
        curvesHoldBackgroundOnly_ = false;
    } else {
        if (backgroundLayer_.isNull())
            DrawBackground();
        CopyLayer(backgroundLayer_, curvesLayer_);
    }
    QPainter p(&curvesLayer_);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < table.SlotCount; ++k) {
        const BandSlot& b = table.sInfo[k];
        if (k == selectedSlot || b.bandOff)
            continue;
        drawCurve(p, curves_.curve(b.curveRow), QPen(QColor::fromRgba(SlotArgb(k, kCurveAlpha)), 1));
    }
}

void GraphPainter::drawMarkers(QPainter& p, const GraphScene& scene, int* anchorX, int* anchorY, bool* anchored)
{
    const BandTable& table = scene.table;
    *anchored = false;
    for (int k = 0; k < table.SlotCount; ++k) {
        const bool selected = k == scene.selectedSlot;
        const MarkerPlacement m = PlaceMarker(table.sInfo[k], k, geom_, selected, table.GraphLocked, scene.blinkLarge);
        DrawImage(skin_, p, m.imageId, m.x, m.y, m.width, m.height);
        if (selected && m.coloured) {
            *anchorX = m.anchorX;
            *anchorY = m.anchorY;
            *anchored = true;
        }
    }
}

bool GraphPainter::Compose(const GraphScene& scene)
{
    if (compositionLayer_.isNull())
        return false;
    CopyLayer(curvesLayer_, compositionLayer_);
    const BandTable& table = scene.table;
    const int selectedSlot = scene.selectedSlot;
    const int n = geom_.PointCount;
    const auto left = static_cast<float>(GraphGeometry::kPlotLeft);
    const auto zeroDb = static_cast<float>(geom_.ZeroDbY);
    std::vector<float>& ys = curveYs_;

    // Fills are the area between a curve and the 0 dB line; they and the wide sum pen are
    // painted column by column (CurveRaster), everything else with the painter.
    if (selectedSlot >= 0 && selectedSlot < table.SlotCount) {
        const float* selected = curves_.curve(table.sInfo[selectedSlot].curveRow);
        for (int i = 0; i < n; ++i)
            ys[i] = geom_.DbToY(selected[i]);
        if (scene.fade == GraphFade::Band)
            FillCurveToLine(compositionLayer_, ys.data(), n, left, zeroDb, SlotArgb(selectedSlot, 13 * scene.fadeStep));
        QPainter p(&compositionLayer_);
        p.setRenderHint(QPainter::Antialiasing);
        drawCurve(p, selected, QPen(QColor::fromRgba(SlotArgb(selectedSlot, kCurveAlpha)), 1));
    }
    for (int i = 0; i < n; ++i)
        ys[i] = geom_.DbToY(curves_.sum()[i]);
    if (scene.fade == GraphFade::Sum)
        FillCurveToLine(compositionLayer_, ys.data(), n, left, zeroDb,
                        (static_cast<QRgb>(10 * scene.fadeStep) << 24) | kSumFillColour);
    StrokeCurve(compositionLayer_, ys.data(), n, left, 2.0f, table.GraphLocked ? kSumLockedArgb : kSumArgb);

    QPainter p(&compositionLayer_);
    p.setRenderHint(QPainter::Antialiasing);
    int ax = 0;
    int ay = 0;
    bool anchored = false;
    drawMarkers(p, scene, &ax, &ay, &anchored);
    // No texts on a locked graph, and none for a selected band whose marker is grey
    // (bypassed or hidden): there is no coloured marker to put them beside.
    if (!table.GraphLocked && anchored) {
        for (const GraphText& t : SelectedBandTexts(table.sInfo[selectedSlot], ax, ay, geom_.PlotRight))
            DrawSkinText(p, t.text, kValueTextArgb, Position(t.x, t.y), 0);
    }
    if (scene.bypassed)
        DrawImage(skin_, p, kBypassImageId, geom_.GraphWidth / 2.0f - 100, geom_.GraphHeight / 3.0f);
    return true;
}

} // namespace vt
