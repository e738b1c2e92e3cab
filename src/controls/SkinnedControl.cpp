#include "controls/SkinnedControl.h"

#include "controls/HiddenFlags.h"
#include "controls/SkinImages.h"
#include "model/ParamStore.h"

#include <QPainter>

namespace vt {

SkinnedControl::SkinnedControl(SkinImages& skin, QWidget* parent) : QWidget(parent), skin_(skin)
{
    skin_.LoadSkinImages();
    // Transparent over the page: only what the control paints covers its parent.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void SkinnedControl::BkGround_Init(bool /*ShowHide*/)
{
    ready_ = true;
    invalidateStaticLayer();
}

void SkinnedControl::Refresh()
{
    if (ready_)
        repaint();
}

void SkinnedControl::setParamStore(const ParamStore* store)
{
    store_ = store;
    update();
}

void SkinnedControl::setHiddenFlags(const HiddenFlags* flags)
{
    hidden_ = flags;
    update();
}

bool SkinnedControl::addressHidden(int address) const
{
    return hidden_ && hidden_->isHidden(address);
}

bool SkinnedControl::closing() const
{
    return store_ && IsSet(store_->state.closing);
}

void SkinnedControl::invalidateStaticLayer()
{
    staticDirty_ = true;
    update();
}

void SkinnedControl::setControlSize(int width, int height)
{
    setFixedSize(width, height);
}

void SkinnedControl::paintEvent(QPaintEvent*)
{
    if (!ready_)
        return;
    const qreal dpr = devicePixelRatioF();
    if (staticDirty_ || staticLayer_.devicePixelRatio() != dpr || staticLayer_.size() != size() * dpr) {
        staticLayer_ = QPixmap(size() * dpr);
        staticLayer_.setDevicePixelRatio(dpr);
        staticLayer_.fill(Qt::transparent);
        QPainter layer(&staticLayer_);
        paintStaticLayer(layer);
        staticDirty_ = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, staticLayer_);
    paintMovingParts(painter);
}

void SkinnedControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    staticDirty_ = true;
}

} // namespace vt
