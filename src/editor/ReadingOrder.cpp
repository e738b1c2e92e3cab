/*
 * Links the form controls into one tab chain by container group: the controls in Picture2, then
 * those in every PictureMode_ container, then the graph, then Picture4, then frmEQ. Within a group
 * they keep the order of controls.all. Each consecutive pair in the chain is joined with
 * setTabOrder.
 */
#include "editor/ReadingOrder.h"

#include "controls/SkinnedControl.h"
#include "editor/FormControls.h"

#include <QWidget>

#include <functional>

namespace vt {

void SetReadingOrder(const FormControls& controls, QWidget* graph)
{
    QList<QWidget*> chain;
    const auto take = [&](const std::function<bool(const QString&)>& inContainer) {
        for (const FormControls::Entry& e : controls.all)
            if (inContainer(e.entry->container))
                chain << e.control;
    };
    take([](const QString& k) { return k == QLatin1String("Picture2"); });
    take([](const QString& k) { return k.startsWith(QLatin1String("PictureMode_")); });
    if (graph) {
        // Adds tab focus to whatever focus policy the graph already has.
        graph->setFocusPolicy(static_cast<Qt::FocusPolicy>(graph->focusPolicy() | Qt::TabFocus));
        chain << graph;
    }
    take([](const QString& k) { return k == QLatin1String("Picture4"); });
    take([](const QString& k) { return k == QLatin1String("frmEQ"); });
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace vt
