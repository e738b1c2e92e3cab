/*
 * Builds StartupMeasures from a comma-separated list. Each trimmed name is matched against
 * kMeasures, whose member pointers switch off the named field.
 */
#include "app/StartupMeasures.h"

#include <array>

namespace vt {

namespace {

struct Measure {
    const char* name;
    bool StartupMeasures::*on;
};

constexpr std::array<Measure, 5> kMeasures{{
    {"fonts", &StartupMeasures::fontsAhead},
    {"store", &StartupMeasures::storeAhead},
    {"bus", &StartupMeasures::busAhead},
    {"layout", &StartupMeasures::layoutAhead},
    {"skin", &StartupMeasures::skinAhead},
}};

} // namespace

StartupMeasures StartupMeasures::Without(const QString& without)
{
    StartupMeasures measures;
    QStringList off;
    // Empty parts are skipped and spaces trimmed. " store,,bus " turns off storeAhead and
    // busAhead; matching is case-sensitive.
    for (const QString& name : without.split(QLatin1Char(','), Qt::SkipEmptyParts))
        off << name.trimmed();
    for (const Measure& m : kMeasures) {
        if (off.contains(QString::fromLatin1(m.name)))
            measures.*(m.on) = false;
    }
    return measures;
}

StartupMeasures StartupMeasures::FromEnvironment()
{
    return Without(qEnvironmentVariable("VELTRANE_STARTUP_WITHOUT"));
}

} // namespace vt
