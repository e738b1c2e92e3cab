#pragma once

// A thread with its own event loop, for the sockets of the virtual device: every
// socket is made, used and deleted on this thread only, and other threads hand it
// work as functions.

#include <QObject>
#include <QThread>

#include <functional>

namespace vt {

class IoThread {
public:
    IoThread();
    ~IoThread();  // Stop()
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    // Runs f on the I/O thread and waits for it (at once when called from there).
    void Run(const std::function<void()>& f);
    // Queues f for the I/O thread; functions run in the order they were posted.
    void Post(std::function<void()> f);
    // The owner of the thread's objects: parent sockets to it.
    QObject* Context() const { return context_; }
    bool OnThread() const { return QThread::currentThread() == &thread_; }
    // Deletes the context's children on the thread, then ends it. Idempotent.
    void Stop();

private:
    QThread thread_;
    QObject* context_;
};

} // namespace vt
