#pragma once

// The device's end of the virtual HID device: a QLocalServer at a device entry and
// the connections of the hosts that open it, all owned by one I/O thread. The owner
// hears of hosts and their messages through callbacks, which run on that thread,
// and sends from any thread. Used by the emulator and by test peers.

#include "link/IoThread.h"
#include "link/VirtualHidProtocol.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <atomic>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace vt {

class VirtualHidListener {
public:
    struct Events {
        std::function<void(int host)> connected;
        std::function<void(int host, char type, const QByteArray& data)> message;
        std::function<void(int host)> disconnected;
    };
    // A host that takes its reports slower than this much piles up is dropped.
    static constexpr qint64 kMaxUnwritten = 4 << 20;

    // greeting: sent to every host first, before anything else (the descriptor message).
    VirtualHidListener(Events events, QByteArray greeting);
    ~VirtualHidListener();  // Close(), then the thread ends
    VirtualHidListener(const VirtualHidListener&) = delete;
    VirtualHidListener& operator=(const VirtualHidListener&) = delete;

    // Listens at the device entry path. An entry somebody listens on, or anything
    // there that is not a device entry, is refused ("... is in use"); a stale entry
    // nobody listens on is replaced.
    bool Listen(const QString& path, QString* error = nullptr);
    // Unplugging: every connection closes and the entry goes away. When it returns the
    // hosts' ends have seen the close.
    void Close();
    bool Listening() const { return listening_; }

    // Queue one whole message for a host, or for every host.
    void Send(int host, const QByteArray& message);
    void SendToAll(const QByteArray& message);
    // Closes one host's connection (the device stays listening).
    void Drop(int host);

private:
    struct Host {
        QLocalSocket* socket = nullptr;
        vhid::MessageReader reader;  // keeps a message's first bytes until its rest comes
    };
    void Accept();
    void Read(int id);
    void Write(int id, const QByteArray& message);
    // Tells the owner, closes the host's connection and forgets it; nothing for an unknown id.
    void DropHost(int id);

    Events events_;
    QByteArray greeting_;
    IoThread io_;
    // Everything below lives on io_.
    QLocalServer* server_ = nullptr;
    QString path_;
    QHash<int, Host> hosts_;
    int nextId_ = 1;
    std::atomic<bool> listening_{false};
};

} // namespace vt
