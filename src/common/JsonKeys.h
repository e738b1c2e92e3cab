#pragma once

#include <QByteArray>
#include <QString>

namespace vt {

// The JSON parser keeps the last of a key given twice, without a word. For the text of
// one JSON object: the offset of the first key of its top level that was given before,
// with *key set to it; -1 when every key is given once.
qsizetype RepeatedJsonKey(const QByteArray& objectText, QString* key = nullptr);

} // namespace vt
