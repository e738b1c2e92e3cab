#pragma once

// The further windows made of standard widgets (group boxes, labels, lists, buttons, text
// boxes, options) keep their caption, size and controls as data: one JSON file per window
// under resources/layouts/<window>/, embedded as ":/layouts/<window>/".
//
// File: {"caption": text, "w": pixels, "h": pixels, "controls": [control, ...]}
// Control: "name", "kind" (group | label | list | button | text | option | custom),
//   "x", "y", "w", "h" (pixels, inside "parent" when given), optional "parent" (the name of
//   a group listed before it), "text" (the caption; for a label also the accessible name of
//   its "buddy"), "buddy" (a label's control), "maxLength" (text boxes).
//   Unknown keys are errors, so a misspelt one cannot silently fall back.
// Controls of kind custom are made by the window itself, at the place the file gives.

#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QByteArray;
class QWidget;

namespace vt {

enum class FormKind { Group, Label, List, Button, Text, Option, Custom };

struct FormEntry {
    QString name;
    FormKind kind = FormKind::Label;
    QString text;
    QString parent;
    QString buddy;
    QRect rect;
    int maxLength = 0;  // 0: the text box's own limit
};

struct FormLayout {
    QString caption;
    QSize size;
    QList<FormEntry> entries;

    const FormEntry* entry(const QString& name) const;
};

bool ParseFormLayout(const QByteArray& json, const QString& source, FormLayout* layout, QString* error);
// Reads the window's file ":/layouts/<window>/form.json".
bool ReadFormLayout(const QString& window, FormLayout* layout, QString* error);

// Creates the controls on window (which gets the caption and a fixed size), each named by its
// entry (objectName) with its accessible name from its caption or its label; custom entries
// are made by makeCustom (given the entry and the widget to place it in). Returns the
// controls by name.
using FormCustomFactory = std::function<QWidget*(const FormEntry& entry, QWidget* parent)>;
QHash<QString, QWidget*> BuildForm(const FormLayout& layout, QWidget* window, const FormCustomFactory& makeCustom = {});

} // namespace vt
