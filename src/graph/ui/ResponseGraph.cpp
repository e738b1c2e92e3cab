/*
 * Drives the response graph widget. Pointer events and outside calls change bands through the band
 * editing, the selected band's curve and the sum are recomputed, and the painter composes a
 * picture that paintEvent copies to the screen. Three timers pace this: a 1 ms one-shot composes
 * and then sends the pending band, a 700 ms idle one-shot starts a 70 ms repeating fade from the
 * band's fill to the sum's, and an outside 50 ms tick blinks the marker. Nothing is composed
 * before InitGraph has made the layers.
 */
#include "graph/ui/ResponseGraph.h"

#include "graph/ui/GraphAccessibility.h"
#include "model/ParamStore.h"

#include <QMouseEvent>
#include <QPainter>

namespace vt {
namespace {

constexpr int kNoOperMs = 700;
constexpr int kGradientMs = 70;
constexpr int kDrawWaveMs = 1;

} // namespace

// Members are built in header order, so geom_ and curves_ exist before editing_ and painter_ take
// references to them.
ResponseGraph::ResponseGraph(ParamStore& store, SkinImages& skin, QWidget* parent)
    : QWidget(parent), store_(store), editing_(store, geom_), painter_(skin, geom_, curves_)
{
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    auto* drawWave = new QTimer(this);
    drawWave->setObjectName(QStringLiteral("tmrDrawWave"));
    auto* noOper = new QTimer(this);
    noOper->setObjectName(QStringLiteral("tmrNoOper"));
    auto* gradient = new QTimer(this);
    gradient->setObjectName(QStringLiteral("tmrGradient"));
    setTimers(drawWave, noOper, gradient);
    AttachGraphAccessibility(this);
}

ResponseGraph::~ResponseGraph() = default;

void ResponseGraph::setTimers(QTimer* drawWave, QTimer* noOper, QTimer* gradient)
{
    // Replaced timers are stopped and disconnected from this widget, and only timers this widget
    // owns are deleted, so timers handed in by the window stay with it. From the constructor all
    // three are still null and are skipped.
    for (QTimer* old : {tmrDrawWave_, tmrNoOper_, tmrGradient_}) {
        if (!old)
            continue;
        old->stop();
        disconnect(old, nullptr, this, nullptr);
        if (old->parent() == this)
            old->deleteLater();
    }
    tmrDrawWave_ = drawWave;
    tmrNoOper_ = noOper;
    tmrGradient_ = gradient;
    tmrDrawWave_->setInterval(kDrawWaveMs);
    tmrDrawWave_->setSingleShot(true);
    tmrNoOper_->setInterval(kNoOperMs);
    tmrNoOper_->setSingleShot(true);
    tmrGradient_->setInterval(kGradientMs);
    tmrGradient_->setSingleShot(false);
    connect(tmrDrawWave_, &QTimer::timeout, this, &ResponseGraph::DrawWaveTick);
    connect(tmrNoOper_, &QTimer::timeout, this, &ResponseGraph::NoOperTimeout);
    connect(tmrGradient_, &QTimer::timeout, this, &ResponseGraph::GradientTick);
}

// ---------------------------------------------------------------------------------
// Geometry and layers

void ResponseGraph::InitGraph()
{
    const qreal ratio = devicePixelRatioF();
    // A change of device pixel ratio alone, such as a move to another screen, also rebuilds the
    // geometry, curve tables and layers.
    if (width() == geom_.GraphWidth && height() == geom_.GraphHeight && ratio == painter_.ratio()
        && painter_.hasLayers())
        return;
    geom_.Init(width(), height());
    curves_.Resize(geom_.PointCount, geom_.PixelsPerDecade);
    painter_.InitLayers(ratio);
}

void ResponseGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    InitGraph();
    // The curve tables were re-sized with the graph: rebuild them once the first page
    // has been built (before that there is nothing to show).
    if (pageBuilt_) {
        // The composition follows at once here, so neither the 1 ms redraw nor the idle fade is
        // started.
        DrawPageWave(true);
        ComposeGraph();
    }
}

void ResponseGraph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& composition = painter_.composition();
    // The widget is opaque to Qt and must cover every pixel, so it is black until the first
    // composition exists.
    if (composition.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, composition);
}

// ---------------------------------------------------------------------------------
// Page and bands

void ResponseGraph::DrawPageWave(bool noTimers)
{
    // All timers stop first, so no fade or redraw of the previous page runs against the new band
    // table.
    tmrNoOper_->stop();
    tmrGradient_->stop();
    tmrDrawWave_->stop();
    FadeMode_ = Fade::Band;
    FadeStep_ = 5;
    editing_.StartPage();
    const BandTable& table = editing_.bandTable();
    curves_.ComputeAll(table.sInfo.data(), table.SlotCount, store_.state.currentPage);
    DrawOtherCurves();
    pageBuilt_ = true;
    if (!noTimers) {
        tmrNoOper_->start();
        tmrDrawWave_->start();
    }
}

bool ResponseGraph::HitTestBand(float x, float y)
{
    const int slot = editing_.HitTestBand(x, y);
    // No band under the point leaves the selection as it was.
    if (slot < 0)
        return false;
    SelectBand(slot);
    return true;
}

void ResponseGraph::SelectBand(int slot)
{
    if (!editing_.validSlot(slot))
        return;
    if (editing_.SelectBand(slot))
        DrawOtherCurves();
    const BandTable& table = editing_.bandTable();
    // Only the selected curve and the sum are recomputed; the other curves already sit in the
    // curves layer.
    curves_.ComputeBandCurve(table.sInfo[slot], store_.state.currentPage);
    curves_.SumCurves(table.sInfo.data(), table.SlotCount);
    FadeMode_ = Fade::Band;
    FadeStep_ = 5;
    tmrNoOper_->start();  // restarts a running timer
    tmrGradient_->stop();
    tmrDrawWave_->start();
}

void ResponseGraph::DragSelectedBand(float x, float y, bool qOnly)
{
    if (editing_.DragSelectedBand(x, y, qOnly))
        selectedBandEdited();
}

void ResponseGraph::selectedBandEdited()
{
    const BandTable& table = editing_.bandTable();
    curves_.ComputeBandCurve(table.sInfo[editing_.SelectedSlot()], store_.state.currentPage);
    curves_.SumCurves(table.sInfo.data(), table.SlotCount);
    // The idle timer stays stopped while a band is edited, so the fade cannot start mid-drag; a
    // release restarts it.
    tmrNoOper_->stop();
    tmrGradient_->stop();
    tmrDrawWave_->start();
}

void ResponseGraph::ResetPageBands()
{
    editing_.ResetPageBands();
    if (refreshPage_) {
        refreshPage_();
    } else {
        DrawPageWave(false);
        MarkSelectedSlider();
    }
}

// ---------------------------------------------------------------------------------
// Composition and its timers

void ResponseGraph::ComposeGraph()
{
    if (!painter_.hasLayers())
        return;
    // BlinkTick ignores ticks while the counter is 0, so blinking starts only after the first
    // composition.
    if (blinkCounter_ == 0)
        blinkCounter_ = 1;
    const int bypass = store_.BypassAddress();
    const bool bypassed = IsValidAddress(bypass) && store_.ParamTable[kSlotSing][bypass].value == 1;
    painter_.Compose(
        {editing_.bandTable(), editing_.SelectedSlot(), FadeMode_, FadeStep_, BlinkLarge_, bypassed});
    // repaint, not update, shows the picture before this returns; composed is emitted even while
    // hidden.
    if (isVisible())
        repaint();
    emit composed();
}

void ResponseGraph::NoOperTimeout()
{
    tmrNoOper_->stop();
    tmrGradient_->start();
}

void ResponseGraph::GradientTick()
{
    // From step 5 in band mode the ticks give 4, 3, 2, 1, 0, then switch to the sum at 0 and count
    // 1 .. 5, stopping at 5: eleven compositions, about 770 ms.
    if (FadeMode_ == Fade::Sum) {
        ++FadeStep_;
        if (FadeStep_ > 4)
            tmrGradient_->stop();
    } else if (FadeStep_ <= 0) {
        FadeMode_ = Fade::Sum;
    } else {
        --FadeStep_;
    }
    ComposeGraph();
}

void ResponseGraph::BlinkTick()
{
    if (blinkCounter_ < 1)
        return;
    // From 1 the counter reaches 5 on the fourth tick and returns to 1, so with a 50 ms tick the
    // marker changes size every 200 ms.
    if (++blinkCounter_ >= 5) {
        blinkCounter_ = 1;
        BlinkLarge_ = !BlinkLarge_;
        ComposeGraph();
    }
}

void ResponseGraph::DrawWaveTick()
{
    tmrDrawWave_->stop();
    ComposeGraph();
    editing_.SendPendingBand();
}

// ---------------------------------------------------------------------------------
// Pointer: press holds a band, motion drags it (right button: its Q), release lets go.

void ResponseGraph::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // A right press on a band makes the drag change only its Q; a press on no band is still
    // accepted and not passed to the parent.
    if (HitTestBand(pos.x(), pos.y()) && event->button() == Qt::RightButton)
        editing_.HoldQOnly();
    event->accept();
}

void ResponseGraph::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (editing_.MoveHeldBand(static_cast<float>(pos.x()), static_cast<float>(pos.y())))
        selectedBandEdited();
}

void ResponseGraph::mouseReleaseEvent(QMouseEvent*)
{
    // The fade begins 700 ms after a band is let go.
    if (editing_.ReleaseBand())
        tmrNoOper_->start();
}

} // namespace vt
