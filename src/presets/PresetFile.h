#pragma once

#include "model/ParamTypes.h"

#include <QByteArray>
#include <QString>

namespace vt {

// A preset file is a whole table: 9000 packed little-endian records of 28 bytes,
// slot varying fastest, no header.
constexpr int kPresetRecordSize = 28;
constexpr int kPresetRecordCount = kSlotCount * kAddressCount;
constexpr qint64 kPresetFileSize = qint64(kPresetRecordSize) * kPresetRecordCount;  // 252000
inline const QString kPresetExtension = QStringLiteral(".VT");

QByteArray EncodePresetTable(const SlotTable& table);
// Refuses anything but exactly 252000 bytes; the table is untouched then. The records are
// taken as they are, so encoding them again gives the same bytes: a value may lie off its
// address's scale, and nothing computes with or sends a table from a file before
// FitsProcessorMap (model/ProcessorMap.h) has accepted it.
bool DecodePresetTable(const QByteArray& bytes, SlotTable& table, QString* error = nullptr);

// Writes (and truncates to) the 252000 bytes of the table.
bool WritePresetFile(const QString& path, const SlotTable& table, QString* error = nullptr);
// Reads a whole preset file into the table, exactly as DecodePresetTable does; on any
// failure the table is untouched and error holds a one-line reason.
bool ReadPresetFile(const QString& path, SlotTable& table, QString* error = nullptr);

} // namespace vt
