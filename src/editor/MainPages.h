#pragma once

#include "editor/MainWindowGeometry.h"

#include <QList>

#include <array>
#include <functional>

class QWidget;

namespace vt {

struct FormControls;
class ParamStore;
class ResponseGraph;
class SkinnedControl;

// The eight pages of the main window: which controls belong to a page, the first display,
// switching pages and effect views, and loading the visible page from the store.
// A control belongs to page n when its address lies in group n's range.
class MainPages {
public:
    MainPages(ParamStore& store, FormControls& controls, ResponseGraph& graph,
              std::array<QWidget*, kPageCount> containers);

    // First display of page 0 and of the strips (the window's first activation).
    void StartPageInit();
    // The page buttons: selects page n.
    void cmdPage_Click(int n);
    // Shows page currentPage.
    void ChangePage();
    // Page 3: the five band strips of the effect view in the five band places, the other
    // ten out of sight.
    void PlaceEffectBands();
    // Loads the visible page and the strips from the store and rebuilds the graph.
    void RefreshPage();

    // The bass mode and auto control buttons show bassMode and bassAuto.
    void ShowBassState();

    // Runs as a step of RefreshPage (the device settings window's LoadValues while it is open).
    void setDeviceSettingsRefresh(std::function<void()> refresh) { deviceSettingsRefresh_ = std::move(refresh); }

    // The controls hidden and shown again by a change to page n: its sliders, lists and
    // buttons, and the options and output mutes shown with it.
    QList<SkinnedControl*> PageControls(int n) const;
    QWidget* container(int n) const { return containers_.at(static_cast<std::size_t>(n)); }

    // Left edge (pixels) of a band strip that is out of sight.
    static constexpr int kOutOfSightLeft = 100000 / 15;

private:
    bool onPage(int address, int page) const;
    void placeToolStripButtons(int page);

    ParamStore& store_;
    FormControls& controls_;
    ResponseGraph& graph_;
    std::array<QWidget*, kPageCount> containers_;
    std::function<void()> deviceSettingsRefresh_;
};

} // namespace vt
