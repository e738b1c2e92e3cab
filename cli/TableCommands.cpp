/*
 * Implements the preset-file commands: defaults writes the factory table, dump prints one file's
 * table as JSON, and diff compares two files field by field. Both reading commands load through
 * LoadTable. They walk records by address and then slot, taking names and values from
 * RecordFields, so their output follows record order.
 */
#include "TableCommands.h"

#include "CliCommand.h"
#include "RecordFields.h"
#include "model/ParamStore.h"
#include "presets/PresetFile.h"

#include <QTextStream>

#include <memory>

namespace vt::cli {
namespace {

// Fail has already printed the read error; status carries its exit code back for the caller to
// return.
bool LoadTable(const QString& path, SlotTable& table, int* status)
{
    QString error;
    if (!ReadPresetFile(path, table, &error)) {
        *status = Fail(ExitBadInput, error);
        return false;
    }
    return true;
}

} // namespace

int RunDefaults(const QStringList& args)
{
    if (args.size() != 2 || args[0] != QLatin1String("-o"))
        return Fail(ExitBadInput, QStringLiteral("usage: vtctl defaults -o FILE.VT"));
    auto store = std::make_unique<ParamStore>();
    store->BuildDefaults();
    QString error;
    if (!WritePresetFile(args[1], store->ParamTable, &error))
        return Fail(ExitBadInput, error);
    return ExitOk;
}

int RunDump(const QStringList& args)
{
    QStringList files = args;
    // --all may stand anywhere; what remains must be a single word not starting with '-', the
    // file.
    const bool all = files.removeAll(QStringLiteral("--all")) > 0;
    if (files.size() != 1 || files[0].startsWith(QLatin1Char('-')))
        return Fail(ExitBadInput, QStringLiteral("usage: vtctl dump FILE.VT [--all]"));
    SlotTable table;
    int status = ExitOk;
    if (!LoadTable(files[0], table, &status))
        return status;
    // One object per line, fields in record order, so the output reads and greps well.
    QTextStream out(stdout);
    out << "[";
    bool first = true;
    for (int a = 0; a < kAddressCount; ++a) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const ParamSlot& s = table[slot][a];
            // Without --all, records whose defined flag is unset are left out.
            if (!all && !IsSet(s.defined))
                continue;
            // Every object after the first is preceded by ",\n", giving one JSON array with one
            // object per line, the form ForEachJsonObject accepts.
            out << (first ? "\n" : ",\n") << "{\"slot\": " << slot << ", \"address\": " << a;
            for (const RecordField& f : RecordFields())
                out << ", \"" << f.name << "\": " << f.get(s);
            out << "}";
            first = false;
        }
    }
    out << "\n]\n";
    return ExitOk;
}

int RunDiff(const QStringList& args)
{
    if (args.size() != 2)
        return Fail(ExitBadInput, QStringLiteral("usage: vtctl diff A.VT B.VT"));
    SlotTable a;
    SlotTable b;
    int status = ExitOk;
    // Short-circuit: if A fails to load, B is never read and status holds A's failure.
    if (!LoadTable(args[0], a, &status) || !LoadTable(args[1], b, &status))
        return status;
    QTextStream out(stdout);
    bool differ = false;
    for (int address = 0; address < kAddressCount; ++address) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const ParamSlot& sa = a[slot][address];
            const ParamSlot& sb = b[slot][address];
            // Whole records that compare equal are skipped before any field-by-field comparison.
            if (sa == sb)
                continue;
            for (const RecordField& f : RecordFields()) {
                const int va = f.get(sa);
                const int vb = f.get(sb);
                if (va == vb)
                    continue;
                differ = true;
                // A line reads like "slot 1 address 12 gain 3 -2", with A's value before B's.
                out << "slot " << slot << " address " << address << ' ' << f.name << ' ' << va << ' ' << vb
                    << '\n';
            }
        }
    }
    return differ ? ExitDiffers : ExitOk;
}

} // namespace vt::cli
