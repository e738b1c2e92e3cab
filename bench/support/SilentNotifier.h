#pragma once

#include "common/Notifier.h"

namespace vt::bench {

// Counts the messages a measured run shows (there should be none) and answers No.
class SilentNotifier : public Notifier {
public:
    void warn(const QString&) override { ++messages; }
    bool question(const QString&) override { return false; }
    void error(const QString&) override { ++messages; }
    int messages = 0;
};

} // namespace vt::bench
