// The emulator on its socket, spoken to through the editor's transport and codec:
// in-process, and once as the veltrane-emulator program.

#include "support/Bytes.h"
#include "Emulator.h"

#include "link/FrameCodec.h"
#include "link/LinkState.h"
#include "link/ReceiveParser.h"
#include "link/UsbComm.h"
#include "link/VirtualHidBackend.h"
#include "link/VirtualHidConnection.h"
#include "link/VirtualHidProtocol.h"
#include "model/ParamStore.h"
#include "platform/VirtualDeviceFolder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace vt;
using vt::test::Bytes;
using namespace vt::emu;

namespace {

// The editor's end, reduced to what these tests need: transport, parser and a
// request that waits for the first reply.
struct Host : ReceiveObserver {
    explicit Host(const QString& dir)
    {
        std::vector<std::unique_ptr<HidBackend>> backends;
        backends.push_back(std::make_unique<VirtualHidBackend>(dir));
        comm = std::make_unique<USB_Comm>(std::move(backends));
        comm->SetTiming({1, 20, 10});
        QObject::connect(comm.get(), &USB_Comm::DataArrival, [this](const QByteArray& b) { parser.ReceiveBytes(b); });
        store->BuildDefaults();
    }

    bool LinkOnline() const override { return online; }
    void OnWatchdogReset() override { ++heartbeats; }
    void OnKeyShiftReset() override { ++keyResets; }
    void OnReply(const QByteArray& payload, int) override { replies << payload; }
    void OnIdentified(bool b) override
    {
        online = true;
        variantB = b;
    }
    void OnChecksumFailure() override { ++checksumFailures; }

    // Sends one frame and waits up to timeoutMs for the first reply.
    std::optional<QByteArray> Request(const QByteArray& frame, int timeoutMs = 1000)
    {
        replies.clear();
        parser.ResetIndex();
        if (!comm->SendData(frame))
            return std::nullopt;
        QElapsedTimer t;
        t.start();
        while (replies.isEmpty() && t.elapsed() < timeoutMs)
            QTest::qWait(1);
        if (replies.isEmpty())
            return std::nullopt;
        return replies.first();
    }
    std::optional<QByteArray> Request(int code, int mode, int address, int timeoutMs = 1000)
    {
        QByteArray frame;
        if (!BuildFrame(*store, link, code, mode, address, frame))
            return std::nullopt;
        return Request(frame, timeoutMs);
    }
    bool GoOnline()
    {
        comm->SendData(BuildSearchFrame());
        return QTest::qWaitFor([this] { return online; }, 1000);
    }

    std::unique_ptr<ParamStore> store = std::make_unique<ParamStore>();
    LinkState link;
    ReceiveParser parser{*this};
    std::unique_ptr<USB_Comm> comm;
    bool online = false;
    bool variantB = false;
    int heartbeats = 0;
    int keyResets = 0;
    int checksumFailures = 0;
    QList<QByteArray> replies;
};

} // namespace

class TestEmulatorLink : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Emulator> emulator;
    std::unique_ptr<Host> host;

    // These tests look at the replies byte by byte: the emulator answers in the form
    // that echoes the command code.
    void StartEmulator(EmulatorOptions options = {})
    {
        options.socketDir = dir->path();
        options.processor.replyForm = ReplyForm::Echo;
        emulator = std::make_unique<Emulator>(options);
        QString error;
        QVERIFY2(emulator->Start(&error), qPrintable(error));
        host = std::make_unique<Host>(dir->path());
        QVERIFY(host->comm->Connect());
    }

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        host.reset();
        emulator.reset();
    }

    void identification_data()
    {
        QTest::addColumn<char>("variant");
        QTest::newRow("A") << 'A';
        QTest::newRow("B") << 'B';
    }
    void identification()
    {
        QFETCH(char, variant);
        EmulatorOptions options;
        options.processor.variant = variant;
        StartEmulator(options);
        QVERIFY(host->GoOnline());
        QCOMPARE(host->variantB, variant == 'B');
        QCOMPARE(host->comm->ProductName(), QStringLiteral("Veltrane processor emulator"));
        QCOMPARE(host->comm->InputReportLength(), 65);
    }

    void writeItemChangesTheWorkingSet()
    {
        StartEmulator();
        QVERIFY(host->GoOnline());
        host->store->state.bassMode = 1;
        ParamSlot& band = host->store->ParamTable.at(1, 1034);  // group 4 band, DISCO
        band.gain = 321;
        band.bandOff = kTrue;
        QCOMPARE(host->Request(WriteItem, 0, 1034).value_or("none"), Bytes({0, 'S'}));
        const ParamSlot seen = emulator->Inspect([](const Processor& p) { return p.WorkingSet().at(1, 1034); });
        QCOMPARE(seen.gain, 321);
        QVERIFY(IsSet(seen.bandOff));
        QCOMPARE(emulator->Inspect([](const Processor& p) { return p.Answered(WriteItem); }), 1);
    }

    void readModeBlockReturnsTheEncodedGroup()
    {
        StartEmulator();
        emulator->Modify([](Processor& p) {
            p.StoredMode(3).at(0, 772).value = 4321;  // group 3, SING
            p.StoredMode(3).at(0, 2312).value = 99;   // group 9
        });
        QVERIFY(host->GoOnline());
        const auto group3 = host->Request(ReadModeBlock, SideMode(0, 3), 768);
        QVERIFY(group3.has_value());
        QCOMPARE(int(group3->size()), 176);  // three input reports: the frame is 179 bytes
        QCOMPARE(DecodeGroup(host->store->ParamTable, host->store->GroupRange, 0, 3, *group3), 176);
        QCOMPARE(host->store->ParamTable.at(0, 772).value, 4321);

        host->link.modeOverride = 3;
        const auto group9 = host->Request(ReadModeBlock, 0, 2304);
        QVERIFY(group9.has_value());
        QCOMPARE(DecodeGroup(host->store->ParamTable, host->store->GroupRange, 0, 9, *group9), 18);
        QCOMPARE(host->store->ParamTable.at(0, 2312).value, 99);
    }

    void droppedReplyAndCorruptedChecksum()
    {
        StartEmulator();
        QVERIFY(host->GoOnline());
        emulator->Execute("drop 1");
        emulator->Execute("corrupt 1");
        QVERIFY(!host->Request(ReadCurrentMode, 0, 0, 300).has_value());  // dropped
        QVERIFY(!host->Request(ReadCurrentMode, 0, 0, 300).has_value());  // bad checksum
        QTRY_COMPARE(host->checksumFailures, 1);
        QCOMPARE(host->Request(ReadCurrentMode, 0, 0).value_or("none"), Bytes({9, 0}));
        const EmulatorCounters c = emulator->Counters();
        QCOMPARE(c.repliesDropped, 1);
        QCOMPARE(c.repliesCorrupted, 1);
    }

    void delayedReply()
    {
        StartEmulator();
        QVERIFY(host->GoOnline());
        emulator->Execute("delay 1 400");
        QVERIFY(!host->Request(ReadCurrentMode, 0, 0, 150).has_value());
        QTRY_COMPARE_WITH_TIMEOUT(host->replies.size(), 1, 2000);  // it still comes, late
        QVERIFY(host->Request(ReadCurrentMode, 0, 0, 5000).has_value());  // the next is not delayed
    }

    // A late reply stays back through the retry, which is answered, and leaves just
    // before the reply to the next, different request.
    void lateReply()
    {
        StartEmulator();
        QVERIFY(host->GoOnline());
        emulator->Execute("late 1");
        QVERIFY(!host->Request(ReadCurrentMode, 0, 0, 150).has_value());
        QCOMPARE(host->Request(ReadCurrentMode, 0, 0).value_or("none"), Bytes({9, 0}));
        QTest::qWait(100);
        QCOMPARE(host->replies.size(), 1);
        QVERIFY(host->Request(ReadModeBlock, SideMode(0, 0), 0).has_value());
        QTRY_COMPARE_WITH_TIMEOUT(host->replies.size(), 2, 2000);
        QCOMPARE(host->replies.at(0), Bytes({9, 0}));
        QCOMPARE(int(host->replies.at(1).size()),
                 EncodedGroupSize(host->store->ParamTable, host->store->GroupRange, 0, 0));
        QCOMPARE(emulator->Counters().repliesLate, 1);
    }

    void heartbeatsStopAndResume()
    {
        EmulatorOptions options;
        options.heartbeatMs = 20;
        StartEmulator(options);
        QTRY_VERIFY(host->heartbeats >= 3);
        emulator->Execute("heartbeats off");
        // What was sent before the stop arrives, then nothing more: the count stands still for
        // 150 ms (seven periods). The emulator's own count may be higher: it also counts the
        // heartbeats a connection got before this host was reading (the search's probe).
        int stopped = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                stopped = host->heartbeats;
                QTest::qWait(150);
                return host->heartbeats == stopped;
            }(),
            5000);
        QVERIFY(stopped <= emulator->Counters().heartbeatsOut);
        emulator->Execute("heartbeats on");
        QTRY_VERIFY(host->heartbeats >= stopped + 3);
    }

    void unplugAndReplug()
    {
        StartEmulator();
        QSignalSpy plug(host->comm.get(), &USB_Comm::Plug);
        const QString path = emulator->SocketPath();
        QVERIFY(QFile::exists(path));
        emulator->Execute("unplug");
        QTRY_COMPARE(plug.size(), 1);
        QCOMPARE(plug[0][0].toBool(), false);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!host->comm->Connect());

        emulator->Execute("replug");
        QTRY_VERIFY(emulator->Plugged());
        host->comm->Start();  // the silence re-search finds it again
        QTRY_COMPARE(plug.size(), 2);
        QCOMPARE(plug[1][0].toBool(), true);
        QVERIFY(host->GoOnline());
    }

    void keyReset()
    {
        StartEmulator();
        emulator->Modify([](Processor& p) { p.WorkingSet().at(0, 2598).value = 8; });
        emulator->Execute("keyreset");
        QTRY_COMPARE(host->keyResets, 1);
        QCOMPARE(emulator->Inspect([](const Processor& p) { return p.WorkingSet().at(0, 2598).value; }), 5);
    }

    // The program: path on standard output, fault commands on standard input, end of
    // input is not the end of the device, SIGTERM removes the socket file (POSIX).
    void program()
    {
        QProcess process;
        process.setProgram(QStringLiteral(VELTRANE_EMULATOR_PATH));
        process.setArguments({"--socket-dir", dir->path(), "--name", "prog", "--variant", "B", "--interval-ms", "0",
                              "--admin-password", "123123", "--reply-form", "echo"});
        process.start();
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY(process.canReadLine());
        const QString path = QString::fromLocal8Bit(process.readLine()).trimmed();
        QCOMPARE(path, dir->filePath("0483-5750-prog.sock"));

        host = std::make_unique<Host>(dir->path());
        QSignalSpy plug(host->comm.get(), &USB_Comm::Plug);
        QVERIFY(host->comm->Connect());
        QVERIFY(host->GoOnline());
        QVERIFY(host->variantB);
        host->store->DigitsToBuffer("123123", 0);
        QCOMPARE(host->Request(PasswordCommand, 0, PasswordAddress(PasswordAdmin, PasswordVerify)).value_or("none"),
                 Bytes({8, 'S'}));

        process.write("unplug\n");
        process.closeWriteChannel();
        QTRY_COMPARE(plug.size(), 2);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(process.state(), QProcess::Running);

#ifdef Q_OS_WIN
        // A console program takes no close message; programStops ends it with "quit".
        process.kill();
        QVERIFY(process.waitForFinished(3000));
#else
        process.terminate();
        QVERIFY(process.waitForFinished(3000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
#endif
        const QByteArray log = process.readAllStandardError();
        QVERIFY(log.contains("password verify (administrator): accepted"));
        QVERIFY(!log.contains("123123"));
    }

    // A connected program that writes output reports far faster than the device's pipe
    // takes them is dropped once a quarter second of them wait; the device goes on
    // serving the next host.
    void programDropsAFloodingHost()
    {
        QProcess process;
        process.start(QStringLiteral(VELTRANE_EMULATOR_PATH), {"--socket-dir", dir->path(), "--name", "flooded"});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY(process.canReadLine());
        const QString path = QString::fromLocal8Bit(process.readLine()).trimmed();

        VirtualHidConnection flood;
        QVERIFY(flood.Open(platform::DeviceServerName(path), 5000));
        char type = 0;
        QByteArray data;
        QCOMPARE(flood.Next(&type, &data, 5000), 1);  // the descriptor
        QByteArray report(Emulator::kReportLength, '\0');  // id 0, no payload bytes
        const QByteArray message = vhid::Message(vhid::kOutput, report);
        QByteArray said;
        bool dropped = false;
        for (int sent = 0; sent < 200000 && !dropped; sent += 500) {
            for (int k = 0; k < 500; ++k)
                flood.Send(message);
            QTest::qWait(1);
            said += process.readAllStandardError();
            dropped = said.contains("host dropped");
        }
        QVERIFY2(dropped, said.constData());
        QVERIFY(said.contains("faster than the device takes them"));
        // Its connection is closed; another host is served as ever.
        while (flood.Next(&type, &data, 5000) == 1) {
        }
        host = std::make_unique<Host>(dir->path());
        QVERIFY(host->comm->Connect());
        QVERIFY(host->GoOnline());
        process.write("quit\n");
        QVERIFY(process.waitForFinished(5000));
    }

    // Fault commands are short: a line of megabytes is skipped as it is read, said so in one
    // short line, and the commands after it still work.
    void programSkipsOverlongLines()
    {
        QProcess process;
        process.start(QStringLiteral(VELTRANE_EMULATOR_PATH),
                      {"--socket-dir", dir->path(), "--name", "long", "--interval-ms", "0"});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY(process.canReadLine());
        process.readLine();
        host = std::make_unique<Host>(dir->path());
        QVERIFY(host->comm->Connect());
        QVERIFY(host->GoOnline());
        process.write(QByteArray(10 << 20, 'x') + "\ndrop 1\nnonsense\n");
        QByteArray said;
        QVERIFY(QTest::qWaitFor([&] { return (said += process.readAllStandardError()).contains("nonsense"); }, 20000));
        QVERIFY2(said.contains("a line of 10485760 bytes is no command"), said.left(300).constData());
        QVERIFY2(said.size() < 1000, said.left(300).constData());
        // "drop 1" was taken: the next request goes unanswered, the one after is answered.
        QVERIFY(!host->Request(ReadCurrentMode, 0, 0, 300));
        QVERIFY(host->Request(ReadCurrentMode, 0, 0));
        process.write("quit\n");
        QVERIFY(process.waitForFinished(5000));
    }

    // Ways to end the program: each removes the socket file and exits cleanly. The
    // folder comes from VELTRANE_VHID_DIR when no option names one.
    void programStops_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("quit command") << "quit";
        QTest::newRow("quit after the end of other commands") << "quit-late";
#ifndef Q_OS_WIN
        QTest::newRow("SIGTERM") << "terminate";
#endif
    }
    void programStops()
    {
        QFETCH(QString, how);
        const QString folder = dir->filePath("chosen");
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELTRANE_VHID_DIR", folder);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VELTRANE_EMULATOR_PATH), {"--name", "stops", "--interval-ms", "0"});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY(process.canReadLine());
        const QString path = QString::fromLocal8Bit(process.readLine()).trimmed();
        QCOMPARE(path, folder + "/0483-5750-stops.sock");
        QVERIFY(QFileInfo::exists(path));

        host = std::make_unique<Host>(folder);
        QVERIFY(host->comm->Connect());
        if (how == "quit") {
            process.write("quit\n");
        } else if (how == "quit-late") {
            process.write("heartbeats off\nquit");  // the last line without its end
            process.closeWriteChannel();
        } else {
            process.terminate();
        }
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(process.readAllStandardError().contains("stopped"));
        QTRY_VERIFY(!host->comm->IsConnected());
    }

    // A folder too deep for a socket's path is said so, naming the path, not left to the
    // socket's own terse error.
    void aSocketPathTooLongIsSaidSo()
    {
#ifdef Q_OS_WIN
        QSKIP("a device's entry here is a file naming a pipe: no length limit of its own");
#endif
        const QString folder = dir->filePath(QString(120, QLatin1Char('d')));
        QProcess process;
        process.start(QStringLiteral(VELTRANE_EMULATOR_PATH), {"--socket-dir", folder, "--name", "deep"});
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), 1);
        const QByteArray said = process.readAllStandardError();
        QVERIFY2(said.contains("more than the") && said.contains(folder.toLocal8Bit() + "/0483-5750-deep.sock"),
                 said.constData());
        QVERIFY(!QFileInfo::exists(folder));
    }

    void programRefusesBadOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("variant") << QStringList{"--variant", "C"};
        QTest::newRow("short admin password") << QStringList{"--admin-password", "12345"};
        QTest::newRow("keyboard password with a letter") << QStringList{"--keyboard-password", "12a4"};
        QTest::newRow("negative interval") << QStringList{"--interval-ms", "-1"};
        QTest::newRow("name with a slash") << QStringList{"--name", "../x"};
        QTest::newRow("missing preset") << QStringList{"--preset", "/nonexistent.VT"};
    }
    void programRefusesBadOptions()
    {
        QFETCH(QStringList, arguments);
        QProcess process;
        process.start(QStringLiteral(VELTRANE_EMULATOR_PATH), QStringList{"--socket-dir", dir->path()} + arguments);
        QVERIFY(process.waitForFinished(3000));
        QVERIFY(process.exitCode() != 0);
        QVERIFY(!process.readAllStandardError().isEmpty());
        QVERIFY(QDir(dir->path()).entryList(QDir::System | QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEmulatorLink)
#include "test_emulator_link.moc"
