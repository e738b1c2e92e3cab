// The virtual device's message reader fed a byte stream in pieces of varying size.
// The first byte chooses the direction and the pieces. A device's stream (to the
// host): descriptors are decoded as the host does. A host's stream (to the emulated
// processor): output reports go through the processor's frame assembler into the
// processor, as the emulator's own loop does. Checks: the messages taken are exactly
// the stream's leading bytes, what is left is buffered, a decoded descriptor encodes
// back to the same numbers, and every reply of the processor fits in a reply frame.

#include "CommandAssembler.h"
#include "FuzzTargets.h"
#include "Processor.h"
#include "link/FrameCodec.h"
#include "link/VirtualHidProtocol.h"

#include <algorithm>
#include <memory>

namespace vt::fuzz {
namespace {

void CheckDescriptor(const QByteArray& data)
{
    vhid::Descriptor d;
    if (!vhid::Descriptor::Decode(data, &d)) {
        VT_FUZZ_CHECK(data.size() < 10);
        return;
    }
    vhid::Descriptor back;
    VT_FUZZ_CHECK(vhid::Descriptor::Decode(d.Encode(), &back));
    VT_FUZZ_CHECK(back.vendorId == d.vendorId && back.productId == d.productId &&
                  back.inputReportLength == d.inputReportLength &&
                  back.outputReportLength == d.outputReportLength &&
                  back.featureReportLength == d.featureReportLength && back.product == d.product);
}

// The emulated processor behind its frame assembler, made when the first frame comes.
struct ProcessorSide {
    std::unique_ptr<emu::Processor> processor;
    std::unique_ptr<emu::CommandAssembler> assembler;

    void Report(const QByteArray& report)
    {
        // Report id, count of data bytes, data: as the editor's transport writes them.
        if (report.size() < 2)
            return;
        if (!assembler) {
            assembler = std::make_unique<emu::CommandAssembler>(emu::CommandAssembler::Sink{
                [this](const QByteArray& frame) { Frame(frame); }, nullptr, nullptr});
        }
        const int n = std::min<int>(static_cast<std::uint8_t>(report[1]), int(report.size()) - 2);
        assembler->Feed(report.constData() + 2, n);
    }
    void Frame(const QByteArray& frame)
    {
        VT_FUZZ_CHECK(frame.size() >= frame::kHeaderSize + 1 && frame.size() <= 255);
        if (!processor)
            processor = std::make_unique<emu::Processor>();  // eleven whole tables: only when needed
        const std::optional<QByteArray> reply = processor->HandleFrame(frame);
        if (reply)
            VT_FUZZ_CHECK(!BuildReplyFrame(*reply).isEmpty());
    }
};

} // namespace

void VirtualDeviceTarget(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const bool toDevice = data[0] & 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    vhid::MessageReader reader;
    ProcessorSide processor;
    QByteArray taken;  // the messages read, encoded again
    unsigned state = data[0] | 0x100u;
    for (qsizetype at = 0; at < stream.size();) {
        state = state * 1103515245u + 12345u;
        const qsizetype n = std::min<qsizetype>(stream.size() - at, qsizetype((state >> 16) % 300) + 1);
        reader.Append(stream.constData() + at, int(n));
        at += n;
        char type = 0;
        QByteArray message;
        while (reader.Next(&type, &message)) {
            taken.append(vhid::Message(type, message));
            if (!toDevice && type == vhid::kDescriptor)
                CheckDescriptor(message);
            if (toDevice && type == vhid::kOutput)
                processor.Report(message);
        }
        VT_FUZZ_CHECK(stream.left(taken.size()) == taken);
        VT_FUZZ_CHECK(taken.size() + reader.Buffered() == at);
    }
    // Whatever stays buffered is not yet a whole message.
    const QByteArray rest = stream.mid(taken.size());
    VT_FUZZ_CHECK(rest.size() < vhid::kMessageHeader ||
                  rest.size() < vhid::kMessageHeader + (std::uint8_t(rest[1]) | std::uint8_t(rest[2]) << 8));
}

} // namespace vt::fuzz
