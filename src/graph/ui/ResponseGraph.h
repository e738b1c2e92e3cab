#pragma once

#include "graph/BandTable.h"
#include "graph/GraphGeometry.h"
#include "graph/ResponseCurves.h"

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace vt {

class BandSlider;
class BandSliderArray;
class ParamStore;
class SkinImages;

// The response graph of the page on screen (the picture Picture1): every equaliser
// band's and filter's curve, their sum, the band markers and the selected band's
// values; the user selects and drags bands on it.
//
// Painted from three layers: the background (panel, grid, labels), the curves layer
// (background plus the curves of every band but the selected one) and the composition
// (curves layer plus the selected band, the sum, fills, markers and texts), so a drag
// recomputes one curve and the sum and repaints only what moves.
class ResponseGraph : public QWidget {
    Q_OBJECT

public:
    enum class Fade { Band, Sum };

    ResponseGraph(ParamStore& store, SkinImages& skin, QWidget* parent = nullptr);
    ~ResponseGraph() override;

    // Wiring (all optional; each defaults to "absent").
    void setBandSliders(BandSliderArray* sliders) { sliders_ = sliders; }
    // WriteParam: sends one address to the processor, true when acknowledged.
    void setWriteParam(std::function<bool(int address)> writeParam) { writeParam_ = std::move(writeParam); }
    void setRecordUndo(std::function<void()> recordUndo) { recordUndo_ = std::move(recordUndo); }
    void setRecordUndoCoalesced(std::function<void()> f) { recordUndoCoalesced_ = std::move(f); }
    // RefreshPage of the main window; without it a reset rebuilds just the graph.
    void setRefreshPage(std::function<void()> refreshPage) { refreshPage_ = std::move(refreshPage); }
    // Null: every address is shown.
    void setHiddenFlags(const HiddenFlagTable* hidden) { hidden_ = hidden; }

    // Geometry and layers; InitGraph does nothing while the size is unchanged.
    void InitGraph();
    void ReleaseGraph();

    // Page level.
    void PreFill_sInfo();
    void DrawPageWave(bool noTimers);
    void MarkSelectedSlider();

    // Band level. HitTestBand returns whether a band is now held.
    bool HitTestBand(float x, float y);
    void SelectBand(int slot);
    void DragSelectedBand(float x, float y, bool qOnly);
    void WriteBackSelectedBand();
    void ResetPageBands();
    // Steps the selected band's Q (peaking) or slope (shelf) by one and stores it.
    void StepSelectedQ(bool up);
    // Steps an equaliser band's gain by 0.1 dB (within -24 .. +12 dB) and stores it;
    // a filter is left as it is.
    void StepSelectedGain(bool up);
    // Moves the selected band one frequency-table step (down when `down`) within its
    // limits (and, on the subwoofer page, not across the other filter) and stores it as
    // the frequency index of the band's record; WriteBackSelectedBand stores the rest.
    void StepSelectedFrequency(bool down);
    // Whether keys may change the selected band: the graph is not locked and the band
    // is neither bypassed nor hidden.
    bool SelectedBandEditable() const;
    // One undo step for a run of edits (the history's coalesced record).
    void RecordUndoCoalesced();

    // Drawing.
    // Draws the background layer (made when missing).
    void DrawBackground();
    void DrawOtherCurves();
    void ComposeGraph();
    void GradientTick();
    // The link's 50 ms base tick: the selected marker changes size every fourth tick.
    void BlinkTick();
    // Asks for a composition 1 ms from now (the bypass button uses it).
    void StartDrawWave() { tmrDrawWave_->start(); }

    // The graph's timers: its own, or the main window's timers of these names once handed
    // in (their intervals and single-shot modes are set here; the window stops them on exit).
    void setTimers(QTimer* drawWave, QTimer* noOper, QTimer* gradient);
    QTimer* tmrDrawWave() const { return tmrDrawWave_; }  // 1 ms, one shot
    QTimer* tmrNoOper() const { return tmrNoOper_; }      // 700 ms, one shot
    QTimer* tmrGradient() const { return tmrGradient_; }  // 70 ms

    // State read by the keyboard handlers and the tests.
    const GraphGeometry& geometry() const { return geom_; }
    const ResponseCurves& curves() const { return curves_; }
    const BandTable& bandTable() const { return table_; }
    BandSlot& band(int slot) { return table_.sInfo[slot]; }
    int SlotCount() const { return table_.SlotCount; }
    bool GraphLocked() const { return table_.GraphLocked; }
    int SelectedSlot() const { return SelectedSlot_; }
    Fade FadeMode() const { return FadeMode_; }
    int FadeStep() const { return FadeStep_; }
    bool BlinkLarge() const { return BlinkLarge_; }
    bool DragActive() const { return DragActive_; }
    bool DragQOnly() const { return DragQOnly_; }
    int DragLastX() const { return DragLastX_; }
    int PendingSendSlot() const { return PendingSendSlot_; }
    void setPendingSendSlot(int slot) { PendingSendSlot_ = slot; }
    const QImage& composition() const { return compositionLayer_; }

signals:
    // The composition was redrawn (a selection, a drag, a key step or a page rebuild).
    void composed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawWaveTick();
    void NoOperTimeout();
    int FindBandSlider(int address, int slot);
    BandSlider* sliderOf(const BandSlot& slot);
    bool validSlot(int slot) const { return slot >= 0 && slot < table_.SlotCount; }
    // On the subwoofer page the high-pass does not rise above the low-pass, nor the
    // low-pass fall below the high-pass.
    void keepSubwooferOrder(BandSlot& b);
    bool online() const;
    // Writes into the active slot and, unless the parameter is per bass mode, the other one.
    template <typename Write>
    void storeWithSlotRule(int address, int perBassModeAddress, Write write);
    // Panel, grid and labels onto a layer of the graph's size.
    void DrawBackground(QImage& layer);
    void fillPoints(const float* values);
    void drawCurve(QPainter& p, const float* values, const QPen& pen);
    void drawMarkers(QPainter& p, int* anchorX, int* anchorY, bool* anchored);

    ParamStore& store_;
    SkinImages& skin_;
    BandSliderArray* sliders_ = nullptr;
    const HiddenFlagTable* hidden_ = nullptr;
    std::function<bool(int)> writeParam_;
    std::function<void()> recordUndo_;
    std::function<void()> recordUndoCoalesced_;
    std::function<void()> refreshPage_;

    GraphGeometry geom_;
    qreal layerRatio_ = 1.0;
    BandTable table_;
    ResponseCurves curves_;
    // Panel, grid and labels; made the first time the curves are redrawn.
    QImage backgroundLayer_;
    QImage curvesLayer_;
    QImage compositionLayer_;
    // The curves layer holds the background and nothing else yet (just after InitGraph).
    bool curvesHoldBackgroundOnly_ = false;
    std::vector<QPointF> points_;
    std::vector<float> curveYs_;

    int SelectedSlot_ = 0;
    Fade FadeMode_ = Fade::Band;
    int FadeStep_ = 5;
    bool BlinkLarge_ = false;
    int blinkCounter_ = 0;
    bool DragActive_ = false;
    bool DragQOnly_ = false;
    int DragLastX_ = 0;
    int PendingSendSlot_ = kNoPendingSlot;
    bool pageBuilt_ = false;
    QTimer* tmrDrawWave_ = nullptr;
    QTimer* tmrNoOper_ = nullptr;
    QTimer* tmrGradient_ = nullptr;
};

} // namespace vt
