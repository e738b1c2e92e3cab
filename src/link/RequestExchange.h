#pragma once

#include <QByteArray>
#include <QObject>

#include <deque>
#include <functional>
#include <memory>

class QEventLoop;
class QTimer;

namespace vt {

// One request on the wire at a time: a caller hands in a frame and waits (in a
// nested event loop, so timers, the transport and the user keep running) until
// the reply comes, the tries run out, the link goes down or the program closes.
// A request made while another one waits is held and goes on the wire when that
// one has ended, so a reply is never taken for the wrong request.
//
// Without request numbers a reply that comes after its time-out still arrives:
// the processor answers the first send late and the retry as well, and the extra
// reply lands while a later request waits. Two things keep it from being taken:
// a frame that does not fit the waiting request (hooks.fits) is not its reply,
// and after a request that needed a retry a barrier request (hooks.barrier) goes
// on the wire before the next one. The processor answers in order, so once the
// barrier's reply is in, every late reply has come and gone. A clean link never
// pays for the barrier.
class RequestExchange : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Puts one attempt of a frame on the wire (parser reset, transport, log).
        std::function<void(const QByteArray& frame)> send;
        // The link is up: requests may go on the wire and be retried.
        std::function<bool()> online;
        // The program is closing: nothing more goes on the wire. Close() ends
        // the waits at once; this is also asked before every send.
        std::function<bool()> closing;
        // Every try of a request went unanswered while the link was up: the
        // hook drops the link (online false) before it tells the user.
        std::function<void()> givenUp;
        // Whether payload can be the reply to frame; unset takes any good frame.
        std::function<bool(const QByteArray& frame, const QByteArray& payload)> fits;
        // The frame sent after a retried request, before the next one; its reply
        // must have a shape no other request's reply has. Unset sends none.
        std::function<QByteArray()> barrier;
    };

    RequestExchange(Hooks hooks, int replyTimeoutMs, int tries, QObject* parent = nullptr);
    ~RequestExchange() override;

    // Sends the frame and waits for its reply; true when a good reply arrived,
    // whose payload then goes into *reply.
    bool Exchange(const QByteArray& frame, QByteArray* reply = nullptr);

    // A good frame with a payload arrived while online: the reply of the
    // request on the wire, if any.
    void ReplyArrived(const QByteArray& payload);
    // The link went down: the request on the wire and every held one fail now.
    void LinkDropped();
    // The program is closing: every wait ends at once and nothing more is sent.
    void Close();

    // A request is on the wire and its reply has not come.
    bool awaiting() const { return awaiting_; }
    // Some caller is inside Exchange.
    bool waiting() const { return active_ || !queue_.empty(); }
    // A request with exactly this frame is held, or on the wire without its reply yet.
    bool Unanswered(const QByteArray& frame) const;
    // How many times a frame was put on the wire since construction.
    int framesSent() const { return framesSent_; }
    // Good frames that arrived while a request waited but did not fit it.
    int repliesRefused() const { return repliesRefused_; }

    QTimer* timeOuter() const { return timeOuter_; }

private:
    struct Request;

    bool closed() const;
    void startNext();
    void sendAttempt(Request& request);
    void onTimeOut();
    void finish(const std::shared_ptr<Request>& request, bool ok, const QByteArray& reply = {});
    void failAll();
    bool sendBarrier();

    Hooks hooks_;
    int tries_;
    QTimer* timeOuter_;
    std::shared_ptr<Request> active_;              // on the wire
    std::deque<std::shared_ptr<Request>> queue_;   // held, in order of asking
    bool awaiting_ = false;
    bool closed_ = false;
    bool barrierDue_ = false;   // a retried request ended: stray replies may follow
    int framesSent_ = 0;
    int repliesRefused_ = 0;
};

} // namespace vt
