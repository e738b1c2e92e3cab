#include "graph/ui/ResponseGraph.h"

#include "common/Rounding.h"
#include "controls/SkinImages.h"
#include "graph/BandMarkers.h"
#include "graph/BandTexts.h"
#include "graph/GraphPalette.h"
#include "graph/ui/BandSliders.h"
#include "graph/ui/CurveRaster.h"
#include "graph/ui/GraphAccessibility.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"
#include "platform/PixelMemory.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vt {
namespace {

constexpr int kNoOperMs = 700;
constexpr int kGradientMs = 70;
constexpr int kDrawWaveMs = 1;
constexpr int kSubwooferPage = 7;
constexpr int kSubwooferHighPassSlot = 5;
constexpr int kSubwooferLowPassSlot = 6;
constexpr int kBypassImageId = 226;
constexpr int kPanelImageId = 303;
constexpr int kQDragStep = 5;  // pixels of horizontal motion per Q step on a right-button drag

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

ResponseGraph::ResponseGraph(ParamStore& store, SkinImages& skin, QWidget* parent)
    : QWidget(parent), store_(store), skin_(skin)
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
    for (int k = 0; k < kBandSlotCount; ++k)
        table_.sInfo[k].curveRow = static_cast<std::uint8_t>(k);
    AttachGraphAccessibility(this);
    // The panel is the largest image of the window: decoded while the rest is built.
    skin_.Prefetch(kPanelImageId);
}

ResponseGraph::~ResponseGraph() = default;

void ResponseGraph::setTimers(QTimer* drawWave, QTimer* noOper, QTimer* gradient)
{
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

bool ResponseGraph::online() const { return IsSet(store_.state.online); }

// ---------------------------------------------------------------------------------
// Geometry and layers

void ResponseGraph::InitGraph()
{
    const qreal ratio = devicePixelRatioF();
    if (width() == geom_.GraphWidth && height() == geom_.GraphHeight && ratio == layerRatio_
        && !curvesLayer_.isNull())
        return;
    geom_.Init(width(), height());
    curves_.Resize(geom_.PointCount, geom_.PixelsPerDecade);
    points_.resize(static_cast<std::size_t>(geom_.PointCount));
    curveYs_.resize(static_cast<std::size_t>(geom_.PointCount));
    ReleaseGraph();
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

void ResponseGraph::ReleaseGraph()
{
    curvesHoldBackgroundOnly_ = false;
    backgroundLayer_ = QImage();
    curvesLayer_ = QImage();
    compositionLayer_ = QImage();
}

void ResponseGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    InitGraph();
    // The curve tables were re-sized with the graph: rebuild them once the first page
    // has been built (before that there is nothing to show).
    if (pageBuilt_) {
        DrawPageWave(true);
        ComposeGraph();
    }
}

void ResponseGraph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (compositionLayer_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, compositionLayer_);
}

// ---------------------------------------------------------------------------------
// Page level

int ResponseGraph::FindBandSlider(int address, int slot)
{
    if (!sliders_)
        return 0;
    for (int i = 0; i < sliders_->count(); ++i) {
        BandSlider* s = sliders_->slider(i);
        if (s && s->Addr() == address) {
            s->setEQindex(QString::number(slot));
            return i;
        }
    }
    return 0;
}

BandSlider* ResponseGraph::sliderOf(const BandSlot& slot)
{
    if (!sliders_ || slot.slider == 0)
        return nullptr;
    return sliders_->slider(slot.slider);
}

void ResponseGraph::PreFill_sInfo()
{
    if (sliders_)
        for (int i = 0; i < sliders_->count(); ++i)
            if (BandSlider* s = sliders_->slider(i))
                s->setEQindex(QString());
    BuildBandTable(store_, hidden_, table_);
    for (int k = 0; k < table_.SlotCount; ++k) {
        BandSlot& b = table_.sInfo[k];
        b.slider = FindBandSlider(b.frequencyAddress(), k);
        BandSlider* s = sliderOf(b);
        if (!s)
            continue;
        if (b.kind == KindEqBand) {
            s->setFreq(b.freqIndex);
            s->setQ(b.qIndex);
            s->setSQ(b.sqIndex);
            s->setQType(b.filterType);
            s->setEQdisabled(b.bandOff);
            s->setValue(static_cast<float>(b.gainOrType));
        } else {
            s->setValue(static_cast<float>(b.freqIndex));
        }
    }
}

void ResponseGraph::DrawPageWave(bool noTimers)
{
    tmrNoOper_->stop();
    tmrGradient_->stop();
    tmrDrawWave_->stop();
    FadeMode_ = Fade::Band;
    FadeStep_ = 5;
    PreFill_sInfo();
    SelectedSlot_ = 0;
    curves_.ComputeAll(table_.sInfo.data(), table_.SlotCount, store_.state.currentPage);
    DrawOtherCurves();
    pageBuilt_ = true;
    if (!noTimers) {
        tmrNoOper_->start();
        tmrDrawWave_->start();
    }
}

void ResponseGraph::MarkSelectedSlider()
{
    if (!sliders_)
        return;
    const int page = store_.state.currentPage;
    if (page < 0 || page >= kGroupCount)
        return;
    const GroupBounds range = store_.GroupRange[page];
    const QString selected = QString::number(SelectedSlot_);
    for (int i = 0; i < sliders_->count(); ++i) {
        BandSlider* s = sliders_->slider(i);
        if (!s || s->Addr() < range.first || s->Addr() > range.last)
            continue;
        const QString index = s->EQindex();
        if (!index.isEmpty())
            s->setForceShowFocus(index == selected);
    }
}

// ---------------------------------------------------------------------------------
// Band level

bool ResponseGraph::HitTestBand(float x, float y)
{
    if (table_.GraphLocked || !geom_.valid())
        return false;
    for (int k = 0; k < table_.SlotCount; ++k) {
        const BandSlot& b = table_.sInfo[k];
        if (b.bandOff || b.hidden || !MarkerHit(b, geom_, x, y))
            continue;
        DragActive_ = true;
        DragLastX_ = RoundToInt(x);
        SelectBand(k);
        return true;
    }
    return false;
}

void ResponseGraph::SelectBand(int slot)
{
    if (!validSlot(slot))
        return;
    if (slot != SelectedSlot_) {
        SelectedSlot_ = slot;
        MarkSelectedSlider();
        DrawOtherCurves();
    }
    curves_.ComputeBandCurve(table_.sInfo[slot], store_.state.currentPage);
    curves_.SumCurves(table_.sInfo.data(), table_.SlotCount);
    FadeMode_ = Fade::Band;
    FadeStep_ = 5;
    tmrNoOper_->start();  // restarts a running timer
    tmrGradient_->stop();
    tmrDrawWave_->start();
}

void ResponseGraph::DragSelectedBand(float x, float y, bool qOnly)
{
    if (!validSlot(SelectedSlot_) || !geom_.valid())
        return;
    BandSlot& b = table_.sInfo[SelectedSlot_];
    const int page = store_.state.currentPage;
    if (!qOnly) {
        const int index = FrequencyToIndex(geom_.XToFrequency(x));
        b.freqIndex = ClampFrequencyIndex(index, true, b.kind, page);
        keepSubwooferOrder(b);
        if (b.kind == KindEqBand)
            b.gainOrType = ClampGain(geom_.YToGainRaw(y));
    }
    WriteBackSelectedBand();
    curves_.ComputeBandCurve(b, page);
    curves_.SumCurves(table_.sInfo.data(), table_.SlotCount);
    tmrNoOper_->stop();
    tmrGradient_->stop();
    PendingSendSlot_ = SelectedSlot_;
    tmrDrawWave_->start();
}

void ResponseGraph::keepSubwooferOrder(BandSlot& b)
{
    if (store_.state.currentPage != kSubwooferPage || table_.SlotCount <= kSubwooferLowPassSlot)
        return;
    const BandSlot& highPass = table_.sInfo[kSubwooferHighPassSlot];
    const BandSlot& lowPass = table_.sInfo[kSubwooferLowPassSlot];
    if (SelectedSlot_ == kSubwooferHighPassSlot && lowPass.freqIndex < b.freqIndex)
        b.freqIndex = lowPass.freqIndex;
    else if (SelectedSlot_ == kSubwooferLowPassSlot && b.freqIndex < highPass.freqIndex)
        b.freqIndex = highPass.freqIndex;
}

template <typename Write>
void ResponseGraph::storeWithSlotRule(int address, int perBassModeAddress, Write write)
{
    if (!IsValidAddress(address))
        return;
    const int active = store_.ActiveSlot(address);
    write(store_.ParamTable[active][address]);
    if (address < kDeviceWideFirst && !IsSet(store_.ParamTable[kSlotSing][perBassModeAddress].perBassMode))
        write(store_.ParamTable[1 - active][address]);
}

void ResponseGraph::WriteBackSelectedBand()
{
    if (!validSlot(SelectedSlot_))
        return;
    const BandSlot& b = table_.sInfo[SelectedSlot_];
    BandSlider* s = sliderOf(b);
    if (b.kind == KindEqBand) {
        if (s) {
            s->setFreq(b.freqIndex);
            s->setQ(b.qIndex);
            s->setSQ(b.sqIndex);
            s->setValue(static_cast<float>(b.gainOrType));
        }
        storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) {
            p.freqIndex = b.freqIndex;
            p.qIndex = b.qIndex;
            p.sqIndex = b.sqIndex;
            p.gain = b.gainOrType;
        });
        return;
    }
    if (s)
        s->setValue(static_cast<float>(b.freqIndex));
    // The slider bound to a filter carries its frequency item, so this is the slider's Addr;
    // written even when no slider was found.
    storeWithSlotRule(b.frequencyAddress(), b.address, [&b](ParamSlot& p) { p.value = b.freqIndex; });
}

void ResponseGraph::StepSelectedQ(bool up)
{
    if (!validSlot(SelectedSlot_))
        return;
    BandSlot& b = table_.sInfo[SelectedSlot_];
    if (b.filterType != 0) {
        b.sqIndex = ClampShelfQ(up ? StepUp(b.sqIndex) : StepDown(b.sqIndex));
        storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) { p.sqIndex = b.sqIndex; });
    } else {
        b.qIndex = ClampQ(up ? StepUp(b.qIndex) : StepDown(b.qIndex));
        storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) { p.qIndex = b.qIndex; });
    }
}

void ResponseGraph::StepSelectedGain(bool up)
{
    if (!validSlot(SelectedSlot_))
        return;
    BandSlot& b = table_.sInfo[SelectedSlot_];
    if (b.kind != KindEqBand)
        return;
    b.gainOrType = ClampGain(b.gainOrType + (up ? 1 : -1));
    storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) { p.gain = b.gainOrType; });
}

void ResponseGraph::StepSelectedFrequency(bool down)
{
    if (!validSlot(SelectedSlot_))
        return;
    BandSlot& b = table_.sInfo[SelectedSlot_];
    b.freqIndex = ClampFrequencyIndex(b.freqIndex + (down ? -1 : 1), true, b.kind, store_.state.currentPage);
    keepSubwooferOrder(b);
    // The record's frequency index follows as well: for a filter WriteBackSelectedBand
    // writes only the value, and a preset file saved later carries both fields.
    storeWithSlotRule(b.address, b.address, [&b](ParamSlot& p) { p.freqIndex = b.freqIndex; });
}

bool ResponseGraph::SelectedBandEditable() const
{
    if (table_.GraphLocked || !validSlot(SelectedSlot_))
        return false;
    const BandSlot& b = table_.sInfo[SelectedSlot_];
    return !b.bandOff && !b.hidden;
}

void ResponseGraph::RecordUndoCoalesced()
{
    if (recordUndoCoalesced_)
        recordUndoCoalesced_();
}

void ResponseGraph::ResetPageBands()
{
    if (recordUndo_)
        recordUndo_();
    for (int k = 0; k < table_.SlotCount; ++k) {
        const BandSlot& b = table_.sInfo[k];
        if (b.kind != KindEqBand)
            continue;
        const ParamSlot& d = store_.ParamTable[kSlotDefaults][b.address];
        storeWithSlotRule(b.address, b.address, [&d](ParamSlot& p) {
            p.gain = d.gain;
            p.qIndex = d.qIndex;
            p.sqIndex = d.sqIndex;
            p.freqIndex = d.freqIndex;
            p.bandOff = d.bandOff;
            p.filterType = d.filterType;
        });
        if (online() && writeParam_ && !writeParam_(b.address))
            break;
    }
    if (refreshPage_) {
        refreshPage_();
    } else {
        DrawPageWave(false);
        MarkSelectedSlider();
    }
}

// ---------------------------------------------------------------------------------
// Drawing

void ResponseGraph::DrawBackground()
{
    if (curvesLayer_.isNull())
        return;
    if (backgroundLayer_.isNull())
        backgroundLayer_ = MakeLayer(geom_.GraphWidth, geom_.GraphHeight, layerRatio_);
    DrawBackground(backgroundLayer_);
}

void ResponseGraph::DrawBackground(QImage& layer)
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

void ResponseGraph::fillPoints(const float* values)
{
    const int n = geom_.PointCount;
    for (int i = 0; i < n; ++i)
        points_[i] = QPointF(GraphGeometry::kPlotLeft + i, geom_.DbToY(values[i]));
}

void ResponseGraph::drawCurve(QPainter& p, const float* values, const QPen& pen)
{
    if (geom_.PointCount == 0)
        return;
    fillPoints(values);
    p.setPen(pen);
    p.drawPolyline(points_.data(), geom_.PointCount);
}

void ResponseGraph::DrawOtherCurves()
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
    for (int k = 0; k < table_.SlotCount; ++k) {
        const BandSlot& b = table_.sInfo[k];
        if (k == SelectedSlot_ || b.bandOff)
            continue;
        drawCurve(p, curves_.curve(b.curveRow), QPen(QColor::fromRgba(SlotArgb(k, kCurveAlpha)), 1));
    }
}

void ResponseGraph::drawMarkers(QPainter& p, int* anchorX, int* anchorY, bool* anchored)
{
    *anchored = false;
    for (int k = 0; k < table_.SlotCount; ++k) {
        const MarkerPlacement m =
            PlaceMarker(table_.sInfo[k], k, geom_, k == SelectedSlot_, table_.GraphLocked, BlinkLarge_);
        DrawImage(skin_, p, m.imageId, m.x, m.y, m.width, m.height);
        if (k == SelectedSlot_ && m.coloured) {
            *anchorX = m.anchorX;
            *anchorY = m.anchorY;
            *anchored = true;
        }
    }
}

void ResponseGraph::ComposeGraph()
{
    if (compositionLayer_.isNull())
        return;
    CopyLayer(curvesLayer_, compositionLayer_);
    if (blinkCounter_ == 0)
        blinkCounter_ = 1;
    const int n = geom_.PointCount;
    const auto left = static_cast<float>(GraphGeometry::kPlotLeft);
    const auto zeroDb = static_cast<float>(geom_.ZeroDbY);
    std::vector<float>& ys = curveYs_;

    // Fills are the area between a curve and the 0 dB line; they and the wide sum pen are
    // painted column by column (CurveRaster), everything else with the painter.
    if (validSlot(SelectedSlot_)) {
        const float* selected = curves_.curve(table_.sInfo[SelectedSlot_].curveRow);
        for (int i = 0; i < n; ++i)
            ys[i] = geom_.DbToY(selected[i]);
        if (FadeMode_ == Fade::Band)
            FillCurveToLine(compositionLayer_, ys.data(), n, left, zeroDb, SlotArgb(SelectedSlot_, 13 * FadeStep_));
        QPainter p(&compositionLayer_);
        p.setRenderHint(QPainter::Antialiasing);
        drawCurve(p, selected, QPen(QColor::fromRgba(SlotArgb(SelectedSlot_, kCurveAlpha)), 1));
    }
    for (int i = 0; i < n; ++i)
        ys[i] = geom_.DbToY(curves_.sum()[i]);
    if (FadeMode_ == Fade::Sum)
        FillCurveToLine(compositionLayer_, ys.data(), n, left, zeroDb,
                        (static_cast<QRgb>(10 * FadeStep_) << 24) | kSumFillColour);
    StrokeCurve(compositionLayer_, ys.data(), n, left, 2.0f, table_.GraphLocked ? kSumLockedArgb : kSumArgb);

    QPainter p(&compositionLayer_);
    p.setRenderHint(QPainter::Antialiasing);
    int ax = 0;
    int ay = 0;
    bool anchored = false;
    drawMarkers(p, &ax, &ay, &anchored);
    // No texts on a locked graph, and none for a selected band whose marker is grey
    // (bypassed or hidden): there is no coloured marker to put them beside.
    if (!table_.GraphLocked && anchored) {
        for (const GraphText& t : SelectedBandTexts(table_.sInfo[SelectedSlot_], ax, ay, geom_.PlotRight))
            DrawSkinText(p, t.text, kValueTextArgb, Position(t.x, t.y), 0);
    }
    const int bypass = store_.BypassAddress();
    if (IsValidAddress(bypass) && store_.ParamTable[kSlotSing][bypass].value == 1)
        DrawImage(skin_, p, kBypassImageId, geom_.GraphWidth / 2.0f - 100, geom_.GraphHeight / 3.0f);
    p.end();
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
    if (PendingSendSlot_ == kNoPendingSlot)
        return;
    const int slot = PendingSendSlot_;
    PendingSendSlot_ = kNoPendingSlot;
    // One send of the band as it stands now, however many changes came before the timer.
    if (online() && writeParam_ && validSlot(slot))
        writeParam_(table_.sInfo[slot].frequencyAddress());
}

// ---------------------------------------------------------------------------------
// Pointer: press holds a band, motion drags it (right button: its Q), release lets go.

void ResponseGraph::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (HitTestBand(pos.x(), pos.y()) && event->button() == Qt::RightButton)
        DragQOnly_ = true;
    event->accept();
}

void ResponseGraph::mouseMoveEvent(QMouseEvent* event)
{
    if (!DragActive_)
        return;
    const QPointF pos = event->position();
    const float x = std::clamp(static_cast<float>(pos.x()), 0.0f, static_cast<float>(geom_.GraphWidth));
    const float y = static_cast<float>(pos.y());
    if (recordUndoCoalesced_)
        recordUndoCoalesced_();
    if (DragQOnly_) {
        const bool right = x - DragLastX_ > kQDragStep;
        const bool left = DragLastX_ - x > kQDragStep;
        if (!right && !left)
            return;
        DragLastX_ = RoundToInt(x);
        StepSelectedQ(right);
        DragSelectedBand(x, y, true);
    } else {
        DragSelectedBand(x, y, false);
    }
}

void ResponseGraph::mouseReleaseEvent(QMouseEvent*)
{
    if (!DragActive_)
        return;
    DragActive_ = false;
    DragQOnly_ = false;
    tmrNoOper_->start();
}

} // namespace vt
