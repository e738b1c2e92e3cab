/*
 * Serves the hid_* entry points from the virtual devices in the folder given to Configure.
 * hid_enumerate and hid_open_path list that folder through VirtualHidBackend, and the handle that
 * hid_open_path returns wraps one opened HidDevice; writes, feature reports and reads on the
 * handle go through that device. A process-wide mutex guards the configuration and the counters
 * that tests read back. The overlaps counter is atomic instead. Every listing or opening call, and
 * every call on a handle, is marked on a call counter, so a call that starts while another on the
 * same counter is running adds one to overlaps. Until Configure names a folder, listing and
 * opening find nothing.
 */
#include "StandInHidapi.h"

#include "link/VirtualHidBackend.h"

#include <hidapi.h>

#include <QMutex>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace vt::test::standin {
namespace {

QMutex mutex;
Config config;
int opens = 0;
int failedWrites = 0;
// Write countdown: -1 lets every write through, 0 fails every write, and a positive count lets
// that many more writes through.
int writesLeftBeforeFailure = -1;
std::atomic<int> overlaps{0};
std::atomic<int> libraryCalls{0};  // listing and opening calls under way

// Marks one call under way on a counter of calls; counts an overlap when another was.
class InCall {
public:
    explicit InCall(std::atomic<int>& calls) : calls_(calls)
    {
        // fetch_add returns the count from before this call, so anything above 0 means another
        // call on the same counter had not yet returned.
        if (calls_.fetch_add(1) > 0)
            ++overlaps;
        // A call takes a moment on a real bus: an overlap has a window to show in.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The call sites hold this object as a const local, so the count drops only when the whole
    // function returns.
    ~InCall() { calls_.fetch_sub(1); }

private:
    std::atomic<int>& calls_;
};

// Returns a copy taken under the lock, so a call keeps working on one consistent configuration
// even if Configure runs meanwhile.
Config Current()
{
    QMutexLocker lock(&mutex);
    return config;
}

// calloc zeroes the buffer, so the element after the copied text is already the terminator; an
// empty text gives a buffer holding only that terminator. hid_free_enumeration releases it with
// std::free.
wchar_t* WideCopy(const QString& text)
{
    const std::wstring wide = text.toStdWString();
    auto* out = static_cast<wchar_t*>(std::calloc(wide.size() + 1, sizeof(wchar_t)));
    std::copy(wide.begin(), wide.end(), out);
    return out;
}

char* Copy(const QByteArray& bytes)
{
    auto* out = static_cast<char*>(std::calloc(static_cast<std::size_t>(bytes.size()) + 1, 1));
    std::memcpy(out, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return out;
}

} // namespace

// The reset covers only the shared counters and the write countdown; handles already open keep the
// numbering and read countdown they took when they were opened.
void Configure(const Config& c)
{
    QMutexLocker lock(&mutex);
    config = c;
    opens = 0;
    failedWrites = 0;
    writesLeftBeforeFailure = -1;
    overlaps = 0;
}

int OverlappingCalls()
{
    return overlaps;
}

// For example, FailWritesAfter(2) lets two writes through (2 → 1 → 0), and the third write and
// every later one fail.
void FailWritesAfter(int writes)
{
    QMutexLocker lock(&mutex);
    writesLeftBeforeFailure = writes;
}

// Counts one write against FailWritesAfter: false when this one is to fail.
static bool WriteAllowed()
{
    QMutexLocker lock(&mutex);
    // At 0 the count stays at 0, so failing continues until Configure or FailWritesAfter sets it
    // again.
    if (writesLeftBeforeFailure == 0)
        return false;
    if (writesLeftBeforeFailure > 0)
        --writesLeftBeforeFailure;
    return true;
}

int OpenCount()
{
    QMutexLocker lock(&mutex);
    return opens;
}

int FailedWrites()
{
    QMutexLocker lock(&mutex);
    return failedWrites;
}

} // namespace vt::test::standin

using namespace vt;
using namespace vt::test::standin;

// numbered and readsLeftBeforeFailure are copied from the configuration at open time; calls counts
// the calls in progress on this handle only.
struct hid_device_ {
    std::atomic<int> calls{0};
    std::unique_ptr<HidDevice> device;
    bool numbered = true;
    int readsLeftBeforeFailure = -1;
};

int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    return 0;
}

struct hid_device_info HID_API_EXPORT* HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    const InCall call(libraryCalls);
    const Config c = Current();
    if (c.folder.isEmpty())
        return nullptr;
    VirtualHidBackend backend(c.folder);
    hid_device_info* first = nullptr;
    hid_device_info** next = &first;
    for (const HidDeviceInfo& info : backend.Enumerate()) {
        // A zero vendor or product id matches any device, as it does in hidapi.
        if ((vendor_id && info.vendorId != vendor_id) || (product_id && info.productId != product_id))
            continue;
        // A bus lists the product string the device gave the system: the virtual device
        // tells it in its greeting.
        const std::unique_ptr<HidDevice> probe = backend.Open(info, 1);
        if (!probe)
            continue;  // a socket file nobody serves is no device on a bus
        // calloc leaves next null, so the last node added ends the list; next always points at the
        // field the following node is hooked into.
        auto* d = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        d->path = Copy(info.path.toLocal8Bit());
        d->vendor_id = info.vendorId;
        d->product_id = info.productId;
        d->serial_number = WideCopy(QString());
        d->manufacturer_string = WideCopy(QString());
        d->product_string = WideCopy(probe->Product());
        *next = d;
        next = &d->next;
    }
    return first;
}

// Walks the list and frees each node and its strings; a null list frees nothing.
void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info* devs)
{
    while (devs) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

HID_API_EXPORT hid_device* HID_API_CALL hid_open_path(const char* path)
{
    const InCall call(libraryCalls);
    const Config c = Current();
    if (c.folder.isEmpty() || !path)
        return nullptr;
    VirtualHidBackend backend(c.folder);
    const QString wanted = QString::fromLocal8Bit(path);
    // Only the first entry whose path matches is tried; if its open fails, the call returns null
    // without looking further.
    for (const HidDeviceInfo& info : backend.Enumerate()) {
        if (info.path != wanted)
            continue;
        std::unique_ptr<HidDevice> device = backend.Open(info, c.numberedReports ? 1 : 0);
        if (!device)
            return nullptr;
        auto* handle = new hid_device_;
        handle->device = std::move(device);
        handle->numbered = c.numberedReports;
        handle->readsLeftBeforeFailure = c.failReadAfter;
        QMutexLocker lock(&mutex);
        // Counted only after a successful open, and under the lock that OpenCount reads with.
        ++opens;
        return handle;
    }
    return nullptr;
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device* dev)
{
    // The count is never decremented because the handle is deleted; any call still running on this
    // handle counts as an overlap.
    if (dev && dev->calls.fetch_add(1) > 0)
        ++overlaps;
    delete dev;
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    const auto fail = [] {
        QMutexLocker lock(&mutex);
        ++failedWrites;
        return -1;
    };
    // Short-circuit evaluation means the write countdown is used up only by a call with a handle,
    // a buffer and a length. Rejections for a null handle, null buffer or zero length still count
    // as failed writes.
    if (!dev || !data || length == 0 || !WriteAllowed())
        return fail();
    const InCall call(dev->calls);
    const int reportLength = dev->device->OutputReportLength();
    // The first byte is the report id: a numbered device has no report 0, an
    // unnumbered one takes only 0 there. Longer than the report is refused.
    if ((dev->numbered && data[0] == 0) || (!dev->numbered && data[0] != 0) || int(length) > reportLength)
        return fail();
    QByteArray report(reinterpret_cast<const char*>(data), int(length));
    // Pads with zeros up to the output report length; for example, 9 bytes against a 65-byte
    // report gain 56 zero bytes. The return value is still the caller's length.
    report.append(QByteArray(reportLength - int(length), '\0'));
    return dev->device->WriteReport(report) ? int(length) : fail();
}

int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device* dev, const unsigned char* data, size_t length)
{
    // Unlike hid_write, this call has no report id check, no countdown and no failure count.
    if (!dev || !data || length == 0)
        return -1;
    const InCall call(dev->calls);
    return dev->device->SendFeatureReport(QByteArray(reinterpret_cast<const char*>(data), int(length))) ? int(length)
                                                                                                      : -1;
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
    if (!dev || !data)
        return -1;
    const InCall call(dev->calls);
    QByteArray report;
    const int got = dev->device->ReadReport(report, milliseconds);
    // A timeout (0) or an error from the device passes through untouched and does not use up the
    // read countdown.
    if (got <= 0)
        return got;
    // Here the report has already been taken from the device, so a read that fails loses it.
    if (dev->readsLeftBeforeFailure == 0)
        return -1;
    if (dev->readsLeftBeforeFailure > 0)
        --dev->readsLeftBeforeFailure;
    // The virtual device always puts the id first; an unnumbered USB device has none.
    if (!dev->numbered)
        report.remove(0, 1);
    // Copies at most the caller's length; for example, a 65-byte report read into a 64-byte buffer
    // returns 64.
    const int n = int(std::min<std::size_t>(length, static_cast<std::size_t>(report.size())));
    std::memcpy(data, report.constData(), static_cast<std::size_t>(n));
    return n;
}
