#include "platform/StartupAhead.h"

#if VELTRANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#if VELTRANE_HAVE_QTDBUS
#include <QDBusConnection>
#endif

namespace vt::platform {

namespace {

// Unused where the platform has both libraries.
[[maybe_unused]] std::future<void> Done()
{
    std::promise<void> done;
    done.set_value();
    return done.get_future();
}

} // namespace

std::future<void> ReadFontConfigurationAhead()
{
#if VELTRANE_HAVE_FONTCONFIG
    // Qt's font database starts with the same call, which then finds the configuration loaded.
    return std::async(std::launch::async, [] { FcInit(); });
#else
    return Done();
#endif
}

std::future<void> ConnectSessionBusAhead()
{
#if VELTRANE_HAVE_QTDBUS
    // Qt keeps the session connection once made (or found missing); the window's own first
    // call then takes it, or waits on Qt's lock for this one to finish.
    return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
#else
    return Done();
#endif
}

} // namespace vt::platform
