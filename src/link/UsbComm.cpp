/*
 * Finds a HID device with the wanted ids across several backends, opens it, reads it on a reader
 * thread through a ReportInbox, and cuts outgoing data into output reports. A search runs either
 * directly (Connect) or on one background thread, and Apply takes its result only when the open
 * device is still the one the search started from. A generation counter makes queued inbox notices
 * from an earlier device do nothing. PollTick counts ticks without traffic and searches again past
 * plugTicks; arriving payload and successful sends reset that count.
 */
#include "link/UsbComm.h"
#include "common/BoundedWorkers.h"

#include "link/HidReader.h"
#include "link/HidapiBackend.h"
#include "link/LinkTrace.h"
#include "link/ReportInbox.h"
#include "link/VirtualHidBackend.h"

#include <algorithm>
#include <cstring>

namespace vt {

namespace {

struct DefaultIds {
    const char* vendor;
    const char* product;
};

DefaultIds DefaultsOfType(int deviceType)
{
    // Type 1 has its own pair; every other type gets the second.
    return deviceType == 1 ? DefaultIds{"&H1A86", "&HE010"} : DefaultIds{"&H483", "&H5750"};
}

// Sent to a device of type 1 right after it was opened.
const QByteArray kType1Feature("\x33\xCB\xE9\x12\xBA\x29", 6);

} // namespace

USB_Comm::USB_Comm(std::vector<std::unique_ptr<HidBackend>> backends, QObject* parent)
    : QObject(parent), backends_(std::move(backends))
{
    pollTimer_.setInterval(timing_.pollIntervalMs);
    connect(&pollTimer_, &QTimer::timeout, this, &USB_Comm::PollTick);
}

USB_Comm::~USB_Comm()
{
    pollTimer_.stop();
    // A background search may be opening a device: it ends within its open time-outs.
    if (searcher_)
        searcher_->wait();
    CloseDevice();
}

void USB_Comm::SetTiming(const UsbCommTiming& timing)
{
    timing_ = timing;
    pollTimer_.setInterval(timing_.pollIntervalMs);
}

void USB_Comm::Start()
{
    pollTimer_.start();
    // A background search starts here only when no device is open.
    if (backgroundSearch_ && !device_)
        SearchInBackground();
}

void USB_Comm::Stop() { pollTimer_.stop(); }

void USB_Comm::Disconnect()
{
    Stop();
    CloseDevice();
}

bool USB_Comm::ParseHexId(const QString& text, std::uint16_t* id)
{
    QString digits = text.trimmed();
    // The prefix is optional and of either case: "&H483" and "483" both give 0x0483. More than
    // four digits is refused, so the value always fits 16 bits.
    if (digits.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    if (digits.isEmpty() || digits.size() > 4)
        return false;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return false;
    *id = static_cast<std::uint16_t>(value);
    return true;
}

void USB_Comm::ApplyDefaultIds()
{
    // Either id missing replaces both, so a set id is never paired with a default one.
    if (vendorId_.isEmpty() || productId_.isEmpty()) {
        const DefaultIds d = DefaultsOfType(deviceType_);
        vendorId_ = QString::fromLatin1(d.vendor);
        productId_ = QString::fromLatin1(d.product);
    }
}

bool USB_Comm::EffectiveIds(std::uint16_t* vendorId, std::uint16_t* productId) const
{
    // The simulator always uses the type's defaults, whatever ids are set.
    if (simulator_) {
        const DefaultIds d = DefaultsOfType(deviceType_);
        return ParseHexId(QString::fromLatin1(d.vendor), vendorId)
            && ParseHexId(QString::fromLatin1(d.product), productId);
    }
    return ParseHexId(vendorId_, vendorId) && ParseHexId(productId_, productId);
}

QList<USB_Comm::Match> USB_Comm::FindMatches(std::uint16_t vendorId, std::uint16_t productId)
{
    QList<Match> out;
    for (auto& backend : backends_) {
        for (const HidDeviceInfo& info : backend->EnumerateMatching(vendorId, productId)) {
            // Keeps only entries whose ids equal the requested ones exactly, whatever the backend
            // listed.
            if (info.vendorId == vendorId && info.productId == productId)
                out << Match{backend.get(), info};
        }
    }
    return out;
}

QList<HidDeviceInfo> USB_Comm::MatchingDevices(bool askProduct)
{
    ApplyDefaultIds();
    std::uint16_t vendor = 0, product = 0;
    QList<HidDeviceInfo> out;
    if (!EffectiveIds(&vendor, &product))
        return out;
    // Serialises with Search, which may run on the search thread at the same time.
    std::lock_guard guard(backendMutex_);
    lookProblem_.clear();
    // The entries are looked at on a few threads at once: an entry that is slow to answer
    // (or never introduces itself) costs its own time-out, not one after another, and a
    // folder of thousands of entries costs no more threads than a few.
    struct Look {
        HidDeviceInfo info;
        bool answers = false;
    };
    const int reportId = ReportIdForType(deviceType_);
    const QList<Match> matches = FindMatches(vendor, product);
    std::vector<Look> looks(static_cast<std::size_t>(matches.size()));
    // Each call writes only its own slot of looks, so the workers share nothing they write.
    const bool looked = RunOnWorkers(int(matches.size()), kMaxLookingThreads, [&](int i) {
        const Match& m = matches[i];
        Look look{m.info, m.backend->Answers(m.info)};
        // Only an answering entry without a product name is opened; the device closes when the
        // pointer leaves the if.
        if (look.answers && askProduct && look.info.product.isEmpty()) {
            if (const std::unique_ptr<HidDevice> device = m.backend->Open(m.info, reportId))
                look.info.product = device->Product();
        }
        // Paths carry the backend's name in front, the same form Search compares and Apply stores.
        look.info.path = m.backend->Name() + QLatin1Char(':') + look.info.path;
        looks[static_cast<std::size_t>(i)] = std::move(look);
    }, &lookProblem_);
    if (!looked)
        lookProblem_ = QStringLiteral("cannot look at the device entries: %1").arg(lookProblem_);
    // Entries that do not answer are left out; lookProblem_ stays for ProblemsOfBackends.
    for (const Look& look : looks) {
        if (look.answers)
            out << look.info;
    }
    return out;
}

USB_Comm::SearchResult USB_Comm::Search(const SearchRequest& request)
{
    SearchResult result;
    std::lock_guard guard(backendMutex_);
    // Invalid ids give no matches, so the error then comes from the backends.
    const QList<Match> matches = request.idsValid ? FindMatches(request.vendor, request.product) : QList<Match>{};
    if (!request.openPath.isEmpty()) {
        // A device is open: only whether it is still listed.
        result.stillThere = std::any_of(matches.begin(), matches.end(), [&](const Match& m) {
            return m.backend->Name() + QLatin1Char(':') + m.info.path == request.openPath;
        });
        // Still listed: nothing is opened. Gone: the search goes on for a new device, and Apply
        // drops the old one.
        if (result.stillThere)
            return result;
    }
    for (const Match& m : matches) {
        const QString path = m.backend->Name() + QLatin1Char(':') + m.info.path;
        if (!request.wantedPath.isEmpty() && path != request.wantedPath)
            continue;
        // Another program holding the processor would take its replies: not opened at all.
        auto lock = std::make_unique<DeviceLock>();
        QString refusal;
        // A refused entry leaves its reason as the error and the next match is tried; the lock is
        // released when its pointer goes at continue.
        if (!lock->Take(path, &refusal)) {
            result.error = refusal;
            continue;
        }
        QString why;
        std::unique_ptr<HidDevice> device = m.backend->Open(m.info, ReportIdForType(request.deviceType), &why);
        if (!why.isEmpty())
            result.error = QStringLiteral("device %1 %2").arg(path, why);
        // A device whose ids differ, or a type-1 device that refuses its feature report, is
        // skipped; device and lock are destroyed at continue.
        if (!device || device->VendorId() != request.vendor || device->ProductId() != request.product
            || (request.deviceType == 1 && !device->SendFeatureReport(kType1Feature)))
            continue;
        result.device = std::move(device);
        result.lock = std::move(lock);
        result.path = path;
        result.error.clear();
        return result;
    }
    // A refusal or open error outranks the backends' problems, which are reported only when
    // nothing matched at all.
    if (result.error.isEmpty() && matches.isEmpty())
        result.error = ProblemsOfBackends();
    return result;
}

QString USB_Comm::ProblemsOfBackends() const
{
    QStringList problems;
    if (!lookProblem_.isEmpty())
        problems << lookProblem_;
    for (const auto& backend : backends_)
        if (!backend->Problem().isEmpty())
            problems << backend->Problem();
    return problems.join(QStringLiteral("; "));
}

QString USB_Comm::BackendProblems() const
{
    std::lock_guard guard(backendMutex_);
    return ProblemsOfBackends();
}

USB_Comm::SearchRequest USB_Comm::CurrentRequest()
{
    ApplyDefaultIds();
    SearchRequest request;
    request.idsValid = EffectiveIds(&request.vendor, &request.product);
    request.wantedPath = wantedPath_;
    request.deviceType = deviceType_;
    request.openPath = device_ ? devicePath_ : QString();
    return request;
}

bool USB_Comm::Connect()
{
    const SearchRequest request = CurrentRequest();
    return Apply(request, Search(request));
}

void USB_Comm::SetBackgroundSearch(bool on)
{
    backgroundSearch_ = on;
}

void USB_Comm::SearchInBackground()
{
    if (searcher_)
        return;  // one search at a time; its result comes as a queued call
    const SearchRequest request = CurrentRequest();
    // The request is captured by value, so the thread reads no owner state apart from what Search
    // takes under backendMutex_.
    searcher_.reset(QThread::create([this, request] {
        auto result = std::make_shared<SearchResult>(Search(request));
        QMetaObject::invokeMethod(
            this,
            [this, request, result] {
                if (searcher_) {
                    // Joins the thread, which ends right after posting, before its QThread is
                    // destroyed.
                    searcher_->wait();
                    searcher_.reset();
                }
                Apply(request, std::move(*result));
            },
            Qt::QueuedConnection);
    }));
    searcher_->setObjectName(QStringLiteral("device-search"));
    searcher_->start();
}

bool USB_Comm::Apply(const SearchRequest& request, SearchResult result)
{
    // A search that started from another state (a device opened or lost meanwhile) says
    // nothing about this one; what it opened closes with the result.
    const QString openPath = device_ ? devicePath_ : QString();
    // Example: a search began with nothing open while Connect opened a device meanwhile; ""
    // differs from devicePath_, so the result is ignored and its device and lock close with it.
    if (request.openPath != openPath)
        return device_ != nullptr;
    if (device_) {
        if (result.stillThere)
            return true;
        // The open device is no longer listed: it closes and Plug(false) goes out before any new
        // device is taken.
        DeviceLost();
    }
    if (!result.device) {
        setConnectError(result.error);
        return false;
    }
    device_ = std::move(result.device);
    lock_ = std::move(result.lock);
    devicePath_ = result.path;
    // The new generation makes notices still queued from an earlier reader do nothing in OnInbox.
    ++generation_;
    incoming_.clear();
    setConnectError({});
    const quint64 generation = generation_;
    // A fresh inbox per device; the reader's callback holds its own share, so it outlives
    // inbox_.reset().
    auto inbox = std::make_shared<ReportInbox>(timing_.inboxCapacity);
    inbox_ = inbox;
    const auto tell = [this, generation](bool lost) {
        QMetaObject::invokeMethod(this, [this, generation, lost] { OnInbox(generation, lost); },
                                  Qt::QueuedConnection);
    };
    // On the reader thread: the reports wait in the inbox, and the owner is told
    // once until it has taken them.
    reader_ = std::make_unique<HidReader>(*device_, timing_.readWaitMs,
                                          [inbox, tell](QList<QByteArray> reports, bool failed) {
                                              bool told = false;
                                              for (const QByteArray& r : reports) {
                                                  const ReportInbox::Put put = inbox->Add(r);
                                                  // Full tells the owner the device is lost and
                                                  // returns false at once; the rest of the batch is
                                                  // not added.
                                                  if (put == ReportInbox::Put::Full) {
                                                      tell(true);
                                                      return false;
                                                  }
                                                  told = told || put == ReportInbox::Put::TellOwner;
                                              }
                                              // Notices only when this batch gave the first
                                              // TellOwner since the owner last took reports, or
                                              // the read failed, which passes lost as true.
                                              if (told || failed)
                                                  tell(failed);
                                              return true;
                                          });
    // A reader that cannot start closes the device without emitting Plug.
    if (const QString refused = reader_->StartError(); !refused.isEmpty()) {
        const QString why = QStringLiteral("device %1 cannot be read: %2").arg(devicePath_, refused);
        CloseDevice();
        setConnectError(why);
        return false;
    }
    emit Plug(true);
    return true;
}

void USB_Comm::setConnectError(const QString& error)
{
    // The signal goes out only on a change.
    if (error == connectError_)
        return;
    connectError_ = error;
    emit connectErrorChanged(error);
}

bool USB_Comm::SendData(const QByteArray& data)
{
    if (!device_ || data.isEmpty())
        return false;
    const int reportLength = device_->OutputReportLength();
    // Two bytes of each report are id and count: with 65-byte reports and kMaxChunk at least 63,
    // 100 bytes go out as 63 then 37.
    const int chunk = std::min(reportLength - 2, kMaxChunk);
    if (chunk < 1)
        return false;
    const char reportId = static_cast<char>(ReportIdForType(deviceType_));
    for (qsizetype pos = 0; pos < data.size(); pos += chunk) {
        const int n = int(std::min<qsizetype>(chunk, data.size() - pos));
        // Every report has the full output length, zero-padded after the payload.
        QByteArray report(reportLength, '\0');
        report[0] = reportId;
        report[1] = static_cast<char>(n);
        std::memcpy(report.data() + 2, data.constData() + pos, static_cast<std::size_t>(n));
        if (trace_)
            trace_->ReportOut(report);
        // A failed write drops the device; chunks already written stay written.
        if (!device_->WriteReport(report)) {
            DeviceLost();
            return false;
        }
        ++stats_.reportsOut;
    }
    usbplugticks_ = 0;
    return true;
}

QString USB_Comm::ProductName() const { return device_ ? device_->Product() : QString(); }

int USB_Comm::InputReportLength() const { return device_ ? device_->InputReportLength() : 0; }

int USB_Comm::OutputReportLength() const { return device_ ? device_->OutputReportLength() : 0; }

void USB_Comm::PollTick()
{
    // With plugTicks 5, the sixth tick without traffic searches again.
    if (++usbplugticks_ > timing_.plugTicks) {
        usbplugticks_ = 0;
        if (backgroundSearch_)
            SearchInBackground();
        else
            Connect();
    }
}

void USB_Comm::OnInbox(quint64 generation, bool lost)
{
    // The notice belongs to a device closed or replaced since.
    if (generation != generation_ || !device_ || !inbox_)
        return;  // from a device closed since
    for (QByteArray& r : inbox_->TakeAll())
        incoming_.push_back(std::move(r));
    DeliverQueued();
    // Checked again because DataArrival handlers may have closed or replaced the device meanwhile.
    if (lost && generation == generation_)
        DeviceLost();
}

UsbCommStats USB_Comm::Stats() const
{
    UsbCommStats stats = stats_;
    if (inbox_) {
        // Dropped empty reports count as received.
        stats.reportsIn += inbox_->Dropped();  // received, though empty
        stats.reportsMerged = inbox_->Merged();
        stats.inboxHighWater = inbox_->HighWater();
    }
    return stats;
}

// One queue for every delivery, so reports keep their order even when a DataArrival
// handler processes events (and so further batches) before it returns.
void USB_Comm::DeliverQueued()
{
    // The loop re-checks the shared queue, so a handler that delivers nested batches cannot
    // reorder reports.
    while (!incoming_.empty()) {
        const QByteArray report = std::move(incoming_.front());
        incoming_.pop_front();
        ++stats_.reportsIn;
        if (trace_)
            trace_->ReportIn(report);
        if (report.size() < 2)
            continue;
        const int n = static_cast<std::uint8_t>(report[1]);
        // The same test the inbox applies, so a report reaching here that fails it is skipped.
        if (n == 0 || n > report.size() - 2)
            continue;  // nothing, or a count the report cannot hold
        usbplugticks_ = 0;
        emit DataArrival(report.mid(2, n));
    }
}

void USB_Comm::CloseDevice()
{
    if (reader_)
        reader_->Stop();
    reader_.reset();
    // Dropped counts move into stats_ before the inbox goes, so Stats keeps them.
    if (inbox_)
        stats_.reportsIn += inbox_->Dropped();
    inbox_.reset();
    device_.reset();
    lock_.reset();
    devicePath_.clear();
    incoming_.clear();
    // Queued notices for the closed device now fail the generation check.
    ++generation_;
}

void USB_Comm::DeviceLost()
{
    // Plug(false) goes out only when a device was actually open.
    if (!device_)
        return;
    CloseDevice();
    emit Plug(false);
}

std::vector<std::unique_ptr<HidBackend>> DefaultHidBackends(const QString& socketDir)
{
    std::vector<std::unique_ptr<HidBackend>> backends;
    // The order sets the order FindMatches lists entries in, and so the order Search tries them.
    backends.push_back(std::make_unique<HidapiBackend>());
    backends.push_back(std::make_unique<VirtualHidBackend>(socketDir));
    return backends;
}

} // namespace vt
