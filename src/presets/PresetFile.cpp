#include "presets/PresetFile.h"

#include "common/OutputTarget.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace vt {
namespace {

// Field offsets inside one record.
enum : int {
    OffKind = 0,
    OffValue = 1,
    OffFilterType = 5,
    OffFreqIndex = 6,
    OffGain = 10,
    OffQIndex = 14,
    OffSqIndex = 18,
    OffDefined = 22,
    OffPerBassMode = 24,
    OffBandOff = 26,
};

void PutRecord(uchar* p, const ParamSlot& s)
{
    p[OffKind] = s.kind;
    qToLittleEndian<qint32>(s.value, p + OffValue);
    p[OffFilterType] = s.filterType;
    qToLittleEndian<qint32>(s.freqIndex, p + OffFreqIndex);
    qToLittleEndian<qint32>(s.gain, p + OffGain);
    qToLittleEndian<qint32>(s.qIndex, p + OffQIndex);
    qToLittleEndian<qint32>(s.sqIndex, p + OffSqIndex);
    qToLittleEndian<qint16>(s.defined, p + OffDefined);
    qToLittleEndian<qint16>(s.perBassMode, p + OffPerBassMode);
    qToLittleEndian<qint16>(s.bandOff, p + OffBandOff);
}

ParamSlot GetRecord(const uchar* p)
{
    ParamSlot s;
    s.kind = p[OffKind];
    s.value = qFromLittleEndian<qint32>(p + OffValue);
    s.filterType = p[OffFilterType];
    s.freqIndex = qFromLittleEndian<qint32>(p + OffFreqIndex);
    s.gain = qFromLittleEndian<qint32>(p + OffGain);
    s.qIndex = qFromLittleEndian<qint32>(p + OffQIndex);
    s.sqIndex = qFromLittleEndian<qint32>(p + OffSqIndex);
    s.defined = qFromLittleEndian<qint16>(p + OffDefined);
    s.perBassMode = qFromLittleEndian<qint16>(p + OffPerBassMode);
    s.bandOff = qFromLittleEndian<qint16>(p + OffBandOff);
    return s;
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

QByteArray EncodePresetTable(const SlotTable& table)
{
    QByteArray bytes(static_cast<int>(kPresetFileSize), '\0');
    auto* p = reinterpret_cast<uchar*>(bytes.data());
    for (int n = 0; n < kPresetRecordCount; ++n)
        PutRecord(p + n * kPresetRecordSize, table[n % kSlotCount][n / kSlotCount]);
    return bytes;
}

bool DecodePresetTable(const QByteArray& bytes, SlotTable& table, QString* error)
{
    if (bytes.size() != kPresetFileSize) {
        SetError(error,
                 QCoreApplication::translate("PresetFile", "Not a preset file: it has %1 bytes, a preset file has %2.")
                     .arg(bytes.size())
                     .arg(kPresetFileSize));
        return false;
    }
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    // Exactly what the file holds, off any scale or not: dump and diff show it, build gives
    // it back. Whatever computes with the table or sends it checks it with FitsProcessorMap
    // first and refuses it whole, rather than bending a value to the nearest end unseen.
    for (int n = 0; n < kPresetRecordCount; ++n)
        table[n % kSlotCount][n / kSlotCount] = GetRecord(p + n * kPresetRecordSize);
    return true;
}

bool WritePresetFile(const QString& path, const SlotTable& table, QString* error)
{
    // Written beside the target and renamed over it, so a failed write never
    // leaves half a preset behind; what is not a regular file is never replaced.
    if (const QString refused = RefusedOutputTarget(path); !refused.isEmpty()) {
        SetError(error, QCoreApplication::translate("PresetFile", "Cannot write %1: %2.").arg(path, refused));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, QCoreApplication::translate("PresetFile", "Cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = EncodePresetTable(table);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        SetError(error, QCoreApplication::translate("PresetFile", "Cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool ReadPresetFile(const QString& path, SlotTable& table, QString* error)
{
    // A pipe, a device or a folder is refused before it is opened: opening a pipe
    // nobody writes to waits forever.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        SetError(error, QCoreApplication::translate("PresetFile", "%1 is not a preset file: it is not a regular file.")
                            .arg(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, QCoreApplication::translate("PresetFile", "Cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (file.size() != kPresetFileSize) {
        SetError(error, QCoreApplication::translate("PresetFile",
                                                    "%1 is not a preset file: it has %2 bytes, a preset file has %3.")
                            .arg(path)
                            .arg(file.size())
                            .arg(kPresetFileSize));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != kPresetFileSize) {
        SetError(error, QCoreApplication::translate("PresetFile", "Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    return DecodePresetTable(bytes, table, error);
}

} // namespace vt
