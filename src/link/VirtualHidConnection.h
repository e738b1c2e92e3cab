#pragma once

// The host's end of one virtual device connection: a local stream owned by its own
// I/O thread. Other threads queue messages for the device and take the device's
// messages as they arrive, waiting with a time-out that another thread can cut short.

#include "link/IoThread.h"
#include "link/VirtualHidProtocol.h"
#include "platform/LocalStreamClient.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace vt {

class VirtualHidConnection {
public:
    // A device that stops reading has this much queued for it at most; a device that
    // sends faster than the host takes its messages, this much waiting. Beyond either
    // the connection counts as broken (the device as lost), never as memory to spend.
    static constexpr qint64 kMaxUnwritten = 1 << 20;
    static constexpr qint64 kMaxUnread = 4 << 20;

    VirtualHidConnection();
    ~VirtualHidConnection();  // closes the connection and ends the thread
    VirtualHidConnection(const VirtualHidConnection&) = delete;
    VirtualHidConnection& operator=(const VirtualHidConnection&) = delete;

    // Connects to the device listening on serverName; false when nobody does.
    bool Open(const QString& serverName, int timeoutMs);
    // Queues one whole message for the device; false once the connection is broken.
    bool Send(const QByteArray& message);
    // Waits up to timeoutMs for the device's next message: 1 = taken, 0 = nothing
    // within the time or Interrupt() was called, -1 = the connection is closed and
    // every message before the close has been taken.
    int Next(char* type, QByteArray* data, int timeoutMs);
    // Wakes a Next that waits; a later call waits again.
    void Interrupt();

private:
    void OnReceived(const QByteArray& bytes);
    void MarkClosed();

    IoThread io_;
    platform::LocalStreamClient stream_;  // used on io_ once open
    std::mutex mutex_;
    std::condition_variable arrived_;
    vhid::MessageReader reader_;  // under mutex_
    bool closed_ = false;          // under mutex_
    bool interrupted_ = false;     // under mutex_
    std::atomic<qint64> unwritten_{0};
};

} // namespace vt
