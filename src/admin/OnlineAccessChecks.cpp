/*
 * Runs the online password checks against the device-wide slot of the parameter store: the
 * administrator check when the rights value is nonzero, then the panel check when keyboard
 * auto-lock is nonzero. Each check loads the default administrator digits into the store's buffer
 * and asks the link to verify them. If the processor does not accept them, the user is prompted. A
 * refusal shows a warning, calls the quit callback and reports that the program is ending.
 */
#include "admin/OnlineAccessChecks.h"

#include "admin/PasswordPrompt.h"
#include "common/Notifier.h"
#include "link/FrameCodec.h"
#include "model/ParamStore.h"

namespace vt {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
}

const QString OnlineAccessChecks::kAdminRefusedText
    = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "The administrator password is incorrect!")) + kLineBreak
    + QString::fromUtf8(QT_TRANSLATE_NOOP("Messages",
        "You do not need to enter a password when in guest mode. When in "
        "Admin mode, you must enter the correct password before using "
        "the software."))
    + kLineBreak
    + QString::fromUtf8(QT_TRANSLATE_NOOP(
        "Messages", "If you want to use the software offline, disconnect the USB cable from your machine."));

const QString OnlineAccessChecks::kPanelRefusedText
    = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "The panel unlock password is incorrect!")) + kLineBreak
    + QString::fromUtf8(
        QT_TRANSLATE_NOOP("Messages", "You must enter the correct password before you can use the software."))
    + kLineBreak
    + QString::fromUtf8(QT_TRANSLATE_NOOP(
        "Messages", "If you want to use the software offline, please disconnect the USB cable of the machine."));

OnlineAccessChecks::OnlineAccessChecks(ParamStore& store, LinkSession& link, Notifier& notifier,
                                       PasswordPrompt& prompt, AccessSettings settings, std::function<void()> quit)
    : store_(store)
    , link_(link)
    , notifier_(notifier)
    , prompt_(prompt)
    , settings_(std::move(settings))
    , quit_(std::move(quit))
{
}

AccessCheckResult OnlineAccessChecks::Run()
{
    const auto& common = store_.ParamTable[kSlotSing];
    // A failed or ending administrator check returns at once, so the panel check runs only after
    // the administrator password passed or was not needed.
    if (common[addr::Rights].value != 0) {
        const AccessCheckResult r = check(PasswordAdmin, InputAdministrator, kAdminRefusedText);
        if (r != AccessCheckResult::Passed)
            return r;
    }
    if (common[addr::KeyboardAutoLock].value != 0)
        return check(PasswordKeyboard, InputPanelUnlock, kPanelRefusedText);
    return AccessCheckResult::Passed;
}

AccessCheckResult OnlineAccessChecks::check(int kind, int inputMode, const QString& refusedText)
{
    // The keyboard check sends the first four of the same six digits.
    store_.DigitsToBuffer(settings_.defaultAdminPassword, 0);
    const PasswordReply reply = link_.PasswordCommand(kind, PasswordVerify);
    if (reply == PasswordReply::SendFailed)
        return AccessCheckResult::SendFailed;
    // The prompt is shown only when the processor did not accept the default; a send failure has
    // already returned before any prompt or warning.
    if (reply == PasswordReply::Accepted || prompt_.Ask(inputMode))
        return AccessCheckResult::Passed;
    notifier_.warn(refusedText);
    // quit_ may be empty; the result still reports ProgramEnding so the caller stops.
    if (quit_)
        quit_();
    return AccessCheckResult::ProgramEnding;
}

} // namespace vt
