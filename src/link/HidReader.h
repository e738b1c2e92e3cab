#pragma once

// The I/O thread of one open HID device: waits for input reports, drains every
// report that has arrived and hands each batch to a callback (which posts it to
// the owner's thread). The first read error ends the thread after reporting it,
// so a vanished device is never polled in a loop.

#include "link/HidBackend.h"

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace vt {

class HidReader {
public:
    // Runs on the reader thread: a batch of reports in arrival order; failed = the
    // device reported an error (no reads follow). Returns false to stop reading (the
    // owner will treat the device as lost).
    using Deliver = std::function<bool(QList<QByteArray> reports, bool failed)>;

    HidReader(HidDevice& device, int waitMs, Deliver deliver);
    ~HidReader();  // Stop()
    HidReader(const HidReader&) = delete;
    HidReader& operator=(const HidReader&) = delete;

    // Ends the thread and waits for it. Nothing is delivered after Stop returns.
    void Stop();

    // Empty when the thread runs; else why the system refused to start it (nothing is read).
    QString StartError() const { return startError_; }

private:
    void Run();

    HidDevice& device_;
    int waitMs_;
    Deliver deliver_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    QString startError_;
};

} // namespace vt
