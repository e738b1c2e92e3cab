#include "ReplayBook.h"

#include "link/FrameCodec.h"
#include "link/LinkTrace.h"
#include "link/ReceiveParser.h"

namespace vt::emu {

namespace {

// Every good frame the host received, whatever the link's state.
class FrameCollector : public ReceiveObserver {
public:
    bool LinkOnline() const override { return false; }
    void OnGoodFrame(const QByteArray& payload, int) override { frames << payload; }
    QList<QByteArray> frames;
};

// The key a request is found by: the frame, but of a password command only its header
// (the trace masks the digits, and a replay answers as the recorded processor did).
QByteArray RequestKey(const QByteArray& frame)
{
    return frame.size() > frame::kHeaderSize && frame[1] == char(PasswordCommand) ? frame.left(frame::kHeaderSize)
                                                                                   : frame;
}

// Cuts command frames from the bytes the host sent; heartbeats between frames are skipped.
// The checksum is not judged: a trace's password frames carry masked bytes.
class RequestCutter {
public:
    template <class F>
    void Feed(const QByteArray& bytes, F onFrame)
    {
        for (char c : bytes) {
            const auto b = static_cast<std::uint8_t>(c);
            if (b == 0xFE) {
                frame_ = QByteArray(1, c);
                continue;
            }
            if (frame_.isEmpty() || b == 0xFF)
                continue;
            frame_.append(c);
            if (frame_.size() >= frame::kHeaderSize && frame_.size() == static_cast<std::uint8_t>(frame_[5])) {
                onFrame(frame_);
                frame_.clear();
            }
        }
    }

private:
    QByteArray frame_;
};

// The payload bytes of a report: id, count, data.
QByteArray ReportPayload(const QByteArray& report)
{
    if (report.size() < 2)
        return {};
    const int n = static_cast<std::uint8_t>(report[1]);
    return n <= report.size() - 2 ? report.mid(2, n) : QByteArray();
}

} // namespace

bool ReplayBook::Load(const QString& path, QString* error)
{
    QList<LinkTrace::Entry> entries;
    if (!LinkTrace::Read(path, &entries, error))
        return false;
    replies_.clear();
    QByteArray pending;  // the host's last frame, waiting for its reply
    bool answered = true;
    RequestCutter requests;
    FrameCollector collector;
    ReceiveParser parser(collector);
    for (const LinkTrace::Entry& e : entries) {
        const QByteArray payload = ReportPayload(e.report);
        if (e.out) {
            requests.Feed(payload, [&](const QByteArray& frame) {
                pending = RequestKey(frame);
                answered = false;
            });
            continue;
        }
        parser.ReceiveBytes(payload);
        for (const QByteArray& reply : std::as_const(collector.frames)) {
            if (!answered && !pending.isEmpty() && !reply.isEmpty()) {
                replies_[pending].payloads << reply;
                answered = true;
            }
        }
        collector.frames.clear();
    }
    if (replies_.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 holds no request with its reply").arg(path);
        return false;
    }
    return true;
}

std::optional<QByteArray> ReplayBook::Answer(const QByteArray& frame)
{
    const auto it = replies_.find(RequestKey(frame));
    if (it == replies_.end())
        return std::nullopt;
    Replies& r = it.value();
    const QByteArray& payload = r.payloads.at(std::min<qsizetype>(r.next, r.payloads.size() - 1));
    if (r.next < r.payloads.size())
        ++r.next;
    return payload;
}

} // namespace vt::emu
