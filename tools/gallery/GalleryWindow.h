#pragma once

#include "model/HiddenFlags.h"
#include "controls/SkinImages.h"
#include "model/ParamStore.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace vt {
class MComboBox;
class MScrollBar;
}

// Shows every control type of the skin in its states: sliders of each type, band strips
// normal / DISCO / locked / bypassed / selected, lists closed and dropped, buttons in
// their states, the knob at 0, middle and maximum, and the progress bar.
class GalleryWindow : public QWidget {
    Q_OBJECT
public:
    GalleryWindow();

    // Prepares every control (BkGround_Init) and drops the sample list; call once shown.
    void prepare();
    // The window as on screen, with the floating list drawn where it floats.
    QPixmap screenshot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Caption {
        QPoint at;
        QString text;
        bool heading;
    };

    void heading(int x, int y, const QString& text) { captions_.push_back({{x, y}, text, true}); }
    void caption(int x, int y, const QString& text) { captions_.push_back({{x, y}, text, false}); }
    vt::MScrollBar* slider(int x, int y, const QVariantMap& layout, vt::ParamStore* store = nullptr);

    void buildFaders(int x, int y);
    void buildStrips(int x, int y);
    void buildHorizontal(int x, int y);
    void buildLists(int x, int y);
    void buildButtons(int x, int y);
    void buildProgress(int x, int y);

    vt::SkinImages skin_;
    // One store per bass-mode situation shown side by side.
    std::unique_ptr<vt::ParamStore> sing_;
    std::unique_ptr<vt::ParamStore> disco_;
    std::unique_ptr<vt::ParamStore> autoControl_;
    vt::HiddenFlagTable hidden_{};
    std::vector<Caption> captions_;
    vt::MComboBox* dropped_ = nullptr;
};
