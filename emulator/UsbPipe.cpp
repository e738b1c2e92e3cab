/*
 * Schedules reports through the emulated USB pipe. OutputPipe stamps each host report with a due
 * time one interval after the later of its arrival and the previous due time, then releases
 * reports in order once they are due. InputPipe keeps at most one input report in flight, packing
 * pending reply bytes into it. Popping that report starts the next one from the popped due time,
 * so input reports leave one interval apart.
 */
#include "UsbPipe.h"

#include <algorithm>

namespace vt::emu {

void OutputPipe::Push(int host, const QByteArray& bytes, Clock::time_point arrival)
{
    // With a 1 ms interval, reports arriving at 0 and 0.2 ms are due at 1 and 2 ms, and one
    // arriving at 5 ms is due at 6 ms. With interval 0 the due time is the later of the arrival
    // and the previous due time.
    lastDue_ = std::max(arrival, lastDue_) + interval_;
    queue_.push_back({host, bytes, lastDue_});
}

std::optional<Clock::time_point> OutputPipe::NextDue() const
{
    if (queue_.empty())
        return std::nullopt;
    return queue_.front().due;
}

bool OutputPipe::PopDue(Clock::time_point now, Report* out)
{
    // Only the front is examined. This is enough because Push makes due times non-decreasing in
    // queue order.
    if (queue_.empty() || queue_.front().due > now)
        return false;
    *out = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void OutputPipe::Clear() { queue_.clear(); }

void InputPipe::Enqueue(const QByteArray& bytes, Clock::time_point ready)
{
    if (bytes.isEmpty())
        return;
    pending_.push_back({bytes, ready});
    StartNext();
}

void InputPipe::StartNext()
{
    if (inFlight_ || pending_.empty())
        return;
    // The report starts no earlier than the previous report's due time, which keeps reports spaced
    // by the interval.
    const Clock::time_point start = std::max(pending_.front().ready, lastDue_);
    QByteArray report;
    // Only chunks ready by the start are gathered, up to 60 bytes. A longer chunk is split and its
    // rest stays at the front; for example, ready chunks of 50 and 30 bytes make reports of 60 and
    // 20.
    while (!pending_.empty() && pending_.front().ready <= start && report.size() < kMaxReportPayload) {
        Chunk& chunk = pending_.front();
        const qsizetype take = std::min<qsizetype>(kMaxReportPayload - report.size(), chunk.bytes.size());
        report += chunk.bytes.left(take);
        chunk.bytes.remove(0, take);
        if (chunk.bytes.isEmpty())
            pending_.pop_front();
    }
    inFlight_ = report;
    inFlightDue_ = start + interval_;
}

std::optional<Clock::time_point> InputPipe::NextDue() const
{
    if (!inFlight_)
        return std::nullopt;
    return inFlightDue_;
}

bool InputPipe::PopDue(Clock::time_point now, QByteArray* payload, Clock::time_point* due)
{
    if (!inFlight_ || inFlightDue_ > now)
        return false;
    *payload = *inFlight_;
    if (due)
        *due = inFlightDue_;
    // The due time is recorded before StartNext, so the next report starts from it and is due one
    // interval later.
    lastDue_ = inFlightDue_;
    inFlight_.reset();
    StartNext();
    return true;
}

void InputPipe::Clear()
{
    // lastDue_ is kept, so reports enqueued after a clear still start no earlier than the last
    // delivered one.
    pending_.clear();
    inFlight_.reset();
}

} // namespace vt::emu
