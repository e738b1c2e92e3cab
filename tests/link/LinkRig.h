#pragma once

// The editor's link wired to an in-process processor emulator over a virtual HID
// device in a private temporary folder: a parameter store with the factory
// defaults, the transport, and the link session with the given timing. Every
// byte array handed to the transport is recorded.

#include "Emulator.h"
#include "link/LinkSession.h"
#include "link/UsbComm.h"
#include "model/ParamStore.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace vt::test {

// Short intervals for tests: 10 ms ticks, a 60 ms reply time-out, a search every
// 100 ms and a watchdog of one second.
LinkTiming FastTiming();
// FastTiming for tests that count the frames of a clean link: a reply that is merely
// slow on a loaded machine is waited for instead of being asked for again, and the
// watchdog waits five seconds. A clean exchange takes no longer than with FastTiming.
LinkTiming PatientTiming();

class LinkRig {
public:
    explicit LinkRig(Notifier& notifier);
    ~LinkRig();

    // Starts the emulator (options.socketDir is set to the rig's folder), opens the
    // device and starts the link. False with *error set when something fails.
    bool Start(emu::EmulatorOptions options = {}, LinkTiming timing = FastTiming(), QString* error = nullptr);
    // Processes events until pred holds or timeoutMs passed.
    static bool WaitFor(const std::function<bool()>& pred, int timeoutMs);
    // Waits until online and no full read is pending or running.
    bool WaitSynced(int timeoutMs = 5000);

    // Command frames handed to the transport (search frames and heartbeats left out).
    QList<QByteArray> CommandFrames() const;
    void ClearSent() { sent.clear(); }

    QTemporaryDir dir;
    std::unique_ptr<emu::Emulator> emulator;
    std::unique_ptr<ParamStore> store;
    std::unique_ptr<USB_Comm> usb;
    std::unique_ptr<LinkSession> session;
    QList<QByteArray> sent;
    // Runs on the processor model after the emulator started, before the link does.
    std::function<void(emu::Processor&)> prepare;
    // The transport's backends over the rig's device folder; unset: the virtual device.
    std::function<std::vector<std::unique_ptr<HidBackend>>(const QString& dir)> makeBackends;
    // USB_Comm's device type (1: the other ids and unnumbered reports).
    int deviceType = 0;

private:
    Notifier& notifier_;
};

} // namespace vt::test
