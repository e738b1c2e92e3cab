/*
 * Builds and tears down the link test rig. Start runs its steps in a fixed order: the emulator in
 * the rig's temporary folder, the optional prepare callback, the transport backends, USB_Comm, and
 * then a LinkSession whose send function records each byte array before passing it on. The
 * transport and session start only after Connect succeeds. WaitFor and WaitSynced run the Qt event
 * loop while tests wait, and CommandFrames filters the recording.
 */
#include "LinkRig.h"

#include "link/VirtualHidBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace vt::test {

LinkTiming FastTiming()
{
    LinkTiming t;
    t.tickMs = 10;
    t.startSyncMs = 20;
    t.replyTimeoutMs = 60;
    return t;
}

LinkTiming PatientTiming()
{
    LinkTiming t = FastTiming();
    t.replyTimeoutMs = 5000;
    // 500 ticks of 10 ms make five seconds.
    t.watchdogTicks = 500;
    return t;
}

LinkRig::LinkRig(Notifier& notifier) : store(std::make_unique<ParamStore>()), notifier_(notifier)
{
    store->BuildDefaults();
}

LinkRig::~LinkRig()
{
    // The session is closed and stopped before the transport it sends through is released, and the
    // emulator goes last.
    if (session) {
        session->SetClosing();
        session->Stop();
    }
    session.reset();
    usb.reset();
    if (emulator)
        emulator->Stop();
}

bool LinkRig::Start(emu::EmulatorOptions options, LinkTiming timing, QString* error)
{
    options.socketDir = dir.path();
    // The suite runs the same link tests against every form of reply the protocol allows.
    const QString form = qEnvironmentVariable("VELTRANE_TEST_REPLY_FORM");
    // An unset or empty variable keeps the reply form in options; an unknown one fails Start
    // before anything is launched.
    if (!form.isEmpty() && !emu::ParseReplyForm(form, &options.processor.replyForm)) {
        if (error)
            *error = QStringLiteral("unknown reply form %1").arg(form);
        return false;
    }
    emulator = std::make_unique<emu::Emulator>(options);
    if (!emulator->Start(error))
        return false;
    if (prepare)
        emulator->Modify([this](emu::Processor& p) { prepare(p); });

    std::vector<std::unique_ptr<HidBackend>> backends;
    if (makeBackends)
        backends = makeBackends(dir.path());
    else
        backends.push_back(std::make_unique<VirtualHidBackend>(dir.path()));
    usb = std::make_unique<USB_Comm>(std::move(backends));
    usb->SetDeviceType(deviceType);
    session = std::make_unique<LinkSession>(*store, notifier_, timing);
    // The program's wiring, with every byte array handed to the transport recorded.
    session->AttachTransport(*usb);
    // Set after AttachTransport so that outgoing bytes pass through this recording lambda.
    session->SetTransport([this](const QByteArray& bytes) {
        sent << bytes;
        return usb->SendData(bytes);
    });
    if (!usb->Connect()) {
        if (error)
            *error = QStringLiteral("the transport did not find the emulator");
        return false;
    }
    usb->Start();
    session->Start();
    return true;
}

bool LinkRig::WaitFor(const std::function<bool()>& pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        // A nested event loop of about 2 ms between checks lets queued signals and timers run.
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool LinkRig::WaitSynced(int timeoutMs)
{
    return WaitFor(
        [this] {
            return IsSet(store->state.online) && !session->IsSyncPending() && !session->IsFullReadRunning();
        },
        timeoutMs);
}

QList<QByteArray> LinkRig::CommandFrames() const
{
    QList<QByteArray> frames;
    for (const QByteArray& bytes : sent) {
        // Keeps byte arrays of at least 9 bytes that start with 0xFE and whose second byte is not
        // 0xFA.
        if (bytes.size() >= 9 && static_cast<unsigned char>(bytes.at(0)) == 0xFE
            && static_cast<unsigned char>(bytes.at(1)) != 0xFA)
            frames << bytes;
    }
    return frames;
}

} // namespace vt::test
