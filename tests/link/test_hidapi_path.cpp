// The code every real processor goes through: the link over USB_Comm and the hidapi
// backend, with hidapi's functions served by a stand-in that puts the emulator's
// virtual device on a pretend USB bus. Numbered and unnumbered reports, a read error,
// a device that vanishes in the middle of a read, and several devices on the bus.

#include "LinkRig.h"
#include "hidapi_standin/StandInHidapi.h"
#include "link/HidapiBackend.h"
#include "link/FrameCodec.h"
#include "support/RecordingNotifier.h"
#include "support/SlotValues.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

constexpr int kMode = 5;

std::vector<std::unique_ptr<HidBackend>> HidapiOnly(const QString&)
{
    std::vector<std::unique_ptr<HidBackend>> backends;
    backends.push_back(std::make_unique<HidapiBackend>());
    return backends;
}

// Whether the editor's table is the processor's stored mode (what a full read takes).
bool TableIsTheProcessors(const ParamStore& store, const SlotTable& device)
{
    for (int a = 0; a < kAddressCount; ++a) {
        const ParamSlot& sing = store.ParamTable[kSlotSing][a];
        if (!IsSet(sing.defined))
            continue;
        if (!SameValues(sing, device[kSlotSing][a]))
            return false;
        if (a < kDeviceWideFirst && IsSet(sing.perBassMode)
            && !SameValues(store.ParamTable[kSlotDisco][a], device[kSlotDisco][a]))
            return false;
    }
    return true;
}

} // namespace

class TestHidapiPath : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<LinkRig> rig;

    bool start(bool numbered, int deviceType = 0, int failReadAfter = -1)
    {
        emu::EmulatorOptions options;
        options.heartbeatMs = 100;
        options.processor.currentMode = kMode;
        if (deviceType == 1) {
            options.vendorId = 0x1A86;
            options.productId = 0xE010;
        }
        rig->deviceType = deviceType;
        rig->makeBackends = [numbered, failReadAfter](const QString& dir) {
            standin::Configure({dir, numbered, failReadAfter});
            return HidapiOnly(dir);
        };
        QString error;
        if (!rig->Start(options, FastTiming(), &error)) {
            qWarning() << error;
            return false;
        }
        return true;
    }

    SlotTable Stored() const
    {
        return rig->emulator->Inspect([](const emu::Processor& p) { return p.StoredMode(kMode); });
    }

private slots:
    void init()
    {
        notifier = std::make_unique<RecordingNotifier>();
        rig = std::make_unique<LinkRig>(*notifier);
        rig->prepare = [](emu::Processor& p) {
            SlotTable& t = p.StoredMode(kMode);
            for (int a = 0; a < kDeviceWideFirst; ++a)
                if (IsSet(t[0][a].defined) && t[0][a].kind == KindEqBand)
                    t[0][a].gain = 200 + a % 100, t[1][a].gain = 300 - a % 100;
            t[0][2560].value = 33;
        };
    }
    void cleanup()
    {
        rig.reset();
        notifier.reset();
        standin::Configure({});
    }

    // Going online, the full read, a write and an upload, with the report id byte on
    // every write and, for numbered reports, on every read.
    void goesOnlineReadsAndWrites_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<int>("deviceType");
        QTest::newRow("numbered reports, id 1") << true << 0;
        QTest::newRow("unnumbered reports, id 0") << false << 1;
    }
    void goesOnlineReadsAndWrites()
    {
        QFETCH(bool, numbered);
        QFETCH(int, deviceType);
        QVERIFY(start(numbered, deviceType));
        QVERIFY(rig->WaitSynced());
        QVERIFY(rig->usb->DevicePath().startsWith(QLatin1String("hidapi:")));
        QCOMPARE(rig->store->state.currentMode, kMode);
        QVERIFY(TableIsTheProcessors(*rig->store, Stored()));

        rig->store->ParamTable[kSlotSing][2561].value = 44;
        QVERIFY(rig->session->WriteParam(2561));
        QCOMPARE(rig->emulator->Inspect([](const emu::Processor& p) { return p.WorkingSet()[0][2561].value; }), 44);

        rig->store->TransferTable = rig->store->ParamTable;
        rig->store->TransferTable[kSlotSing][2562].value = 55;
        QVERIFY(rig->session->UploadMode(2));
        QCOMPARE(rig->emulator->Inspect([](const emu::Processor& p) { return p.StoredMode(2)[0][2562].value; }), 55);
        QCOMPARE(standin::FailedWrites(), 0);
        QVERIFY(notifier->all.isEmpty());
        // The reader thread waits in reads all along while the writes come from here.
        QCOMPARE(standin::OverlappingCalls(), 0);
    }

    // A program that writes the wrong report id for its device gets a write error, not
    // silence: the device is let go and the link says it is gone.
    void aWrongReportIdFailsTheWrite()
    {
        QVERIFY(start(false, 0));  // unnumbered device, but the program writes report id 1
        QVERIFY(!LinkRig::WaitFor([&] { return IsSet(rig->store->state.online); }, 600));
        QVERIFY(standin::FailedWrites() > 0);
    }

    // A read error or the device vanishing mid-read: the link goes offline with its
    // message, the device is opened again once it is there, and the next full read is whole.
    void comesBackAfterTheDeviceFails_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read error") << "read error";
        QTest::newRow("unplugged mid-read") << "unplug";
    }
    void comesBackAfterTheDeviceFails()
    {
        QFETCH(QString, how);
        QVERIFY(start(true, 0, how == QLatin1String("read error") ? 60 : -1));
        if (how == QLatin1String("unplug")) {
            QVERIFY(rig->WaitSynced());
            const QMetaObject::Connection unplug = QObject::connect(
                rig->session.get(), &LinkSession::transferProgress, rig->session.get(), [this](int done, int) {
                    if (done == 6)
                        rig->emulator->Execute(QStringLiteral("unplug"));
                });
            QVERIFY(!rig->session->FullRead(0, true, ReadModeBlock));
            QVERIFY(!IsSet(rig->store->state.online));
            QObject::disconnect(unplug);
            rig->emulator->Execute(QStringLiteral("replug"));
        }
        // The read error comes during going online: more than 60 reports are needed.
        QVERIFY(LinkRig::WaitFor([&] { return !notifier->warnings.isEmpty(); }, 5000));
        QCOMPARE(notifier->warnings.first(), LinkSession::kTimeOutText);
        const int overlapsWhileFailing = standin::OverlappingCalls();
        standin::Configure({rig->dir.path(), true, -1});
        QVERIFY(rig->WaitSynced(8000));
        QVERIFY(standin::OpenCount() >= 1);
        QVERIFY(TableIsTheProcessors(*rig->store, Stored()));
        QCOMPARE(overlapsWhileFailing + standin::OverlappingCalls(), 0);
    }

    // A write that fails midway through an upload (the device went away under it) ends the
    // upload with the write error, once, not with the time-out of a silent processor.
    void anUploadEndsWithItsWriteError_data()
    {
        QTest::addColumn<int>("framesDone");
        QTest::addColumn<int>("reportsWritten");
        QTest::newRow("the second frame's first report") << 1 << 0;
        QTest::newRow("inside the sixth frame") << 5 << 3;
        QTest::newRow("the last frame") << 15 << 1;
    }
    void anUploadEndsWithItsWriteError()
    {
        QFETCH(int, framesDone);
        QFETCH(int, reportsWritten);
        QVERIFY(start(true));
        QVERIFY(rig->WaitSynced());
        const QMetaObject::Connection arm = QObject::connect(
            rig->session.get(), &LinkSession::transferProgress, rig->session.get(), [&](int done, int) {
                if (done == framesDone)
                    standin::FailWritesAfter(reportsWritten);
            });
        rig->store->TransferTable = rig->store->ParamTable;
        QVERIFY(!rig->session->UploadMode(2));
        QObject::disconnect(arm);
        QVERIFY(standin::FailedWrites() > 0);
        QVERIFY(!IsSet(rig->store->state.online));
        QCOMPARE(notifier->errors, QStringList{LinkSession::kUploadErrorText});
        QCOMPARE(notifier->all, QStringList{LinkSession::kUploadErrorText});
        QCOMPARE(standin::OverlappingCalls(), 0);
    }

    // Several processors on the bus: each is listed with its own path, and the one
    // asked for is the one opened.
    void severalDevicesAreListedAndOneIsChosen()
    {
        QVERIFY(start(true));
        QVERIFY(rig->WaitSynced());
        emu::EmulatorOptions second;
        second.socketDir = rig->dir.path();
        second.name = QStringLiteral("second");
        second.processor.currentMode = 8;
        emu::Emulator other(second);
        QString error;
        QVERIFY2(other.Start(&error), qPrintable(error));

        const QList<HidDeviceInfo> listed = rig->usb->MatchingDevices(true);
        QCOMPARE(listed.size(), 2);
        QString secondPath;
        for (const HidDeviceInfo& d : listed) {
            QVERIFY(d.path.startsWith(QLatin1String("hidapi:")));
            QCOMPARE(d.product, QStringLiteral("Veltrane processor emulator"));
            if (d.path.contains(QLatin1String("second")))
                secondPath = d.path;
        }
        QVERIFY(!secondPath.isEmpty());

        USB_Comm usb(HidapiOnly({}));
        usb.SetWantedPath(secondPath);
        QVERIFY(usb.Connect());
        QCOMPARE(usb.DevicePath(), secondPath);
        other.Stop();
    }
};

QTEST_GUILESS_MAIN(TestHidapiPath)
#include "test_hidapi_path.moc"
