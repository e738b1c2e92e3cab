#pragma once

#include "presets/PresetDialogs.h"

class QWidget;

namespace vt {

// The preset dialogs as the platform's file dialogs, starting in the preset folder.
class QtPresetDialogs : public PresetDialogs {
public:
    explicit QtPresetDialogs(QString folder, QWidget* parent = nullptr) : folder_(std::move(folder)), parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    QString BrowsePresetFile(const QString& extension) override;
    QString AskPresetFileName(const QString& extension) override;

private:
    QString folder_;
    QWidget* parent_;
};

} // namespace vt
