#pragma once

// Real USB HID devices through hidapi (hidraw on Linux).

#include "link/HidBackend.h"

namespace vt {

class HidapiBackend : public HidBackend {
public:
    HidapiBackend();

    QString Name() const override { return QStringLiteral("hidapi"); }
    QList<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const HidDeviceInfo& info, int reportId, QString* why = nullptr) override;

private:
    bool initialised_ = false;
};

} // namespace vt
