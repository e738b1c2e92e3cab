#include "link/UsbComm.h"

#include "link/HidReader.h"
#include "link/HidapiBackend.h"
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
    CloseDevice();
}

void USB_Comm::SetTiming(const UsbCommTiming& timing)
{
    timing_ = timing;
    pollTimer_.setInterval(timing_.pollIntervalMs);
}

void USB_Comm::Start() { pollTimer_.start(); }

void USB_Comm::Stop() { pollTimer_.stop(); }

void USB_Comm::Disconnect()
{
    Stop();
    CloseDevice();
}

bool USB_Comm::ParseHexId(const QString& text, std::uint16_t* id)
{
    QString digits = text.trimmed();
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
    if (vendorId_.isEmpty() || productId_.isEmpty()) {
        const DefaultIds d = DefaultsOfType(deviceType_);
        vendorId_ = QString::fromLatin1(d.vendor);
        productId_ = QString::fromLatin1(d.product);
    }
}

bool USB_Comm::EffectiveIds(std::uint16_t* vendorId, std::uint16_t* productId) const
{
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
    for (const Match& m : FindMatches(vendor, product)) {
        if (!m.backend->Answers(m.info))
            continue;
        HidDeviceInfo info = m.info;
        if (askProduct && info.product.isEmpty()) {
            if (const std::unique_ptr<HidDevice> device = m.backend->Open(m.info, ReportIdForType(deviceType_)))
                info.product = device->Product();
        }
        info.path = m.backend->Name() + QLatin1Char(':') + info.path;
        out << info;
    }
    return out;
}

bool USB_Comm::Connect()
{
    ApplyDefaultIds();
    std::uint16_t vendor = 0, product = 0;
    const QList<Match> matches = EffectiveIds(&vendor, &product) ? FindMatches(vendor, product) : QList<Match>{};

    if (device_) {
        const bool stillThere = std::any_of(matches.begin(), matches.end(), [this](const Match& m) {
            return m.backend->Name() + QLatin1Char(':') + m.info.path == devicePath_;
        });
        if (stillThere)
            return true;
        DeviceLost();
    }

    connectError_.clear();
    for (const Match& m : matches) {
        if (!wantedPath_.isEmpty() && m.backend->Name() + QLatin1Char(':') + m.info.path != wantedPath_)
            continue;
        QString why;
        std::unique_ptr<HidDevice> device = m.backend->Open(m.info, ReportIdForType(deviceType_), &why);
        if (!why.isEmpty())
            connectError_ = QStringLiteral("device %1:%2 %3").arg(m.backend->Name(), m.info.path, why);
        if (!device || device->VendorId() != vendor || device->ProductId() != product)
            continue;
        if (deviceType_ == 1 && !device->SendFeatureReport(kType1Feature))
            continue;
        device_ = std::move(device);
        devicePath_ = m.backend->Name() + QLatin1Char(':') + m.info.path;
        ++generation_;
        incoming_.clear();
        connectError_.clear();
        const quint64 generation = generation_;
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
                                                      if (put == ReportInbox::Put::Full) {
                                                          tell(true);
                                                          return false;
                                                      }
                                                      told = told || put == ReportInbox::Put::TellOwner;
                                                  }
                                                  if (told || failed)
                                                      tell(failed);
                                                  return true;
                                              });
        emit Plug(true);
        return true;
    }
    return false;
}

bool USB_Comm::SendData(const QByteArray& data)
{
    if (!device_ || data.isEmpty())
        return false;
    const int reportLength = device_->OutputReportLength();
    const int chunk = std::min(reportLength - 2, kMaxChunk);
    if (chunk < 1)
        return false;
    const char reportId = static_cast<char>(ReportIdForType(deviceType_));
    for (qsizetype pos = 0; pos < data.size(); pos += chunk) {
        const int n = int(std::min<qsizetype>(chunk, data.size() - pos));
        QByteArray report(reportLength, '\0');
        report[0] = reportId;
        report[1] = static_cast<char>(n);
        std::memcpy(report.data() + 2, data.constData() + pos, static_cast<std::size_t>(n));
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
    if (++usbplugticks_ > timing_.plugTicks) {
        usbplugticks_ = 0;
        Connect();
    }
}

void USB_Comm::OnInbox(quint64 generation, bool lost)
{
    if (generation != generation_ || !device_ || !inbox_)
        return;  // from a device closed since
    for (QByteArray& r : inbox_->TakeAll())
        incoming_.push_back(std::move(r));
    DeliverQueued();
    if (lost && generation == generation_)
        DeviceLost();
}

UsbCommStats USB_Comm::Stats() const
{
    UsbCommStats stats = stats_;
    if (inbox_) {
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
    while (!incoming_.empty()) {
        const QByteArray report = std::move(incoming_.front());
        incoming_.pop_front();
        ++stats_.reportsIn;
        if (report.size() < 2)
            continue;
        const int n = static_cast<std::uint8_t>(report[1]);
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
    if (inbox_)
        stats_.reportsIn += inbox_->Dropped();
    inbox_.reset();
    device_.reset();
    devicePath_.clear();
    incoming_.clear();
    ++generation_;
}

void USB_Comm::DeviceLost()
{
    if (!device_)
        return;
    CloseDevice();
    emit Plug(false);
}

std::vector<std::unique_ptr<HidBackend>> DefaultHidBackends(const QString& socketDir)
{
    std::vector<std::unique_ptr<HidBackend>> backends;
    backends.push_back(std::make_unique<HidapiBackend>());
    backends.push_back(std::make_unique<VirtualHidBackend>(socketDir));
    return backends;
}

} // namespace vt
