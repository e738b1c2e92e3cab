#include "link/HidapiBackend.h"

#include <hidapi/hidapi.h>

#include <vector>

namespace vt {

namespace {

// hidapi 0.13 cannot read report lengths on Linux: 64 data bytes plus the id byte.
constexpr int kAssumedReportLength = 65;

QString FromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// Reads run on the reader thread while writes come from the owner's thread; on
// hidraw both are plain read()/write() calls on one descriptor, which the kernel
// serialises. Only hid_error's text is shared, and it is not used.
class HidapiDevice : public HidDevice {
public:
    HidapiDevice(hid_device* handle, const HidDeviceInfo& info, int reportId)
        : handle_(handle), info_(info), prependId_(reportId == 0)
    {
    }
    ~HidapiDevice() override { hid_close(handle_); }

    std::uint16_t VendorId() const override { return info_.vendorId; }
    std::uint16_t ProductId() const override { return info_.productId; }
    QString Product() const override { return info_.product; }
    int InputReportLength() const override { return kAssumedReportLength; }
    int OutputReportLength() const override { return kAssumedReportLength; }

    bool WriteReport(const QByteArray& report) override
    {
        return hid_write(handle_, reinterpret_cast<const unsigned char*>(report.constData()),
                         static_cast<std::size_t>(report.size()))
            >= 0;
    }

    bool SendFeatureReport(const QByteArray& report) override
    {
        return hid_send_feature_report(handle_, reinterpret_cast<const unsigned char*>(report.constData()),
                                       static_cast<std::size_t>(report.size()))
            >= 0;
    }

    int ReadReport(QByteArray& report, int timeoutMs) override
    {
        unsigned char buffer[kAssumedReportLength + 1];
        unsigned char* target = prependId_ ? buffer + 1 : buffer;
        buffer[0] = 0;
        const int n = hid_read_timeout(handle_, target, kAssumedReportLength, timeoutMs);
        if (n < 0)
            return -1;
        if (n == 0)
            return 0;
        // Devices without numbered reports deliver no id byte; put the 0 id in front.
        report = QByteArray(reinterpret_cast<const char*>(buffer), n + (prependId_ ? 1 : 0));
        return 1;
    }

private:
    hid_device* handle_;
    HidDeviceInfo info_;
    bool prependId_;
};

} // namespace

HidapiBackend::HidapiBackend() : initialised_(hid_init() == 0) {}

QList<HidDeviceInfo> HidapiBackend::Enumerate()
{
    QList<HidDeviceInfo> out;
    if (!initialised_)
        return out;
    hid_device_info* list = hid_enumerate(0, 0);
    for (hid_device_info* d = list; d; d = d->next) {
        HidDeviceInfo info;
        info.path = QString::fromLocal8Bit(d->path);
        info.vendorId = d->vendor_id;
        info.productId = d->product_id;
        info.product = FromWide(d->product_string);
        out << info;
    }
    hid_free_enumeration(list);
    return out;
}

std::unique_ptr<HidDevice> HidapiBackend::Open(const HidDeviceInfo& info, int reportId, QString*)
{
    if (!initialised_)
        return nullptr;
    hid_device* handle = hid_open_path(info.path.toLocal8Bit().constData());
    if (!handle)
        return nullptr;
    return std::make_unique<HidapiDevice>(handle, info, reportId);
}

} // namespace vt
