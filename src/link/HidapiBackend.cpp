#include "link/HidapiBackend.h"

#include <hidapi.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace vt {

namespace {

// hidapi 0.13 cannot read report lengths on Linux: 64 data bytes plus the id byte.
constexpr int kAssumedReportLength = 65;

// A read waits this long at most while it holds the handle: a write waits no longer for
// its turn, and the reader thread wakes no more often than a full-speed endpoint sends.
constexpr int kReadSliceMs = 1;

QString FromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// hidapi keeps an error text per handle (and one for the library) that every call frees
// and replaces: two calls at once on one handle, a read on the reader thread and a write
// from the owner's, free the same text twice when a device is pulled. So every call that
// lists or opens goes under one lock, and every call on one handle goes under the
// handle's own.
std::mutex& LibraryMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Whose turn the handle is: a read holds it for one short slice at a time and gives way
// to a write (or feature report) that waits, so writes are never held up by a long read.
class HandleTurns {
public:
    // Runs call with the handle to itself, before any read that has not started yet.
    template <typename Call>
    auto Write(Call call)
    {
        std::unique_lock lock(mutex_);
        ++writersWaiting_;
        free_.wait(lock, [this] { return !busy_; });
        --writersWaiting_;
        return Hold(lock, call);
    }
    // Runs call with the handle to itself once no write waits.
    template <typename Call>
    auto Read(Call call)
    {
        std::unique_lock lock(mutex_);
        free_.wait(lock, [this] { return !busy_ && writersWaiting_ == 0; });
        return Hold(lock, call);
    }

private:
    // The turn is this caller's: the handle is held for the call, then given to the next.
    template <typename Call>
    auto Hold(std::unique_lock<std::mutex>& lock, Call& call)
    {
        busy_ = true;
        lock.unlock();
        auto result = call();
        lock.lock();
        busy_ = false;
        lock.unlock();
        free_.notify_all();
        return result;
    }

    std::mutex mutex_;
    std::condition_variable free_;
    bool busy_ = false;
    int writersWaiting_ = 0;
};

class HidapiDevice : public HidDevice {
public:
    HidapiDevice(hid_device* handle, const HidDeviceInfo& info, int reportId)
        : handle_(handle), info_(info), prependId_(reportId == 0)
    {
    }
    // Closed in its turn too, so that a call still running on another thread ends first.
    ~HidapiDevice() override
    {
        turns_.Write([this] {
            hid_close(handle_);
            return 0;
        });
    }

    std::uint16_t VendorId() const override { return info_.vendorId; }
    std::uint16_t ProductId() const override { return info_.productId; }
    QString Product() const override { return info_.product; }
    int InputReportLength() const override { return kAssumedReportLength; }
    int OutputReportLength() const override { return kAssumedReportLength; }

    bool WriteReport(const QByteArray& report) override
    {
        return turns_.Write([&] {
            return hid_write(handle_, reinterpret_cast<const unsigned char*>(report.constData()),
                             static_cast<std::size_t>(report.size()));
        }) >= 0;
    }

    bool SendFeatureReport(const QByteArray& report) override
    {
        return turns_.Write([&] {
            return hid_send_feature_report(handle_, reinterpret_cast<const unsigned char*>(report.constData()),
                                           static_cast<std::size_t>(report.size()));
        }) >= 0;
    }

    int ReadReport(QByteArray& report, int timeoutMs) override
    {
        unsigned char buffer[kAssumedReportLength + 1];
        unsigned char* target = prependId_ ? buffer + 1 : buffer;
        buffer[0] = 0;
        // The wait is cut into slices so that a write between two of them gets the handle.
        interrupted_ = false;
        int waited = 0;
        int n = 0;
        do {
            const int slice = std::min(kReadSliceMs, timeoutMs - waited);
            n = turns_.Read([&] { return hid_read_timeout(handle_, target, kAssumedReportLength, slice); });
            waited += slice;
        } while (n == 0 && waited < timeoutMs && !interrupted_);
        if (n < 0)
            return -1;
        if (n == 0)
            return 0;
        // Devices without numbered reports deliver no id byte; put the 0 id in front.
        report = QByteArray(reinterpret_cast<const char*>(buffer), n + (prependId_ ? 1 : 0));
        return 1;
    }

    void Interrupt() override { interrupted_ = true; }

private:
    hid_device* handle_;
    HidDeviceInfo info_;
    bool prependId_;
    HandleTurns turns_;
    std::atomic<bool> interrupted_{false};
};

} // namespace

HidapiBackend::HidapiBackend()
{
    std::lock_guard guard(LibraryMutex());
    initialised_ = hid_init() == 0;
}

QList<HidDeviceInfo> HidapiBackend::Enumerate()
{
    return Listed(0, 0);
}

QList<HidDeviceInfo> HidapiBackend::EnumerateMatching(std::uint16_t vendorId, std::uint16_t productId)
{
    // hidapi reads 0 as "any": id 0 is no device of ours, so it lists nothing.
    if (vendorId == 0 || productId == 0)
        return {};
    return Listed(vendorId, productId);
}

QList<HidDeviceInfo> HidapiBackend::Listed(std::uint16_t vendorId, std::uint16_t productId)
{
    QList<HidDeviceInfo> out;
    if (!initialised_)
        return out;
    std::lock_guard guard(LibraryMutex());
    hid_device_info* list = hid_enumerate(vendorId, productId);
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
    hid_device* handle = nullptr;
    {
        std::lock_guard guard(LibraryMutex());
        handle = hid_open_path(info.path.toLocal8Bit().constData());
    }
    if (!handle)
        return nullptr;
    return std::make_unique<HidapiDevice>(handle, info, reportId);
}

} // namespace vt
