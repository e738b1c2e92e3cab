#include "PlotCommand.h"

#include "CliCommand.h"
#include "GraphOptions.h"
#include "common/OutputTarget.h"
#include "controls/SkinImages.h"
#include "graph/ui/ResponseGraph.h"
#include "model/ParamStore.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <memory>

namespace vt::cli {

int RunPlot(const QStringList& args)
{
    GraphOptions o;
    QString problem = ParseGraphOptions(args, true, &o);
    if (!problem.isEmpty())
        return Fail(ExitBadInput, problem + QStringLiteral(" (usage: ") + QLatin1String(kPlotUsage) + QLatin1Char(')'));
    if (const QString refused = RefusedOutputTarget(o.output); !refused.isEmpty())
        return Fail(ExitBadInput, QStringLiteral("cannot write %1: %2").arg(o.output, refused));
    std::unique_ptr<ParamStore> store = LoadPageStore(o, &problem);
    if (!store)
        return Fail(ExitBadInput, problem);

    // The page as the editor shows it after loading: the same widget, its first band selected.
    SkinImages skin;
    ResponseGraph graph(*store, skin);
    graph.resize(o.width, o.height);
    graph.InitGraph();
    graph.DrawPageWave(true);
    graph.ComposeGraph();
    const QImage& picture = graph.composition();

    // Through a file beside the target, so a failed write leaves no half picture.
    QSaveFile file(o.output);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(ExitBadInput, QStringLiteral("cannot write %1: %2").arg(o.output, file.errorString()));
    QImageWriter writer(&file, "png");
    if (!writer.write(picture) || !file.commit())
        return Fail(ExitBadInput, QStringLiteral("cannot write %1: %2").arg(o.output, writer.errorString()));
    return ExitOk;
}

} // namespace vt::cli
