#pragma once

#include "graph/BandEditing.h"
#include "graph/BandTable.h"
#include "graph/GraphGeometry.h"
#include "graph/ResponseCurves.h"
#include "graph/ui/GraphPainter.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vt {

class BandSliderArray;
class ParamStore;
class SkinImages;

// The response graph of the page on screen (the picture Picture1): every equaliser
// band's and filter's curve, their sum, the band markers and the selected band's
// values; the user selects and drags bands on it.
//
// The widget wires the pointer's events and the graph's timers to the band editing
// (BandEditing: selection, drags, steps, write-back and sends, without a widget) and to
// the painting (GraphPainter: the layers and the composition), and keeps the curves.
class ResponseGraph : public QWidget {
    Q_OBJECT

public:
    using Fade = GraphFade;

    ResponseGraph(ParamStore& store, SkinImages& skin, QWidget* parent = nullptr);
    ~ResponseGraph() override;

    // Wiring (all optional; each defaults to "absent").
    void setBandSliders(BandSliderArray* sliders) { editing_.setBandSliders(sliders); }
    // WriteParam: sends one address to the processor, true when acknowledged.
    void setWriteParam(std::function<bool(int address)> writeParam) { editing_.setWriteParam(std::move(writeParam)); }
    void setRecordUndo(std::function<void()> recordUndo) { editing_.setRecordUndo(std::move(recordUndo)); }
    void setRecordUndoCoalesced(std::function<void()> f) { editing_.setRecordUndoCoalesced(std::move(f)); }
    // RefreshPage of the main window; without it a reset rebuilds just the graph.
    void setRefreshPage(std::function<void()> refreshPage) { refreshPage_ = std::move(refreshPage); }
    // Null: every address is shown.
    void setHiddenFlags(const HiddenFlagTable* hidden) { editing_.setHiddenFlags(hidden); }

    // Geometry and layers; InitGraph does nothing while the size is unchanged.
    void InitGraph();
    void ReleaseGraph() { painter_.ReleaseLayers(); }

    // Page level.
    void PreFill_sInfo() { editing_.PreFill_sInfo(); }
    void DrawPageWave(bool noTimers);
    void MarkSelectedSlider() { editing_.MarkSelectedSlider(); }

    // Band level (BandEditing says what each does); each change is drawn.
    // HitTestBand returns whether a band is now held.
    bool HitTestBand(float x, float y);
    void SelectBand(int slot);
    void DragSelectedBand(float x, float y, bool qOnly);
    void WriteBackSelectedBand() { editing_.WriteBackSelectedBand(); }
    void ResetPageBands();
    void StepSelectedQ(bool up) { editing_.StepSelectedQ(up); }
    void StepSelectedGain(bool up) { editing_.StepSelectedGain(up); }
    void StepSelectedFrequency(bool down) { editing_.StepSelectedFrequency(down); }
    bool SelectedBandEditable() const { return editing_.SelectedBandEditable(); }
    void RecordUndoCoalesced() { editing_.RecordUndoCoalesced(); }

    // Drawing.
    // Draws the background layer (made when missing).
    void DrawBackground() { painter_.DrawBackground(); }
    void DrawOtherCurves() { painter_.DrawOtherCurves(editing_.bandTable(), editing_.SelectedSlot()); }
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
    const BandTable& bandTable() const { return editing_.bandTable(); }
    BandSlot& band(int slot) { return editing_.band(slot); }
    int SlotCount() const { return editing_.SlotCount(); }
    bool GraphLocked() const { return editing_.GraphLocked(); }
    int SelectedSlot() const { return editing_.SelectedSlot(); }
    Fade FadeMode() const { return FadeMode_; }
    int FadeStep() const { return FadeStep_; }
    bool BlinkLarge() const { return BlinkLarge_; }
    bool DragActive() const { return editing_.DragActive(); }
    bool DragQOnly() const { return editing_.DragQOnly(); }
    int DragLastX() const { return editing_.DragLastX(); }
    int PendingSendSlot() const { return editing_.PendingSendSlot(); }
    void setPendingSendSlot(int slot) { editing_.setPendingSendSlot(slot); }
    const QImage& composition() const { return painter_.composition(); }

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
    // The selected band changed: its curve and the sum again, drawn 1 ms from now.
    void selectedBandEdited();

    ParamStore& store_;
    std::function<void()> refreshPage_;

    GraphGeometry geom_;
    ResponseCurves curves_;
    BandEditing editing_;
    GraphPainter painter_;

    Fade FadeMode_ = Fade::Band;
    int FadeStep_ = 5;
    bool BlinkLarge_ = false;
    int blinkCounter_ = 0;
    bool pageBuilt_ = false;
    QTimer* tmrDrawWave_ = nullptr;
    QTimer* tmrNoOper_ = nullptr;
    QTimer* tmrGradient_ = nullptr;
};

} // namespace vt
