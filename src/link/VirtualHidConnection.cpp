#include "link/VirtualHidConnection.h"

#include <QLocalSocket>

#include <algorithm>
#include <chrono>

namespace vt {

VirtualHidConnection::VirtualHidConnection() = default;

VirtualHidConnection::~VirtualHidConnection()
{
    io_.Run([this] {
        if (socket_)
            socket_->abort();
    });
    io_.Stop();  // deletes the socket on its thread
}

bool VirtualHidConnection::Open(const QString& serverName, int timeoutMs)
{
    bool connected = false;
    io_.Run([&] {
        socket_ = new QLocalSocket(io_.Context());
        QObject::connect(socket_, &QLocalSocket::readyRead, socket_, [this] { OnReadable(); });
        QObject::connect(socket_, &QLocalSocket::disconnected, socket_, [this] { MarkClosed(); });
        QObject::connect(socket_, &QLocalSocket::errorOccurred, socket_, [this](QLocalSocket::LocalSocketError) {
            if (socket_->state() != QLocalSocket::ConnectedState)
                MarkClosed();
        });
        QObject::connect(socket_, &QLocalSocket::bytesWritten, socket_,
                         [this](qint64 written) { unwritten_ -= written; });
        socket_->connectToServer(serverName);
        connected = socket_->waitForConnected(timeoutMs);
        // The device may have greeted already: take it before the first Next waits.
        if (connected && socket_->bytesAvailable() > 0)
            OnReadable();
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
        io_.Post([this] {
            if (socket_)
                socket_->abort();
        });
        return false;
    }
    unwritten_ += message.size();
    io_.Post([this, message] {
        if (!socket_ || socket_->state() != QLocalSocket::ConnectedState)
            return;
        socket_->write(message);
        socket_->flush();  // out now, not on the next turn of the loop
    });
    return true;
}

void VirtualHidConnection::OnReadable()
{
    const QByteArray bytes = socket_->readAll();
    if (bytes.isEmpty())
        return;
    bool overflow = false;
    {
        std::lock_guard lock(mutex_);
        reader_.Append(bytes.constData(), int(bytes.size()));
        overflow = reader_.Buffered() > kMaxUnread;
    }
    arrived_.notify_all();
    if (overflow) {
        MarkClosed();
        socket_->abort();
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
