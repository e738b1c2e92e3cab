#pragma once

// A minimal virtual HID device for transport tests: listens on a socket file,
// sends its descriptor to every host that connects, records the reports the host
// writes and sends input reports on request. One host at a time: a new one
// replaces the old. Its sockets live on their own I/O thread.

#include "link/VirtualHidListener.h"
#include "link/VirtualHidProtocol.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>

class VirtualPeer {
public:
    struct Options {
        std::uint16_t vendorId = 0x0483;
        std::uint16_t productId = 0x5750;
        int inputReportLength = 65;
        int outputReportLength = 65;
        QString tag = QStringLiteral("peer");
        bool sendDescriptor = true;
        QString product = QStringLiteral("Test peer");  // the product name the descriptor gives
    };

    VirtualPeer(const QString& dir, Options options);
    ~VirtualPeer();

    QString Path() const { return path_; }
    bool Listen();
    // Closes the host's connection, stops listening and removes the socket file.
    void Unplug();
    // Closes the host's connection only (the device stays listening).
    void DropConnection();
    // An input report: id 1, count, payload, padded to the input report length.
    void SendInput(const QByteArray& payload);
    // A whole input report as given (no padding).
    void SendInputReport(const QByteArray& report);

    QList<QByteArray> Outputs() const;
    QList<QByteArray> Features() const;
    int Connections() const { return connections_; }
    bool WaitForOutputs(int count, int timeoutMs) const;

private:
    void OnConnected(int host);
    void OnMessage(int host, char type, const QByteArray& data);

    QString path_;
    Options options_;
    std::atomic<int> client_{0};  // the host being served, 0: none
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    QList<QByteArray> outputs_;
    QList<QByteArray> features_;
    std::unique_ptr<vt::VirtualHidListener> listener_;
};
