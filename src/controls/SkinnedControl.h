#pragma once

#include "model/HiddenFlags.h"

#include <QPixmap>
#include <QWidget>

namespace vt {

class ParamStore;
class SkinImages;

// The drawing state of a skinned control. Qt composites the control over its parent, so
// the "captured background" is the parent itself and the back buffer is Qt's own; what
// remains is the ready flag and the static images, kept as one cached layer by the controls
// that have any (the sliders).
struct SkinSurface {
    bool ready = false;        // set by BkGround_Init; nothing is drawn before
    bool staticDirty = true;   // the layer is redrawn at the next paint
    bool paintedOnce = false;  // the first paint draws the static images without a layer
    QPixmap staticLayer;       // static images at the screen's pixel density
};

// What the slider, the drop-down list and the image button share: the skin they draw
// from, the parameter store and hidden flags they read their lock state from, and the
// drawing scheme. Qt composites a child widget over its parent and double-buffers the
// window, so there is no need to capture the parent's pixels: the control keeps its
// static images in a cached layer (made by BkGround_Init) and paints that layer and its
// moving parts in paintEvent. A control without static images (the buttons, the drop-down
// lists) keeps no layer: an empty one would cost a bitmap and a copy for every control, at
// the first picture above all. The layer is made when a control paints a second time: most
// are painted once when the window appears, where a layer would be fresh memory drawn and
// copied for a single picture. Nothing is drawn before the first BkGround_Init.
class SkinnedControl : public QWidget {
    Q_OBJECT
public:
    explicit SkinnedControl(SkinImages& skin, QWidget* parent = nullptr);

    // Prepares the static layer and lets the control draw. ShowHide is accepted for the
    // callers that pass it; with nothing to capture it changes nothing.
    void BkGround_Init(bool ShowHide = true);
    // Repaints now (does nothing before the first BkGround_Init).
    void Refresh();
    bool isReady() const { return surface_.ready; }

    // Lock conditions come from here; without a store nothing is bass-mode locked,
    // without hidden flags every address counts as shown.
    void setParamStore(const ParamStore* store);
    const ParamStore* paramStore() const { return store_; }
    void setHiddenFlags(const HiddenFlagTable* flags);
    const HiddenFlagTable* hiddenFlags() const { return hidden_; }

    SkinImages& skin() const { return skin_; }
    QSize sizeHint() const override { return size(); }

protected:
    bool addressHidden(int address) const;
    bool closing() const;

    // Static images, drawn once per BkGround_Init (and again when the size, the screen
    // density or a property that changes them changes).
    virtual void paintStaticLayer(QPainter&) {}
    // Whether paintStaticLayer draws anything: only then is the layer kept.
    virtual bool hasStaticImages() const { return false; }
    virtual void paintMovingParts(QPainter& painter) = 0;
    void invalidateStaticLayer();
    // The control's pixel size is fixed by its form.
    void setControlSize(int width, int height);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SkinImages& skin_;
    const ParamStore* store_ = nullptr;
    const HiddenFlagTable* hidden_ = nullptr;
    SkinSurface surface_;
};

} // namespace vt
