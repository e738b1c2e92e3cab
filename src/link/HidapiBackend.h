#pragma once

// Real USB HID devices through hidapi (hidraw on Linux).

#include "link/HidBackend.h"

namespace vt {

class HidapiBackend : public HidBackend {
public:
    HidapiBackend();

    QString Name() const override { return QStringLiteral("hidapi"); }
    QList<HidDeviceInfo> Enumerate() override;
    QList<HidDeviceInfo> EnumerateMatching(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidDevice> Open(const HidDeviceInfo& info, int reportId, QString* why = nullptr) override;

private:
    // hid_enumerate's listing; 0 ids match any device.
    QList<HidDeviceInfo> Listed(std::uint16_t vendorId, std::uint16_t productId);

    bool initialised_ = false;
};

} // namespace vt
