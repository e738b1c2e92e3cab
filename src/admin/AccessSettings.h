#pragma once

#include <QString>

namespace vt {

// Configuration of the access checks made when the editor goes online. Filled by
// the composition root; the password is never logged or shown.
struct AccessSettings {
    // Built-in default of the processor's administrator password, tried before
    // the user is asked. Six digits; the keyboard-lock check uses the first four.
    static inline const QString kFactoryAdminPassword = QStringLiteral("000000");
    // Environment variable that overrides it (six digits, else ignored).
    static constexpr const char* kAdminPasswordVariable = "VELTRANE_ADMIN_PASSWORD";

    QString defaultAdminPassword = kFactoryAdminPassword;

    // The defaults, with the environment's override when it holds six digits.
    static AccessSettings FromEnvironment();
};

// Non-empty, only the characters 0..9.
bool IsDigitText(const QString& text);

} // namespace vt
