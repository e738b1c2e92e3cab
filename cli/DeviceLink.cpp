/*
 * Builds and drives the link a single vtctl command uses, and keeps the run-wide choices of device
 * path and trace file in function-local statics that ChooseDevicePath and ChooseTracePath fill.
 * GoOnline opens the chosen trace, picks the device path, connects, starts the transport and the
 * session, then runs a local event loop until the session reports online, the device is unplugged
 * or the wait runs out; the store's online flag decides the result. BeginExchange and EndExchange
 * take snapshots of the counters, so PrintStats reports one operation only.
 */
#include "DeviceLink.h"

#include "CliCommand.h"
#include "common/OutputTarget.h"
#include "link/LinkSession.h"
#include "link/LinkTrace.h"
#include "link/UsbComm.h"
#include "model/ParamStore.h"

#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

namespace vt::cli {

namespace {
// The link searches every half second; a present processor answers the first search.
constexpr int kOnlineWaitMs = 3000;
// The modes users may name, "1" .. "11".
constexpr int kModeCount = 11;

// Function-local statics are created on first use and shared by every DeviceLink of the run.
QString& ChosenPath()
{
    static QString path;
    return path;
}

QString& ChosenTracePath()
{
    static QString path;
    return path;
}

QString& TraceFailureText()
{
    static QString text;
    return text;
}

// The path to open: the chosen one when it is present, else the only match.
int PickDevice(const QList<HidDeviceInfo>& devices, const QString& problem, QString* path)
{
    // A chosen path must be among the matches; vtctl never falls back to another device.
    const QString& chosen = ChosenPath();
    if (!chosen.isEmpty()) {
        for (const HidDeviceInfo& d : devices) {
            if (d.path == chosen) {
                *path = chosen;
                return ExitOk;
            }
        }
        return Fail(ExitNoDevice, QStringLiteral("no device at '%1' (see vtctl scan)").arg(chosen));
    }
    if (devices.isEmpty())
        return Fail(ExitNoDevice, problem.isEmpty() ? QStringLiteral("no device found")
                                                    : QStringLiteral("no device found: %1").arg(problem));
    // Several matches without --device count as bad input, not as no device, and the message lists
    // every path to choose from.
    if (devices.size() > 1) {
        QStringList paths;
        for (const HidDeviceInfo& d : devices)
            paths << d.path;
        return Fail(ExitBadInput, QStringLiteral("%1 devices match, choose one with --device PATH: %2")
                                      .arg(devices.size())
                                      .arg(paths.join(QStringLiteral(", "))));
    }
    *path = devices.first().path;
    return ExitOk;
}
} // namespace

void ChooseDevicePath(const QString& path)
{
    ChosenPath() = path;
}

void ChooseTracePath(const QString& path)
{
    ChosenTracePath() = path;
}

int RefuseTraceOver(const QString& file, const QString& role)
{
    const QString& trace = ChosenTracePath();
    if (trace.isEmpty() || !SameFileName(trace, file))
        return ExitOk;
    return Fail(ExitBadInput, QStringLiteral("--trace %1 is the same file as %2 %3: give the trace a file of its own")
                                  .arg(trace, role, file));
}

QString TraceFailure()
{
    return TraceFailureText();
}

DeviceLink::DeviceLink()
    : store_(std::make_unique<ParamStore>())
    , usb_(std::make_unique<USB_Comm>(DefaultHidBackends()))
{
    // The defaults are built before the session is constructed over the store; the trace's failure
    // handler keeps its reason for TraceFailure.
    store_->BuildDefaults();
    session_ = std::make_unique<LinkSession>(*store_, notifier_);
    session_->SetStartSyncEnabled(false);
    session_->AttachTransport(*usb_);
    trace_.SetFailureHandler([](const QString& why) { TraceFailureText() = why; });
}

DeviceLink::~DeviceLink()
{
    // The session is stopped before the transport, which is stopped last.
    session_->SetClosing();
    session_->Stop();
    usb_->Stop();
}

int DeviceLink::GoOnline()
{
    // The trace is opened only once per link and handed to the transport before Connect, so a
    // second GoOnline does not reopen it.
    if (!ChosenTracePath().isEmpty() && !trace_.IsOpen()) {
        QString error;
        if (!trace_.Open(ChosenTracePath(), &error))
            return Fail(ExitBadInput, error);
        usb_->SetTrace(&trace_);
    }
    QString path;
    const QList<HidDeviceInfo> devices = usb_->MatchingDevices();
    if (const int status = PickDevice(devices, usb_->BackendProblems(), &path))
        return status;
    usb_->SetWantedPath(path);
    if (!usb_->Connect()) {
        const QString why = usb_->ConnectError();
        return Fail(ExitNoDevice, why.isEmpty() ? QStringLiteral("no device found") : why);
    }
    usb_->Start();
    session_->Start();

    // The loop ends on the first of: the session going online, the device being unplugged, or
    // kOnlineWaitMs passing. Each connection uses loop as its context, so it ends with the loop.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(session_.get(), &LinkSession::statusChanged, &loop, [&loop](int status) {
        if (status == StatusOnline)
            loop.quit();
    });
    QObject::connect(usb_.get(), &USB_Comm::Plug, &loop, [&loop](bool plugged) {
        if (!plugged)
            loop.quit();
    });
    deadline.start(kOnlineWaitMs);
    loop.exec();
    // The online flag, not the signal that ended the loop, decides; IsConnected only tells a
    // silent device from a lost one.
    if (!IsSet(store_->state.online)) {
        return Fail(ExitNoDevice,
                    usb_->IsConnected() ? QStringLiteral("the device did not answer") : QStringLiteral("device lost"));
    }
    return ExitOk;
}

void DeviceLink::BeginExchange()
{
    usb_->ResetStats();
    // framesSent is cumulative, so only the difference from this snapshot belongs to the exchange.
    framesAtStart_ = session_->framesSent();
    clock_.start();
}

void DeviceLink::EndExchange()
{
    elapsedNs_ = clock_.nsecsElapsed();
    frames_ = session_->framesSent() - framesAtStart_;
    const UsbCommStats stats = usb_->Stats();
    reportsOut_ = stats.reportsOut;
    reportsIn_ = stats.reportsIn;
}

void DeviceLink::PrintStats() const
{
    QTextStream out(stdout);
    // Nanoseconds are shown as milliseconds with one decimal, e.g. 1234567 ns prints 1.2.
    out << "frames: " << frames_ << "\n"
        << "reports_out: " << reportsOut_ << "\n"
        << "reports_in: " << reportsIn_ << "\n"
        << "elapsed_ms: " << QString::number(double(elapsedNs_) / 1e6, 'f', 1) << "\n";
}

int DeviceLink::LinkFailure(const QString& fallback)
{
    return Fail(ExitNoDevice, notifier_.last.isEmpty() ? fallback : notifier_.last);
}

bool TakeStatsOption(QStringList& args)
{
    // removeAll takes every "--stats", so a repeated option is accepted.
    return args.removeAll(QStringLiteral("--stats")) > 0;
}

bool ParseModeNumber(const QString& text, int* index)
{
    bool ok = false;
    // "11" gives index 10; "0", "12" and "x" return false and leave index untouched.
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > kModeCount)
        return false;
    *index = n - 1;
    return true;
}

} // namespace vt::cli
