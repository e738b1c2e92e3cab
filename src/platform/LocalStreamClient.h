#pragma once

// The client end of a local stream to a server that QLocalServer listens on (a Unix socket
// file, a Windows named pipe). On POSIX it is written on the system's own calls, so that the
// editor reaches the virtual device without loading Qt's network libraries (and the Kerberos
// and proxy libraries they bring) when it starts; on Windows it is Qt's local socket.
//
// Connect works on any thread. Start begins the exchange and must be called on a thread that
// runs a Qt event loop; from then on the object belongs to that thread, and its handlers run
// there: what arrived (in order), how much of what was queued went out, and the end of the
// stream (the server closed it, or an error broke it), once.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace vt::platform {

class LocalStreamClient {
public:
    struct Handlers {
        std::function<void(const QByteArray&)> received;
        std::function<void(qint64)> written;
        std::function<void()> closed;
    };

    LocalStreamClient();
    ~LocalStreamClient();  // Abort()
    LocalStreamClient(const LocalStreamClient&) = delete;
    LocalStreamClient& operator=(const LocalStreamClient&) = delete;

    // Connects to the server listening on serverName (a relative name lies in the temporary
    // folder, as QLocalServer places it), waiting up to timeoutMs for a busy server; false
    // when nobody listens there.
    bool Connect(const QString& serverName, int timeoutMs);
    // Begins reading and writing; the notifiers are children of context.
    void Start(Handlers handlers, QObject* context);
    bool IsConnected() const;
    // Queues bytes for the server, which go out as it takes them; false when not connected.
    bool Write(const QByteArray& bytes);
    // Drops the connection and whatever was still queued; no handler runs after it.
    void Abort();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace vt::platform
