// vtctl's conventional command line: help and version answer on stdout with exit 0,
// mistakes one line on stderr with exit 2.

#include "VtctlRun.h"

#include <QTest>

using vt::test::RunVtctl;
using Run = vt::test::VtctlRun;

// Each slot runs vtctl through RunVtctl with the given words and judges the returned exit status
// and the stdout and stderr bytes.
class TestVtctlUsage : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the words given to vtctl with the text that its first stdout line must begin
    // with; "--help", "-h" and a bare "help" all share the overview's line.
    void help_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("firstLine");
        const QByteArray overview = "usage: vtctl COMMAND [ARGS]";
        QTest::newRow("--help") << QStringList{"--help"} << overview;
        QTest::newRow("-h") << QStringList{"-h"} << overview;
        QTest::newRow("help") << QStringList{"help"} << overview;
        // A command's own usage is reached either as "help COMMAND" or as "COMMAND --help", and
        // both forms are checked.
        QTest::newRow("help diff") << QStringList{"help", "diff"} << QByteArray("usage: vtctl diff A.VT B.VT");
        QTest::newRow("dump --help") << QStringList{"dump", "--help"} << QByteArray("usage: vtctl dump FILE.VT [--all]");
        // Help wins over the other words, even ones that would be refused.
        QTest::newRow("set -h") << QStringList{"set", "x", "-h"}
                                << QByteArray("usage: vtctl set ADDR VALUE [--stats] [--device PATH]");
        QTest::newRow("help read") << QStringList{"help", "read"}
                                   << QByteArray("usage: vtctl read [-o FILE.VT] [--stats] [--device PATH]");
    }
    void help()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, firstLine);
        const Run run = RunVtctl(args);
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        // The first line is cut at the first newline, or taken whole if there is none, then
        // trimmed to the expected length, so the line passes as long as it starts with firstLine,
        // e.g. "usage: vtctl COMMAND [ARGS]" followed by more words.
        QCOMPARE(run.out.left(run.out.indexOf('\n')).left(firstLine.size()), firstLine);
    }

    void overviewListsEveryCommand()
    {
        const Run run = RunVtctl({"--help"});
        // The failing name is the check's message, so a miss says which command or option the
        // overview left out; "--device PATH" is looked for beside the commands.
        for (const char* name : {"defaults", "dump", "diff", "response", "scan", "info", "read", "upload", "recall",
                                 "save-mode", "set", "--device PATH"})
            QVERIFY2(run.out.contains(QByteArray("vtctl ") + name) || run.out.contains(name), name);
    }

    // The graph commands' page and view numbers are told by the tabs' names.
    void pageAndViewNumbersAreNamed_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("help response") << QStringList{"help", "response"};
        QTest::newRow("plot --help") << QStringList{"plot", "--help"};
    }
    // Each of the three help texts must carry both numberings word for word, with the whole stdout
    // shown if one is absent.
    void pageAndViewNumbersAreNamed()
    {
        QFETCH(QStringList, args);
        const Run run = RunVtctl(args);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains("0 Music, 1 Mic 1-2, 2 Mic 3, 3 Effect, 4 Main, 5 Surr, 6 Center, 7 Sub"), run.out);
        QVERIFY2(run.out.contains("0 Echo EQ, 1 Rev EQ, 2 Eff EQ"), run.out);
    }

    void versionIsTheProjectVersion()
    {
        const Run run = RunVtctl({"--version"});
        QCOMPARE(run.status, 0);
        // VELTRANE_VERSION is joined to the literals by string concatenation, and stdout must be
        // exactly this one line, with nothing before or after it.
        QCOMPARE(run.out, QByteArray("vtctl " VELTRANE_VERSION "\n"));
    }

    // The rows are an unknown command, help for an unknown command, and "--device" with no path
    // after it.
    void mistakes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
        QTest::newRow("help for an unknown command") << QStringList{"help", "frobnicate"};
        QTest::newRow("--device without a path") << QStringList{"info", "--device"};
    }
    void mistakes()
    {
        QFETCH(QStringList, args);
        const Run run = RunVtctl(args);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.startsWith("vtctl: "));
        // Exactly one newline: a message with no line end, or spread over two lines, fails.
        QCOMPARE(run.err.count('\n'), 1);
    }
};

// vtctl runs as a separate process, so no GUI application object is needed here.
QTEST_GUILESS_MAIN(TestVtctlUsage)
#include "test_vtctl_usage.moc"
