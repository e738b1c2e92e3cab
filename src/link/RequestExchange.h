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
// one has ended.
//
// Telling a reply from a stray frame. The protocol carries no request numbers, and
// a reply's content says nothing about which request it answers (an acknowledgement
// may carry any payload). What the protocol does give is order: the processor
// answers its frames in the order they reached it, one reply per frame at most. So
// the exchange counts. `owed` is the number of frames on the wire whose reply may
// still come. A request that goes out while k replies are owed takes the first k
// replies that arrive as stale (they answer earlier frames and, in order, come
// before any reply of its own) and the next one as its reply. On a clean link
// nothing is owed and the first reply is taken at once: the counting costs nothing.
//
// A reply that was lost stays owed and would make the next request throw its own
// reply away (a corrupted reply has come: it is owed no more). When a request has thrown
// replies away and then a whole time-out passes in silence, it cannot tell whether it
// threw its own reply away (an older one was lost) or a stale one (its own is still to
// come). It flushes: a harmless probe request, unlike the frame sent last, goes out, and
// every reply is taken in until nothing is owed (the probe's reply was the last) or a
// time-out passes in silence after at least one. The request is then sent again.
//
// Doubt. Counting is sure only while no reply is lost and none comes later than the
// silence that ended a flush. So the exchange tells its caller whether a reply is beyond
// doubt (clean: nothing was owed when the request went out, it went out once, nothing
// was thrown away) and, after a flush that a silence rather than the count ended, holds
// every reply in doubt until the link is lost and found again. A caller for whom the
// verdict matters then asks the processor instead of trusting the count: a read is asked
// again until two answers agree, a written block is read back, a password change is
// verified. A clean link pays nothing for this.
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
        // A harmless request whose frame differs from `last`, to flush stale replies
        // (see above). Unset: the request is sent again without a flush.
        // `nth` counts the probes of one flush from 0: each asks something else, so that no
        // two probe replies still on their way look alike to a caller who compares answers.
        std::function<QByteArray(const QByteArray& last, int nth)> probe;
    };

    RequestExchange(Hooks hooks, int replyTimeoutMs, int tries, QObject* parent = nullptr);
    ~RequestExchange() override;

    // Sends the frame and waits for its reply; true when a good reply arrived,
    // whose payload then goes into *reply. With inDoubt the frame is not safe to send
    // twice (a password change): it goes out once, and where it would be sent again the
    // exchange ends false with *inDoubt set: the processor may or may not have acted on
    // it, and the caller asks the processor which. *clean is true when the reply is the
    // request's beyond doubt: nothing was owed when it went out, it went out once and no
    // reply was thrown away meanwhile. Otherwise counting decided whose the reply was, and
    // where the verdict matters the caller asks the processor (reads the group back).
    bool Exchange(const QByteArray& frame, QByteArray* reply = nullptr, bool* inDoubt = nullptr,
                  bool* clean = nullptr);

    // A good frame with a payload arrived while online, or the answer to a search.
    void ReplyArrived(const QByteArray& payload);
    // A frame arrived that failed its checksum: a reply came, though nobody can take it.
    // It is owed no more; the request it answered is sent again after its time-out.
    void ReplyCorrupted();
    // A frame went on the wire outside the exchange whose reply may still come (the
    // search): its reply comes in order with the others and is no request's.
    void FrameSentAside();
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
    // Replies taken as answers to earlier frames, not to the request that waited.
    int repliesRefused() const { return repliesRefused_; }
    // Frames on the wire whose reply may still come.
    int owed() const { return owed_; }

    QTimer* timeOuter() const { return timeOuter_; }

private:
    struct Request;

    bool closed() const;
    void startNext();
    void sendAttempt(Request& request);
    void onTimeOut();
    void finish(const std::shared_ptr<Request>& request, bool ok, const QByteArray& reply = {});
    void failAll();
    void sendProbe();
    void endInDoubt();
    // The flush is over: counted (every reply came) or after a silence; the request goes out again.
    void flushEnded(bool counted);
    void endFlush();
    // A reply (good or corrupted) counted as come; true when it was taken here, outside the
    // request on the wire (between requests or by a flush).
    bool TakenOutsideARequest();
    // A reply in order to an earlier frame of the request on the wire: thrown away, in doubt.
    void TakeStale(Request& request);

    Hooks hooks_;
    int tries_;
    QTimer* timeOuter_;
    std::shared_ptr<Request> active_;              // on the wire
    std::deque<std::shared_ptr<Request>> queue_;   // held, in order of asking
    bool awaiting_ = false;
    bool closed_ = false;
    int owed_ = 0;
    QByteArray lastFrame_;   // the frame put on the wire last
    bool flushing_ = false;  // probes out for the active request (see above)
    bool guessed_ = false;   // the count was reset on a silence: replies are in doubt
    int flushReplies_ = 0;
    int flushProbes_ = 0;
    int framesSent_ = 0;
    int repliesRefused_ = 0;
};

} // namespace vt
