#include "link/RequestExchange.h"

#include <QEventLoop>
#include <QTimer>

namespace vt {

struct RequestExchange::Request {
    QByteArray frame;
    int attempts = 0;
    int freeAttempts = 0;     // sends after stale counting went wrong; not counted as tries
    int stale = 0;            // replies still to come for frames sent before this request
    int thrownSinceSend = 0;  // replies taken as stale since the last send
    bool doubted = false;     // stale replies were owed, thrown away, or the frame went out again
    bool once = false;        // not safe to send twice
    bool inDoubt = false;     // a once-only request ended where it would have gone out again
    bool done = false;
    bool ok = false;
    QByteArray reply;
    QEventLoop* loop = nullptr;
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

bool RequestExchange::Exchange(const QByteArray& frame, QByteArray* reply, bool* inDoubt, bool* clean)
{
    if (clean)
        *clean = false;
    if (inDoubt)
        *inDoubt = false;
    if (closed())
        return false;
    auto request = std::make_shared<Request>();
    request->frame = frame;
    request->once = inDoubt != nullptr;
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
    if (inDoubt)
        *inDoubt = request->inDoubt;
    if (clean)
        *clean = request->ok && !request->doubted;
    return request->ok;
}

void RequestExchange::startNext()
{
    if (active_)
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
        // Replies still owed to earlier frames come before this request's own.
        next->stale = owed_;
        next->doubted = owed_ > 0 || guessed_;
        sendAttempt(*next);
        return;
    }
}

void RequestExchange::sendAttempt(Request& request)
{
    ++request.attempts;
    request.thrownSinceSend = 0;
    request.doubted = request.doubted || request.attempts > 1;
    ++framesSent_;
    ++owed_;
    awaiting_ = true;
    lastFrame_ = request.frame;
    hooks_.send(request.frame);
    // The send may have dropped the link or closed the exchange meanwhile.
    if (active_ && awaiting_)
        timeOuter_->start();
}

void RequestExchange::ReplyArrived(const QByteArray& payload)
{
    // A late reply between requests was owed, and now it has come.
    if (TakenOutsideARequest())
        return;
    Request& request = *active_;
    if (request.stale > 0) {
        TakeStale(request);
        return;
    }
    timeOuter_->stop();
    awaiting_ = false;
    auto done = std::move(active_);
    active_.reset();
    finish(done, true, payload);
    startNext();
}

void RequestExchange::ReplyCorrupted()
{
    if (TakenOutsideARequest())
        return;
    Request& request = *active_;
    // In order, it answered an earlier frame: as good as a stale reply taken. Otherwise it
    // was the request's own: its time-out sends it again.
    if (request.stale > 0)
        TakeStale(request);
}

bool RequestExchange::TakenOutsideARequest()
{
    if (owed_ > 0)
        --owed_;
    if (!active_ || !awaiting_)
        return true;
    if (!flushing_)
        return false;
    // Taken in, whatever it answers. When every frame sent so far has had its reply the
    // flush ends at once; otherwise after a silence.
    ++flushReplies_;
    if (owed_ == 0) {
        timeOuter_->stop();
        awaiting_ = false;
        flushEnded(true);
        return true;
    }
    timeOuter_->start();
    return true;
}

void RequestExchange::TakeStale(Request& request)
{
    --request.stale;
    ++request.thrownSinceSend;
    request.doubted = true;
    ++repliesRefused_;
    // A full time-out of silence from here on means the reply was the request's own.
    timeOuter_->start();
}

void RequestExchange::FrameSentAside()
{
    // Its reply comes after that of any request on the wire: it is owed, not stale.
    ++owed_;
}

void RequestExchange::onTimeOut()
{
    if (!active_)
        return;
    awaiting_ = false;
    Request& request = *active_;
    const bool up = !closed() && hooks_.online();
    if (flushing_ && up) {
        if (flushReplies_ > 0) {
            flushEnded(false);
            return;
        }
        if (flushProbes_ < tries_) {
            sendProbe();
            return;
        }
    } else if (request.thrownSinceSend > 0 && up) {
        // Replies were taken as stale and silence followed: whose they were is open.
        if (hooks_.probe) {
            flushing_ = true;
            flushReplies_ = 0;
            flushProbes_ = 0;
            sendProbe();
            return;
        }
        request.stale = 0;
        guessed_ = guessed_ || owed_ > 0;
        owed_ = 0;
        if (request.once) {
            endInDoubt();
            return;
        }
        ++request.freeAttempts;
        sendAttempt(request);
        return;
    } else if (up && request.once) {
        endInDoubt();
        return;
    } else if (up && request.attempts - request.freeAttempts < tries_) {
        sendAttempt(request);
        return;
    }
    endFlush();
    auto failed = std::move(active_);
    active_.reset();
    finish(failed, false);
    // The link is dropped before anything else goes on the wire: held requests
    // then fail at once, also while the hook shows its message.
    if (!closed() && hooks_.online())
        hooks_.givenUp();
    startNext();
}

void RequestExchange::flushEnded(bool counted)
{
    Request& request = *active_;
    endFlush();
    // Counted: every frame sent so far has had its reply, the probe's last. Ended by a
    // silence instead, some reply may still be on its way (a slow processor) and would be
    // taken for a later request's: from here on no reply is beyond doubt, and where the
    // verdict matters the processor is asked (until the link is lost and found again).
    if (!counted && owed_ > 0)
        guessed_ = true;
    owed_ = 0;
    request.stale = 0;
    if (request.once) {
        endInDoubt();
        return;
    }
    ++request.freeAttempts;
    sendAttempt(request);
}

void RequestExchange::endInDoubt()
{
    // The link stays up: the caller asks the processor what became of the request.
    auto ended = std::move(active_);
    active_.reset();
    ended->inDoubt = true;
    finish(ended, false);
    startNext();
}

void RequestExchange::sendProbe()
{
    // Unlike the frame sent last: a processor that holds a reply back until a different
    // request comes then lets it go.
    const QByteArray probe = hooks_.probe(lastFrame_, flushProbes_);
    ++flushProbes_;
    ++framesSent_;
    ++owed_;
    awaiting_ = true;
    lastFrame_ = probe;
    hooks_.send(probe);
    if (active_ && awaiting_)
        timeOuter_->start();
}

void RequestExchange::endFlush()
{
    flushing_ = false;
    flushReplies_ = 0;
    flushProbes_ = 0;
}

void RequestExchange::LinkDropped()
{
    timeOuter_->stop();
    awaiting_ = false;
    endFlush();
    // Nothing that arrives while the link is down is taken; the next link starts clean.
    owed_ = 0;
    guessed_ = false;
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
    endFlush();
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
