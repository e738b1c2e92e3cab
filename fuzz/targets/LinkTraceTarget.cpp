// A link trace fed to the reader and the replay built on it. Checks: a refused trace says
// why on one line; an accepted one holds only entries with a report, no more of them than
// it has lines, and a replay made from it either loads or says why.

#include "FuzzTargets.h"
#include "ReplayBook.h"
#include "link/LinkTrace.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace vt::fuzz {

void LinkTraceTarget(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    VT_FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("input.jsonl"));
    {
        QFile file(path);
        VT_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        VT_FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    QList<LinkTrace::Entry> entries;
    QString error;
    if (!LinkTrace::Read(path, &entries, &error)) {
        VT_FUZZ_CHECK(!error.isEmpty() && !error.contains(QLatin1Char('\n')));
        return;
    }
    const auto lines = std::count(data, data + size, std::uint8_t('\n')) + 1;
    VT_FUZZ_CHECK(entries.size() < lines);  // the header is a line of its own
    for (const LinkTrace::Entry& e : std::as_const(entries))
        VT_FUZZ_CHECK(!e.report.isEmpty());
    emu::ReplayBook book;
    if (!book.Load(path, &error))
        VT_FUZZ_CHECK(!error.isEmpty());
}

} // namespace vt::fuzz
