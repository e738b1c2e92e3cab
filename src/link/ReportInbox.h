#pragma once

// The hand-over of input reports from a device's reader thread to the owner's
// thread, bounded: a device that sends far faster than USB can (stuck, or hostile)
// must neither grow memory without limit nor bury the owner's timers under queued
// events. Reports wait here, and the owner is told once until it has taken them.
// Reports that carry only heartbeat and key reset markers are merged while they
// wait (one of each means as much as a thousand), and reports without payload are
// dropped here, so a device that idles with empty reports at the USB rate fills nothing;
// past the capacity the device is treated as lost.

#include <QByteArray>

#include <deque>
#include <mutex>

namespace vt {

class ReportInbox {
public:
    enum class Put {
        TellOwner,   // the first report since the owner last took them: post one notice
        Waiting,     // the owner has been told already
        Full,        // over capacity: stop reading, the device counts as lost
        Dropped,     // carried nothing (no or an impossible count): not kept, no notice
    };

    explicit ReportInbox(int capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // Reader thread: one whole input report (id, count, payload).
    Put Add(const QByteArray& report);
    // Owner thread: every waiting report, in arrival order.
    std::deque<QByteArray> TakeAll();

    // The most reports that ever waited at once, how many were merged away, and how many
    // empty ones were dropped.
    int HighWater() const;
    qint64 Merged() const;
    qint64 Dropped() const;

private:
    mutable std::mutex mutex_;
    std::deque<QByteArray> reports_;
    int capacity_;
    bool told_ = false;
    bool lastIsMarkers_ = false;
    int highWater_ = 0;
    qint64 merged_ = 0;
    qint64 dropped_ = 0;
};

} // namespace vt
