/*
 * Saves the store's ParamTable to a file the user names, adding the preset extension when it is
 * missing; an empty result means the user cancelled, or the write failed and was warned about.
 */
#include "presets/SavePresetFlow.h"

#include "common/Notifier.h"
#include "model/ParamStore.h"
#include "presets/PresetDialogs.h"
#include "presets/PresetFile.h"

namespace vt {

QString PresetPathWithExtension(const QString& chosen)
{
    // Compared without regard to case, so "venue.Vt" is kept as chosen and "venue" becomes
    // "venue.VT".
    if (chosen.right(3).toLower() == QLatin1String(".vt"))
        return chosen;
    return chosen + kPresetExtension;
}

QString SavePresetFile(PresetDialogs& dialogs, const ParamStore& store, Notifier& notifier)
{
    const QString chosen = dialogs.AskPresetFileName(kPresetExtension);
    if (chosen.isEmpty())
        return {};
    const QString path = PresetPathWithExtension(chosen);
    QString error;
    if (!WritePresetFile(path, store.ParamTable, &error)) {
        notifier.warn(error);
        return {};
    }
    return path;
}

} // namespace vt
