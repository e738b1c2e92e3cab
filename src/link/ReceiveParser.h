#pragma once

// Receive side of the frame codec: cuts the byte stream that arrives in
// transport reports back into frames and marker bytes. The parser only
// recognises; what each event means for the link (watchdog, key shift, the
// waiting request, going online) is up to its ReceiveObserver.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace vt {

// Line written to the communication log when a frame fails its checksum.
inline const QString kChecksumFailureText = QStringLiteral("数据校验失败！");

class ReceiveObserver {
public:
    virtual ~ReceiveObserver() = default;
    // Whether the link is online: decides between "reply" and "identification answer".
    virtual bool LinkOnline() const = 0;
    // 0xFF received: reset the link watchdog.
    virtual void OnWatchdogReset() {}
    // 0xFD received: the processor's key shift was reset (2598 becomes 5).
    virtual void OnKeyShiftReset() {}
    // Every good frame, after the reply buffer was updated: payload = bytes 2 .. N-2.
    virtual void OnGoodFrame(const QByteArray& payload, int length) { (void)payload; (void)length; }
    // A good frame with a nonempty payload while online: the reply to the waiting request.
    virtual void OnReply(const QByteArray& payload, int length) { (void)payload; (void)length; }
    // The identification answer ("KT-P29" + variant + '_') while offline.
    virtual void OnIdentified(bool variantB) { (void)variantB; }
    // A frame failed its checksum (log kChecksumFailureText); bytes up to the next 0xFE are ignored.
    virtual void OnChecksumFailure() {}
};

class ReceiveParser {
public:
    explicit ReceiveParser(ReceiveObserver& observer) : observer_(observer) {}

    // Feeds the bytes of one transport report, in arrival order.
    void ReceiveBytes(const QByteArray& bytes);
    void ReceiveBytes(const char* data, int size);
    // Forgets a partly assembled frame (before a request or search is sent).
    void ResetIndex() { index_ = 0; }

    // Payload and length byte N of the last good frame.
    const QByteArray& ReplyBuffer() const { return reply_; }
    int ReplyLength() const { return replyLength_; }

    // Whether payload is the identification answer; variantB tells the letter.
    static bool IsIdentification(const QByteArray& payload, bool* variantB = nullptr);

private:
    void CheckFrame(int length);

    ReceiveObserver& observer_;
    std::array<std::uint8_t, 256> buffer_{};
    int index_ = 0;
    QByteArray reply_;
    int replyLength_ = 0;
};

} // namespace vt
