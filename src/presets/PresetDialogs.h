#pragma once

#include <QString>

namespace vt {

// The two file dialogs of the preset files, behind an interface so tests can answer them.
// Both return the chosen path, or an empty text when the user cancelled.
class PresetDialogs {
public:
    virtual ~PresetDialogs() = default;
    // "Browse Preset file", filter "KTV files (*<extension>)".
    virtual QString BrowsePresetFile(const QString& extension) = 0;
    // "Save Preset file", asks before overwriting.
    virtual QString AskPresetFileName(const QString& extension) = 0;
};

} // namespace vt
