// The receive parser fed a byte stream. The first byte chooses whether the link is
// online and how the rest is cut into reports. Checks: every frame reported is
// well formed, the reply buffer holds the last good frame, and cutting the stream
// into reports of other sizes changes nothing the observer sees.

#include "FuzzTargets.h"
#include "link/FrameCodec.h"
#include "link/ReceiveParser.h"

#include <QByteArray>

#include <algorithm>

namespace vt::fuzz {
namespace {

class Recorder : public ReceiveObserver {
public:
    explicit Recorder(bool online) : online_(online) {}
    bool LinkOnline() const override { return online_; }
    void OnWatchdogReset() override { events.append('H'); }
    void OnKeyShiftReset() override { events.append('K'); }
    void OnGoodFrame(const QByteArray& payload, int length) override
    {
        VT_FUZZ_CHECK(length >= 3 && length <= frame::kMaxFrameLength);
        VT_FUZZ_CHECK(payload.size() == length - 3);
        for (const char c : payload)  // markers never sit inside a frame
            VT_FUZZ_CHECK(static_cast<std::uint8_t>(c) < frame::kKeyShiftReset);
        events.append('G').append(char(length)).append(payload);
        lastPayload = payload;
        lastLength = length;
    }
    void OnReply(const QByteArray& payload, int length) override
    {
        VT_FUZZ_CHECK(online_ && !payload.isEmpty() && payload == lastPayload && length == lastLength);
        events.append('R');
    }
    void OnIdentified(bool variantB) override
    {
        VT_FUZZ_CHECK(!online_ && ReceiveParser::IsIdentification(lastPayload));
        events.append(variantB ? "IB" : "IA");
    }
    void OnChecksumFailure() override { events.append('C'); }

    QByteArray events;
    QByteArray lastPayload;
    int lastLength = 0;

private:
    bool online_;
};

} // namespace

void ReceiveParserTarget(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const bool online = data[0] & 1;
    const char* stream = reinterpret_cast<const char*>(data + 1);
    const int length = int(size - 1);

    Recorder whole(online);
    ReceiveParser wholeParser(whole);
    wholeParser.ReceiveBytes(stream, length);
    VT_FUZZ_CHECK(wholeParser.ReplyBuffer() == whole.lastPayload);
    VT_FUZZ_CHECK(wholeParser.ReplyLength() == whole.lastLength);

    // Reports of 1 .. 64 bytes, sizes from a small generator seeded by the first byte.
    Recorder cut(online);
    ReceiveParser cutParser(cut);
    unsigned state = data[0] | 0x100u;
    for (int at = 0; at < length;) {
        state = state * 1103515245u + 12345u;
        const int n = std::min(length - at, int((state >> 16) % 64) + 1);
        cutParser.ReceiveBytes(stream + at, n);
        at += n;
    }
    VT_FUZZ_CHECK(cut.events == whole.events);
}

} // namespace vt::fuzz
