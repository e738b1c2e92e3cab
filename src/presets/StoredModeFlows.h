#pragma once

// The processor's stored modes from the editor: recall one, save the working set into one,
// and offer to save edits that going online again would lose.

#include <QString>

#include <functional>

namespace vt {

class LinkSession;
class Notifier;
class ParamStore;

inline const QString kGuestCannotSaveText
    = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Guest users have no permissions to save files."));
// "Open file .." writes the file into the current stored mode: refused to guests as "Save" is.
inline const QString kGuestCannotOpenText = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "Messages", "Guest users have no permissions to open files, since opening one overwrites the current mode."));
inline const QString kWriteCompletedText = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Write completed!"));

// The rights item 2592 says guest.
bool IsGuest(const ParamStore& store);

// The rights the editor works with, as the main window shows them.
inline const QString kAdministratorRightsText
    = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Administrator rights"));
inline const QString kGuestRightsText = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Guest rights"));

// What the user is told once when a recalled mode or an opened file ("Mode 3", "The file")
// brought other rights than the editor had.
QString RightsChangedText(const QString& source, bool guest);
// Tells it when the rights differ from wasGuest now; true when they did.
bool TellRightsChange(const ParamStore& store, Notifier& notifier, bool wasGuest, const QString& source);

// Online only: mode becomes currentMode and the processor switches to it while the whole
// mode is read into ParamTable. False offline (nothing changes; the user is told to get the
// device online first, as "Open file .." does) or when the read failed.
bool RecallMode(ParamStore& store, LinkSession& link, Notifier& notifier, int mode);

enum class SaveIntoModeResult { GuestRefused, Offline, Saved, Failed };

// "Save": a guest gets the message and nothing is sent. Otherwise busy(true), then while
// online SaveModeOnDevice(mode), busy(false) in every case, and then "Write completed!" when
// it was acknowledged (the mode is then current).
SaveIntoModeResult SaveIntoMode(ParamStore& store, LinkSession& link, Notifier& notifier, int mode,
                                const std::function<void(bool busy)>& busy);

// The question asked before the user leaves edits that are not saved into the current mode.
QString UnsavedEditsQuestion(int mode);

// The same question for a guest, who cannot save into a mode: a preset file keeps them.
QString GuestUnsavedEditsQuestion(int mode);

// Before the main window closes, the link is switched off or a mode is recalled: while
// online with unsaved edits, asks what to do with them. An administrator may save them into
// the current mode (as "Save" does); a guest may save the table as a preset file
// (saveAsFile, the "Save file .." flow: true when a file was written). No goes on, Cancel
// (or a file dialog left without a file) stays. True: go on; false: stay.
bool OfferToSaveEdits(ParamStore& store, LinkSession& link, Notifier& notifier,
                      const std::function<void(bool busy)>& busy, const std::function<bool()>& saveAsFile = {});

} // namespace vt
