#pragma once

// The processor's receive side: cuts the byte stream the editor sends (inside
// output reports) into command frames FE code A B C N payload checksum.
// 0xFF bytes are the editor's heartbeats; a frame with a bad checksum is dropped.

#include <QByteArray>

#include <array>
#include <cstdint>
#include <functional>

namespace vt::emu {

class CommandAssembler {
public:
    struct Sink {
        std::function<void(const QByteArray& frame)> frame;  // a whole frame with a good checksum
        std::function<void()> heartbeat;
        std::function<void()> badChecksum;
    };

    explicit CommandAssembler(Sink sink) : sink_(std::move(sink)) {}
    void Feed(const char* data, int size);
    void Feed(const QByteArray& bytes) { Feed(bytes.constData(), int(bytes.size())); }

private:
    Sink sink_;
    std::array<std::uint8_t, 256> buffer_{};
    int index_ = 0;
};

} // namespace vt::emu
