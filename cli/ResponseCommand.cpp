#include "ResponseCommand.h"

#include "CliCommand.h"
#include "graph/BandTable.h"
#include "graph/GraphGeometry.h"
#include "graph/ResponseCurves.h"
#include "model/ParamStore.h"
#include "presets/PresetFile.h"

#include <QTextStream>

#include <charconv>
#include <memory>

namespace vt::cli {
namespace {

constexpr int kDefaultWidth = 1000;
constexpr int kMaxWidth = 100000;
constexpr int kPageCount = 8;        // the editor's pages 0 .. 7
constexpr int kEffectViewCount = 3;  // page 3: echo, reverb, effect equaliser
// The height only places the curves vertically; the CSV has none of it.
constexpr int kAnyHeight = 400;

const char* const kUsage = "usage: vtctl response FILE.VT --page P [--view V] [--slot sing|disco] [--width W]";

struct Options {
    QString file;
    int page = -1;
    int view = 0;
    int slot = kSlotSing;
    int width = kDefaultWidth;
};

bool ParseInt(const QString& text, int low, int high, int* out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *out = v;
    return true;
}

// Returns an empty string on success, else the reason.
QString Parse(const QStringList& args, Options* o)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            if (!o->file.isEmpty())
                return QStringLiteral("more than one file given");
            o->file = a;
            continue;
        }
        if (i + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(a);
        const QString& v = args[++i];
        if (a == QLatin1String("--page")) {
            if (!ParseInt(v, 0, kPageCount - 1, &o->page))
                return QStringLiteral("--page must be 0 .. %1, not '%2'").arg(kPageCount - 1).arg(v);
        } else if (a == QLatin1String("--view")) {
            if (!ParseInt(v, 0, kEffectViewCount - 1, &o->view))
                return QStringLiteral("--view must be 0 .. %1, not '%2'").arg(kEffectViewCount - 1).arg(v);
        } else if (a == QLatin1String("--slot")) {
            if (v == QLatin1String("sing"))
                o->slot = kSlotSing;
            else if (v == QLatin1String("disco"))
                o->slot = kSlotDisco;
            else
                return QStringLiteral("--slot must be sing or disco, not '%1'").arg(v);
        } else if (a == QLatin1String("--width")) {
            if (!ParseInt(v, GraphGeometry::kMinWidth, kMaxWidth, &o->width))
                return QStringLiteral("--width must be %1 .. %2, not '%3'")
                    .arg(GraphGeometry::kMinWidth)
                    .arg(kMaxWidth)
                    .arg(v);
        } else {
            return QStringLiteral("unknown option '%1'").arg(a);
        }
    }
    if (o->file.isEmpty())
        return QStringLiteral("no file given");
    if (o->page < 0)
        return QStringLiteral("--page is required");
    return {};
}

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
    Options o;
    const QString problem = Parse(args, &o);
    if (!problem.isEmpty())
        return Fail(ExitBadInput, problem + QStringLiteral(" (") + QLatin1String(kUsage) + QLatin1Char(')'));

    auto store = std::make_unique<ParamStore>();
    store->BuildDefaults();  // the group table
    QString error;
    if (!ReadPresetFile(o.file, store->ParamTable, &error))
        return Fail(ExitBadInput, error);
    store->state.currentPage = o.page;
    store->state.effectView = static_cast<std::uint8_t>(o.view);
    store->state.bassMode = static_cast<std::uint8_t>(o.slot);

    // The same steps as the graph's full rebuild.
    BandTable table;
    BuildBandTable(*store, nullptr, table);
    GraphGeometry geometry;
    geometry.Init(o.width, kAnyHeight);
    ResponseCurves curves;
    curves.Resize(geometry.PointCount, geometry.PixelsPerDecade);
    curves.ComputeAll(table.sInfo.data(), table.SlotCount, o.page);

    QTextStream out(stdout);
    QByteArray line = "hz";
    for (int k = 0; k < table.SlotCount; ++k)
        line += ",b" + QByteArray::number(k);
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
