// The paths vtctl is handed from outside, as a hostile neighbour would hand them: a
// relative virtual device folder, and --trace files that would cost the user a file
// (one never reached, the command's own file, a disk that fills up).

#include "VtctlRun.h"
#include "link/LinkTrace.h"
#include "link/VirtualHidProtocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace vt;
using Run = vt::test::VtctlRun;

class TestVtctlPaths : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> emulators;

    QString path(const QString& name) const { return dir.filePath(name); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELTRANE_VHID_DIR"), path(QStringLiteral("vhid")));
        return env;
    }

    // An emulator listening in folder; its other arguments as given.
    bool startEmulator(const QString& folder, const QStringList& args)
    {
        QString why;
        if (!vhid::EnsureSocketDir(folder, &why))
            return false;
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(VELTRANE_EMULATOR_PATH), QStringList{"--socket-dir", folder} + args);
        if (!process->waitForStarted())
            return false;
        // The socket path comes on standard output once the device listens.
        const bool listening = QTest::qWaitFor([&] { return process->canReadLine(); }, 10000);
        emulators.push_back(std::move(process));
        return listening;
    }

    static QByteArray Contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    static bool Put(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private slots:
    void cleanup()
    {
        for (auto& process : emulators) {
            process->write("quit\n");
            if (!process->waitForFinished(5000))
                process->kill();
        }
        emulators.clear();
    }

    // A relative folder is the one below the working folder, checked and used alike: the
    // same name below the temporary folder (where a local socket's relative name would be
    // looked for) may hold somebody else's device.
    void aRelativeDeviceFolderIsTheWorkingFolders()
    {
        const QString work = path(QStringLiteral("work"));
        const QString temp = path(QStringLiteral("temp"));
        QVERIFY(QDir().mkpath(work) && QDir().mkpath(temp));
        QVERIFY(startEmulator(work + QStringLiteral("/relvh"), {"--name", "x", "--variant", "A", "--mode", "2"}));
        QVERIFY(startEmulator(temp + QStringLiteral("/relvh"), {"--name", "x", "--variant", "B", "--mode", "7"}));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELTRANE_VHID_DIR"), QStringLiteral("relvh"));
        env.insert(QStringLiteral("TMPDIR"), temp);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work);
        p.start(QStringLiteral(VTCTL_PATH), {"info"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(vt::test::NormalisedLineEnds(p.readAllStandardOutput()), QByteArray("variant: A\nmode: Mode 2\n"));
        QCOMPARE(p.exitCode(), 0);
    }

    // A trace file is made with the first report: a run that never reaches a processor
    // leaves the file there as it was.
    void noTraceWithoutADevice()
    {
        QVERIFY(QDir().mkpath(path(QStringLiteral("vhid"))));
        QVERIFY(Put(path(QStringLiteral("keep.txt")), "kept"));
        const Run run = vt::test::RunVtctl({"info", "--trace", path(QStringLiteral("keep.txt"))}, {}, environment());
        QCOMPARE(run.status, 3);
        QCOMPARE(Contents(path(QStringLiteral("keep.txt"))), QByteArray("kept"));
        const Run none = vt::test::RunVtctl({"info", "--trace", path(QStringLiteral("none.jsonl"))}, {}, environment());
        QCOMPARE(none.status, 3);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("none.jsonl"))));
    }

    // The trace and the command's own file are never one file, however either is named:
    // refused before the device is asked anything, and the file stays as it was.
    void theTraceIsNeverTheCommandsFile_data()
    {
        QTest::addColumn<QStringList>("args");  // FILE: the command's file
        QTest::addColumn<QString>("trace");     // relative to the test's folder
        QTest::newRow("read -o") << QStringList{"read", "-o", "FILE"} << "given.VT";
        QTest::newRow("read -o, another way") << QStringList{"read", "-o", "FILE"} << "sub/../given.VT";
        QTest::newRow("read -o, through a link") << QStringList{"read", "-o", "FILE"} << "link.VT";
        QTest::newRow("upload") << QStringList{"upload", "FILE", "--mode", "2"} << "given.VT";
    }
    void theTraceIsNeverTheCommandsFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, trace);
        QVERIFY(QDir().mkpath(path(QStringLiteral("sub"))));
        QCOMPARE(vt::test::RunVtctl({"defaults", "-o", path(QStringLiteral("given.VT"))}).status, 0);
        const QByteArray before = Contents(path(QStringLiteral("given.VT")));
        // Windows' QFile::link makes a shortcut, a file of its own: no second name for the file.
        if (trace == QLatin1String("link.VT")
            && (!QFile::link(path(QStringLiteral("given.VT")), path(trace)) || !QFileInfo(path(trace)).isSymbolicLink()))
            QSKIP("no symbolic links here");
        QVERIFY(startEmulator(path(QStringLiteral("vhid")), {}));
        args.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), path(QStringLiteral("given.VT")));
        const Run run = vt::test::RunVtctl(args + QStringList{"--trace", path(trace)}, {}, environment());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("same file"), run.err.constData());
        QCOMPARE(Contents(path(QStringLiteral("given.VT"))), before);
    }

    // A trace that cannot be written to its end (here a file size limit, as a full disk
    // would) is a failure: status 2 and one line naming the file; the file keeps its whole
    // lines, so what was recorded still replays.
    void aTraceCutShortFailsTheCommand()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("sh")).isEmpty())
            QSKIP("no prlimit here to limit a file's size");
        QVERIFY(startEmulator(path(QStringLiteral("vhid")), {}));
        const QString trace = path(QStringLiteral("cut.jsonl"));
        QProcess p;
        p.setProcessEnvironment(environment());
        // The limit's signal ignored, as a write past it then fails as on a full disk.
        p.start(QStringLiteral("sh"), {"-c", "trap '' XFSZ; exec prlimit --fsize=4096 \"$0\" read --trace \"$1\"",
                                       QStringLiteral(VTCTL_PATH), trace});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray err = vt::test::NormalisedLineEnds(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 2);
        QVERIFY2(err.startsWith("vtctl: the link trace stopped") && err.contains(trace.toLocal8Bit()), err.constData());
        QCOMPARE(err.count('\n'), 1);
        const QByteArray kept = Contents(trace);
        QVERIFY(kept.size() > 0 && kept.size() <= 4096 && kept.endsWith('\n'));
        QList<LinkTrace::Entry> entries;
        QString why;
        QVERIFY2(LinkTrace::Read(trace, &entries, &why), qPrintable(why));
        QVERIFY(!entries.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVtctlPaths)
#include "test_vtctl_paths.moc"
