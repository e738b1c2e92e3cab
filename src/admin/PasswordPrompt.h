#pragma once

namespace vt {

// Input modes of the password dialog CmdPassword.
enum PasswordInputMode : int {
    InputAdministrator = 1,   // "Administrator permission confirmation", 6 digits, kind 2
    InputPanelUnlock = 2,     // "Panel unlock", 4 digits, kind 0
};

// Asks the user for a password the processor accepts; true only when one was
// verified. The program shows the modal dialog CmdPassword.
class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    virtual bool Ask(int inputMode) = 0;
};

} // namespace vt
