// ReadPresetFile fed a file. Checks: a refused file leaves the table untouched and
// says why; an accepted one is exactly a preset file's size, its table encoded again is
// the file byte for byte, and the processor-map check takes it or names one reason.

#include "FuzzTargets.h"
#include "model/ProcessorMap.h"
#include "presets/PresetFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace vt::fuzz {

void PresetFileTarget(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    VT_FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("input.VT"));
    {
        QFile file(path);
        VT_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        VT_FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    auto table = std::make_unique<SlotTable>();
    (*table)[1][7].value = 12345;  // anything but a fresh table, to see it untouched
    const auto before = std::make_unique<SlotTable>(*table);
    QString error;
    if (!ReadPresetFile(path, *table, &error)) {
        VT_FUZZ_CHECK(!error.isEmpty() && !error.contains(QLatin1Char('\n')));
        VT_FUZZ_CHECK(*table == *before);
        return;
    }
    VT_FUZZ_CHECK(qint64(size) == kPresetFileSize);
    // Encoded in memory: the file writer's own work is renaming a finished file over the old.
    VT_FUZZ_CHECK(EncodePresetTable(*table) == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QString problem;
    if (!FitsProcessorMap(*table, &problem))
        VT_FUZZ_CHECK(!problem.isEmpty() && !problem.contains(QLatin1Char('\n')));
}

} // namespace vt::fuzz
