/*
 * Drives the processor's stored modes through the LinkSession and reports through the Notifier. A
 * rights value in ParamTable decides whether the user is a guest or an administrator, and each
 * flow checks it. RecallMode reads the rights before the read and compares them after it, so a
 * change is announced exactly once. OfferToSaveEdits hands an administrator's Yes to SaveIntoMode
 * and a guest's Yes to the caller's file save.
 */
#include "presets/StoredModeFlows.h"

#include "common/Notifier.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"
#include "presets/OpenPresetFlow.h"

#include <QCoreApplication>

namespace vt {

bool IsGuest(const ParamStore& store)
{
    // A rights value of 0 in the kSlotSing record means guest; any other value counts as
    // administrator.
    return store.ParamTable[kSlotSing][addr::Rights].value == 0;
}

QString RightsChangedText(const QString& source, bool guest)
{
    return guest ? QCoreApplication::translate("Messages",
               "%1 holds guest rights: the editor now works as a guest, who may "
               "not save into a mode or open a file.")
                       .arg(source)
                 : QCoreApplication::translate(
                     "Messages", "%1 holds administrator rights: the editor now works as an administrator.")
                       .arg(source);
}

bool TellRightsChange(const ParamStore& store, Notifier& notifier, bool wasGuest, const QString& source)
{
    const bool guest = IsGuest(store);
    // Unchanged rights produce no message, so recalling a mode with the same rights stays silent.
    if (guest == wasGuest)
        return false;
    notifier.inform(RightsChangedText(source, guest));
    return true;
}

bool RecallMode(ParamStore& store, LinkSession& link, Notifier& notifier, int mode)
{
    // Offline, nothing changes: currentMode keeps its value and no read is attempted.
    if (!IsSet(store.state.online)) {
        notifier.warn(kGetOnlineFirstText);
        return false;
    }
    // Taken before FullRead, which may overwrite the rights item with the recalled mode's own
    // value.
    const bool wasGuest = IsGuest(store);
    // Set before the read and not restored if the read fails.
    store.state.currentMode = mode;
    const bool read = link.FullRead(mode, false, RecallModeBlock);
    // The mode's rights are now the editor's, read whole or in part: said once, here.
    TellRightsChange(store, notifier, wasGuest, QCoreApplication::translate("Messages", "Mode %1").arg(mode + 1));
    return read;
}

SaveIntoModeResult SaveIntoMode(ParamStore& store, LinkSession& link, Notifier& notifier, int mode,
                                const std::function<void(bool busy)>& busy)
{
    // The guest check comes first, so a guest is refused even offline, and busy is never called
    // for a guest.
    if (IsGuest(store)) {
        notifier.warn(kGuestCannotSaveText);
        return SaveIntoModeResult::GuestRefused;
    }
    // Offline, only busy(false) is passed, with no busy(true) before it.
    if (!IsSet(store.state.online)) {
        busy(false);
        return SaveIntoModeResult::Offline;
    }
    busy(true);
    const bool saved = link.SaveModeOnDevice(mode);
    // The progress bar goes before the message: the user reads "Write completed!" over a
    // window that is done.
    busy(false);
    // No message is given here on failure; the caller only gets Failed.
    if (!saved)
        return SaveIntoModeResult::Failed;
    notifier.inform(kWriteCompletedText);
    return SaveIntoModeResult::Saved;
}

QString UnsavedEditsQuestion(int mode)
{
    // All three %1 take the 1-based number, so mode 2 reads "Mode 3".
    return QCoreApplication::translate("Messages",
        "Your changes are not saved into Mode %1 on the device, and going online "
        "again would replace them with the stored Mode %1.\r\nSave them into "
        "Mode %1 now?")
        .arg(mode + 1);
}

QString GuestUnsavedEditsQuestion(int mode)
{
    return QCoreApplication::translate("Messages",
        "Your changes are not saved into Mode %1 on the device, and going online "
        "again would replace them with the stored Mode %1.\r\nGuests cannot "
        "save into a mode: save them as a preset file now?")
        .arg(mode + 1);
}

bool OfferToSaveEdits(ParamStore& store, LinkSession& link, Notifier& notifier,
                      const std::function<void(bool busy)>& busy, const std::function<bool()>& saveAsFile)
{
    // Offline, or with no unsaved edits, there is nothing to lose, so the caller goes on without
    // being asked.
    if (!IsSet(store.state.online) || !IsSet(store.state.unsavedEdits))
        return true;
    const int mode = store.state.currentMode;
    // A guest never reaches SaveIntoMode. The guest's choices are answered inside this switch, and
    // control does not reach the administrator's question.
    if (IsGuest(store)) {
        switch (notifier.choose(GuestUnsavedEditsQuestion(mode))) {
        case Notifier::Choice::Cancel: return false;
        case Notifier::Choice::No: return true;
        // When saveAsFile is empty this gives false, so Yes keeps the user where they are;
        // otherwise the caller stays only when no file was written.
        case Notifier::Choice::Yes: return saveAsFile && saveAsFile();
        }
    }
    switch (notifier.choose(UnsavedEditsQuestion(mode))) {
    case Notifier::Choice::Cancel: return false;
    case Notifier::Choice::No: return true;
    case Notifier::Choice::Yes: break;
    }
    // A failed save has already been reported by the link, which is down now: nothing is
    // gained by staying.
    SaveIntoMode(store, link, notifier, mode, busy);
    return true;
}

} // namespace vt
