#pragma once

#include "graph/BandTable.h"
#include "graph/GraphGeometry.h"
#include "graph/ResponseCurves.h"

#include <QImage>
#include <QPointF>

#include <vector>

class QPainter;
class QPen;

namespace vt {

class SkinImages;

// Which fill the graph shows while it fades: the selected band's, then the sum's.
enum class GraphFade { Band, Sum };

// What one composition of the graph shows besides the curves.
struct GraphScene {
    const BandTable& table;
    int selectedSlot;
    GraphFade fade;
    int fadeStep;
    bool blinkLarge;  // the selected marker at its large size
    bool bypassed;    // the page's bypass is on: its image over the curves
};

// The graph's pictures, from three layers: the background (panel, grid, labels), the
// curves layer (background plus the curves of every band but the selected one) and the
// composition (curves layer plus the selected band, the sum, fills, markers and texts), so
// a drag recomputes one curve and the sum and repaints only what moves.
class GraphPainter {
public:
    GraphPainter(SkinImages& skin, const GraphGeometry& geometry, const ResponseCurves& curves);

    // Layers of the geometry's size at the pixel ratio; the background goes straight into
    // the curves layer, which the first curves are drawn onto.
    void InitLayers(qreal ratio);
    void ReleaseLayers();
    bool hasLayers() const { return !curvesLayer_.isNull(); }
    qreal ratio() const { return layerRatio_; }

    // Draws the background layer (made when missing).
    void DrawBackground();
    void DrawOtherCurves(const BandTable& table, int selectedSlot);
    // Returns false when there are no layers yet.
    bool Compose(const GraphScene& scene);
    const QImage& composition() const { return compositionLayer_; }

private:
    // Panel, grid and labels onto a layer of the graph's size.
    void DrawBackground(QImage& layer);
    void fillPoints(const float* values);
    void drawCurve(QPainter& p, const float* values, const QPen& pen);
    void drawMarkers(QPainter& p, const GraphScene& scene, int* anchorX, int* anchorY, bool* anchored);

    SkinImages& skin_;
    const GraphGeometry& geom_;
    const ResponseCurves& curves_;
    qreal layerRatio_ = 1.0;
    // Panel, grid and labels; made the first time the curves are redrawn.
    QImage backgroundLayer_;
    QImage curvesLayer_;
    QImage compositionLayer_;
    // The curves layer holds the background and nothing else yet (just after InitLayers).
    bool curvesHoldBackgroundOnly_ = false;
    std::vector<QPointF> points_;
    std::vector<float> curveYs_;
};

} // namespace vt
