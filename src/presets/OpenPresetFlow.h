#pragma once

#include <QString>

namespace vt {

class EditHistory;
class LinkSession;
class Notifier;
class ParamStore;
class PresetDialogs;

inline const QString kGetOnlineFirstText
    = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Please get your device online first."));

enum class OpenPresetResult {
    Offline,       // the message, no dialog
    Cancelled,     // no file chosen, or the chosen one does not exist
    Refused,       // not a preset file (the reason was shown); nothing sent
    Failed,        // the upload or the read-back failed (the link reported it)
    Opened,        // uploaded, and the read-back shows what the processor holds
};

// "Open file ..": online only; the browse dialog; the file into TransferTable, the edit
// history cleared, TransferTable uploaded into the current stored mode, then that mode read
// back into ParamTable without recalling it (also after an upload that failed midway, while
// the link is up, so that the editor shows what the processor now holds).
OpenPresetResult OpenPresetFile(PresetDialogs& dialogs, ParamStore& store, LinkSession& link, Notifier& notifier,
                                EditHistory& history);

} // namespace vt
