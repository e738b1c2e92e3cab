#include "link/RequestExchange.h"

#include <QEventLoop>
#include <QTimer>

namespace vt {

struct RequestExchange::Request {
    QByteArray frame;
    int attempts = 0;
    bool done = false;
    bool ok = false;
    QByteArray reply;
    QEventLoop* loop = nullptr;  // null for the barrier: nobody waits for it
};

RequestExchange::RequestExchange(Hooks hooks, int replyTimeoutMs, int tries, QObject* parent)
    : QObject(parent)
    , hooks_(std::move(hooks))
    , tries_(tries < 1 ? 1 : tries)
    , timeOuter_(new QTimer(this))
{
    timeOuter_->setObjectName(QStringLiteral("TimeOuter"));
    timeOuter_->setInterval(replyTimeoutMs);
    timeOuter_->setSingleShot(true);
    timeOuter_->setTimerType(Qt::PreciseTimer);
    connect(timeOuter_, &QTimer::timeout, this, &RequestExchange::onTimeOut);
}

RequestExchange::~RequestExchange()
{
    closed_ = true;
    failAll();
}

bool RequestExchange::closed() const
{
    return closed_ || (hooks_.closing && hooks_.closing());
}

bool RequestExchange::Exchange(const QByteArray& frame, QByteArray* reply)
{
    if (closed())
        return false;
    auto request = std::make_shared<Request>();
    request->frame = frame;
    queue_.push_back(request);
    startNext();
    if (!request->done) {
        QEventLoop loop;
        request->loop = &loop;
        loop.exec();
        request->loop = nullptr;
    }
    if (request->ok && reply)
        *reply = request->reply;
    return request->ok;
}

void RequestExchange::startNext()
{
    if (active_)
        return;
    if (sendBarrier())
        return;
    while (!queue_.empty()) {
        auto next = queue_.front();
        queue_.pop_front();
        if (closed() || !hooks_.online()) {
            // Nothing that arrives while the link is down can be a reply.
            finish(next, false);
            continue;
        }
        active_ = next;
        sendAttempt(*next);
        return;
    }
}

bool RequestExchange::sendBarrier()
{
    if (!barrierDue_ || queue_.empty() || !hooks_.barrier || closed() || !hooks_.online())
        return false;
    barrierDue_ = false;
    auto barrier = std::make_shared<Request>();
    barrier->frame = hooks_.barrier();
    active_ = barrier;
    sendAttempt(*barrier);
    return true;
}

void RequestExchange::sendAttempt(Request& request)
{
    ++request.attempts;
    ++framesSent_;
    awaiting_ = true;
    hooks_.send(request.frame);
    // The send may have dropped the link or closed the exchange meanwhile.
    if (active_ && awaiting_)
        timeOuter_->start();
}

void RequestExchange::ReplyArrived(const QByteArray& payload)
{
    if (!active_ || !awaiting_)
        return;
    if (hooks_.fits && !hooks_.fits(active_->frame, payload)) {
        // Not this request's reply: it keeps waiting (and is sent again at its time-out).
        ++repliesRefused_;
        return;
    }
    timeOuter_->stop();
    awaiting_ = false;
    auto request = std::move(active_);
    active_.reset();
    if (request->attempts > 1)
        barrierDue_ = true;
    finish(request, true, payload);
    startNext();
}

void RequestExchange::onTimeOut()
{
    if (!active_)
        return;
    awaiting_ = false;
    if (!closed() && hooks_.online() && active_->attempts < tries_) {
        sendAttempt(*active_);
        return;
    }
    auto request = std::move(active_);
    active_.reset();
    finish(request, false);
    // The link is dropped before anything else goes on the wire: held requests
    // then fail at once, also while the hook shows its message.
    if (!closed() && hooks_.online())
        hooks_.givenUp();
    startNext();
}

void RequestExchange::LinkDropped()
{
    timeOuter_->stop();
    awaiting_ = false;
    // Nothing that arrives while the link is down is taken; the next link starts clean.
    barrierDue_ = false;
    if (auto request = std::move(active_)) {
        active_.reset();
        finish(request, false);
    }
    startNext();
}

void RequestExchange::Close()
{
    closed_ = true;
    failAll();
}

void RequestExchange::failAll()
{
    timeOuter_->stop();
    awaiting_ = false;
    if (auto request = std::move(active_)) {
        active_.reset();
        finish(request, false);
    }
    while (!queue_.empty()) {
        auto request = queue_.front();
        queue_.pop_front();
        finish(request, false);
    }
}

bool RequestExchange::Unanswered(const QByteArray& frame) const
{
    if (active_ && !active_->done && active_->frame == frame)
        return true;
    for (const auto& request : queue_)
        if (!request->done && request->frame == frame)
            return true;
    return false;
}

void RequestExchange::finish(const std::shared_ptr<Request>& request, bool ok, const QByteArray& reply)
{
    request->done = true;
    request->ok = ok;
    request->reply = reply;
    if (request->loop)
        request->loop->quit();
}

} // namespace vt
