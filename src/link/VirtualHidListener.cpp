/*
 * Serves one virtual device entry. On its I/O thread, a QLocalServer listens under a fresh server
 * name that is published at the entry path, and each accepted connection becomes a host with its
 * own id and message reader. Listen, Close and Drop run their work on that thread and wait for it,
 * while Send and SendToAll only post. Every callback runs on that thread. A host is erased before
 * its socket is aborted, so the disconnect raised by the abort finds nothing and the owner hears
 * of each drop once.
 */
#include "link/VirtualHidListener.h"

#include "link/VirtualHidProtocol.h"
#include "platform/VirtualDeviceFolder.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace vt {

VirtualHidListener::VirtualHidListener(Events events, QByteArray greeting)
    : events_(std::move(events)), greeting_(std::move(greeting))
{
}

VirtualHidListener::~VirtualHidListener()
{
    Close();
    io_.Stop();
}

bool VirtualHidListener::Listen(const QString& path, QString* error)
{
    QString why;
    io_.Run([&] {
        // A second Listen changes nothing and, with why still empty, returns true.
        if (server_)
            return;
        // exists() follows links, so a dangling symlink is caught only by isSymLink.
        const bool present = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
        if (present) {
            // Only an entry nobody listens on may be replaced.
            if (!platform::IsDeviceEntry(path) || vhid::SocketIsListening(path)) {
                why = QStringLiteral("%1 is in use").arg(path);
                return;
            }
            platform::RemoveDeviceEntry(path);
        }
        auto* server = new QLocalServer(io_.Context());
        // Only this user may connect to the server.
        server->setSocketOptions(QLocalServer::UserAccessOption);
        const QString serverName = platform::NewDeviceServerName(path);
        if (!server->listen(serverName)) {
            why = QStringLiteral("cannot listen on %1: %2").arg(path, server->errorString());
            delete server;
            return;
        }
        // If the entry cannot be published, the server is deleted and why already holds the
        // reason.
        if (!platform::PublishDeviceEntry(path, serverName, &why)) {
            delete server;
            return;
        }
        QObject::connect(server, &QLocalServer::newConnection, server, [this] { Accept(); });
        server_ = server;
        path_ = path;
        listening_ = true;
    });
    if (!why.isEmpty() && error)
        *error = why;
    return why.isEmpty() && listening_;
}

void VirtualHidListener::Close()
{
    io_.Run([this] {
        // The keys are copied because DropHost erases from hosts_ while this loop runs.
        const QList<int> ids = hosts_.keys();
        for (int id : ids)
            DropHost(id);
        if (server_) {
            server_->close();  // removes the socket file where there is one
            delete server_;
            server_ = nullptr;
            platform::RemoveDeviceEntry(path_);
        }
        listening_ = false;
    });
}

void VirtualHidListener::Accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Ids only increase, so a late callback for a dropped host cannot reach a newer one.
        const int id = nextId_++;
        socket->setParent(io_.Context());  // lives on after the server closes, until dropped
        hosts_.insert(id, Host{socket, {}});
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, id] { Read(id); });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, id] { DropHost(id); });
        // The owner knows the host before the host can know it is connected.
        if (events_.connected)
            events_.connected(id);
        // Writes posted by the connected callback run on this thread after Accept returns, so the
        // greeting still goes out first.
        if (!greeting_.isEmpty())
            Write(id, greeting_);
        // Bytes that came before readyRead was connected would otherwise wait for the next
        // arrival.
        if (socket->bytesAvailable() > 0)
            Read(id);
    }
}

void VirtualHidListener::Read(int id)
{
    const auto it = hosts_.find(id);
    if (it == hosts_.end())
        return;
    const QByteArray bytes = it->socket->readAll();
    it->reader.Append(bytes.constData(), int(bytes.size()));
    // All complete messages are taken out before any callback runs, and the iterator is not used
    // afterwards, since a callback may drop the host and erase its entry.
    QList<std::pair<char, QByteArray>> messages;
    char type = 0;
    QByteArray data;
    while (it->reader.Next(&type, &data))
        messages.append({type, data});
    for (const auto& [kind, body] : messages) {
        if (!hosts_.contains(id))
            break;  // the owner dropped the host meanwhile
        if (events_.message)
            events_.message(id, kind, body);
    }
}

void VirtualHidListener::Write(int id, const QByteArray& message)
{
    const auto it = hosts_.find(id);
    if (it == hosts_.end())
        return;
    QLocalSocket* socket = it->socket;
    // The check counts both what the socket still holds and the new message.
    if (socket->bytesToWrite() + message.size() > kMaxUnwritten) {
        DropHost(id);  // the host has stopped reading
        return;
    }
    socket->write(message);
    socket->flush();
}

void VirtualHidListener::Send(int host, const QByteArray& message)
{
    // The message is copied into the posted task; a host gone by the time it runs is skipped by
    // Write.
    io_.Post([this, host, message] { Write(host, message); });
}

void VirtualHidListener::SendToAll(const QByteArray& message)
{
    io_.Post([this, message] {
        const QList<int> ids = hosts_.keys();
        for (int id : ids)
            Write(id, message);
    });
}

void VirtualHidListener::Drop(int host)
{
    // Run waits, so the owner's disconnected callback has run when Drop returns.
    io_.Run([this, host] { DropHost(host); });
}

void VirtualHidListener::DropHost(int id)
{
    const auto it = hosts_.find(id);
    if (it == hosts_.end())
        return;
    QLocalSocket* socket = it->socket;
    // Forgotten first: the abort below signals the disconnect again.
    hosts_.erase(it);
    if (events_.disconnected)
        events_.disconnected(id);
    socket->abort();
    socket->deleteLater();
}

} // namespace vt
