#pragma once

// The value texts beside the selected band's marker.

#include "graph/BandSlot.h"

#include <QList>
#include <QString>

namespace vt {

struct GraphText {
    QString text;
    float x = 0;  // top-left corner
    float y = 0;
};

// Texts for the selected band anchored at its marker (ax, ay). A band within 80 pixels
// of plotRight has them 70 pixels further left, so they stay inside the graph. A
// bypassed equaliser band shows none.
QList<GraphText> SelectedBandTexts(const BandSlot& slot, int ax, int ay, int plotRight);

} // namespace vt
