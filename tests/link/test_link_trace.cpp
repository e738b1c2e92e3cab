// Recording the link's traffic (Tools > Record Link Trace, vtctl --trace) and reading a
// trace back: the lines a real exchange leaves, the menu entry's ticks, and traces the
// reader refuses.

#include "LinkRig.h"
#include "link/FrameCodec.h"
#include "link/LinkTrace.h"
#include "link/ui/LinkTraceControl.h"
#include "support/RecordingNotifier.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace vt;
using namespace vt::test;

class TestLinkTrace : public QObject {
    Q_OBJECT

    static QString Write(const QTemporaryDir& dir, const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("t.jsonl"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(text);
        return path;
    }

private slots:
    // Ticked, the entry records every report of a write (the request out, its reply
    // in, in that order); unticked, nothing more is written.
    void theMenuEntryRecordsWhileTicked()
    {
        RecordingNotifier notifier;
        LinkRig rig(notifier);
        QVERIFY(rig.Start());
        QVERIFY(rig.WaitSynced());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.jsonl"));
        QAction action(LinkTraceControl::kActionText);
        LinkTraceControl control(action, *rig.usb, notifier, [&] { return path; });
        QVERIFY(action.isCheckable());

        action.trigger();
        QVERIFY(action.isChecked() && control.Recording());
        rig.store->ParamTable[kSlotSing][2560].value = 31;
        QVERIFY(rig.session->WriteParam(2560));
        action.trigger();
        QVERIFY(!action.isChecked() && !control.Recording());
        rig.store->ParamTable[kSlotSing][2560].value = 32;
        QVERIFY(rig.session->WriteParam(2560));

        QList<LinkTrace::Entry> entries;
        QString error;
        QVERIFY2(LinkTrace::Read(path, &entries, &error), qPrintable(error));
        QByteArray written;
        for (const LinkTrace::Entry& e : entries)
            if (e.out && e.report.size() > 2)
                written += e.report.mid(2, static_cast<std::uint8_t>(e.report[1]));
        QVERIFY(written.contains(QByteArray("\xFE\x00", 2)));  // the write of 31 went out
        const auto firstIn = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return !e.out; });
        QVERIFY(firstIn != entries.end());
        QVERIFY(std::any_of(entries.begin(), firstIn, [](const auto& e) { return e.out; }));
        QVERIFY(std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.ms < b.ms; }));
        // Only the first write: its frame has the value 31 (0, 31 as a base-250 pair).
        QVERIFY(written.contains(QByteArray("\x00\x1F", 2)));
        QVERIFY(!written.contains(QByteArray("\x00\x20", 2)));
        QVERIFY(notifier.all.isEmpty());
    }

    // A cancelled file dialog or a file that cannot be written leaves the entry unticked.
    void theEntryStaysUntickedWithoutAFile_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("warned");
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("a folder") << "folder" << true;
        QTest::newRow("a missing folder") << "missing/trace.jsonl" << true;
    }
    void theEntryStaysUntickedWithoutAFile()
    {
        QFETCH(QString, where);
        QFETCH(bool, warned);
        RecordingNotifier notifier;
        LinkRig rig(notifier);
        QVERIFY(rig.Start());
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        const QString path = where.isEmpty() ? QString() : dir.filePath(where);
        QAction action(LinkTraceControl::kActionText);
        LinkTraceControl control(action, *rig.usb, notifier, [&] { return path; });
        action.trigger();
        QVERIFY(!action.isChecked());
        QVERIFY(!control.Recording());
        QCOMPARE(notifier.warnings.size(), warned ? 1 : 0);
    }

    // The file is made with the first report, not when the trace is chosen: a trace of
    // nothing costs the file already there nothing.
    void theFileIsMadeWithTheFirstReport()
    {
        QTemporaryDir dir;
        const QString path = Write(dir, "kept");
        LinkTrace trace;
        QVERIFY(trace.Open(path));
        QVERIFY(trace.IsOpen());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
        file.close();
        trace.ReportIn(QByteArray("\x01\x01\xFF", 3));
        QList<LinkTrace::Entry> entries;
        QString error;
        QVERIFY2(LinkTrace::Read(path, &entries, &error), qPrintable(error));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].report, QByteArray("\x01\x01\xFF", 3));
    }

    // Somebody who may write into the trace's folder swaps the file for a link to another
    // file, again and again, while traces are started: the file the link leads to is never
    // written (the trace is opened without following a link), whichever the race's order.
    void aLinkSwappedInIsNeverFollowed()
    {
        QTemporaryDir dir;
        const QString victim = dir.filePath(QStringLiteral("victim"));
        const QString path = dir.filePath(QStringLiteral("trace.jsonl"));
        QFile precious(victim);
        QVERIFY(precious.open(QIODevice::WriteOnly) && precious.write("precious") == 8);
        precious.close();
        if (!QFile::link(victim, path) || !QFileInfo(path).isSymLink())
            QSKIP("no symbolic links here");
        QFile::remove(path);

        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            for (bool link = false; !stop; link = !link) {
                QFile::remove(path);
                if (link) {
                    QFile::link(victim, path);
                } else {
                    QFile plain(path);
                    plain.open(QIODevice::WriteOnly);
                }
            }
        });
        const QDeadlineTimer deadline(1000);
        int traces = 0;
        int refused = 0;
        while (!deadline.hasExpired()) {
            LinkTrace trace;
            if (trace.Open(path)) {
                trace.ReportOut(QByteArray("\x01\x01\xFF", 3));
                refused += trace.Failure().isEmpty() ? 0 : 1;
                ++traces;
            }
        }
        stop = true;
        swapper.join();
        QVERIFY(precious.open(QIODevice::ReadOnly));
        QCOMPARE(precious.readAll(), QByteArray("precious"));
        qInfo("%d traces started, %d found a link or lost the file", traces, refused);
    }

    // A trace that cannot be written (here: its folder went away after it was chosen) says
    // so once and unticks the menu entry; later reports are not written, nor told again.
    void aTraceThatStopsIsToldOnceAndUnticked()
    {
        RecordingNotifier notifier;
        LinkRig rig(notifier);
        QVERIFY(rig.Start());
        QVERIFY(rig.WaitSynced());
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gone")));
        const QString path = dir.filePath(QStringLiteral("gone/trace.jsonl"));
        QAction action(LinkTraceControl::kActionText);
        LinkTraceControl control(action, *rig.usb, notifier, [&] { return path; });
        action.trigger();
        QVERIFY(action.isChecked());
        QVERIFY(QDir(dir.filePath(QStringLiteral("gone"))).removeRecursively());

        for (int value : {31, 32}) {
            rig.store->ParamTable[kSlotSing][2560].value = value;
            QVERIFY(rig.session->WriteParam(2560));
        }
        QVERIFY(LinkRig::WaitFor([&] { return !action.isChecked(); }, 2000));
        QTest::qWait(50);
        QVERIFY(!control.Recording());
        QCOMPARE(notifier.warnings.size(), 1);
        QVERIFY2(notifier.warnings[0].contains(path), qPrintable(notifier.warnings[0]));
        QVERIFY(!QFileInfo::exists(path));
    }

    // Password digits never reach a trace: the digits and the checksum of a password
    // frame are masked, everything else (and a release, which carries none) stays.
    void passwordDigitsAreMasked_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("traced");
        const QByteArray verify("\xFE\x08\x00\x02\x00\x0D\x01\x02\x03\x04\x05\x06\x3B", 13);
        QTest::newRow("verify") << verify << QByteArray("\xFE\x08\x00\x02\x00\x0D******\x2A", 13);
        const QByteArray release("\xFE\x08\x00\x02\x02\x09##\x5C", 9);
        QTest::newRow("release") << release << release;
        const QByteArray write("\xFE\x00\x00\x0A\x00\x09\x00\x1F\x37", 9);
        QTest::newRow("write") << write << write;
        QTest::newRow("heartbeat, then verify") << QByteArray("\xFF", 1) + verify
                                                << QByteArray("\xFF\xFE\x08\x00\x02\x00\x0D******\x2A", 14);
    }
    void passwordDigitsAreMasked()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, traced);
        const auto report = [](const QByteArray& bytes) {
            QByteArray r(65, '\0');
            r[0] = 1;
            r[1] = static_cast<char>(bytes.size());
            r.replace(2, bytes.size(), bytes);
            return r;
        };
        QCOMPARE(LinkTrace::MaskSecrets(report(frame)), report(traced));
    }

    void badTracesAreRefusedByLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        const QByteArray head = "{\"format\": \"veltrane-link-trace\", \"version\": 1}\n";
        QTest::newRow("empty") << QByteArray() << "line 1: empty file";
        QTest::newRow("another format") << QByteArray("{\"format\": \"x\", \"version\": 1}\n") << "line 1: not a link trace";
        QTest::newRow("a later version") << QByteArray("{\"format\": \"veltrane-link-trace\", \"version\": 2}\n")
                                         << "line 1: unknown trace version";
        QTest::newRow("bad direction") << head + "{\"t\": 1, \"dir\": \"up\", \"report\": \"01\"}\n" << "line 2:";
        QTest::newRow("bad hex") << head + "{\"t\": 1, \"dir\": \"in\", \"report\": \"0G\"}\n" << "line 2:";
        QTest::newRow("not JSON") << head + "{\"t\": 1,\n" << "line 2: not a JSON object";
        QTest::newRow("endless line") << head + QByteArray(5000, 'x') + "\n" << "line 2: line too long";
        QTest::newRow("a blank line before the header")
            << "\n" + head + "{\"t\": 1, \"dir\": \"in\", \"report\": \"01\"}\n" << "line 1:";
        QTest::newRow("a field given twice")
            << head + "{\"t\": 1, \"dir\": \"out\", \"report\": \"01\", \"dir\": \"in\"}\n" << "line 2: a field given twice";
        QTest::newRow("a header field given twice")
            << QByteArray("{\"format\": \"veltrane-link-trace\", \"version\": 2, \"version\": 1}\n")
            << "line 1: a field given twice";
        QTest::newRow("no header, a blank first line") << QByteArray("\n{\"t\": 1, \"dir\": \"in\", \"report\": \"01\"}\n")
                                                       << "line 1:";
    }
    // A trace is read within limits, counted as it is read: its size before anything is
    // read, its lines and the memory its entries take as they come.
    void tracesBeyondALimitAreRefused_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("lines");
        QTest::addColumn<qint64>("memory");
        QTest::addColumn<QString>("why");
        const LinkTrace::ReadLimits d;
        const qint64 entry = qint64(sizeof(LinkTrace::Entry)) + 3 + 32;  // what one line below costs
        QTest::newRow("within every limit") << qint64(200) << qint64(5) << 3 * entry << "";
        QTest::newRow("a byte too large") << qint64(199) << d.lines << d.memory << "it has 200 bytes, a trace at most 199";
        QTest::newRow("a line too many") << d.bytes << qint64(3) << d.memory << "line 4: more lines";
        QTest::newRow("an entry too many") << d.bytes << d.lines << 3 * entry - 1 << "line 4: more than a trace holds";
    }
    void tracesBeyondALimitAreRefused()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, lines);
        QFETCH(qint64, memory);
        QFETCH(QString, why);
        QByteArray text = "{\"format\": \"veltrane-link-trace\", \"version\": 1}\n";
        for (int i = 0; i < 3; ++i)
            text += "{\"t\": 1, \"dir\": \"in\", \"report\": \"01FFFF\"}\n";
        text += QByteArray(200 - text.size() - 1, ' ') + '\n';  // 200 bytes in all
        QTemporaryDir dir;
        const QString path = Write(dir, text);
        QList<LinkTrace::Entry> entries;
        QString error;
        const bool read = LinkTrace::Read(path, &entries, &error, {bytes, lines, memory});
        QCOMPARE(read, why.isEmpty());
        QVERIFY2(error.contains(why), qPrintable(error));
        if (read)
            QCOMPARE(entries.size(), 3);
    }

    void badTracesAreRefusedByLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = Write(dir, text);
        QList<LinkTrace::Entry> entries;
        QString error;
        QVERIFY(!LinkTrace::Read(path, &entries, &error));
        QVERIFY2(error.contains(why), qPrintable(error));
    }
};

QTEST_MAIN(TestLinkTrace)
#include "test_link_trace.moc"
