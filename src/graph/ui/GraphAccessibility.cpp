/*
 * Gives the response graph an accessible interface and keeps its description current. The
 * description is built from the selected slot's BandSlot. After each composed signal the text is
 * rebuilt, and an event is sent only when the text differs from the copy kept in a dynamic
 * property on the widget.
 */
#include "graph/ui/GraphAccessibility.h"

#include "controls/ControlAccessibility.h"
#include "graph/ui/ResponseGraph.h"
#include "model/FrequencyTables.h"
#include "model/ValueScales.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QCoreApplication>
#include <algorithm>

namespace vt {
namespace {

// The name of the dynamic property on the graph that holds the last announced description.
const char kLastDescription[] = "vtAccessibleDescription";

QString BandName(const BandSlot& b, int slot)
{
    switch (b.kind) {
    case KindHighPass:
        return QCoreApplication::translate("ResponseGraph", "Hi-Pass");
    case KindLowPass:
        return QCoreApplication::translate("ResponseGraph", "Low-Pass");
    default:
        // The name counts slots from one, so slot 2 reads "EQ3".
        return QCoreApplication::translate("ResponseGraph", "EQ%1").arg(slot + 1);
    }
}

QString HzText(int index)
{
    // The two off indexes read "OFF"; any other index is first clamped into the table.
    if (index == kFrequencyOffIndexLow || index == kFrequencyOffIndexHigh)
        return QStringLiteral("OFF");
    return FrequencyText(std::clamp(index, 0, kFrequencyCount - 1)) + QStringLiteral(" Hz");
}

class GraphAccessible : public QAccessibleWidget {
public:
    explicit GraphAccessible(ResponseGraph* graph) : QAccessibleWidget(graph, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        // The default name applies only while the widget has no name of its own.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QCoreApplication::translate("ResponseGraph", "Response graph");
        if (t == QAccessible::Description)
            return SelectedBandDescription(*static_cast<const ResponseGraph*>(widget()));
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QString SelectedBandDescription(const ResponseGraph& graph)
{
    const int k = graph.SelectedSlot();
    if (k < 0 || k >= graph.SlotCount())
        return {};
    const BandSlot& b = graph.bandTable().sInfo[k];
    QString text = BandName(b, k) + QStringLiteral(": ") + HzText(b.freqIndex);
    if (!b.isFilter()) {
        // A band with a nonzero filterType reports sqIndex and one with type 0 reports qIndex,
        // clamped to the Q table either way.
        const int q = std::clamp(b.filterType != 0 ? b.sqIndex : b.qIndex, 0, kQCount - 1);
        text += QCoreApplication::translate("ResponseGraph", ", %1 dB, Q %2").arg(GainText(b.gainOrType), QText(q));
    }
    if (b.bandOff)
        text += QCoreApplication::translate("ResponseGraph", ", bypassed");
    if (b.hidden)
        text += QCoreApplication::translate("ResponseGraph", ", hidden");
    if (graph.GraphLocked())
        text += QCoreApplication::translate("ResponseGraph", ", locked");
    return SpokenNumbers(text);
}

void AttachGraphAccessibility(ResponseGraph* graph)
{
    RegisterAccessibleClass("vt::ResponseGraph", [](QObject* o) -> QAccessibleInterface* {
        return new GraphAccessible(static_cast<ResponseGraph*>(o));
    });
    QObject::connect(graph, &ResponseGraph::composed, graph, [graph] {
        if (!QAccessible::isActive())
            return;
        const QString description = SelectedBandDescription(*graph);
        // Repeated compositions that give the same text send no event.
        if (graph->property(kLastDescription).toString() == description)
            return;
        graph->setProperty(kLastDescription, description);
        QAccessibleEvent event(graph, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace vt
