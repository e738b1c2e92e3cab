#include "link/VirtualHidBackend.h"

#include "link/VirtualHidProtocol.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vt {

namespace {

class VirtualHidDevice : public HidDevice {
public:
    VirtualHidDevice(int fd, int wakeFd) : fd_(fd), wakeFd_(wakeFd) {}
    ~VirtualHidDevice() override
    {
        ::close(fd_);
        ::close(wakeFd_);
    }

    // False when no usable descriptor came; *unusableLengths tells a descriptor whose
    // report lengths no report can be cut to.
    bool ReadDescriptor(int timeoutMs, bool* unusableLengths)
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            char type = 0;
            QByteArray data;
            if (reader_.Next(&type, &data)) {
                // The first message must be the descriptor.
                if (type != vhid::kDescriptor || !vhid::Descriptor::Decode(data, &descriptor_))
                    return false;
                const auto usable = [](int length) {
                    return length >= vhid::kMinReportLength && length <= vhid::kMaxReportLength;
                };
                *unusableLengths = !usable(descriptor_.inputReportLength) || !usable(descriptor_.outputReportLength);
                return !*unusableLengths;
            }
            if (deadline.hasExpired() || Receive(int(deadline.remainingTime())) < 0)
                return false;
        }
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

    int ReadReport(QByteArray& report, int timeoutMs) override
    {
        for (;;) {
            char type = 0;
            QByteArray data;
            while (reader_.Next(&type, &data)) {
                if (type == vhid::kInput) {
                    report = data;
                    return 1;
                }
                // Anything else from the device is not ours to act on.
            }
            const int got = Receive(timeoutMs);
            if (got <= 0)
                return got;
            timeoutMs = 0;  // take what is buffered, then report back
        }
    }

    void Interrupt() override
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(wakeFd_, &one, sizeof one);
    }

private:
    // Waits for bytes: 1 = some appended, 0 = time-out or interrupted, -1 = closed or error.
    int Receive(int timeoutMs)
    {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        const int r = ::poll(fds, 2, timeoutMs);
        if (r < 0)
            return errno == EINTR ? 0 : -1;
        if (fds[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto n = ::read(wakeFd_, &count, sizeof count);
            return 0;
        }
        if (r == 0)
            return 0;
        char buffer[4096];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n == 0)
            return -1;  // the device closed its end: unplugged
        if (n < 0)
            return (errno == EINTR || errno == EAGAIN) ? 0 : -1;
        reader_.Append(buffer, int(n));
        return 1;
    }

    bool SendAll(const QByteArray& message) { return vhid::SendAll(fd_, message); }

    int fd_;
    int wakeFd_;
    vhid::MessageReader reader_;
    vhid::Descriptor descriptor_;
};

} // namespace

VirtualHidBackend::VirtualHidBackend(QString dir) : dir_(dir.isEmpty() ? vhid::DefaultSocketDir() : std::move(dir)) {}

QList<HidDeviceInfo> VirtualHidBackend::Enumerate()
{
    QList<HidDeviceInfo> out;
    if (!vhid::SocketDirIsPrivate(dir_))
        return out;
    const QStringList names = QDir(dir_).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        HidDeviceInfo info;
        if (!vhid::ParseSocketFileName(name, &info.vendorId, &info.productId))
            continue;
        info.path = dir_ + QLatin1Char('/') + name;
        struct stat st {};
        if (lstat(QFile::encodeName(info.path).constData(), &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        out << info;
    }
    return out;
}

bool VirtualHidBackend::Answers(const HidDeviceInfo& info)
{
    return vhid::SocketIsListening(info.path);
}

std::unique_ptr<HidDevice> VirtualHidBackend::Open(const HidDeviceInfo& info, int, QString* why)
{
    const QByteArray name = QFile::encodeName(info.path);
    sockaddr_un addr {};
    if (name.size() >= qsizetype(sizeof(addr.sun_path)))
        return nullptr;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, name.constData(), static_cast<std::size_t>(name.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);  // a socket file nobody listens on: absent
        return nullptr;
    }
    // A device that stops reading must not hang the writer for ever.
    const timeval sendTimeout{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) {
        ::close(fd);
        return nullptr;
    }
    auto device = std::make_unique<VirtualHidDevice>(fd, wakeFd);
    bool unusableLengths = false;
    if (!device->ReadDescriptor(openTimeoutMs_, &unusableLengths)) {
        if (unusableLengths && why)
            *why = QStringLiteral("has unusable report lengths");
        return nullptr;
    }
    return device;
}

} // namespace vt
