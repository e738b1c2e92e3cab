/*
 * Lists virtual device entries in a socket folder and turns an opened one into a HidDevice.
 * Enumerate ignores a folder that is not private to this user and keeps only entries whose names
 * parse to vendor and product ids and that are device entries. Answers asks whether anybody
 * listens on an entry. Open connects to the entry's server and waits for the descriptor message,
 * which alone supplies ids, product name and report lengths. After that, reports travel as typed
 * messages over that one connection, and input reports are picked out of everything the device
 * sends.
 */
#include "link/VirtualHidBackend.h"

#include "common/OutsideFolder.h"
#include "link/VirtualHidConnection.h"
#include "link/VirtualHidProtocol.h"
#include "platform/VirtualDeviceFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

namespace vt {

namespace {

// A HidDevice whose identity and report lengths all come from the descriptor that ReadDescriptor
// decodes right after the connection opens.
class VirtualHidDevice : public HidDevice {
public:
    explicit VirtualHidDevice(std::unique_ptr<VirtualHidConnection> connection) : connection_(std::move(connection)) {}

    // False when no usable descriptor came; *unusableLengths tells a descriptor whose
    // report lengths no report can be cut to.
    bool ReadDescriptor(int timeoutMs, bool* unusableLengths)
    {
        char type = 0;
        QByteArray data;
        // The first message must be the descriptor.
        if (connection_->Next(&type, &data, timeoutMs) != 1 || type != vhid::kDescriptor
            || !vhid::Descriptor::Decode(data, &descriptor_))
            return false;
        // Both lengths must lie within the protocol's bounds, inclusive. A descriptor that decodes
        // but has either length outside them is refused, with unusableLengths set so Open can name
        // that reason rather than a time-out.
        const auto usable = [](int length) {
            return length >= vhid::kMinReportLength && length <= vhid::kMaxReportLength;
        };
        *unusableLengths = !usable(descriptor_.inputReportLength) || !usable(descriptor_.outputReportLength);
        return !*unusableLengths;
    }

    std::uint16_t VendorId() const override { return descriptor_.vendorId; }
    std::uint16_t ProductId() const override { return descriptor_.productId; }
    QString Product() const override { return descriptor_.product; }
    int InputReportLength() const override { return descriptor_.inputReportLength; }
    int OutputReportLength() const override { return descriptor_.outputReportLength; }

    bool WriteReport(const QByteArray& report) override { return SendAll(vhid::Message(vhid::kOutput, report)); }
    bool SendFeatureReport(const QByteArray& report) override
    {
        return SendAll(vhid::Message(vhid::kFeature, report));
    }

    // One deadline covers the whole loop, so skipped messages do not restart the wait: with
    // timeoutMs 20 and a feature message after 15 ms, the next Next call waits only the remaining
    // 5 ms. Next's 0 (time-out or Interrupt) and -1 (closed) are passed on as they are.
    int ReadReport(QByteArray& report, int timeoutMs) override
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            char type = 0;
            QByteArray data;
            const int got = connection_->Next(&type, &data, int(deadline.remainingTime()));
            if (got <= 0)
                return got;
            if (type == vhid::kInput) {
                report = data;
                return 1;
            }
            // Anything else from the device is not ours to act on.
            if (deadline.hasExpired())
                return 0;
        }
    }

    // A ReadReport waiting in Next then returns 0.
    void Interrupt() override { connection_->Interrupt(); }

private:
    bool SendAll(const QByteArray& message) { return connection_->Send(message); }

    std::unique_ptr<VirtualHidConnection> connection_;
    vhid::Descriptor descriptor_;
};

} // namespace

// An empty dir selects the default socket folder; any other is made absolute.
VirtualHidBackend::VirtualHidBackend(QString dir)
    : dir_(dir.isEmpty() ? vhid::DefaultSocketDir() : AbsoluteFolder(dir))
{
}

QList<HidDeviceInfo> VirtualHidBackend::Enumerate()
{
    QList<HidDeviceInfo> out;
    // Cleared on every listing, so Problem always describes the latest one.
    problem_.clear();
    QString why;
    if (!vhid::SocketDirIsPrivate(dir_, &why)) {
        // A folder that is not there holds no device; one that others could plant
        // devices in is ignored, and people looking for a device are told why.
        if (QFileInfo::exists(dir_) || QFileInfo(dir_).isSymLink())
            problem_ = QStringLiteral("the virtual device folder %1 is not private to this user (%2): its devices "
                                      "are ignored")
                           .arg(dir_, why);
        return out;
    }
    // QDir::System is needed because socket files are not regular files.
    const QStringList names = QDir(dir_).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        HidDeviceInfo info;
        if (!vhid::ParseSocketFileName(name, &info.vendorId, &info.productId))
            continue;
        info.path = dir_ + QLatin1Char('/') + name;
        // A name that parses is not enough: the path must also be a device entry.
        if (!platform::IsDeviceEntry(info.path))
            continue;
        out << info;
    }
    return out;
}

bool VirtualHidBackend::Answers(const HidDeviceInfo& info)
{
    return vhid::SocketIsListening(info.path);
}

// The report id is unused here, because reports go as typed messages. why is set only when a
// listener answered but gave no usable descriptor; an entry nobody listens on returns nullptr with
// why untouched and counts as absent.
std::unique_ptr<HidDevice> VirtualHidBackend::Open(const HidDeviceInfo& info, int, QString* why)
{
    if (!platform::IsDeviceEntry(info.path))
        return nullptr;
    auto connection = std::make_unique<VirtualHidConnection>();
    if (!connection->Open(platform::DeviceServerName(info.path), openTimeoutMs_))
        return nullptr;  // an entry nobody listens on: absent
    auto device = std::make_unique<VirtualHidDevice>(std::move(connection));
    bool unusableLengths = false;
    // The connect and the descriptor wait each get openTimeoutMs_, so one Open can take up to
    // about twice that.
    if (!device->ReadDescriptor(openTimeoutMs_, &unusableLengths)) {
        if (why)
            *why = unusableLengths ? QStringLiteral("has unusable report lengths")
                                   : QStringLiteral("did not introduce itself within %1 ms").arg(openTimeoutMs_);
        return nullptr;
    }
    return device;
}

} // namespace vt
