#include "platform/StartupAhead.h"

namespace vt::platform {

namespace {

std::future<void> Done()
{
    std::promise<void> done;
    done.set_value();
    return done.get_future();
}

} // namespace

// Windows has neither: its fonts and accessibility come from the system without either step.
std::future<void> ReadFontConfigurationAhead()
{
    return Done();
}

std::future<void> ConnectSessionBusAhead()
{
    return Done();
}

} // namespace vt::platform
