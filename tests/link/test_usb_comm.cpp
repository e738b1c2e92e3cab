#include "VirtualPeer.h"

#include "link/UsbComm.h"
#include "link/VirtualHidBackend.h"
#include "link/VirtualHidProtocol.h"
#include "platform/VirtualDeviceFolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

using namespace vt;

namespace {

std::unique_ptr<USB_Comm> MakeComm(const QString& dir, int deviceType = 0)
{
    std::vector<std::unique_ptr<HidBackend>> backends;
    backends.push_back(std::make_unique<VirtualHidBackend>(dir));
    auto comm = std::make_unique<USB_Comm>(std::move(backends));
    comm->SetDeviceType(deviceType);
    comm->SetTiming({1, 10, 10});
    return comm;
}

// A backend that lists nothing and keeps which ids it was asked for: a full listing
// would fail the test, since a system backend lists every HID device that way.
class AskedIdsBackend : public HidBackend {
public:
    QList<std::pair<std::uint16_t, std::uint16_t>>* asked;
    explicit AskedIdsBackend(QList<std::pair<std::uint16_t, std::uint16_t>>* a) : asked(a) {}
    QString Name() const override { return QStringLiteral("asked"); }
    QList<HidDeviceInfo> Enumerate() override
    {
        asked->append({0, 0});
        return {};
    }
    QList<HidDeviceInfo> EnumerateMatching(std::uint16_t vendorId, std::uint16_t productId) override
    {
        asked->append({vendorId, productId});
        return {};
    }
    std::unique_ptr<HidDevice> Open(const HidDeviceInfo&, int, QString*) override { return nullptr; }
};

// A device entry that nobody listens on, as a crashed device leaves it.
void MakeStaleSocket(const QString& path)
{
    QLocalServer server;
#ifdef Q_OS_WIN
    // The entry is a marker naming a pipe; the pipe goes, the marker stays.
    const QString name = platform::NewDeviceServerName(path);
    QVERIFY(server.listen(name));
    QVERIFY(platform::PublishDeviceEntry(path, name));
#else
    // The entry is the socket file: a server listens under another name, its file is
    // renamed into place, then the server goes (and removes only the name it made).
    const QString listening = path + QStringLiteral(".tmp");
    QVERIFY(server.listen(listening));
    QVERIFY(QFile::rename(listening, path));
#endif
    server.close();
    QVERIFY(QFileInfo::exists(path));
}

QByteArray Report(int id, const QByteArray& payload, int length)
{
    QByteArray r(length, '\0');
    r[0] = static_cast<char>(id);
    r[1] = static_cast<char>(payload.size());
    r.replace(2, payload.size(), payload);
    return r;
}

// The virtual backend, noting on which thread each listing and open ran.
class ThreadNotingBackend : public VirtualHidBackend {
public:
    ThreadNotingBackend(const QString& dir, std::atomic<int>* onMainThread) : VirtualHidBackend(dir), main_(onMainThread)
    {
        SetOpenTimeoutMs(200);
    }
    QList<HidDeviceInfo> Enumerate() override
    {
        note();
        return VirtualHidBackend::Enumerate();
    }
    std::unique_ptr<HidDevice> Open(const HidDeviceInfo& info, int reportId, QString* why) override
    {
        note();
        return VirtualHidBackend::Open(info, reportId, why);
    }

private:
    void note()
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++*main_;
    }
    std::atomic<int>* main_;
};

} // namespace

class TestUsbComm : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void hexIds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("id");
        QTest::newRow("&H483") << "&H483" << 0x0483;
        QTest::newRow("&HE010 above 0x7FFF") << "&HE010" << 0xE010;
        QTest::newRow("lower case") << "&h1a86" << 0x1A86;
        QTest::newRow("too wide") << "&H10000" << -1;
        QTest::newRow("not hex") << "&HXYZ" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void hexIds()
    {
        QFETCH(QString, text);
        QFETCH(int, id);
        std::uint16_t parsed = 0;
        QCOMPARE(USB_Comm::ParseHexId(text, &parsed), id >= 0);
        if (id >= 0)
            QCOMPARE(int(parsed), id);
    }

    // A virtual device's file name carries its ids: "vvvv-pppp-<name>.sock", lower-case hex.
    void socketFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::newRow("emulator's name") << "0483-5750-veltrane-emulator-1.sock" << 0x0483 << 0x5750;
        QTest::newRow("empty device name") << "1a86-e010-.sock" << 0x1A86 << 0xE010;
        QTest::newRow("dots and dashes in the name") << "0483-5750-a.b-c.sock" << 0x0483 << 0x5750;
        QTest::newRow("upper-case hex") << "0483-575A-x.sock" << -1 << -1;
        QTest::newRow("not hex") << "04g3-5750-x.sock" << -1 << -1;
        QTest::newRow("short vendor") << "483-5750-x.sock" << -1 << -1;
        QTest::newRow("no dash after the product") << "0483-5750x.sock" << -1 << -1;
        QTest::newRow("other suffix") << "0483-5750-x.socket" << -1 << -1;
        QTest::newRow("marker without suffix") << "0483-5750-x" << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
    }
    void socketFileNames()
    {
        QFETCH(QString, name);
        QFETCH(int, vendor);
        QFETCH(int, product);
        std::uint16_t v = 0;
        std::uint16_t p = 0;
        QCOMPARE(vhid::ParseSocketFileName(name, &v, &p), vendor >= 0);
        if (vendor >= 0) {
            QCOMPARE(int(v), vendor);
            QCOMPARE(int(p), product);
        }
    }

    // The search matches only the configured ids (or the type's defaults with the simulator);
    // a socket file nobody listens on is absent.
    void enumerationMatchesIds_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<QString>("expectedTag");
        QTest::newRow("configured ids") << "&H1234" << "&HE010" << 0 << false << "other";
        QTest::newRow("empty ids take type 0 defaults") << "" << "&HE010" << 0 << false << "proc";
        QTest::newRow("simulator type 0") << "&H1234" << "&HE010" << 0 << true << "proc";
        QTest::newRow("simulator type 1") << "&H1234" << "&HE010" << 1 << true << "ch";
        QTest::newRow("no such device") << "&H1111" << "&H2222" << 0 << false << "";
    }
    void enumerationMatchesIds()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, product);
        QFETCH(int, deviceType);
        QFETCH(bool, simulator);
        QFETCH(QString, expectedTag);
        // The stale file sorts first and has the default ids.
        MakeStaleSocket(dir->path() + "/0483-5750-aaa-stale.sock");
        VirtualPeer proc(dir->path(), {0x0483, 0x5750, 65, 65, "proc", true});
        VirtualPeer other(dir->path(), {0x1234, 0xE010, 65, 65, "other", true});
        VirtualPeer ch(dir->path(), {0x1A86, 0xE010, 65, 65, "ch", true});
        QVERIFY(proc.Listen() && other.Listen() && ch.Listen());

        auto comm = MakeComm(dir->path(), deviceType);
        comm->SetVendorID(vendor);
        comm->SetProductID(product);
        comm->SetDeviceSimulator(simulator);
        QSignalSpy plug(comm.get(), &USB_Comm::Plug);
        const bool found = comm->Connect();
        QCOMPARE(found, !expectedTag.isEmpty());
        if (!found) {
            QVERIFY(plug.isEmpty());
            QVERIFY(comm->MatchingDevices().isEmpty());
            return;
        }
        QVERIFY(comm->DevicePath().endsWith("-" + expectedTag + ".sock"));
        QCOMPARE(plug.size(), 1);
        QCOMPARE(plug[0][0].toBool(), true);
        // Already connected: present again, nothing raised, no second connection.
        QVERIFY(comm->Connect());
        QCOMPARE(plug.size(), 1);
        QCOMPARE(proc.Connections() + other.Connections() + ch.Connections(), 1);

        // The listing leaves out the socket nobody listens on.
        const QList<HidDeviceInfo> listed = comm->MatchingDevices();
        QCOMPARE(listed.size(), 1);
        QVERIFY(listed[0].path.startsWith("virtual:" + dir->path()));
        QVERIFY(listed[0].path.endsWith("-" + expectedTag + ".sock"));
    }

    // The search asks each backend for the effective ids only, never for every device.
    void searchAsksForTheEffectiveIds_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<int>("expectedVendor");
        QTest::newRow("configured ids") << "&H1234" << false << 0x1234;
        QTest::newRow("simulator takes the type's defaults") << "&H1234" << true << 0x0483;
    }
    void searchAsksForTheEffectiveIds()
    {
        QFETCH(QString, vendor);
        QFETCH(bool, simulator);
        QFETCH(int, expectedVendor);
        QList<std::pair<std::uint16_t, std::uint16_t>> asked;
        std::vector<std::unique_ptr<HidBackend>> backends;
        backends.push_back(std::make_unique<AskedIdsBackend>(&asked));
        USB_Comm comm(std::move(backends));
        comm.SetVendorID(vendor);
        comm.SetProductID(QStringLiteral("&H5750"));
        comm.SetDeviceSimulator(simulator);
        QVERIFY(!comm.Connect());
        QVERIFY(comm.MatchingDevices().isEmpty());
        const std::pair<std::uint16_t, std::uint16_t> ours{std::uint16_t(expectedVendor), std::uint16_t(0x5750)};
        QCOMPARE(asked, (QList<std::pair<std::uint16_t, std::uint16_t>>{ours, ours}));
    }

    void foldersOpenToOthersAreNotTrusted()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows folders have no group and world bits; the pipe's random name guards the device there");
#endif
        VirtualPeer peer(dir->path(), {});
        QVERIFY(peer.Listen());
        const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions all = own | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                       | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(dir->path(), all));
        auto comm = MakeComm(dir->path());
        QVERIFY(!comm->Connect());
        QVERIFY(QFile::setPermissions(dir->path(), own));
        QVERIFY(comm->Connect());
    }

    void unusableDescriptorsAreNotOpened()
    {
        VirtualPeer tiny(dir->path(), {0x0483, 0x5750, 65, 2, "tiny", true});
        VirtualPeer mute(dir->path(), {0x0483, 0x5750, 65, 65, "mute", false});
        QVERIFY(tiny.Listen() && mute.Listen());
        std::vector<std::unique_ptr<HidBackend>> backends;
        auto backend = std::make_unique<VirtualHidBackend>(dir->path());
        backend->SetOpenTimeoutMs(100);
        backends.push_back(std::move(backend));
        USB_Comm comm(std::move(backends));
        QVERIFY(!comm.Connect());
        // The device is there but cannot be used: that is told, not "no device".
        QVERIFY(comm.ConnectError().startsWith(QStringLiteral("device virtual:") + dir->path()));
        QVERIFY(comm.ConnectError().contains(QStringLiteral("-tiny.sock has unusable report lengths")));
        tiny.Unplug();
        QVERIFY(!comm.Connect());
        // A device that never introduces itself is named too, not taken for "no device".
        QVERIFY2(comm.ConnectError().endsWith(QStringLiteral("-mute.sock did not introduce itself within 100 ms")),
                 qPrintable(comm.ConnectError()));
        mute.Unplug();
        QVERIFY(!comm.Connect());
        QVERIFY(comm.ConnectError().isEmpty());
    }

    // A 133-byte frame with 65-byte output reports: 60, 60, 13 bytes, id and count first.
    void outputReportFraming_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("reportLength");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("type 0, 65") << 0 << 65 << QList<int>{60, 60, 13};
        QTest::newRow("type 1, 65") << 1 << 65 << QList<int>{60, 60, 13};
        QTest::newRow("type 0, 33") << 0 << 33 << QList<int>{31, 31, 31, 31, 9};
    }
    void outputReportFraming()
    {
        QFETCH(int, deviceType);
        QFETCH(int, reportLength);
        QFETCH(QList<int>, counts);
        const std::uint16_t vendor = deviceType == 1 ? 0x1A86 : 0x0483;
        const std::uint16_t product = deviceType == 1 ? 0xE010 : 0x5750;
        VirtualPeer peer(dir->path(), {vendor, product, 65, reportLength, "p", true});
        QVERIFY(peer.Listen());
        auto comm = MakeComm(dir->path(), deviceType);
        QVERIFY(comm->Connect());
        QByteArray frame(133, '\0');
        for (int i = 0; i < frame.size(); ++i)
            frame[i] = static_cast<char>(i);
        QVERIFY(comm->SendData(frame));
        QVERIFY(!comm->SendData({}));
        QVERIFY(peer.WaitForOutputs(int(counts.size()), 2000));
        const QList<QByteArray> reports = peer.Outputs();
        QCOMPARE(reports.size(), counts.size());
        QByteArray joined;
        for (int i = 0; i < reports.size(); ++i) {
            QCOMPARE(int(reports[i].size()), reportLength);
            QCOMPARE(int(reports[i][0]), USB_Comm::ReportIdForType(deviceType));
            QCOMPARE(int(reports[i][1]), counts[i]);
            joined += reports[i].mid(2, counts[i]);
            QCOMPARE(reports[i].mid(2 + counts[i]), QByteArray(reportLength - 2 - counts[i], '\0'));
        }
        QCOMPARE(joined, frame);
        QCOMPARE(comm->Stats().reportsOut, qint64(counts.size()));
        QCOMPARE(peer.Features(),
                 deviceType == 1 ? QList<QByteArray>{QByteArray("\x33\xCB\xE9\x12\xBA\x29", 6)} : QList<QByteArray>{});
    }

    // One DataArrival per report with a nonzero count, with exactly its bytes, in order.
    void inputReports()
    {
        VirtualPeer peer(dir->path(), {});
        QVERIFY(peer.Listen());
        auto comm = MakeComm(dir->path());
        QVERIFY(comm->Connect());
        QSignalSpy data(comm.get(), &USB_Comm::DataArrival);
        peer.SendInput("");                                    // count 0: nothing
        peer.SendInput("\x01\x02\x03\x04\x05");                // count 5
        peer.SendInputReport(Report(1, "abc", 65).replace(1, 1, "\x40"));  // count beyond the report
        peer.SendInputReport(QByteArray("\x01", 1));            // too short to carry a count
        for (int i = 0; i < 50; ++i)
            peer.SendInput(QByteArray::number(i));
        QTRY_COMPARE(data.size(), 51);
        QCOMPARE(data[0][0].toByteArray(), QByteArray("\x01\x02\x03\x04\x05"));
        for (int i = 0; i < 50; ++i)
            QCOMPARE(data[i + 1][0].toByteArray(), QByteArray::number(i));
        QTRY_COMPARE(comm->Stats().reportsIn, qint64(54));
    }

    // A device that floods heartbeat and key reset reports while the owner is busy:
    // they are merged while they wait, and the owner gets one report with one of each.
    void markerFloodIsMergedWhileItWaits()
    {
        VirtualPeer peer(dir->path(), {});
        QVERIFY(peer.Listen());
        auto comm = MakeComm(dir->path());
        QSignalSpy data(comm.get(), &USB_Comm::DataArrival);
        QVERIFY(comm->Connect());
        constexpr int kFlood = 3000;
        for (int i = 0; i < kFlood; ++i)
            peer.SendInput(i == kFlood / 2 ? "\xFD" : "\xFF\xFF");
        // No events run meanwhile: everything the reader takes waits in the inbox.
        QDeadlineTimer deadline(10000);
        while (comm->Stats().reportsMerged < kFlood - 1 && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCOMPARE(comm->Stats().reportsMerged, qint64(kFlood - 1));
        QCOMPARE(comm->Stats().inboxHighWater, 1);
        peer.SendInput("end");
        QTRY_COMPARE(data.size(), 2);
        QCOMPARE(data[0][0].toByteArray(), QByteArray("\xFF\xFD"));
        QCOMPARE(data[1][0].toByteArray(), QByteArray("end"));
    }

    // While a device floods heartbeats, the owner's timers still fire and the device
    // stays open.
    void timersRunDuringAFlood()
    {
        VirtualPeer peer(dir->path(), {});
        QVERIFY(peer.Listen());
        auto comm = MakeComm(dir->path());
        QVERIFY(comm->Connect());
        std::atomic<bool> fired{false};
        std::thread flood([&] {
            QDeadlineTimer limit(10000);
            for (int i = 0; !fired && !limit.hasExpired(); ++i)
                peer.SendInput(i % 100 ? "\xFF" : "\xFD");
        });
        QTimer::singleShot(50, comm.get(), [&] { fired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 9000);
        flood.join();
        QVERIFY(comm->IsConnected());
    }

    // More reports waiting than the capacity: the device counts as lost.
    void floodBeyondTheCapacityLosesTheDevice()
    {
        VirtualPeer peer(dir->path(), {});
        QVERIFY(peer.Listen());
        auto comm = MakeComm(dir->path());
        UsbCommTiming timing{1, 10, 10};
        timing.inboxCapacity = 50;
        comm->SetTiming(timing);
        QSignalSpy plug(comm.get(), &USB_Comm::Plug);
        QVERIFY(comm->Connect());
        for (int i = 0; i < 200; ++i)
            peer.SendInput(QByteArray::number(i));
        QDeadlineTimer deadline(10000);
        while (comm->Stats().inboxHighWater < 50 && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QTRY_COMPARE(plug.size(), 2);
        QCOMPARE(plug[1][0].toBool(), false);
        QVERIFY(!comm->IsConnected());
    }

    // Empty reports (a device idling at the USB rate) are dropped as they are read: many
    // more than the capacity while the owner is busy leave the device open.
    void emptyReportsNeverFillTheInbox_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("count 0") << Report(1, "", 65);
        QTest::newRow("count beyond the report") << Report(1, "abc", 65).replace(1, 1, "\x40");
        QTest::newRow("too short to carry a count") << QByteArray("\x01", 1);
    }
    void emptyReportsNeverFillTheInbox()
    {
        QFETCH(QByteArray, report);
        VirtualPeer peer(dir->path(), {});
        QVERIFY(peer.Listen());
        auto comm = MakeComm(dir->path());
        UsbCommTiming timing{1, 10, 10};
        timing.inboxCapacity = 50;
        comm->SetTiming(timing);
        QSignalSpy plug(comm.get(), &USB_Comm::Plug);
        QSignalSpy data(comm.get(), &USB_Comm::DataArrival);
        QVERIFY(comm->Connect());
        constexpr int kEmpty = 500;
        for (int i = 0; i < kEmpty; ++i)
            peer.SendInputReport(report);
        peer.SendInput("end");
        // No events run meanwhile: everything the reader takes waits for the owner.
        QDeadlineTimer deadline(10000);
        while (comm->Stats().reportsIn < kEmpty && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCOMPARE(comm->Stats().reportsIn, qint64(kEmpty));
        QTRY_COMPARE(data.size(), 1);
        QCOMPARE(data[0][0].toByteArray(), QByteArray("end"));
        QCOMPARE(comm->Stats().reportsIn, qint64(kEmpty + 1));
        QCOMPARE(comm->Stats().inboxHighWater, 1);
        QCOMPARE(plug.size(), 1);
        QVERIFY(comm->IsConnected());
    }

    // Unplugging closes the device at once; after a silence the search opens it again.
    void unplugAndReplug()
    {
        VirtualPeer peer(dir->path(), {});
        QVERIFY(peer.Listen());
        auto comm = MakeComm(dir->path());
        QSignalSpy plug(comm.get(), &USB_Comm::Plug);
        comm->Start();
        QTRY_COMPARE(plug.size(), 1);  // found by the silence re-search
        QVERIFY(comm->IsConnected());

        peer.Unplug();
        QTRY_COMPARE(plug.size(), 2);
        QCOMPARE(plug[1][0].toBool(), false);
        QVERIFY(!comm->IsConnected());
        QVERIFY(!comm->SendData("x"));
        QTest::qWait(60);  // several re-searches find nothing and raise nothing
        QCOMPARE(plug.size(), 2);

        QVERIFY(peer.Listen());
        QTRY_COMPARE(plug.size(), 3);
        QCOMPARE(plug[2][0].toBool(), true);
        QVERIFY(comm->SendData("hello"));
        QVERIFY(peer.WaitForOutputs(1, 2000));
    }

    // The first read error closes the device: one Plug(false), nothing more until it is found again.
    void errorClosesTheDevice()
    {
        VirtualPeer peer(dir->path(), {});
        QVERIFY(peer.Listen());
        auto comm = MakeComm(dir->path());
        QSignalSpy plug(comm.get(), &USB_Comm::Plug);
        QVERIFY(comm->Connect());
        peer.DropConnection();
        QTRY_COMPARE(plug.size(), 2);
        QVERIFY(!comm->IsConnected());
        QTest::qWait(50);
        QCOMPARE(plug.size(), 2);
        QCOMPARE(peer.Connections(), 1);
        // Still listening: the next search opens it again.
        QVERIFY(comm->Connect());
        QCOMPARE(peer.Connections(), 2);
    }

    void silenceRunsTheSearchAfterThePlugTicks()
    {
        auto comm = MakeComm(dir->path());
        comm->SetTiming({20, 4, 10});  // a search after 5 ticks = 100 ms
        QSignalSpy plug(comm.get(), &USB_Comm::Plug);
        VirtualPeer peer(dir->path(), {});
        QVERIFY(peer.Listen());
        comm->Start();
        QTest::qWait(60);
        QCOMPARE(plug.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(plug.size(), 1, 1000);
    }

    // With the background search on, the poll tick's listings and opens run off the
    // window's thread: a device that never introduces itself (tried first, by name)
    // holds up nothing, and the device that does is opened.
    void backgroundSearchNeverWaitsOnTheOwnersThread()
    {
        QTemporaryDir dir;
        QString why;
        QVERIFY2(vhid::EnsureSocketDir(dir.path(), &why), qPrintable(why));
        VirtualPeer mute(dir.path(), {0x0483, 0x5750, 65, 65, QStringLiteral("a-mute"), false});
        VirtualPeer peer(dir.path(), {0x0483, 0x5750, 65, 65, QStringLiteral("b-peer"), true});
        QVERIFY(mute.Listen());
        QVERIFY(peer.Listen());
        std::atomic<int> onMainThread{0};
        std::vector<std::unique_ptr<HidBackend>> backends;
        backends.push_back(std::make_unique<ThreadNotingBackend>(dir.path(), &onMainThread));
        USB_Comm comm(std::move(backends));
        comm.SetTiming({1, 10, 10});
        comm.SetBackgroundSearch(true);
        QSignalSpy plugged(&comm, &USB_Comm::Plug);
        comm.Start();
        QVERIFY(QTest::qWaitFor([&] { return comm.IsConnected(); }, 10000));
        QVERIFY(comm.DevicePath().endsWith(QStringLiteral("b-peer.sock")));
        QCOMPARE(plugged.size(), 1);
        QCOMPARE(onMainThread.load(), 0);
        // Unplugged, it is noticed by a background search as well.
        peer.Unplug();
        QVERIFY(QTest::qWaitFor([&] { return !comm.IsConnected(); }, 10000));
        QCOMPARE(onMainThread.load(), 0);
    }

    // The first search starts with the poll, off the window's thread as well: the program
    // that starts beside a device entry that never introduces itself is not held up, and
    // does not wait for a silence before it looks.
    void theFirstSearchStartsWithThePoll()
    {
        QTemporaryDir dir;
        QString why;
        QVERIFY2(vhid::EnsureSocketDir(dir.path(), &why), qPrintable(why));
        VirtualPeer mute(dir.path(), {0x0483, 0x5750, 65, 65, QStringLiteral("a-mute"), false});
        VirtualPeer peer(dir.path(), {0x0483, 0x5750, 65, 65, QStringLiteral("b-peer"), true});
        QVERIFY(mute.Listen());
        QVERIFY(peer.Listen());
        std::atomic<int> onMainThread{0};
        std::vector<std::unique_ptr<HidBackend>> backends;
        backends.push_back(std::make_unique<ThreadNotingBackend>(dir.path(), &onMainThread));
        USB_Comm comm(std::move(backends));
        comm.SetTiming({5, 1000000, 10});  // the poll tick alone would not search for hours
        comm.SetBackgroundSearch(true);
        comm.Start();
        QCOMPARE(onMainThread.load(), 0);
        QVERIFY(QTest::qWaitFor([&] { return comm.IsConnected(); }, 10000));
        QVERIFY(comm.DevicePath().endsWith(QStringLiteral("b-peer.sock")));
        QCOMPARE(onMainThread.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestUsbComm)
#include "test_usb_comm.moc"
