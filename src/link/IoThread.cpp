/*
 * Keeps one QThread running an event loop with a context object moved onto it: Run waits for a
 * function to run there, Post queues one, and Stop deletes the context on that thread before
 * quitting and joining it.
 */
#include "link/IoThread.h"

namespace vt {

IoThread::IoThread() : context_(new QObject)
{
    thread_.setObjectName(QStringLiteral("vhid-io"));
    context_->moveToThread(&thread_);
    thread_.start();
}

IoThread::~IoThread() { Stop(); }

void IoThread::Run(const std::function<void()>& f)
{
    // A blocking queued call from the thread itself would deadlock, so f runs directly there, and
    // also on the caller once the thread has stopped.
    if (OnThread() || !thread_.isRunning()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(context_, f, Qt::BlockingQueuedConnection);
}

void IoThread::Post(std::function<void()> f)
{
    if (context_)
        QMetaObject::invokeMethod(context_, std::move(f), Qt::QueuedConnection);
}

void IoThread::Stop()
{
    if (!context_)
        return;
    if (thread_.isRunning()) {
        QObject* context = context_;
        QMetaObject::invokeMethod(
            context,
            [context] {
                // The context is deleted on its own thread, so its child sockets are too, before
                // the loop quits.
                delete context;
                QThread::currentThread()->quit();
            },
            Qt::BlockingQueuedConnection);
        thread_.wait();
    } else {
        delete context_;
    }
    context_ = nullptr;
}

} // namespace vt
