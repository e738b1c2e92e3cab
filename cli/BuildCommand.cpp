#include "BuildCommand.h"

#include "CliCommand.h"
#include "JsonObjectText.h"
#include "RecordFields.h"
#include "ShownText.h"
#include "model/ParamStore.h"
#include "model/ProcessorMap.h"
#include "presets/PresetFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <memory>

namespace vt::cli {
namespace {

// The record an object addresses, and how it changes it.
struct RecordEdit {
    int slot = -1;
    int address = -1;
    QList<QPair<const RecordField*, int>> fields;
};

// An integer within low .. high, or the reason it is not.
QString TakeInteger(const QJsonValue& v, long long low, long long high, long long* out)
{
    if (!v.isDouble())
        return QStringLiteral("not a number");
    const double d = v.toDouble();
    if (d != std::floor(d))
        return QStringLiteral("%1 is not an integer").arg(d);
    if (d < double(low) || d > double(high))
        return QStringLiteral("%1 is outside %2 .. %3").arg(QString::number(d, 'f', 0)).arg(low).arg(high);
    *out = static_cast<long long>(d);
    return {};
}

QString FieldProblem(int line, const QString& field, const QString& text)
{
    return QStringLiteral("line %1: field '%2': %3").arg(line).arg(field, text);
}

// Parses one object into an edit; an empty string, else the one-line reason.
QString ParseEdit(const JsonObjectText& object, RecordEdit* edit)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(object.text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("line %1: malformed JSON: %2")
            .arg(LineAt(object, parseError.offset))
            .arg(parseError.errorString());
    if (const QString problem = DuplicateKeyProblem(object); !problem.isEmpty())
        return problem;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString name = it.key();
        long long v = 0;
        if (name == QLatin1String("slot") || name == QLatin1String("address")) {
            const bool slot = name == QLatin1String("slot");
            const QString problem = TakeInteger(it.value(), 0, slot ? kSlotCount - 1 : kAddressCount - 1, &v);
            if (!problem.isEmpty())
                return FieldProblem(object.line, name, problem);
            (slot ? edit->slot : edit->address) = int(v);
            continue;
        }
        const RecordField* field = FindRecordField(name);
        if (!field)
            return QStringLiteral("line %1: unknown field '%2'").arg(object.line).arg(Shown(name));
        QString problem = TakeInteger(it.value(), field->min, field->max, &v);
        if (!problem.isEmpty() && field->flag && it.value().isDouble())
            problem = QStringLiteral("%1 is no flag (0 for false, -1 for true)").arg(it.value().toDouble());
        if (!problem.isEmpty())
            return FieldProblem(object.line, name, problem);
        edit->fields.append({field, int(v)});
    }
    for (const char* required : {"slot", "address"})
        if (!o.contains(QLatin1String(required)))
            return FieldProblem(object.line, QLatin1String(required), QStringLiteral("missing"));
    return {};
}

// A table's whole dump (every record, --all) is about 1.5 MB: the input may be ten times that.
constexpr qint64 kMaxInputBytes = 16 << 20;

// The whole input, at most kMaxInputBytes of it: held once, never a copy per object.
// Standard input is read with the C library: Qt's file engine on Windows takes the end of a
// pipe whose writer has closed it (`type a.json | vtctl build - ...`) for a read error.
bool ReadInput(const QString& name, QByteArray* text, QString* error)
{
    const bool fromStdin = name == QLatin1String("-");
    QFile file(fromStdin ? QString() : name);
    const QString shownName = fromStdin ? QStringLiteral("standard input") : name;
    if (!fromStdin && !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(shownName, file.errorString());
        return false;
    }
    const auto readChunk = [&](char* to, qint64 size) -> qint64 {
        if (!fromStdin)
            return file.read(to, size);
        const std::size_t got = std::fread(to, 1, static_cast<std::size_t>(size), stdin);
        return got == 0 && std::ferror(stdin) ? -1 : static_cast<qint64>(got);
    };
    constexpr qint64 kChunk = 1 << 16;
    for (;;) {
        const qsizetype had = text->size();
        text->resize(had + kChunk);
        const qint64 got = readChunk(text->data() + had, kChunk);
        text->resize(had + std::max<qint64>(got, 0));
        if (got < 0) {
            *error = QStringLiteral("cannot read %1: %2")
                         .arg(shownName, fromStdin ? QStringLiteral("read error") : file.errorString());
            return false;
        }
        if (text->size() > kMaxInputBytes) {
            *error = QStringLiteral("%1 is larger than %2 MB, more than any table needs")
                         .arg(shownName)
                         .arg(kMaxInputBytes >> 20);
            return false;
        }
        if (got == 0)
            return true;
    }
}

} // namespace

int RunBuild(const QStringList& args)
{
    QStringList words = args;
    const int at = int(words.indexOf(QStringLiteral("-o")));
    if (at < 0 || at + 1 >= words.size())
        return Fail(ExitBadInput, QStringLiteral("usage: %1").arg(QLatin1String(kBuildUsage)));
    const QString output = words[at + 1];
    words.remove(at, 2);
    if (words.size() != 1 || (words[0].startsWith(QLatin1Char('-')) && words[0] != QLatin1String("-")))
        return Fail(ExitBadInput, QStringLiteral("usage: %1").arg(QLatin1String(kBuildUsage)));

    QByteArray text;
    QString error;
    if (!ReadInput(words[0], &text, &error))
        return Fail(ExitBadInput, error);
    auto store = std::make_unique<ParamStore>();
    store->BuildDefaults();
    SlotTable& table = store->ParamTable;
    // Each object is parsed and applied as it is cut from the input; the file is written
    // only when every one was good.
    const bool good = ForEachJsonObject(text, [&table](const JsonObjectText& object) {
        RecordEdit edit;
        const QString problem = ParseEdit(object, &edit);
        if (!problem.isEmpty())
            return problem;
        ParamSlot& record = table[edit.slot][edit.address];
        for (const auto& [field, value] : edit.fields)
            field->set(record, value);
        return QString();
    }, &error);
    if (!good)
        return Fail(ExitBadInput, error);
    if (!WritePresetFile(output, table, &error))
        return Fail(ExitBadInput, error);
    // Written all the same: `dump --all | build` gives back any file byte for byte, one
    // being mended by hand included. But the user learns now, not at the upload, that
    // the processor will not take it.
    QString problem;
    if (!FitsProcessorMap(table, &problem))
        return Fail(ExitOk, QStringLiteral("%1 does not fit the processor: %2; it was written, but it will not upload")
                         .arg(output, problem));
    return ExitOk;
}

} // namespace vt::cli
