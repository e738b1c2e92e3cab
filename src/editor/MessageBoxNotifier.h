#pragma once

#include "common/Notifier.h"

#include <QString>

class QWidget;

namespace vt {

// A message in the user's language: a fixed message by its "Messages" catalogue entry (a
// message of several fixed lines line by line); any other text as it is.
QString ShownMessage(const QString& text);

// The program's messages as modal message boxes, in the user's language.
class MessageBoxNotifier : public Notifier {
public:
    explicit MessageBoxNotifier(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void warn(const QString& text) override;
    void inform(const QString& text) override;
    bool question(const QString& text) override;
    void error(const QString& text) override;
    Choice choose(const QString& text) override;

private:
    QWidget* parent_;
};

} // namespace vt
