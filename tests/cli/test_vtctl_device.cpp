// vtctl's device commands as a user runs them: the real vtctl and the real
// emulator as child processes, meeting in a private virtual device folder.

#include "Emulator.h"
#include "VirtualPeer.h"
#include "link/DeviceLock.h"
#include "link/UsbComm.h"
#include "link/VirtualHidBackend.h"
#include "link/VirtualHidProtocol.h"
#include "model/AddressScales.h"
#include "model/ParamStore.h"
#include "VtctlRun.h"
#include "presets/PresetFile.h"
#include "support/SlotValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace vt;
using Run = vt::test::VtctlRun;
using vt::test::SameValues;

namespace {

// Values unlike the defaults; DISCO differs from SING where the processor keeps
// two sets (per bass mode), elsewhere it is the same, as after any full read.
void Scramble(SlotTable& t, int seed)
{
    for (int a = 0; a < kAddressCount; ++a) {
        for (int slot : {kSlotSing, kSlotDisco}) {
            ParamSlot& s = t[slot][a];
            if (!IsSet(s.defined) || (slot == kSlotDisco && a >= kDeviceWideFirst))
                continue;
            if (slot == kSlotDisco && !IsSet(s.perBassMode)) {
                s = t[kSlotSing][a];
                continue;
            }
            const int n = a * 11 + slot * 17 + seed;
            if (s.kind == KindEqBand) {
                s.freqIndex = n % 363;
                s.gain = 10 + n % 361;
                s.qIndex = n % 101;
                s.bandOff = ToFlag(n % 3 == 0);
            } else {
                // Somewhere on the address's scale, as the processor takes it.
                const AddressScale scale = ScaleOfAddress(a, s.kind);
                s.value = scale.range.min + n % std::min(80, scale.range.max - scale.range.min + 1);
            }
        }
    }
    for (int a : {addr::Rights, addr::KeyboardAutoLock, addr::BassMode, addr::BassAuto})
        t[kSlotSing][a].value = 0;
}

} // namespace

class TestVtctlDevice : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<QProcess> emulator;
    std::unique_ptr<QProcess> secondEmulator;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELTRANE_VHID_DIR"), path(QStringLiteral("veltrane-vhid")));
        return env;
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    bool startEmulator(const QStringList& args) { return start(emulator, args); }

    bool start(std::unique_ptr<QProcess>& process, const QStringList& args) const
    {
        process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment());
        process->start(QStringLiteral(VELTRANE_EMULATOR_PATH), args);
        if (!process->waitForStarted())
            return false;
        // The socket path comes on standard output once the device listens.
        return QTest::qWaitFor([&] { return process->canReadLine(); }, 10000);
    }

    Run vtctl(const QStringList& args) const { return vt::test::RunVtctl(args, {}, environment()); }

    static QString scrambledPreset(const QString& file, int seed)
    {
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        Scramble(store->ParamTable, seed);
        return WritePresetFile(file, store->ParamTable) ? file : QString();
    }

    // Slots 0 and 1 of a read file against the preset the device was given.
    static void compareSides(const QString& readPath, const QString& presetPath)
    {
        SlotTable read;
        SlotTable preset;
        QVERIFY(ReadPresetFile(readPath, read));
        QVERIFY(ReadPresetFile(presetPath, preset));
        int compared = 0;
        for (int a = 0; a < kAddressCount; ++a) {
            for (int slot : {kSlotSing, kSlotDisco}) {
                if (!IsSet(preset[slot][a].defined))
                    continue;
                QVERIFY2(SameValues(read[slot][a], preset[slot][a]),
                         qPrintable(QStringLiteral("slot %1 address %2").arg(slot).arg(a)));
                ++compared;
            }
        }
        QVERIFY(compared > 400);  // every defined item of both sides, not a handful
    }

private slots:
    void cleanup()
    {
        for (std::unique_ptr<QProcess>* process : {&emulator, &secondEmulator}) {
            if (*process) {
                // The way to end it on every system (a console program takes no close message on Windows).
                (*process)->write("quit\n");
                if (!(*process)->waitForFinished(5000))
                    (*process)->kill();
                process->reset();
            }
        }
    }

    void readGivesBackThePresetOfTheDevice()
    {
        const QString preset = scrambledPreset(path("given.VT"), 3);
        QVERIFY(!preset.isEmpty());
        QVERIFY(startEmulator({"--preset", preset, "--mode", "4"}));
        const Run run = vtctl({"read", "-o", path("read.VT"), "--stats"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.value(0), QByteArray("mode: Mode 4"));
        QCOMPARE(lines.value(1), QByteArray("frames: 17"));
        QCOMPARE(lines.value(2), QByteArray("reports_out: 17"));
        QVERIFY(lines.value(3).startsWith("reports_in: "));
        QVERIFY(lines.value(4).startsWith("elapsed_ms: "));
        compareSides(path("read.VT"), preset);
    }

    void infoTellsVariantAndMode()
    {
        QVERIFY(startEmulator({"--variant", "B", "--mode", "11"}));
        const Run run = vtctl({"info"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("variant: B\nmode: Mode 11\n"));
    }

    // A file uploaded into "Mode 2", recalled and read back is the file.
    void uploadRecallAndReadBack()
    {
        const QString preset = scrambledPreset(path("upload.VT"), 9);
        QVERIFY(startEmulator({}));
        QCOMPARE(vtctl({"upload", preset, "--mode", "2"}).status, 0);
        QCOMPARE(vtctl({"recall", "2"}).status, 0);
        const Run run = vtctl({"read", "-o", path("back.VT")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("mode: Mode 2\n"));
        compareSides(path("back.VT"), preset);
    }

    // Records the processor's map leaves undefined (the DISCO side of device-wide addresses,
    // the addresses between groups) and the defaults slot are neither checked nor sent: a
    // file holding garbage there uploads, and the processor holds the file's own settings.
    void garbageOutsideTheProcessorsMapIsNeitherCheckedNorSent()
    {
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        Scramble(store->ParamTable, 11);
        SlotTable& t = store->ParamTable;
        QVERIFY(!IsSet(t[kSlotSing][18].defined) && !IsSet(t[kSlotDisco][2560].defined));
        t[kSlotSing][18].kind = KindEqBand;
        t[kSlotSing][18].gain = -7;
        t[kSlotSing][18].value = 99999;
        t[kSlotDisco][2560].value = -1;
        t[kSlotDefaults][0].gain = 123456;
        const QString preset = path(QStringLiteral("garbage.VT"));
        QVERIFY(WritePresetFile(preset, t));
        QVERIFY(startEmulator({}));
        const Run upload = vtctl({"upload", preset, "--mode", "2"});
        QVERIFY2(upload.status == 0, upload.err.constData());
        QCOMPARE(vtctl({"recall", "2"}).status, 0);
        QCOMPARE(vtctl({"read", "-o", path("back.VT")}).status, 0);
        compareSides(path("back.VT"), preset);
    }

    // An edit reaches the working set; saved into the current mode it is read back.
    void setAndSaveMode()
    {
        QVERIFY(startEmulator({"--mode", "3"}));
        QCOMPARE(vtctl({"set", "2560", "44"}).status, 0);
        QCOMPARE(vtctl({"save-mode", "3"}).status, 0);
        QCOMPARE(vtctl({"read", "-o", path("saved.VT")}).status, 0);
        SlotTable read;
        QVERIFY(ReadPresetFile(path("saved.VT"), read));
        QCOMPARE(read[kSlotSing][2560].value, 44);
    }

    void scanListsTheDevice()
    {
        QVERIFY(startEmulator({}));
        const Run run = vtctl({"scan"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith("0483:5750  Veltrane processor emulator  virtual:"));
        QVERIFY(run.out.contains("0483-5750-"));
    }

    // Two processors attached: a device command names the paths and picks none;
    // with --device it talks to the one chosen.
    void severalDevicesNeedAChoice()
    {
        QVERIFY(start(emulator, {"--name", "left", "--mode", "2"}));
        QVERIFY(start(secondEmulator, {"--name", "right", "--mode", "7"}));
        const QByteArray left = emulator->readLine().trimmed();
        const QByteArray right = secondEmulator->readLine().trimmed();

        const Run scan = vtctl({"scan"});
        QCOMPARE(scan.status, 0);
        QCOMPARE(scan.out.count('\n'), 2);

        const Run ambiguous = vtctl({"info"});
        QCOMPARE(ambiguous.status, 2);
        QVERIFY(ambiguous.out.isEmpty());
        QCOMPARE(ambiguous.err.count('\n'), 1);
        QVERIFY2(ambiguous.err.contains(left) && ambiguous.err.contains(right), ambiguous.err.constData());

        const Run chosen = vtctl({"info", "--device", "virtual:" + QString::fromUtf8(right)});
        QCOMPARE(chosen.status, 0);
        QCOMPARE(chosen.out, QByteArray("variant: A\nmode: Mode 7\n"));
        QCOMPARE(vtctl({"info", "--device", "virtual:" + QString::fromUtf8(left)}).out,
                 QByteArray("variant: A\nmode: Mode 2\n"));

        const Run absent = vtctl({"info", "--device", "virtual:/nowhere.sock"});
        QCOMPARE(absent.status, 3);
        QVERIFY(absent.err.contains("/nowhere.sock"));
    }

    // One line on stderr; 2 for bad input, 3 when the device is missing or silent.
    void errors_data()
    {
        QTest::addColumn<QStringList>("emulatorArgs");  // empty: no device
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("no device") << QStringList{} << QStringList{"info"} << 3;
        QTest::newRow("scan without device") << QStringList{} << QStringList{"scan"} << 3;
        QTest::newRow("mode 0") << QStringList{"--mode", "1"} << QStringList{"recall", "0"} << 2;
        QTest::newRow("mode 12") << QStringList{"--mode", "1"} << QStringList{"save-mode", "12"} << 2;
        QTest::newRow("upload without mode") << QStringList{"--mode", "1"} << QStringList{"upload", "x.VT"} << 2;
        QTest::newRow("upload of a missing file")
            << QStringList{"--mode", "1"} << QStringList{"upload", "missing.VT", "--mode", "1"} << 2;
        QTest::newRow("value too large") << QStringList{"--mode", "1"} << QStringList{"set", "2560", "70000"} << 2;
        QTest::newRow("not a plain item") << QStringList{"--mode", "1"} << QStringList{"set", "0", "5"} << 2;
        QTest::newRow("address out of range") << QStringList{"--mode", "1"} << QStringList{"set", "3000", "5"} << 2;
        QTest::newRow("read with a stray word") << QStringList{"--mode", "1"} << QStringList{"read", "now"} << 2;
    }
    void errors()
    {
        QFETCH(QStringList, emulatorArgs);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        if (!emulatorArgs.isEmpty())
            QVERIFY(startEmulator(emulatorArgs));
        const Run run = vtctl(args);
        QCOMPARE(run.status, status);
        QVERIFY(run.err.startsWith("vtctl: "));
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.out.isEmpty());
    }

    // A device whose descriptor gives report lengths no report can be cut to: said so,
    // not "no device found".
    void unusableReportLengthsAreTold()
    {
        const QString socketDir = path(QStringLiteral("veltrane-vhid"));
        QString why;
        QVERIFY2(vhid::EnsureSocketDir(socketDir, &why), qPrintable(why));
        VirtualPeer tiny(socketDir, {0x0483, 0x5750, 65, 2, QStringLiteral("tiny"), true});
        QVERIFY(tiny.Listen());
        const Run run = vtctl({"info"});
        QCOMPARE(run.status, 3);
        QCOMPARE(run.err, "vtctl: device virtual:" + tiny.Path().toUtf8() + " has unusable report lengths\n");
    }

    // What a device names itself is printed escaped and cut: one line per device, and no
    // control character of it reaches the terminal.
    void productNameIsShownEscaped()
    {
        const QString socketDir = path(QStringLiteral("veltrane-vhid"));
        QString why;
        QVERIFY2(vhid::EnsureSocketDir(socketDir, &why), qPrintable(why));
        VirtualPeer::Options options;
        options.tag = QStringLiteral("loud");
        options.product = QStringLiteral("\x1b[2J\r\nfake line\u202e") + QString(60000, QLatin1Char('A'));
        VirtualPeer peer(socketDir, options);
        QVERIFY(peer.Listen());
        const Run run = vtctl({"scan"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.count('\n'), 1);
        QVERIFY2(run.out.startsWith("0483:5750  \\x1b[2J\\x0d\\x0afake line\\u202eAAA"), run.out.left(200).constData());
        QVERIFY2(run.out.size() < 400, run.out.left(400).constData());
        QVERIFY(run.out.contains(QStringLiteral("(%1 characters)").arg(options.product.size()).toUtf8()));
        QVERIFY(run.out.endsWith("  virtual:" + peer.Path().toUtf8() + "\n"));
    }

    // Completing --device offers the scanned paths quoted and runs nothing that a device's
    // path or name carries.
    void deviceCompletionRunsNothing()
    {
        const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        if (bash.isEmpty())
            QSKIP("no bash here");
        const QString socketDir = path(QStringLiteral("veltrane-vhid"));
        QString why;
        QVERIFY2(vhid::EnsureSocketDir(socketDir, &why), qPrintable(why));
        VirtualPeer::Options named;
        named.tag = QStringLiteral("$(touch${IFS}PWNED)");
        VirtualPeer byPath(socketDir, named);
        QVERIFY(byPath.Listen());
        VirtualPeer::Options worded;
        worded.tag = QStringLiteral("plain");
        worded.product = QStringLiteral("x\n$(touch${IFS}PWNED2) `touch${IFS}PWNED3`  virtual:/not/a/path");
        VirtualPeer byName(socketDir, worded);
        QVERIFY(byName.Listen());
        VirtualPeer::Options spaced;
        spaced.tag = QStringLiteral("two  words");  // a path holding spaces is one path
        VirtualPeer bySpaces(socketDir, spaced);
        QVERIFY(bySpaces.Listen());

        QTemporaryDir work;
        // _init_completion comes with the bash-completion package: its part, as it fills the words.
        const QString script = QStringLiteral(R"(
_init_completion() { words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}; }
_filedir() { :; }
source "$1"
COMP_WORDS=("${@:2}"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
_vtctl
for word in "${COMPREPLY[@]}"; do eval "printf '%s
' $word"; done
)");
        QProcess p;
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(VTCTL_PATH)).absolutePath() + QLatin1Char(':')
                                               + env.value(QStringLiteral("PATH")));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        const auto complete = [&](const QString& typed, const QStringList& before = {"vtctl", "info", "--device"}) {
            p.start(bash, QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"), QStringLiteral(VTCTL_COMPLETION)}
                              + before + QStringList{typed});
            p.waitForFinished(60000);
            return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        QStringList offered = complete(QString());
        offered.sort();
        QStringList paths{QStringLiteral("virtual:") + byPath.Path(), QStringLiteral("virtual:") + byName.Path(),
                          QStringLiteral("virtual:") + bySpaces.Path()};
        paths.sort();
        QCOMPARE(offered, paths);
        QCOMPARE(complete(QStringLiteral("virtual:") + byName.Path().left(byName.Path().size() - 3)),
                 QStringList{QStringLiteral("virtual:") + byName.Path()});
        QVERIFY2(QDir(work.path()).entryList(QDir::Files).isEmpty(), qPrintable(QDir(work.path()).entryList().join(' ')));
        // A device command's options include --trace.
        QVERIFY(complete(QStringLiteral("--t"), {"vtctl", "read"}).contains(QStringLiteral("--trace")));
    }

    // A device that does not answer the search counts as missing.
    void silentDeviceIsMissing()
    {
        QVERIFY(startEmulator({}));
        // The emulator answers the line after the fault with an error: then it has taken the fault.
        emulator->write("drop 1000\nthen\n");
        emulator->waitForBytesWritten();
        QByteArray said;
        QVERIFY(QTest::qWaitFor([&] { return (said += emulator->readAllStandardError()).contains("then"); }, 10000));
        const Run run = vtctl({"info"});
        QCOMPARE(run.status, 3);
        QCOMPARE(run.err, QByteArray("vtctl: the device did not answer\n"));
    }

    // A trace recorded with --trace against a processor answering in any form replays:
    // the emulator answering from the trace gives the same read, and the same upload
    // and edit are acknowledged.
    void traceRecordsAndReplays_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {"echo", "hash", "byte", "long", "random"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void traceRecordsAndReplays()
    {
        QFETCH(QString, form);
        const QString preset = scrambledPreset(path("given.VT"), 5);
        const QString upload = scrambledPreset(path("upload.VT"), 8);
        QVERIFY(startEmulator({"--preset", preset, "--mode", "4", "--reply-form", form}));
        QCOMPARE(vtctl({"read", "-o", path("recorded.VT"), "--trace", path("read.jsonl")}).status, 0);
        QCOMPARE(vtctl({"upload", upload, "--mode", "2", "--trace", path("upload.jsonl")}).status, 0);
        QCOMPARE(vtctl({"set", "2560", "44", "--trace", path("set.jsonl")}).status, 0);
        QFile trace(path("read.jsonl"));
        QVERIFY(trace.open(QIODevice::ReadOnly));
        QVERIFY(trace.readLine().startsWith("{\"format\":\"veltrane-link-trace\""));
        trace.close();

        for (const char* name : {"read.jsonl", "upload.jsonl", "set.jsonl"}) {
            cleanup();
            QVERIFY(startEmulator({"--replay", path(QString::fromLatin1(name))}));
            if (qstrcmp(name, "read.jsonl") == 0) {
                const Run run = vtctl({"read", "-o", path("replayed.VT")});
                QCOMPARE(run.status, 0);
                QCOMPARE(run.out, QByteArray("mode: Mode 4\n"));
                QFile a(path("recorded.VT")), b(path("replayed.VT"));
                QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                QVERIFY(a.readAll() == b.readAll());
            } else if (qstrcmp(name, "upload.jsonl") == 0) {
                QCOMPARE(vtctl({"upload", upload, "--mode", "2"}).status, 0);
            } else {
                QCOMPARE(vtctl({"set", "2560", "44"}).status, 0);
                // An edit the trace does not hold gets no answer.
                QCOMPARE(vtctl({"set", "2560", "45"}).status, 3);
            }
        }
    }

    // A processor whose group the read cannot use: one line naming the group, exit 3.
    void readOfAnUnusableGroupExitsThree()
    {
        emu::EmulatorOptions options;
        options.socketDir = path(QStringLiteral("veltrane-vhid"));
        emu::Emulator device(options);
        QString error;
        QVERIFY2(device.Start(&error), qPrintable(error));
        device.Modify([](emu::Processor& p) { p.StoredMode(p.CurrentMode())[kSlotSing][2560].value = 62499; });
        const Run run = vtctl({"read"});
        device.Stop();
        QCOMPARE(run.status, 3);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.startsWith("vtctl: read incomplete: group 10: address 2560"), run.err.constData());
    }

    // One program per processor: while another program holds the processor, vtctl is
    // refused with the holder's name and exit 3; once it lets go, vtctl reads.
    void aProcessorHeldByAnotherProgramIsRefused()
    {
        QVERIFY(startEmulator({}));
        std::vector<std::unique_ptr<HidBackend>> backends;
        backends.push_back(std::make_unique<VirtualHidBackend>(path(QStringLiteral("veltrane-vhid"))));
        USB_Comm holder(std::move(backends));
        QVERIFY(holder.Connect());
        const Run refused = vtctl({"read"});
        QCOMPARE(refused.status, 3);
        QCOMPARE(QString::fromLocal8Bit(refused.err),
                 QStringLiteral("vtctl: The processor is in use by %1 (process %2).\n")
                     .arg(QCoreApplication::applicationName())
                     .arg(QCoreApplication::applicationPid()));
        holder.Disconnect();
        QCOMPARE(vtctl({"read"}).status, 0);
    }

    // The other way round: a program searching while vtctl holds the processor is told
    // who holds it, and opens it as soon as vtctl has ended.
    void aSearchWaitsForVtctlToEnd()
    {
        QVERIFY(startEmulator({}));
        const QString device = QStringLiteral("virtual:") + QString::fromLocal8Bit(emulator->readLine()).trimmed();
        emulator->write("delay 40 60\n");  // a read of a second or more
        QProcess reader;
        reader.setProcessEnvironment(environment());
        reader.start(QStringLiteral(VTCTL_PATH), {QStringLiteral("read")});
        QVERIFY(reader.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(DeviceLock::FileFor(device)); }, 5000));
        std::vector<std::unique_ptr<HidBackend>> backends;
        backends.push_back(std::make_unique<VirtualHidBackend>(path(QStringLiteral("veltrane-vhid"))));
        USB_Comm searcher(std::move(backends));
        QSignalSpy told(&searcher, &USB_Comm::connectErrorChanged);
        QVERIFY(QTest::qWaitFor([&] {
            return !searcher.Connect() && searcher.ConnectError().startsWith(QStringLiteral("The processor is in use by vtctl (process "));
        }, 5000));
        QVERIFY(told.size() >= 1);
        QVERIFY(reader.state() == QProcess::Running);
        QVERIFY(reader.waitForFinished(20000));
        QCOMPARE(reader.exitCode(), 0);
        QVERIFY(searcher.Connect());
        QVERIFY(searcher.ConnectError().isEmpty());
    }

    // Only what the processor can hold is sent: a value off the address's scale and a
    // file whose layout is not the processor's are refused with exit 2, nothing sent;
    // the emulator refuses such a file for its --preset as well.
    void valuesAndFilesTheProcessorCannotHoldAreRefused()
    {
        auto table = std::make_unique<SlotTable>();
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        *table = store->ParamTable;
        (*table)[kSlotSing][2560].kind = KindEqBand;
        QVERIFY(WritePresetFile(path("misfit.VT"), *table));

        QVERIFY(startEmulator({"--mode", "2"}));
        const Run set = vtctl({"set", "2560", "62000"});
        QCOMPARE(set.status, 2);
        QVERIFY2(set.err.startsWith("vtctl: 62000 is off the scale of address 2560"), set.err.constData());
        const Run upload = vtctl({"upload", path("misfit.VT"), "--mode", "2"});
        QCOMPARE(upload.status, 2);
        QVERIFY2(upload.err.contains("does not fit the processor: Masters and pages: Music master volume (address 2560, SING) "
                                               "is an equaliser band in the file, but a value in the processor"), upload.err.constData());
        QCOMPARE(vtctl({"read", "-o", path("after.VT")}).status, 0);
        SlotTable after;
        QVERIFY(ReadPresetFile(path("after.VT"), after));
        QCOMPARE(after[kSlotSing][2560].value, store->ParamTable[kSlotSing][2560].value);
        cleanup();

        QProcess refused;
        refused.setProcessEnvironment(environment());
        refused.start(QStringLiteral(VELTRANE_EMULATOR_PATH), {"--preset", path("misfit.VT")});
        QVERIFY(refused.waitForFinished(10000));
        QVERIFY(refused.exitCode() != 0);
        QVERIFY(refused.readAllStandardError().contains("does not fit the processor: Masters and pages: Music master volume (address 2560, SING)"));
    }

    // Each address has its own scale, the one its slider offers (or its field's range where
    // none shows it): `set` refuses a value beyond it with one line naming both, exit 2, and
    // takes one at its ends.
    void setChecksTheAddressScale_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("refusal");  // empty: taken
        const QString master = QStringLiteral("off the scale of address 2560: 0 .. 80, value type 0, top position 80");
        QTest::newRow("master volume 999") << 2560 << 999 << master;
        QTest::newRow("master volume 81") << 2560 << 81 << master;
        QTest::newRow("master volume 80") << 2560 << 80 << QString();
        const QString fader = QStringLiteral(
            "off the scale of address 2048: 0 .. 200 (plus 250 with the sign flag), value type 10, top position 150");
        QTest::newRow("fader between its halves") << 2048 << 230 << fader;
        QTest::newRow("fader beyond the sign flag's half") << 2048 << 451 << fader;
        QTest::newRow("fader at the top with the sign flag") << 2048 << 450 << QString();
        const QString reverb = QStringLiteral("off the scale of address 786: 298 .. 362, value type 6, top position 14000");
        QTest::newRow("reverb damping below its start") << 786 << 297 << reverb;
        QTest::newRow("reverb damping past the table") << 786 << 363 << reverb;
        QTest::newRow("reverb damping at the table's end") << 786 << 362 << QString();
        QTest::newRow("no slider: the field's range") << 17 << 62499
                                                      << QStringLiteral("off the scale of address 17: 0 .. 900, the field's range");
    }
    void setChecksTheAddressScale()
    {
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(QString, refusal);
        QVERIFY(startEmulator({"--mode", "2"}));
        const Run set = vtctl({"set", QString::number(address), QString::number(value)});
        if (refusal.isEmpty()) {
            QVERIFY2(set.status == 0, set.err.constData());
            return;
        }
        QCOMPARE(set.status, 2);
        QCOMPARE(QString::fromUtf8(set.err), QStringLiteral("vtctl: %1 is %2\n").arg(value).arg(refusal));
    }

    // A preset file with a value beyond its address's scale is refused whole by `upload`
    // (exit 2, nothing sent) and by the emulator's --preset, naming the address and field.
    void filesBeyondAnAddressScaleAreRefused_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("problem");
        // Once brought silently to 0 and +25 dB on reading, and sent.
        QTest::newRow("master volume -5") << kSlotSing << 2560 << -5
                                          << "Masters and pages: Music master volume (address 2560, SING): its value is -5, outside the range 0 .. 80";
        QTest::newRow("band gain 9999") << kSlotSing << 0 << 9999
                                        << "Music page: EQ1 gain (address 0, SING): its gain is 9999, outside the range 0 .. 500";
        QTest::newRow("master volume 900") << kSlotSing << 2560 << 900
                                           << "Masters and pages: Music master volume (address 2560, SING): its value is 900, outside the range 0 .. 80";
        QTest::newRow("master volume 81") << kSlotSing << 2560 << 81
                                          << "Masters and pages: Music master volume (address 2560, SING): its value is 81, outside the range 0 .. 80";
        QTest::newRow("DISCO threshold") << kSlotDisco << 1042 << 401
                                         << "Main page: Compressor Thrsh (address 1042, DISCO): its value is 401, outside the range 0 .. 400";
        QTest::newRow("reverb damping below its start") << kSlotSing << 786 << 10
                                                        << "the setting (address 786, SING): its value is 10, outside the range 298 .. 362";
    }
    void filesBeyondAnAddressScaleAreRefused()
    {
        QFETCH(int, slot);
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(QString, problem);
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        auto table = std::make_unique<SlotTable>(store->ParamTable);
        // A band's value is its gain.
        int ParamSlot::*field = (*table)[slot][address].kind == KindEqBand ? &ParamSlot::gain : &ParamSlot::value;
        (*table)[slot][address].*field = value;
        const QString file = path(QStringLiteral("beyond.VT"));
        QVERIFY(WritePresetFile(file, *table));

        QVERIFY(startEmulator({"--mode", "2"}));
        const Run upload = vtctl({"upload", file, "--mode", "2", "--stats"});
        QCOMPARE(upload.status, 2);
        QVERIFY2(upload.err.contains(QStringLiteral("does not fit the processor: %1; nothing was sent\n").arg(problem).toUtf8()),
                 upload.err.constData());
        QVERIFY(upload.out.isEmpty());  // no exchange, not even its statistics
        QCOMPARE(vtctl({"read", "-o", path("after.VT")}).status, 0);
        SlotTable after;
        QVERIFY(ReadPresetFile(path("after.VT"), after));
        QCOMPARE(after[slot][address].*field, store->ParamTable[slot][address].*field);
        cleanup();

        QProcess refused;
        refused.setProcessEnvironment(environment());
        refused.start(QStringLiteral(VELTRANE_EMULATOR_PATH), {"--preset", file});
        QVERIFY(refused.waitForFinished(10000));
        QVERIFY(refused.exitCode() != 0);
        const QByteArray said = refused.readAllStandardError();
        QVERIFY2(said.contains(problem.toUtf8()), said.constData());
    }

    // Finding no device says why when there is a reason: a device folder others could
    // write into is ignored, and a device that never introduces itself is named.
    void noDeviceSaysWhy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("folder not private") << "open folder" << "vtctl: no device found: the virtual device folder ";
        QTest::newRow("silent device") << "silent" << "did not introduce itself within 1000 ms\n";
    }
    void noDeviceSaysWhy()
    {
        QFETCH(QString, how);
        QFETCH(QString, said);
        const QString socketDir = path(QStringLiteral("veltrane-vhid"));
        QString why;
        QVERIFY2(vhid::EnsureSocketDir(socketDir, &why), qPrintable(why));
        std::unique_ptr<VirtualPeer> silent;
        if (how == QLatin1String("open folder")) {
#ifdef Q_OS_WIN
            QSKIP("the Windows folder check looks at the folder's kind, not at its rights");
#endif
            QVERIFY(QFile::setPermissions(socketDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner | QFileDevice::WriteOther
                                                         | QFileDevice::ReadOther | QFileDevice::ExeOther));
        } else {
            silent = std::make_unique<VirtualPeer>(socketDir, VirtualPeer::Options{0x0483, 0x5750, 65, 65,
                                                                                   QStringLiteral("mute"), false});
            QVERIFY(silent->Listen());
        }
        const Run run = vtctl({"info"});
        QFile::setPermissions(socketDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(run.status, 3);
        QVERIFY2(QString::fromLocal8Bit(run.err).contains(said), run.err.constData());
        QVERIFY(!run.err.contains("no device found\n"));
    }
};

QTEST_GUILESS_MAIN(TestVtctlDevice)
#include "test_vtctl_device.moc"
