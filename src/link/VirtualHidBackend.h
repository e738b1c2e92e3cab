#pragma once

// Host side of the virtual HID device: lists the device sockets in the private
// socket folder and speaks the virtual device protocol with the one it opens.

#include "link/HidBackend.h"

namespace vt {

class VirtualHidBackend : public HidBackend {
public:
    // dir empty: vhid::DefaultSocketDir().
    explicit VirtualHidBackend(QString dir = {});

    QString Name() const override { return QStringLiteral("virtual"); }
    // Socket files named <vid>-<pid>-<anything>.sock, sorted by name; nothing when the
    // folder is missing or not private to this user.
    QList<HidDeviceInfo> Enumerate() override;
    // Whether somebody listens on the socket (a socket file nobody listens on is absent).
    bool Answers(const HidDeviceInfo& info) override;
    // Connects and waits for the device's descriptor; nullptr when nobody listens, the
    // descriptor does not come within the open time-out or its report lengths are unusable.
    std::unique_ptr<HidDevice> Open(const HidDeviceInfo& info, int reportId, QString* why = nullptr) override;

    QString Problem() const override { return problem_; }

    QString Dir() const { return dir_; }
    void SetOpenTimeoutMs(int ms) { openTimeoutMs_ = ms; }

private:
    QString dir_;
    QString problem_;
    int openTimeoutMs_ = 1000;
};

} // namespace vt
