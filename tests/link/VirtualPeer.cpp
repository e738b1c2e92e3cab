#include "VirtualPeer.h"

#include <QFile>

#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vt;

VirtualPeer::VirtualPeer(const QString& dir, Options options)
    : path_(dir + QLatin1Char('/') + vhid::SocketFileName(options.vendorId, options.productId, options.tag)),
      options_(std::move(options))
{
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

VirtualPeer::~VirtualPeer()
{
    Unplug();
    ::close(wakeFd_);
}

bool VirtualPeer::Listen()
{
    Unplug();
    const QByteArray name = QFile::encodeName(path_);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    listenFd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listenFd_, 4) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void VirtualPeer::Unplug()
{
    if (thread_.joinable()) {
        stop_ = true;
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
        thread_.join();
        std::uint64_t drain = 0;
        [[maybe_unused]] auto m = ::read(wakeFd_, &drain, sizeof drain);
    }
    CloseClient();
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        ::unlink(QFile::encodeName(path_).constData());
    }
}

void VirtualPeer::CloseClient()
{
    std::lock_guard lock(mutex_);
    if (clientFd_ >= 0) {
        ::shutdown(clientFd_, SHUT_RDWR);
        ::close(clientFd_);
        clientFd_ = -1;
    }
}

void VirtualPeer::DropConnection() { CloseClient(); }

void VirtualPeer::SendInput(const QByteArray& payload)
{
    QByteArray report(options_.inputReportLength, '\0');
    report[0] = 1;
    report[1] = static_cast<char>(payload.size());
    std::memcpy(report.data() + 2, payload.constData(), static_cast<std::size_t>(payload.size()));
    SendInputReport(report);
}

void VirtualPeer::SendInputReport(const QByteArray& report)
{
    const QByteArray message = vhid::Message(vhid::kInput, report);
    std::lock_guard lock(mutex_);
    if (clientFd_ >= 0)
        [[maybe_unused]] auto n = ::send(clientFd_, message.constData(), static_cast<std::size_t>(message.size()), MSG_NOSIGNAL);
}

QList<QByteArray> VirtualPeer::Outputs() const
{
    std::lock_guard lock(mutex_);
    return outputs_;
}

QList<QByteArray> VirtualPeer::Features() const
{
    std::lock_guard lock(mutex_);
    return features_;
}

bool VirtualPeer::WaitForOutputs(int count, int timeoutMs) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return outputs_.size() >= count; });
}

void VirtualPeer::Run()
{
    vhid::MessageReader reader;
    while (!stop_) {
        int client = -1;
        {
            std::lock_guard lock(mutex_);
            client = clientFd_;
        }
        pollfd fds[3] = {{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}, {client, POLLIN, 0}};
        if (poll(fds, client >= 0 ? 3 : 2, 20) <= 0)
            continue;
        if (fds[1].revents)
            break;
        if (fds[0].revents & POLLIN) {
            const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                CloseClient();
                reader = vhid::MessageReader();
                {
                    std::lock_guard lock(mutex_);
                    clientFd_ = fd;
                }
                ++connections_;
                if (options_.sendDescriptor) {
                    vhid::Descriptor d;
                    d.vendorId = options_.vendorId;
                    d.productId = options_.productId;
                    d.inputReportLength = static_cast<std::uint16_t>(options_.inputReportLength);
                    d.outputReportLength = static_cast<std::uint16_t>(options_.outputReportLength);
                    d.featureReportLength = 7;
                    d.product = QStringLiteral("Test peer");
                    const QByteArray m = vhid::Message(vhid::kDescriptor, d.Encode());
                    [[maybe_unused]] auto n = ::send(fd, m.constData(), static_cast<std::size_t>(m.size()), MSG_NOSIGNAL);
                }
            }
            continue;
        }
        if (client >= 0 && fds[2].revents) {
            char buffer[4096];
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) {
                CloseClient();
                continue;
            }
            reader.Append(buffer, int(n));
            char type = 0;
            QByteArray data;
            std::lock_guard lock(mutex_);
            while (reader.Next(&type, &data)) {
                if (type == vhid::kOutput)
                    outputs_ << data;
                else if (type == vhid::kFeature)
                    features_ << data;
            }
            changed_.notify_all();
        }
    }
}
