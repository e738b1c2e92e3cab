#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vt::cli {

// One JSON object's text as it stood in the input, and the line it starts on (1-based).
struct JsonObjectText {
    int line = 0;
    QByteArray text;
};

// Cuts text holding JSON objects, one per line or one JSON array of them, into the
// objects' texts without parsing them. False for anything else, with error "line N: ...".
bool SplitJsonObjects(const QByteArray& text, QList<JsonObjectText>* objects, QString* error);

// The line an offset into one object's text falls on.
int LineAt(const JsonObjectText& object, qsizetype offset);

} // namespace vt::cli
