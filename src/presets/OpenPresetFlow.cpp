#include "presets/OpenPresetFlow.h"

#include "common/Notifier.h"
#include "history/EditHistory.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"
#include "presets/PresetDialogs.h"
#include "presets/PresetFile.h"

#include <QFileInfo>

namespace vt {

OpenPresetResult OpenPresetFile(PresetDialogs& dialogs, ParamStore& store, LinkSession& link, Notifier& notifier,
                                EditHistory& history)
{
    if (!IsSet(store.state.online)) {
        notifier.warn(kGetOnlineFirstText);
        return OpenPresetResult::Offline;
    }
    const QString path = dialogs.BrowsePresetFile(kPresetExtension);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return OpenPresetResult::Cancelled;
    // Anything but a whole preset file is refused before a byte goes to the processor.
    QString error;
    if (!ReadPresetFile(path, store.TransferTable, &error)) {
        notifier.warn(error);
        return OpenPresetResult::Refused;
    }
    history.ClearHistory();
    const int mode = store.state.currentMode;
    const bool uploaded = link.UploadMode(mode);
    // After a failed upload the stored mode may be half written: read it back while the
    // link is up, so the editor never shows what the processor does not hold.
    const bool readBack = IsSet(store.state.online) && link.FullRead(mode, false, ReadModeBlock);
    return uploaded && readBack ? OpenPresetResult::Opened : OpenPresetResult::Failed;
}

} // namespace vt
