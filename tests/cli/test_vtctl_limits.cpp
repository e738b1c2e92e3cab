// vtctl under the limits a system or an administrator sets: a device folder of many
// entries looked at with fewer threads than the system would need for one each, and a
// system that refuses every thread, end in an answer or one line of error, never an abort.

#include "VtctlRun.h"
#include "link/VirtualHidProtocol.h"

#include <QLocalServer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace vt;

class TestVtctlLimits : public QObject {
    Q_OBJECT

    // vtctl with args under prlimit's limits, in the virtual device folder dir.
    static vt::test::VtctlRun Limited(const QStringList& limits, const QStringList& args, const QString& dir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELTRANE_VHID_DIR"), dir);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("prlimit"), limits + QStringList{QStringLiteral(VTCTL_PATH)} + args);
        const bool finished = p.waitForFinished(120000);
        return {finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                vt::test::NormalisedLineEnds(p.readAllStandardOutput()),
                vt::test::NormalisedLineEnds(p.readAllStandardError())};
    }

private slots:
    // Threads' stacks take the size of the stack limit, so a limit on address space
    // leaves room for a few of them, or for none.
    void manyEntriesUnderALimitOfThreads_data()
    {
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("room for a few threads") << QStringList{"--stack=536870912", "--as=2147483648"} << 2
                                                << QByteArray("40 devices match");
        QTest::newRow("room for none") << QStringList{"--stack=2147483648", "--as=1610612736"} << 3
                                       << QByteArray("refused to start a thread");
    }
    void manyEntriesUnderALimitOfThreads()
    {
        QFETCH(QStringList, limits);
        QFETCH(int, status);
        QFETCH(QByteArray, says);
        if (QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty())
            QSKIP("no prlimit here to limit a program");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("vhid"));
        QVERIFY(vhid::EnsureSocketDir(folder));
        if (Limited(limits, {"--version"}, folder).status != 0)
            QSKIP("vtctl does not start under these limits (a build that reserves much address space)");
        // Entries that listen, all matching the processor's ids.
        std::vector<std::unique_ptr<QLocalServer>> entries;
        for (int i = 0; i < 40; ++i) {
            entries.push_back(std::make_unique<QLocalServer>());
            QVERIFY(entries.back()->listen(folder + QStringLiteral("/0483-5750-e%1.sock").arg(i)));
        }
        const vt::test::VtctlRun run = Limited(limits, {"info"}, folder);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.startsWith("vtctl: ") && run.err.contains(says), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(TestVtctlLimits)
#include "test_vtctl_limits.moc"
