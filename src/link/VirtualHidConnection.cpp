#include "link/VirtualHidConnection.h"

#include <algorithm>
#include <chrono>

namespace vt {

VirtualHidConnection::VirtualHidConnection() = default;

VirtualHidConnection::~VirtualHidConnection()
{
    io_.Run([this] { stream_.Abort(); });
    io_.Stop();
}

bool VirtualHidConnection::Open(const QString& serverName, int timeoutMs)
{
    bool connected = false;
    io_.Run([&] {
        connected = stream_.Connect(serverName, timeoutMs);
        if (!connected)
            return;
        // A greeting the device sent already is taken on the thread's next turn.
        stream_.Start({[this](const QByteArray& bytes) { OnReceived(bytes); },
                       [this](qint64 written) { unwritten_ -= written; }, [this] { MarkClosed(); }},
                      io_.Context());
    });
    if (!connected)
        MarkClosed();
    return connected;
}

bool VirtualHidConnection::Send(const QByteArray& message)
{
    {
        std::lock_guard lock(mutex_);
        if (closed_)
            return false;
    }
    if (unwritten_ + message.size() > kMaxUnwritten) {
        // The device has stopped reading: writing on would only fill memory.
        MarkClosed();
        io_.Post([this] { stream_.Abort(); });
        return false;
    }
    unwritten_ += message.size();
    // Out now as far as the device takes it, the rest as it reads.
    io_.Post([this, message] { stream_.Write(message); });
    return true;
}

void VirtualHidConnection::OnReceived(const QByteArray& bytes)
{
    bool overflow = false;
    {
        std::lock_guard lock(mutex_);
        reader_.Append(bytes.constData(), int(bytes.size()));
        overflow = reader_.Buffered() > kMaxUnread;
    }
    arrived_.notify_all();
    if (overflow) {
        MarkClosed();
        stream_.Abort();
    }
}

void VirtualHidConnection::MarkClosed()
{
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    arrived_.notify_all();
}

int VirtualHidConnection::Next(char* type, QByteArray* data, int timeoutMs)
{
    std::unique_lock lock(mutex_);
    // reader_.Next takes the message when there is one, so the predicate keeps its answer.
    bool got = false;
    const auto check = [&] {
        if (reader_.Next(type, data)) {
            got = true;
            return true;
        }
        return closed_ || interrupted_;
    };
    arrived_.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)), check);
    if (got)
        return 1;
    if (interrupted_) {
        interrupted_ = false;
        return 0;
    }
    return closed_ ? -1 : 0;
}

void VirtualHidConnection::Interrupt()
{
    {
        std::lock_guard lock(mutex_);
        interrupted_ = true;
    }
    arrived_.notify_all();
}

} // namespace vt
