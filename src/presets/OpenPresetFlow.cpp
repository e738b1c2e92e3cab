#include "presets/OpenPresetFlow.h"

#include "common/Notifier.h"
#include "history/EditHistory.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"
#include "model/ProcessorMap.h"
#include "presets/PresetDialogs.h"
#include "presets/PresetFile.h"
#include "presets/StoredModeFlows.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace vt {

OpenPresetResult OpenPresetFile(PresetDialogs& dialogs, ParamStore& store, LinkSession& link, Notifier& notifier,
                                EditHistory& history)
{
    if (!IsSet(store.state.online)) {
        notifier.warn(kGetOnlineFirstText);
        return OpenPresetResult::Offline;
    }
    // Opening a file overwrites the current stored mode, as "Save" does: the same rule for guests.
    if (IsGuest(store)) {
        notifier.warn(kGuestCannotOpenText);
        return OpenPresetResult::Refused;
    }
    const QString path = dialogs.BrowsePresetFile(kPresetExtension);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return OpenPresetResult::Cancelled;
    // Anything but a whole preset file is refused before a byte goes to the processor.
    QString error;
    auto file = std::make_unique<SlotTable>();
    if (!ReadPresetFile(path, *file, &error)) {
        notifier.warn(error);
        return OpenPresetResult::Refused;
    }
    if (!FitsProcessorMap(*file, &error)) {
        notifier.warn(QCoreApplication::translate("Messages", "%1 does not fit the processor: %2. Nothing was sent.")
                          .arg(path, error));
        return OpenPresetResult::Refused;
    }
    store.TransferTable = *file;
    history.ClearHistory();
    const int mode = store.state.currentMode;
    const bool uploaded = link.UploadMode(mode);
    // After a failed upload the stored mode may be half written: read it back while the
    // link is up, so the editor never shows what the processor does not hold.
    const bool readBack = IsSet(store.state.online) && link.FullRead(mode, false, ReadModeBlock);
    // Only an administrator gets this far: a file with guest rights makes the editor a guest.
    TellRightsChange(store, notifier, false, QCoreApplication::translate("Messages", "The file"));
    return uploaded && readBack ? OpenPresetResult::Opened : OpenPresetResult::Failed;
}

} // namespace vt
