#pragma once

#include "common/Notifier.h"

class QWidget;

namespace vt {

// The program's messages as modal message boxes.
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
