#pragma once

#include <QString>

namespace vt {

class Notifier;
class ParamStore;
class PresetDialogs;

// "Save file ..": ask for a name, add ".VT" unless it already ends in ".vt" (any case),
// write ParamTable. Returns the path written, or an empty text when cancelled or failed
// (a failure is reported through the notifier).
QString SavePresetFile(PresetDialogs& dialogs, const ParamStore& store, Notifier& notifier);

// The name the file is saved under.
QString PresetPathWithExtension(const QString& chosen);

} // namespace vt
