#pragma once

#include "presets/PresetDialogs.h"

class QWidget;

namespace vt {

// The preset dialogs as the platform's file dialogs, starting in the program's folder.
class QtPresetDialogs : public PresetDialogs {
public:
    explicit QtPresetDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    QString BrowsePresetFile(const QString& extension) override;
    QString AskPresetFileName(const QString& extension) override;

private:
    QWidget* parent_;
};

} // namespace vt
