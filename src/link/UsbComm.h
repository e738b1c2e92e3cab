#pragma once

// USB_Comm: the byte transport to the processor. Finds the device by vendor and
// product id over its backends (hidapi, virtual device), cuts outgoing bytes into
// output reports (report id, count, payload, zero padding), delivers the payload of
// every input report through DataArrival on the owner's thread, and re-searches
// after a silence to notice unplugging and replugging (Plug). It knows nothing
// about frames.

#include "link/DeviceLock.h"
#include "link/HidBackend.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace vt {

class HidReader;
class LinkTrace;
class ReportInbox;

struct UsbCommTiming {
    int pollIntervalMs = 5;   // the transport poll tick
    int plugTicks = 80;       // a silence of more ticks than this runs Connect
    int readWaitMs = 20;      // how long the reader thread waits per read call
    // Input reports that may wait for the owner before the device counts as lost:
    // four seconds of a full-speed endpoint, far beyond what a working device sends.
    int inboxCapacity = 4096;
};

struct UsbCommStats {
    qint64 reportsOut = 0;    // output reports written
    qint64 reportsIn = 0;     // input reports received
    qint64 reportsMerged = 0; // marker-only reports merged while they waited
    int inboxHighWater = 0;   // the most reports that waited for the owner at once
};

class USB_Comm : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxChunk = 60;
    // MatchingDevices looks at this many device entries at once at most.
    static constexpr int kMaxLookingThreads = 16;

    explicit USB_Comm(std::vector<std::unique_ptr<HidBackend>> backends, QObject* parent = nullptr);
    ~USB_Comm() override;

    // Ids as hexadecimal literals "&H483". When either is empty, both take the
    // defaults of the device type (type 1: "&H1A86" / "&HE010", any other: "&H483" / "&H5750").
    QString VendorID() const { return vendorId_; }
    QString ProductID() const { return productId_; }
    int DeviceType() const { return deviceType_; }
    void SetVendorID(const QString& text) { vendorId_ = text; }
    void SetProductID(const QString& text) { productId_ = text; }
    void SetDeviceType(int type) { deviceType_ = type; }
    // While set, the device type's default ids are matched instead of the two properties.
    void SetDeviceSimulator(bool on) { simulator_ = on; }
    // While not empty, Connect opens only the matching device at this path (as
    // MatchingDevices and DevicePath give it), so one of several processors is kept.
    void SetWantedPath(const QString& path) { wantedPath_ = path; }
    void SetTiming(const UsbCommTiming& timing);

    // Starts and stops the poll tick (only a running program polls). With the background
    // search on, Start also begins the first search at once, off the owner's thread.
    void Start();
    void Stop();

    // Searches the backends for a matching device and opens the first that opens.
    // True when a matching device is present. Raises Plug(true) when a device was newly
    // opened, Plug(false) when the open device is no longer found.
    bool Connect();
    // With it on, the first search (Start) and the poll tick's searches run on a thread of
    // their own and their result is taken on the owner's thread: listing, and opening a
    // device that is slow to introduce itself (or never does), never hold up the window.
    // Connect stays a waiting call.
    void SetBackgroundSearch(bool on);
    // Why the last Connect opened nothing although a matching device is present
    // ("device ... has unusable report lengths", "The processor is in use by vtctl
    // (process 4242)."); empty when nothing was there.
    QString ConnectError() const { return connectError_; }
    // Stops the poll tick and closes the open device without raising Plug: the program
    // lets go of the processor (Connect opens it again).
    void Disconnect();
    // Sends the whole array in output reports; true when every report was written.
    // The first write error closes the device (Plug(false)).
    bool SendData(const QByteArray& data);

    bool IsConnected() const { return device_ != nullptr; }
    QString DevicePath() const { return devicePath_; }
    QString ProductName() const;
    int InputReportLength() const;
    int OutputReportLength() const;
    // The ids Connect compares with; false when the text is not a 16-bit "&H" number.
    bool EffectiveIds(std::uint16_t* vendorId, std::uint16_t* productId) const;
    // Present devices that match the ids, over every backend, without opening them;
    // virtual devices nobody serves are left out. Paths carry the backend's name. With
    // askProduct, a device whose listing has no product name is opened and asked for it.
    // Empty, with the reason in BackendProblems(), when no thread could be started to look.
    QList<HidDeviceInfo> MatchingDevices(bool askProduct = false);

    // Where every report written and received is recorded; null for none. Not owned.
    void SetTrace(LinkTrace* trace) { trace_ = trace; }

    // Why the backends could not look everywhere devices would be (see HidBackend::Problem).
    QString BackendProblems() const;

    UsbCommStats Stats() const;
    void ResetStats() { stats_ = {}; }

    // "&H483" -> 0x483; also accepts a plain hexadecimal number. False beyond 16 bits.
    static bool ParseHexId(const QString& text, std::uint16_t* id);
    static int ReportIdForType(int deviceType) { return deviceType == 1 ? 0 : 1; }

signals:
    // The payload bytes of one input report that carries at least one.
    void DataArrival(const QByteArray& data);
    void Plug(bool plugged);
    // ConnectError changed (a search found the processor held by another program, say).
    void connectErrorChanged(const QString& error);

private:
    struct Match {
        HidBackend* backend;
        HidDeviceInfo info;
    };
    // What a search looks for, taken on the owner's thread.
    struct SearchRequest {
        bool idsValid = false;
        std::uint16_t vendor = 0;
        std::uint16_t product = 0;
        QString wantedPath;
        int deviceType = 0;
        QString openPath;  // the device open when the search started; empty: none
    };
    // What it found: the open device still listed, or a newly opened one with its lock.
    struct SearchResult {
        bool stillThere = false;
        std::unique_ptr<HidDevice> device;
        std::unique_ptr<DeviceLock> lock;
        QString path;
        QString error;
    };
    SearchRequest CurrentRequest();
    // Lists and opens; any thread (the backends are used under backendMutex_).
    SearchResult Search(const SearchRequest& request);
    // Takes a search's result on the owner's thread.
    bool Apply(const SearchRequest& request, SearchResult result);
    void SearchInBackground();
    QString ProblemsOfBackends() const;  // under backendMutex_
    QList<Match> FindMatches(std::uint16_t vendorId, std::uint16_t productId);
    void ApplyDefaultIds();
    void PollTick();
    void CloseDevice();
    void DeviceLost();
    void OnInbox(quint64 generation, bool lost);
    void DeliverQueued();

    std::vector<std::unique_ptr<HidBackend>> backends_;
    QString vendorId_;
    QString productId_;
    int deviceType_ = 0;
    bool simulator_ = false;
    QString wantedPath_;
    UsbCommTiming timing_;
    QTimer pollTimer_;
    int usbplugticks_ = 0;

    std::unique_ptr<HidDevice> device_;
    std::unique_ptr<HidReader> reader_;
    std::shared_ptr<ReportInbox> inbox_;
    void setConnectError(const QString& error);

    QString connectError_;
    std::unique_ptr<DeviceLock> lock_;  // held while device_ is open
    mutable std::mutex backendMutex_;
    QString lookProblem_;  // why MatchingDevices could not look; under backendMutex_
    bool backgroundSearch_ = false;
    // A Qt thread rather than an adopted one: the virtual devices' sockets are Qt objects.
    std::unique_ptr<QThread> searcher_;
    QString devicePath_;
    quint64 generation_ = 0;  // tells batches of an earlier open apart
    std::deque<QByteArray> incoming_;
    UsbCommStats stats_;
    LinkTrace* trace_ = nullptr;
};

// hidapi first, then the virtual devices in vhid::DefaultSocketDir() (or socketDir).
std::vector<std::unique_ptr<HidBackend>> DefaultHidBackends(const QString& socketDir = {});

} // namespace vt
