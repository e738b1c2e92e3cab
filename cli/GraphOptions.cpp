/*
 * Parses the words of the graph commands into GraphOptions, where picture adds -o and --height to
 * what the CSV form takes, and loads the preset that the graph draws. The smallest width accepted
 * comes from the graph geometry: it is the narrowest plot whose last column reaches the top entry
 * of the frequency table, so every accepted width shows the whole span. LoadPageStore reads the
 * file over a default store, refuses a table that does not fit the processor, then writes page,
 * view and slot into the store state.
 */
#include "GraphOptions.h"

#include "graph/GraphGeometry.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"
#include "model/ProcessorMap.h"
#include "presets/PresetFile.h"

namespace vt::cli {
namespace {

// The upper bound for --width.
constexpr int kMaxWidth = 100000;
constexpr int kPageCount = 8;        // the editor's pages 0 .. 7
constexpr int kEffectPage = 3;
constexpr int kEffectViewCount = 3;  // page 3: echo, reverb, effect equaliser
constexpr int kMinHeight = 100;
constexpr int kMaxHeight = 10000;
// The graph draws into three layers and a composition of the picture's size, about 16 bytes
// a pixel: a picture is held to 8 million pixels (8000 x 1000, 4000 x 2000), some 130 MB.
constexpr qint64 kMaxPixels = 8'000'000;
// The height only places the curves vertically; the CSV has none of it.
constexpr int kAnyHeight = 400;

// Stores into out only when the text is an integer within low .. high; otherwise out is left
// unchanged.
bool ParseInt(const QString& text, int low, int high, int* out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *out = v;
    return true;
}

QString KiloHertz(float hz)
{
    // Hertz to kilohertz with one decimal, e.g. 9500 gives "9.5 kHz".
    return QString::number(hz / 1000.0f, 'f', 1) + QStringLiteral(" kHz");
}

// Returns an empty string on success, else the reason.
QString Parse(const QStringList& args, bool picture, GraphOptions* o)
{
    bool viewGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // A word without a leading dash is the file, and a second one is an error.
        if (!a.startsWith(QLatin1Char('-'))) {
            if (!o->file.isEmpty())
                return QStringLiteral("more than one file given");
            o->file = a;
            continue;
        }
        // -o is taken only for a picture. In the CSV form it falls through, consumes its value and
        // is reported as an unknown option.
        if (picture && a == QLatin1String("-o") && i + 1 < args.size()) {
            o->output = args[++i];
            continue;
        }
        // Every other option takes a value, and that value is consumed even when the option turns
        // out to be unknown.
        if (i + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(a);
        const QString& v = args[++i];
        if (a == QLatin1String("--page")) {
            if (!ParseInt(v, 0, kPageCount - 1, &o->page))
                return QStringLiteral("--page must be 0 .. %1, not '%2'").arg(kPageCount - 1).arg(v);
        } else if (a == QLatin1String("--view")) {
            if (!ParseInt(v, 0, kEffectViewCount - 1, &o->view))
                return QStringLiteral("--view must be 0 .. %1, not '%2'").arg(kEffectViewCount - 1).arg(v);
            viewGiven = true;
        } else if (a == QLatin1String("--slot")) {
            if (v == QLatin1String("sing"))
                o->slot = kSlotSing;
            else if (v == QLatin1String("disco"))
                o->slot = kSlotDisco;
            else
                return QStringLiteral("--slot must be sing or disco, not '%1'").arg(v);
        } else if (a == QLatin1String("--width")) {
            const QString problem = CheckWidth(v, &o->width);
            if (!problem.isEmpty())
                return problem;
        } else if (picture && a == QLatin1String("--height")) {
            // --height is accepted only for a picture; in the CSV form it is an unknown option.
            if (!ParseInt(v, kMinHeight, kMaxHeight, &o->height))
                return QStringLiteral("--height must be %1 .. %2, not '%3'").arg(kMinHeight).arg(kMaxHeight).arg(v);
        } else {
            return QStringLiteral("unknown option '%1'").arg(a);
        }
    }
    if (o->file.isEmpty())
        return QStringLiteral("no file given");
    // A page below zero is taken as --page not given, since ParseInt only stores 0 .. 7.
    if (o->page < 0)
        return QStringLiteral("--page is required");
    // Only the Effect page has views: on another page --view would be ignored without a word.
    if (viewGiven && o->page != kEffectPage)
        return QStringLiteral("--view chooses a view of page %1 (Effect) only, not of page %2").arg(kEffectPage).arg(o->page);
    if (picture && o->output.isEmpty())
        return QStringLiteral("-o OUT.png is required");
    // The product is computed in 64 bits so that 100000 x 10000 cannot overflow. E.g. 4000 x 2000
    // = 8,000,000 passes, while 4001 x 2000 is refused.
    if (picture && qint64(o->width) * o->height > kMaxPixels)
        return QStringLiteral("a picture of %1 x %2 has %3 pixels, more than the %4 million a plot may have")
            .arg(o->width)
            .arg(o->height)
            .arg(qint64(o->width) * o->height)
            .arg(kMaxPixels / 1'000'000);
    return {};
}

} // namespace

float LastColumnFrequency(int width)
{
    GraphGeometry geometry;
    geometry.Init(width, kAnyHeight);
    // The x of the last plotted point is kPlotLeft + PointCount - 1, and its frequency is where
    // the graph stops.
    return geometry.XToFrequency(float(GraphGeometry::kPlotLeft + geometry.PointCount - 1));
}

int FullSpanWidth()
{
    const float top = FrequencyTable()[kFrequencyCount - 1];
    // A linear search upward from kMinWidth, which rebuilds a geometry for each width; CheckWidth
    // runs it on every call.
    int width = GraphGeometry::kMinWidth;
    while (LastColumnFrequency(width) < top)
        ++width;
    return width;
}

QString CheckWidth(const QString& text, int* width)
{
    bool ok = false;
    const int w = text.toInt(&ok);
    const int least = FullSpanWidth();
    // A width that is valid for the geometry but too narrow for the span gets a message naming
    // where the graph would stop.
    if (ok && w >= GraphGeometry::kMinWidth && w < least)
        return QStringLiteral("--width %1 stops the graph at %2; the whole 10 Hz .. 22 kHz span needs at least %3")
            .arg(w)
            .arg(KiloHertz(LastColumnFrequency(w)))
            .arg(least);
    // Non-numbers, widths below kMinWidth and widths above kMaxWidth get the generic range
    // message.
    if (!ok || w < least || w > kMaxWidth)
        return QStringLiteral("--width must be %1 .. %2, not '%3'").arg(least).arg(kMaxWidth).arg(text);
    *width = w;
    return {};
}

QString ParseGraphOptions(const QStringList& args, bool picture, GraphOptions* options)
{
    return Parse(args, picture, options);
}

std::unique_ptr<ParamStore> LoadPageStore(const GraphOptions& o, QString* error)
{
    auto store = std::make_unique<ParamStore>();
    store->BuildDefaults();  // the group table
    if (!ReadPresetFile(o.file, store->ParamTable, error))
        return nullptr;
    // The curves index the frequency and Q tables with the file's values: only a table the
    // processor could hold is drawn.
    QString problem;
    // The check runs before any state is set, so a refused table returns null and leaves nothing
    // half filled.
    if (!FitsProcessorMap(store->ParamTable, &problem)) {
        if (error)
            *error = QStringLiteral("%1 does not fit the processor: %2; nothing was drawn").arg(o.file, problem);
        return nullptr;
    }
    store->state.currentPage = o.page;
    // Parse has already bounded view to 0 .. 2 and slot to the two slot constants, so the
    // narrowing keeps their values.
    store->state.effectView = static_cast<std::uint8_t>(o.view);
    store->state.bassMode = static_cast<std::uint8_t>(o.slot);
    return store;
}

} // namespace vt::cli
