/*
 * Reassembles command frames from a byte stream that may arrive in pieces. index_ and buffer_ keep
 * a partial frame across Feed calls. Finished frames, bad checksums and heartbeats go to the
 * sink's callbacks, each called only if set.
 */
#include "CommandAssembler.h"

#include "link/FrameCodec.h"

namespace vt::emu {

void CommandAssembler::Feed(const char* data, int size)
{
    for (int i = 0; i < size; ++i) {
        const auto b = static_cast<std::uint8_t>(data[i]);
        // A heartbeat may fall inside a frame; it is reported without disturbing the frame.
        if (b == frame::kHeartbeat) {
            if (sink_.heartbeat)
                sink_.heartbeat();
            continue;
        }
        // A start byte always begins a new frame and drops any partial one.
        if (b == frame::kStart) {
            buffer_[0] = b;
            index_ = 1;
            continue;
        }
        if (b == frame::kKeyShiftReset || index_ == 0)
            continue;
        buffer_[static_cast<std::size_t>(index_++)] = b;
        if (index_ <= frame::kHeaderSize - 1)
            continue;
        // The header's last byte gives the whole frame's length, counting the start byte and the
        // checksum.
        const int length = buffer_[frame::kHeaderSize - 1];
        if (length < frame::kHeaderSize + 1) {
            index_ = 0;  // too short to be a command frame
            continue;
        }
        if (index_ < length)
            continue;
        index_ = 0;
        const char* bytes = reinterpret_cast<const char*>(buffer_.data());
        // The checksum covers every byte before the last one, which holds it.
        if (FrameChecksum(bytes, length - 1) != buffer_[static_cast<std::size_t>(length - 1)]) {
            if (sink_.badChecksum)
                sink_.badChecksum();
            continue;
        }
        if (sink_.frame)
            sink_.frame(QByteArray(bytes, length));
    }
}

} // namespace vt::emu
