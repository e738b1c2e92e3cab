#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace vt::cli {

// One JSON object's text as it stood in the input, and the line it starts on (1-based).
struct JsonObjectText {
    int line = 0;
    QByteArray text;
};

// Cuts text holding JSON objects, one per line or one JSON array of them, into the
// objects' texts without parsing them, and hands each to take as soon as it is cut, so
// that nothing but the input and one object is held at a time. take returns an empty
// string to go on, else the reason to stop. False with *error set ("line N: ...") for
// anything else than such objects (a trailing comma too), for input without any object,
// and when take stops.
bool ForEachJsonObject(const QByteArray& text, const std::function<QString(const JsonObjectText&)>& take,
                       QString* error);

// The line an offset into one object's text falls on.
int LineAt(const JsonObjectText& object, qsizetype offset);

// The JSON parser keeps the last of a key given twice: for an object it has parsed, the
// first key of its top level given twice ("line N: field 'K' given twice"), else empty.
QString DuplicateKeyProblem(const JsonObjectText& object);

} // namespace vt::cli
