#pragma once

#include "admin/AccessSettings.h"
#include "link/LinkSession.h"

#include <QString>

#include <functional>

namespace vt {

class Notifier;
class ParamStore;
class PasswordPrompt;

// The password checks at the end of the full read that follows going online:
// in administrator mode (2592) the processor must accept the administrator
// password, with the keyboard auto-lock on (2574) the panel password. The
// built-in default is tried first; when the processor refuses it the user is
// asked, and a user who cannot give it ends the program.
class OnlineAccessChecks {
public:
    static const QString kAdminRefusedText;
    static const QString kPanelRefusedText;

    OnlineAccessChecks(ParamStore& store, LinkSession& link, Notifier& notifier, PasswordPrompt& prompt,
                       AccessSettings settings, std::function<void()> quit);

    AccessCheckResult Run();

private:
    AccessCheckResult check(int kind, int inputMode, const QString& refusedText);

    ParamStore& store_;
    LinkSession& link_;
    Notifier& notifier_;
    PasswordPrompt& prompt_;
    AccessSettings settings_;
    std::function<void()> quit_;
};

} // namespace vt
