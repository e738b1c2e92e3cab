#include "ResponseCommand.h"

#include "CliCommand.h"
#include "GraphOptions.h"
#include "graph/BandTable.h"
#include "graph/GraphGeometry.h"
#include "graph/ResponseCurves.h"
#include "model/ParamStore.h"

#include <QTextStream>

#include <charconv>
#include <memory>

namespace vt::cli {
namespace {

// Shortest text that reads back as the same single-precision value.
void Put(QByteArray& line, float v)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    line.append(buffer, r.ptr - buffer);
}

} // namespace

int RunResponse(const QStringList& args)
{
    GraphOptions o;
    QString problem = ParseGraphOptions(args, false, &o);
    if (!problem.isEmpty())
        return Fail(ExitBadInput, problem + QStringLiteral(" (usage: ") + QLatin1String(kResponseUsage) + QLatin1Char(')'));
    std::unique_ptr<ParamStore> store = LoadPageStore(o, &problem);
    if (!store)
        return Fail(ExitBadInput, problem);

    // The same steps as the graph's full rebuild.
    BandTable table;
    BuildBandTable(*store, nullptr, table);
    GraphGeometry geometry;
    geometry.Init(o.width, o.height);
    ResponseCurves curves;
    curves.Resize(geometry.PointCount, geometry.PixelsPerDecade);
    curves.ComputeAll(table.sInfo.data(), table.SlotCount, o.page);

    QTextStream out(stdout);
    // Columns named by band: the equaliser bands as the page numbers them, then the filters
    // by what they let through.
    QByteArray line = "hz";
    int eq = 0;
    for (int k = 0; k < table.SlotCount; ++k) {
        switch (table.sInfo[k].kind) {
        case KindEqBand: line += ",EQ" + QByteArray::number(++eq); break;
        case KindHighPass: line += ",hi-pass"; break;
        default: line += ",lo-pass"; break;
        }
    }
    line += ",sum\n";
    out << line;
    for (int i = 0; i < curves.pointCount(); ++i) {
        line.clear();
        Put(line, curves.gridFrequency(i));
        for (int k = 0; k < table.SlotCount; ++k) {
            line += ',';
            Put(line, curves.curve(table.sInfo[k].curveRow)[i]);
        }
        line += ',';
        Put(line, curves.sum()[i]);
        line += '\n';
        out << line;
    }
    out.flush();
    return ExitOk;
}

} // namespace vt::cli
