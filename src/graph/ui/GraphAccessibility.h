#pragma once

#include <QString>

namespace vt {

class ResponseGraph;

// The graph as assistive technology meets it: a graphic named "Response graph" whose
// description is the selected band and its values ("EQ3: 1000 Hz, −3.5 dB, Q 0.70"),
// announced again whenever the composition shows a change (selection, drag, keys,
// page switch). Registers the graph with the controls' accessibility factory.
void AttachGraphAccessibility(ResponseGraph* graph);

// The selected band's name and values, empty when the page has no bands.
QString SelectedBandDescription(const ResponseGraph& graph);

} // namespace vt
