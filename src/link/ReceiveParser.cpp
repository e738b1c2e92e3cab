/*
 * Walks the incoming bytes one at a time: marker bytes trigger observer events wherever they fall,
 * the start byte opens a frame in a fixed buffer, and once N bytes have arrived CheckFrame
 * verifies the checksum. A good payload goes to the observer as a reply while online, or as a
 * possible identification while offline. The buffer and index persist between calls, so a frame
 * may span several reports.
 */
#include "link/ReceiveParser.h"

#include "link/FrameCodec.h"

namespace vt {

void ReceiveParser::ReceiveBytes(const QByteArray& bytes)
{
    ReceiveBytes(bytes.constData(), int(bytes.size()));
}

void ReceiveParser::ReceiveBytes(const char* data, int size)
{
    for (int i = 0; i < size; ++i) {
        const auto b = static_cast<std::uint8_t>(data[i]);
        // Marker bytes are handled even in mid-frame and never enter the buffer, so no frame byte
        // can carry these values.
        switch (b) {
        case frame::kHeartbeat:
            observer_.OnWatchdogReset();
            continue;
        case frame::kStart:
            buffer_[0] = b;
            index_ = 1;
            continue;
        case frame::kKeyShiftReset:
            observer_.OnKeyShiftReset();
            continue;
        default:
            break;
        }
        if (index_ == 0)
            continue;  // not inside a frame
        buffer_[static_cast<std::size_t>(index_++)] = b;
        if (index_ < 2 || buffer_[0] != frame::kStart)
            continue;
        // N counts the whole frame, start byte and checksum included; index_ is at least 2 here.
        const int length = buffer_[1];
        if (length < 3)
            index_ = 0;  // cannot hold a frame
        else if (index_ == length)
            CheckFrame(length);
    }
}

void ReceiveParser::CheckFrame(int length)
{
    index_ = 0;
    const char* bytes = reinterpret_cast<const char*>(buffer_.data());
    if (FrameChecksum(bytes, length - 1) != buffer_[static_cast<std::size_t>(length - 1)]) {
        observer_.OnChecksumFailure();
        return;
    }
    // The payload is bytes 2 .. N-2: with N = 6, the start byte, N and the checksum leave 3
    // payload bytes.
    reply_ = QByteArray(bytes + 2, length - 3);
    replyLength_ = length;
    const QByteArray payload = reply_;
    observer_.OnGoodFrame(payload, length);
    if (observer_.LinkOnline()) {
        if (!payload.isEmpty())
            observer_.OnReply(payload, length);
        return;
    }
    bool variantB = false;
    if (IsIdentification(payload, &variantB))
        observer_.OnIdentified(variantB);
}

bool ReceiveParser::IsIdentification(const QByteArray& payload, bool* variantB)
{
    if (payload.size() < 8 || !payload.startsWith("KT-P29") || payload[7] != '_')
        return false;
    if (variantB)
        *variantB = payload[6] == 'B';
    return true;
}

} // namespace vt
