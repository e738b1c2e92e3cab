#include "platform/LocalStreamClient.h"

#include <QLocalSocket>
#include <QPointer>

#include <utility>

namespace vt::platform {

// On Windows the stream is Qt's own local socket (a named pipe client): what the program has
// always used there, so the Windows build loads Qt's network library as before.
struct LocalStreamClient::Impl {
    QPointer<QLocalSocket> socket;
    Handlers handlers;
    bool started = false;
    QByteArray unsent;  // written before Start

    void Release()
    {
        handlers = {};
        const bool wasStarted = std::exchange(started, false);
        unsent.clear();
        if (QLocalSocket* s = socket) {
            socket = nullptr;
            s->disconnect();
            s->abort();
            // Once started, its own signal may be what runs now: it goes on the loop's next
            // turn. Before, it is ours alone, on a thread that may run no loop: it goes now.
            if (wasStarted)
                s->deleteLater();
            else
                delete s;
        }
    }

    void End()
    {
        auto closed = std::move(handlers.closed);
        Release();
        if (closed)
            closed();
    }
};

LocalStreamClient::LocalStreamClient() : impl_(std::make_unique<Impl>()) {}

LocalStreamClient::~LocalStreamClient()
{
    Abort();
}

bool LocalStreamClient::Connect(const QString& serverName, int timeoutMs)
{
    Abort();
    auto* socket = new QLocalSocket;
    socket->connectToServer(serverName);
    if (!socket->waitForConnected(timeoutMs)) {
        delete socket;
        return false;
    }
    impl_->socket = socket;
    return true;
}

void LocalStreamClient::Start(Handlers handlers, QObject* context)
{
    Impl& d = *impl_;
    QLocalSocket* socket = d.socket;
    if (!socket)
        return;
    socket->setParent(context);
    d.handlers = std::move(handlers);
    d.started = true;
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [&d, socket] {
        const QByteArray bytes = socket->readAll();
        if (!bytes.isEmpty() && d.handlers.received)
            d.handlers.received(bytes);
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [&d] { d.End(); });
    QObject::connect(socket, &QLocalSocket::errorOccurred, socket, [&d, socket](QLocalSocket::LocalSocketError) {
        if (socket->state() != QLocalSocket::ConnectedState)
            d.End();
    });
    QObject::connect(socket, &QLocalSocket::bytesWritten, socket, [&d](qint64 n) {
        if (d.handlers.written)
            d.handlers.written(n);
    });
    if (!d.unsent.isEmpty()) {
        socket->write(std::exchange(d.unsent, {}));
        socket->flush();
    }
    // The device may have greeted already: take it on the loop's next turn.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
}

bool LocalStreamClient::IsConnected() const
{
    return impl_->socket && impl_->socket->state() == QLocalSocket::ConnectedState;
}

bool LocalStreamClient::Write(const QByteArray& bytes)
{
    Impl& d = *impl_;
    if (!IsConnected())
        return false;
    if (!d.started) {
        d.unsent += bytes;
        return true;
    }
    d.socket->write(bytes);
    d.socket->flush();  // out now, not on the next turn of the loop
    return true;
}

void LocalStreamClient::Abort()
{
    impl_->Release();
}

} // namespace vt::platform
