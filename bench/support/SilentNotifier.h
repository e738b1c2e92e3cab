#pragma once

// A Notifier for benchmarks: counts the messages (a run that gets any is spoiled) and
// answers every question with No.

#include "common/Notifier.h"

namespace vt::bench {

class SilentNotifier : public Notifier {
public:
    void warn(const QString&) override { ++messages; }
    void inform(const QString&) override { ++messages; }
    bool question(const QString&) override { return false; }
    void error(const QString&) override { ++messages; }
    int messages = 0;
};

} // namespace vt::bench
