#include "controls/SkinDecoder.h"

#include "platform/WorkerThreads.h"

#include <utility>

namespace vt {

SkinDecoder::SkinDecoder(std::function<QImage(int id)> decode)
    : decode_(std::move(decode))
{
}

SkinDecoder::~SkinDecoder()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void SkinDecoder::Queue(int id, bool first)
{
    {
        const std::lock_guard lock(mutex_);
        const auto [entry, added] = entries_.try_emplace(id);
        if (!added && !(first && entry->second.state == State::Queued))
            return;
        entry->second.urgent = entry->second.urgent || first;
        // Moved to the front, an id's later place in the queue is skipped as no longer queued.
        if (first)
            queue_.push_front(id);
        else
            queue_.push_back(id);
        if (!worker_.joinable())
            worker_ = std::thread(&SkinDecoder::Run, this);
    }
    changed_.notify_all();
}

std::optional<QImage> SkinDecoder::Take(int id)
{
    std::unique_lock lock(mutex_);
    const auto it = entries_.find(id);
    if (it == entries_.end())
        return std::nullopt;
    Entry& entry = it->second;
    changed_.wait(lock, [&entry] { return entry.state != State::Decoding; });
    const State was = entry.state;
    entry.state = State::Taken;
    if (was != State::Done)
        return std::nullopt;
    return std::exchange(entry.image, QImage());
}

void SkinDecoder::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        const int id = queue_.front();
        queue_.pop_front();
        Entry& entry = entries_[id];
        if (entry.state != State::Queued)
            continue;
        entry.state = State::Decoding;
        const bool lower = !entry.urgent && !lowered_;
        lowered_ = lowered_ || lower;
        lock.unlock();
        // Work ahead of need: the window being built and the display server come first. Not
        // before: the window may be waiting for an image it asked for first, and a lowered
        // worker on a busy machine would keep it waiting (a thread cannot raise itself again).
        if (lower)
            platform::LowerCurrentThreadPriority();
        QImage image = decode_(id);
        lock.lock();
        entry.image = std::move(image);
        entry.state = State::Done;
        changed_.notify_all();
    }
}

} // namespace vt
