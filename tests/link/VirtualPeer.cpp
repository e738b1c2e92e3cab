/*
 * Acts as a test HID device on a socket file. The constructor prepares the descriptor greeting and
 * the listener, whose callbacks run on the listener's thread: they track the served host in
 * client_ and record output and feature reports under mutex_. Methods called from the test read
 * those lists under the same lock, and WaitForOutputs sleeps on changed_ until OnMessage has
 * recorded enough.
 */
#include "VirtualPeer.h"

#include <chrono>
#include <cstring>

using namespace vt;

VirtualPeer::VirtualPeer(const QString& dir, Options options)
    : path_(dir + QLatin1Char('/') + vhid::SocketFileName(options.vendorId, options.productId, options.tag)),
      options_(std::move(options))
{
    QByteArray greeting;
    if (options_.sendDescriptor) {
        vhid::Descriptor d;
        d.vendorId = options_.vendorId;
        d.productId = options_.productId;
        d.inputReportLength = static_cast<std::uint16_t>(options_.inputReportLength);
        d.outputReportLength = static_cast<std::uint16_t>(options_.outputReportLength);
        d.featureReportLength = 7;
        d.product = options_.product;
        greeting = vhid::Message(vhid::kDescriptor, d.Encode());
    }
    listener_ = std::make_unique<VirtualHidListener>(
        VirtualHidListener::Events{[this](int host) { OnConnected(host); },
                                   [this](int host, char type, const QByteArray& data) { OnMessage(host, type, data); },
                                   [this](int host) { client_.compare_exchange_strong(host, 0); }},
        greeting);
}

VirtualPeer::~VirtualPeer() { listener_.reset(); }

bool VirtualPeer::Listen()
{
    // Unplugging first lets Listen be called again to plug the device back in.
    Unplug();
    return listener_->Listen(path_);
}

void VirtualPeer::Unplug()
{
    listener_->Close();
    client_ = 0;
}

void VirtualPeer::DropConnection()
{
    if (const int host = client_.exchange(0))
        listener_->Drop(host);
}

// Runs on the listener's thread.
void VirtualPeer::OnConnected(int host)
{
    const int previous = client_.exchange(host);
    // Only one host at a time: the previous one is dropped.
    if (previous)
        listener_->Drop(previous);
    ++connections_;
}

void VirtualPeer::OnMessage(int host, char type, const QByteArray& data)
{
    // Messages from a replaced host are ignored.
    if (host != client_)
        return;
    {
        std::lock_guard lock(mutex_);
        if (type == vhid::kOutput)
            outputs_ << data;
        else if (type == vhid::kFeature)
            features_ << data;
    }
    // Notified after the lock is released; waiters check the count again.
    changed_.notify_all();
}

void VirtualPeer::SendInput(const QByteArray& payload)
{
    QByteArray report(options_.inputReportLength, '\0');
    // For a 3-byte payload at the default length of 65: byte 1, byte 3, the payload, then 60
    // zeros.
    report[0] = 1;
    report[1] = static_cast<char>(payload.size());
    std::memcpy(report.data() + 2, payload.constData(), static_cast<std::size_t>(payload.size()));
    SendInputReport(report);
}

void VirtualPeer::SendInputReport(const QByteArray& report)
{
    if (const int host = client_)
        listener_->Send(host, vhid::Message(vhid::kInput, report));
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
    // count is a total of every output recorded since construction, not only new ones.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return outputs_.size() >= count; });
}
