#pragma once

// The HID access USB_Comm is built on: a backend lists devices and opens them;
// an open device writes output and feature reports and reads input reports.
// Two backends implement it: hidapi for real hardware and the virtual device
// (a local socket served by the emulator or a test peer).

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

namespace vt {

struct HidDeviceInfo {
    QString path;               // backend-specific; unique among the backend's devices
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    QString product;
};

class HidDevice {
public:
    virtual ~HidDevice() = default;

    virtual std::uint16_t VendorId() const = 0;
    virtual std::uint16_t ProductId() const = 0;
    virtual QString Product() const = 0;
    // Report lengths including the report-id byte.
    virtual int InputReportLength() const = 0;
    virtual int OutputReportLength() const = 0;

    // One whole report, report id first. False on any error.
    virtual bool WriteReport(const QByteArray& report) = 0;
    virtual bool SendFeatureReport(const QByteArray& report) = 0;

    // Called on the reader thread only. Waits up to timeoutMs for one input report
    // (report id first): 1 = report read, 0 = nothing yet, -1 = error or device gone.
    virtual int ReadReport(QByteArray& report, int timeoutMs) = 0;
    // Wakes a ReadReport that waits (from another thread); a later call waits again.
    virtual void Interrupt() {}
};

class HidBackend {
public:
    virtual ~HidBackend() = default;
    virtual QString Name() const = 0;
    // Present devices in enumeration order.
    virtual QList<HidDeviceInfo> Enumerate() = 0;
    // Present devices with these ids, in enumeration order. A backend whose full listing
    // is costly (every HID device of a Windows PC, once a second while offline) asks
    // the system for these ids only.
    virtual QList<HidDeviceInfo> EnumerateMatching(std::uint16_t vendorId, std::uint16_t productId)
    {
        QList<HidDeviceInfo> out;
        for (const HidDeviceInfo& info : Enumerate())
            if (info.vendorId == vendorId && info.productId == productId)
                out << info;
        return out;
    }
    // Why the last listing could not look where devices would be (a folder refused as
    // not private, say); empty when it looked. Told to people who find no device.
    virtual QString Problem() const { return {}; }
    // A closer look at one listed device, for listings shown to people: false when the
    // entry is there but nothing would answer an open.
    virtual bool Answers(const HidDeviceInfo& info) { (void)info; return true; }
    // Opens a listed device; nullptr when the open fails. reportId is the id byte
    // the owner writes; a backend that reads unnumbered reports without an id byte
    // puts it in front so every report starts with its id.
    // When the device is there but cannot be used, *why says so ("has unusable report
    // lengths").
    virtual std::unique_ptr<HidDevice> Open(const HidDeviceInfo& info, int reportId, QString* why = nullptr) = 0;
};

} // namespace vt
