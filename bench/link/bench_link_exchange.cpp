// The request sequence of a full read of one mode (the current-mode request and the
// 16 group requests) through the transport and the receive parser, against the
// emulator in-process at one report per millisecond. The limit is the wire time of
// the reports counted in the same run: (output reports + input reports) x 1 ms.

#include "Emulator.h"

#include "link/FrameCodec.h"
#include "link/LinkState.h"
#include "link/ReceiveParser.h"
#include "link/UsbComm.h"
#include "link/VirtualHidBackend.h"
#include "model/ParamStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include "support/QtBenchmarkMain.h"
#include "support/WireTime.h"

using namespace vt;

namespace {

constexpr int kIntervalMs = 1;

// One request on the wire at a time; the reply ends a nested event loop.
struct Exchange : ReceiveObserver {
    explicit Exchange(const QString& dir)
    {
        std::vector<std::unique_ptr<HidBackend>> backends;
        backends.push_back(std::make_unique<VirtualHidBackend>(dir));
        comm = std::make_unique<USB_Comm>(std::move(backends));
        QObject::connect(comm.get(), &USB_Comm::DataArrival, [this](const QByteArray& b) { parser.ReceiveBytes(b); });
        store->BuildDefaults();
        timeout.setSingleShot(true);
        timeout.setInterval(600);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    }
    bool LinkOnline() const override { return true; }
    void OnReply(const QByteArray& payload, int) override
    {
        reply = payload;
        loop.quit();
    }

    bool Request(int code, int mode, int address)
    {
        QByteArray frame;
        if (!BuildFrame(*store, link, code, mode, address, frame))
            return false;
        reply.clear();
        parser.ResetIndex();
        comm->SendData(frame);
        timeout.start();
        loop.exec();
        timeout.stop();
        return !reply.isEmpty();
    }

    // Current mode, side 0 groups 0 .. 7, side 1 groups 0, 4 .. 7, groups 8 .. 10.
    bool FullReadSequence()
    {
        if (!Request(ReadCurrentMode, 0, 0))
            return false;
        const int mode = static_cast<std::uint8_t>(reply[1]);
        for (int side = 0; side < 2; ++side) {
            for (int g = 0; g < 8; ++g) {
                if (side == 1 && g >= 1 && g <= 3)
                    continue;
                if (!Request(RecallModeBlock, SideMode(side, mode), g * 256)
                    || DecodeGroup(store->ParamTable, store->GroupRange, side, g, reply) != reply.size())
                    return false;
            }
        }
        for (int g = 8; g <= 10; ++g) {
            link.modeOverride = mode;
            if (!Request(RecallModeBlock, mode, g * 256)
                || DecodeGroup(store->ParamTable, store->GroupRange, 0, g, reply) != reply.size())
                return false;
        }
        return true;
    }

    std::unique_ptr<ParamStore> store = std::make_unique<ParamStore>();
    LinkState link;
    ReceiveParser parser{*this};
    std::unique_ptr<USB_Comm> comm;
    QEventLoop loop;
    QTimer timeout;
    QByteArray reply;
};

void BM_FullReadExchange(benchmark::State& state)
{
    QTemporaryDir dir;
    emu::EmulatorOptions options;
    options.socketDir = dir.path();
    options.intervalMs = kIntervalMs;
    options.heartbeatMs = 3600000;  // no heartbeat inside the measured exchange
    emu::Emulator emulator(options);
    QString error;
    if (!emulator.Start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    Exchange exchange(dir.path());
    if (!exchange.comm->Connect()) {
        state.SkipWithError("no device");
        return;
    }

    // At most 1.3 is the target: the exchange costs little beyond the wire.
    bench::MeasureAgainstWire(state, *exchange.comm, kIntervalMs, [&exchange] { return exchange.FullReadSequence(); },
                              "exchange failed");
}
BENCHMARK(BM_FullReadExchange)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QCoreApplication>(argc, argv);
}
