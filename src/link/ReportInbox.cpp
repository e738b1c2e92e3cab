/*
 * Passes whole input reports from a reader thread's Add to the owner's TakeAll through one
 * mutex-guarded queue. Reports whose count byte is 0 or larger than the report are dropped and
 * counted, and consecutive marker-only reports fold into one. Add answers TellOwner once per
 * batch; TakeAll empties the queue and clears the notice and merge flags, so the next Add tells
 * the owner again.
 */
#include "link/ReportInbox.h"

#include "link/FrameCodec.h"

#include <algorithm>

namespace vt {

namespace {

constexpr int kHeaderBytes = 2;  // report id, payload count

// Which markers a report carries when it carries nothing else: bit 0 heartbeat,
// bit 1 key reset; 0 when it holds anything more.
int MarkersOnly(const QByteArray& report)
{
    if (report.size() < kHeaderBytes)
        return 0;
    const int n = static_cast<std::uint8_t>(report[1]);
    // A count of 0, or one past the end, is not marker-only: a 4-byte report with count 3 needs 3
    // bytes after a 2-byte header but has 2, so it yields 0.
    if (n == 0 || n > report.size() - kHeaderBytes)
        return 0;
    int markers = 0;
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<std::uint8_t>(report[kHeaderBytes + i]);
        if (b == frame::kHeartbeat)
            markers |= 1;
        else if (b == frame::kKeyShiftReset)
            markers |= 2;
        else
            return 0;
    }
    return markers;
}

QByteArray MarkerReport(char reportId, int markers)
{
    QByteArray report(1, reportId);
    // The count is a placeholder, set once the markers are appended: with both markers the report
    // is 4 bytes and the count becomes 2.
    report.append('\0');
    if (markers & 1)
        report.append(static_cast<char>(frame::kHeartbeat));
    if (markers & 2)
        report.append(static_cast<char>(frame::kKeyShiftReset));
    report[1] = static_cast<char>(report.size() - kHeaderBytes);
    return report;
}

// Whether a report carries payload the owner could use: a count that is not 0 and
// fits the report.
bool CarriesPayload(const QByteArray& report)
{
    if (report.size() < kHeaderBytes)
        return false;
    const int n = static_cast<std::uint8_t>(report[1]);
    return n != 0 && n <= report.size() - kHeaderBytes;
}

} // namespace

ReportInbox::Put ReportInbox::Add(const QByteArray& report)
{
    std::lock_guard lock(mutex_);
    if (!CarriesPayload(report)) {
        ++dropped_;
        return Put::Dropped;
    }
    const int markers = MarkersOnly(report);
    // Merges only into a queued marker-only report (flag set below, cleared by TakeAll), so
    // markers never jump ahead of data. A waiting heartbeat plus an arriving key reset becomes one
    // report carrying both; a merge adds no entry, so it never hits Full.
    if (markers != 0 && lastIsMarkers_ && !reports_.empty()) {
        QByteArray& last = reports_.back();
        last = MarkerReport(last.at(0), MarkersOnly(last) | markers);
        ++merged_;
    } else {
        // Full keeps nothing and leaves told_ as it was.
        if (int(reports_.size()) >= capacity_)
            return Put::Full;
        reports_.push_back(report);
        lastIsMarkers_ = markers != 0;
        highWater_ = std::max(highWater_, int(reports_.size()));
    }
    // told_ stays set until TakeAll, so only the first report of each batch posts a notice.
    if (told_)
        return Put::Waiting;
    told_ = true;
    return Put::TellOwner;
}

std::deque<QByteArray> ReportInbox::TakeAll()
{
    std::lock_guard lock(mutex_);
    std::deque<QByteArray> out;
    out.swap(reports_);
    told_ = false;
    lastIsMarkers_ = false;
    return out;
}

int ReportInbox::HighWater() const
{
    std::lock_guard lock(mutex_);
    return highWater_;
}

qint64 ReportInbox::Merged() const
{
    std::lock_guard lock(mutex_);
    return merged_;
}

qint64 ReportInbox::Dropped() const
{
    std::lock_guard lock(mutex_);
    return dropped_;
}

} // namespace vt
