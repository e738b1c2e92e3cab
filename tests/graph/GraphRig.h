#pragma once

#include "FakeSliders.h"
#include "controls/SkinImages.h"
#include "graph/BandMarkers.h"
#include "graph/ui/ResponseGraph.h"
#include "model/ParamStore.h"

#include <QList>

#include <memory>

namespace vt::test {

// A graph on a page of a fresh default store, with recorded sliders, sends and undo steps.
struct GraphRig {
    struct Send {
        int address;
        ParamSlot record;  // the active slot's record at the moment of the send
    };

    explicit GraphRig(int page, int width = 1000, int height = 400, int effectView = 0)
        : store(std::make_unique<ParamStore>())
    {
        store->BuildDefaults();
        store->state.currentPage = page;
        store->state.effectView = static_cast<std::uint8_t>(effectView);
        // MyScrollBar(0) is a master volume; then one slider per band and filter item.
        sliders.add(2560);
        for (int a = 0; a < kModeAddressCount; ++a)
            if (store->ParamTable[kSlotSing][a].kind != KindPlain)
                sliders.add(a);
        graph = std::make_unique<ResponseGraph>(*store, skin);
        graph->setBandSliders(&sliders);
        graph->setWriteParam([this](int address) {
            sends.append({address, store->ParamTable[store->ActiveSlot(address)][address]});
            return acknowledge(sends.size());
        });
        graph->setRecordUndo([this] { ++undoSteps; });
        graph->setRecordUndoCoalesced([this] { ++coalescedUndoSteps; });
        graph->resize(width, height);
        graph->InitGraph();
    }

    // Rebuilds the table after the store was changed, as a page refresh does.
    void build()
    {
        graph->DrawPageWave(true);
        graph->MarkSelectedSlider();
    }

    QPoint markerOf(int slot) const
    {
        const BandSlot& b = graph->bandTable().sInfo[slot];
        return {qRound(MarkerX(b, graph->geometry())), MarkerY(b, graph->geometry())};
    }

    std::unique_ptr<ParamStore> store;
    SkinImages skin;
    FakeSliderArray sliders;
    std::unique_ptr<ResponseGraph> graph;
    QList<Send> sends;
    std::function<bool(int sendNumber)> acknowledge = [](int) { return true; };
    int undoSteps = 0;
    int coalescedUndoSteps = 0;
};

} // namespace vt::test
