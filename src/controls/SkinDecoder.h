#pragma once

#include <QImage>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace vt {

// Decodes skin images on one worker thread, in the order they were queued, while the GUI
// thread builds the window. The GUI thread takes each image when it first draws it: a
// decoded one at once, one being decoded when the worker is done with it, and one still in
// the queue it decodes itself (the worker then skips it), so that it never waits for a
// queue of other images.
class SkinDecoder {
public:
    // decode runs on the worker and must touch nothing the GUI thread changes.
    explicit SkinDecoder(std::function<QImage(int id)> decode);
    // Waits for the image in hand, not for the queue.
    ~SkinDecoder();
    SkinDecoder(const SkinDecoder&) = delete;
    SkinDecoder& operator=(const SkinDecoder&) = delete;

    // Queues an id (ahead of everything still queued when `first`); an id queued, decoded or
    // taken before is not decoded twice. An id queued `first` is one the window is about to
    // draw: the worker decodes it at the window's own priority, since the window may wait for
    // it. Work queued behind (not `first`) is work ahead of need: the worker lowers its
    // priority for good when it comes to the first such id, so that on a busy machine it
    // never takes time from the window or the display server.
    void Queue(int id, bool first);
    // The worker's image of the id, waiting while it is being decoded; nothing when the id
    // is still queued (it is then the caller's to decode), was never queued or was taken.
    std::optional<QImage> Take(int id);

private:
    enum class State { Queued, Decoding, Done, Taken };
    struct Entry {
        State state = State::Queued;
        bool urgent = false;
        QImage image;
    };

    void Run();

    std::function<QImage(int)> decode_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<int> queue_;
    std::map<int, Entry> entries_;
    bool stopping_ = false;
    bool lowered_ = false;
    std::thread worker_;
};

} // namespace vt
