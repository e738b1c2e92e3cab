// Repaint cost of the skinned controls on the offscreen platform: one control at a new
// value (limit 1 ms) and a full page of controls (limit one 60 Hz frame). Each benchmark
// reports "ratio" = measured time per repaint / limit; below 1 is within the limit.

#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "controls/SkinImages.h"
#include "model/ParamStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>
#include "support/QtBenchmarkMain.h"

using namespace vt;

namespace {

constexpr double kControlLimitMs = 1.0;
constexpr double kPageLimitMs = 1000.0 / 60.0;

struct Bench {
    SkinImages skin;
    ParamStore store;
    Bench()
    {
        skin.LoadSkinImages();
        store.BuildDefaults();
    }
};

Bench& Shared()
{
    static Bench bench;  // one skin and store for every benchmark of this run
    return bench;
}

void Report(benchmark::State& state, qint64 nanoseconds, double limitMs)
{
    const double msPerRepaint = nanoseconds / 1e6 / static_cast<double>(state.iterations());
    state.counters["ms_per_repaint"] = msPerRepaint;
    state.counters["limit_ms"] = limitMs;
    state.counters["ratio"] = msPerRepaint / limitMs;
}

MScrollBar* AddSlider(QWidget* page, const QVariantMap& layout, QPoint at)
{
    auto* s = new MScrollBar(Shared().skin, page);
    s->ReadProperties(layout);
    s->setParamStore(&Shared().store);
    s->setAddr(0);
    s->move(at);
    return s;
}

void ShowPage(QWidget& page)
{
    page.show();
    for (SkinnedControl* c : page.findChildren<SkinnedControl*>())
        c->BkGround_Init(false);
    QApplication::processEvents();
}

// One control on a page, set to a new value and repainted at once.
void BM_ControlRepaint(benchmark::State& state, QVariantMap layout, int low, int high)
{
    QWidget page;
    page.resize(240, 260);
    MScrollBar* s = AddSlider(&page, layout, {10, 10});
    ShowPage(page);
    QElapsedTimer timer;
    qint64 elapsed = 0;
    int value = low;
    for (auto _ : state) {
        value = value == low ? high : low;
        timer.start();
        s->setValue(value);
        s->Refresh();
        elapsed += timer.nsecsElapsed();
    }
    Report(state, elapsed, kControlLimitMs);
}

BENCHMARK_CAPTURE(BM_ControlRepaint, band_strip, QVariantMap{{"ScrollBarType", 1}, {"EQNormalStyle", 1}}, 150, 330);
BENCHMARK_CAPTURE(BM_ControlRepaint, fader, QVariantMap{{"ScrollBarType", 0}}, 60, 350);
BENCHMARK_CAPTURE(BM_ControlRepaint, horizontal_slider,
                  QVariantMap({{"ScrollBarType", 2}, {"HScrollSize", 3}, {"ValueType", 10}, {"MaxValue", 150}}),
                  40, 300);
BENCHMARK_CAPTURE(BM_ControlRepaint, knob, QVariantMap({{"ScrollBarType", 5}, {"ValueType", 0}, {"MaxValue", 80}}),
                  10, 70);

// A page like the music page: 15 tall band strips and two more, the filter and level
// sliders, lists and buttons; every slider gets a new value, then the page repaints.
void BM_PageRepaint(benchmark::State& state)
{
    QWidget page;
    page.resize(1000, 560);
    std::vector<MScrollBar*> sliders;
    for (int i = 0; i < 17; ++i)
        sliders.push_back(AddSlider(&page, {{"ScrollBarType", 1}, {"EQNormalStyle", 1}}, {10 + 48 * i, 10}));
    for (int i = 0; i < 6; ++i)
        sliders.push_back(AddSlider(&page,
                                    {{"ScrollBarType", 2}, {"HScrollSize", i % 5}, {"ValueType", 0}, {"MaxValue", 80}},
                                    {10 + 190 * (i % 5), 250 + 50 * (i / 5)}));
    for (int i = 0; i < 3; ++i)
        sliders.push_back(AddSlider(&page, {{"ScrollBarType", 6}, {"ValueType", 0}, {"MaxValue", 80}},
                                    {10 + 200 * i, 360}));
    for (int i = 0; i < 4; ++i) {
        auto* c = new MComboBox(Shared().skin, &page);
        c->ReadProperties(QVariantMap{{"ShowType", i}});
        c->move(10 + 150 * i, 420);
    }
    for (int i = 0; i < 12; ++i) {
        auto* b = new MBtnFlag(Shared().skin, &page);
        b->ReadProperties(QVariantMap{{"PngIndexStr", "158,159"}, {"ActionType", 2}, {"Value", i == 0 ? 1 : 0}});
        b->move(10 + 80 * i, 480);
    }
    ShowPage(page);
    QElapsedTimer timer;
    qint64 elapsed = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        timer.start();
        for (std::size_t i = 0; i < sliders.size(); ++i)
            sliders[i]->setValue(static_cast<int>((round * 7 + i * 13) % 80) + 10);
        page.repaint();
        elapsed += timer.nsecsElapsed();
    }
    Report(state, elapsed, kPageLimitMs);
    state.counters["controls"] = static_cast<double>(page.findChildren<SkinnedControl*>().size());
}
BENCHMARK(BM_PageRepaint);

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QApplication>(argc, argv);
}
