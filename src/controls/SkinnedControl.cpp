/*
 * Base widget of the skinned controls: it holds the shared SkinImages, the parameter store and the
 * hidden-flag table, and paints in two layers. Nothing is painted until BkGround_Init marks the
 * surface ready. After that, each paint draws the static parts, then paintMovingParts on top. The
 * static parts come from a cached pixmap that is rebuilt when invalidated, resized or shown at
 * another device pixel ratio.
 */
#include "controls/SkinnedControl.h"

#include "controls/ControlAccessibility.h"
#include "controls/SkinImages.h"
#include "model/ParamStore.h"

#include <QPainter>

namespace vt {

SkinnedControl::SkinnedControl(SkinImages& skin, QWidget* parent) : QWidget(parent), skin_(skin)
{
    // Only the first call chooses the density; later controls' calls return at once.
    skin_.LoadSkinImages();
    InstallControlAccessibility();
    // Transparent over the page: only what the control paints covers its parent.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void SkinnedControl::BkGround_Init(bool /*ShowHide*/)
{
    surface_.ready = true;
    invalidateStaticLayer();
}

void SkinnedControl::Refresh()
{
    if (surface_.ready)
        repaint();
}

void SkinnedControl::setParamStore(const ParamStore* store)
{
    store_ = store;
    update();
}

void SkinnedControl::setHiddenFlags(const HiddenFlagTable* flags)
{
    hidden_ = flags;
    update();
}

bool SkinnedControl::addressHidden(int address) const
{
    return AddressHidden(hidden_, address);
}

bool SkinnedControl::closing() const
{
    return store_ && IsSet(store_->state.closing);
}

void SkinnedControl::invalidateStaticLayer()
{
    surface_.staticDirty = true;
    update();
}

void SkinnedControl::setControlSize(int width, int height)
{
    setFixedSize(width, height);
}

void SkinnedControl::paintEvent(QPaintEvent*)
{
    if (!surface_.ready)
        return;
    QPainter painter(this);
    // The first paint draws the static parts straight onto the widget. The cache is first built on
    // the next paint, since staticDirty is still set and staticLayer is still empty.
    if (hasStaticImages() && !surface_.paintedOnce) {
        surface_.paintedOnce = true;
        paintStaticLayer(painter);
    } else if (hasStaticImages()) {
        const qreal dpr = devicePixelRatioF();
        // For example, a 200×30 control at ratio 2 gets a 400×60 pixmap, which is drawn back at
        // 200×30 logical pixels.
        if (surface_.staticDirty || surface_.staticLayer.devicePixelRatio() != dpr
            || surface_.staticLayer.size() != size() * dpr) {
            surface_.staticLayer = QPixmap(size() * dpr);
            surface_.staticLayer.setDevicePixelRatio(dpr);
            surface_.staticLayer.fill(Qt::transparent);
            QPainter layer(&surface_.staticLayer);
            paintStaticLayer(layer);
            surface_.staticDirty = false;
        }
        painter.drawPixmap(0, 0, surface_.staticLayer);
    }
    paintMovingParts(painter);
}

void SkinnedControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Marked only; the layer is rebuilt at the next paint, at the new size.
    surface_.staticDirty = true;
}

} // namespace vt
