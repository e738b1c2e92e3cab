/*
 * Reads the administrator password override from the environment and supplies the digit test that
 * password text must pass.
 */
#include "admin/AccessSettings.h"

#include <QtGlobal>

namespace vt {

namespace {
constexpr int kAdminDigits = 6;
}

bool IsDigitText(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        // Compares code units, so non-ASCII digits such as full-width ones are refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

AccessSettings AccessSettings::FromEnvironment()
{
    AccessSettings settings;
    if (!qEnvironmentVariableIsSet(kAdminPasswordVariable))
        return settings;
    const QString value = qEnvironmentVariable(kAdminPasswordVariable);
    // An override such as "12345" or "12a456" fails this test, and the factory default stays.
    if (IsDigitText(value) && value.size() == kAdminDigits)
        settings.defaultAdminPassword = value;
    else
        qWarning("%s ignored: it must be six digits", kAdminPasswordVariable);
    return settings;
}

} // namespace vt
