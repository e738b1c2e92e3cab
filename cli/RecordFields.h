#pragma once

#include "model/ParamTypes.h"

#include <QString>
#include <QStringView>

#include <span>

namespace vt::cli {

// The fields of a preset record by name, in record order, with the range of the
// type the file stores them in; flags read and write as stored (0 / -1).
struct RecordField {
    const char* name;
    long long min;
    long long max;
    int (*get)(const ParamSlot&);
    void (*set)(ParamSlot&, int);
    bool flag = false;  // 0 (false) or -1 (true), nothing between
};

std::span<const RecordField> RecordFields();
// nullptr for a name that is no field.
const RecordField* FindRecordField(QStringView name);

} // namespace vt::cli
