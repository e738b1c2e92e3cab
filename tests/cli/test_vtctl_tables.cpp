/*
 * Runs vtctl's commands that work on files: defaults, dump, diff, and the -o writers. Each test
 * checks exit statuses (0 success, 1 when diff finds differences, 2 failure), exact outputs, and
 * that failures print one "vtctl: " line. Reference tables come from ParamStore::BuildDefaults and
 * WritePresetFile, so vtctl and the library are checked against each other. All files go in a
 * QTemporaryDir reached through path(). Tests that need pipes, sockets, links or /dev/full make
 * them themselves and skip where the system cannot.
 */
#include "model/ParamStore.h"
#include "VtctlRun.h"
#include "presets/PresetFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vt;
using Run = vt::test::VtctlRun;
using vt::test::RunVtctl;


class TestVtctlTables : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    void defaultsWritesTheFreshTable()
    {
        // vtctl's defaults file must read back as the same table BuildDefaults makes, across every
        // slot.
        QCOMPARE(RunVtctl({"defaults", "-o", path("d.VT")}).status, 0);
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        SlotTable read;
        QVERIFY(ReadPresetFile(path("d.VT"), read));
        // The whole SlotTable is compared, so one differing field in any slot fails the test.
        QVERIFY(read == store->ParamTable);
    }

    void dumpPrintsDefinedRecordsAsJson()
    {
        QCOMPARE(RunVtctl({"defaults", "-o", path("d.VT")}).status, 0);
        const Run run = RunVtctl({"dump", path("d.VT")});
        QCOMPARE(run.status, 0);
        QJsonParseError error;
        const QJsonArray records = QJsonDocument::fromJson(run.out, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(records.size(), 650);  // 197 mode addresses x 3 slots + 59 device-wide
        const QJsonObject first = records.at(0).toObject();
        QCOMPARE(first.value("slot").toInt(), 0);
        QCOMPARE(first.value("address").toInt(), 0);
        QCOMPARE(first.value("gain").toInt(), 330);
        // True prints as -1, just as bandOff set to kTrue shows as -1 in the diff test.
        QCOMPARE(first.value("defined").toInt(), -1);
        for (const char* field : {"kind", "value", "filterType", "freqIndex", "qIndex", "sqIndex", "perBassMode", "bandOff"})
            QVERIFY2(first.contains(field), field);
        const Run all = RunVtctl({"dump", "--all", path("d.VT")});
        // --all prints 9000 records, far more than the 650 defined ones.
        QCOMPARE(QJsonDocument::fromJson(all.out).array().size(), 9000);
    }

    void diffListsEveryDifferingField()
    {
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        QVERIFY(WritePresetFile(path("a.VT"), store->ParamTable));
        // The default gain here is 250, as the expected diff line shows. The default value at slot
        // 0, address 2598 is 5.
        store->ParamTable[1][7].gain = 300;
        store->ParamTable[1][7].bandOff = kTrue;
        store->ParamTable[0][2598].value = 8;
        QVERIFY(WritePresetFile(path("b.VT"), store->ParamTable));

        const Run same = RunVtctl({"diff", path("a.VT"), path("a.VT")});
        QCOMPARE(same.status, 0);
        // Identical files give status 0 and print nothing.
        QVERIFY(same.out.isEmpty());

        const Run differ = RunVtctl({"diff", path("a.VT"), path("b.VT")});
        QCOMPARE(differ.status, 1);
        // The whole list is compared, so both the line format (slot, address, field, old, new) and
        // their order matter.
        QCOMPARE(QString::fromUtf8(differ.out).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"slot 1 address 7 gain 250 300", "slot 1 address 7 bandOff 0 -1",
                              "slot 0 address 2598 value 5 8"}));
    }

    // dump and diff show what a file holds, values the processor would refuse included:
    // two files apart only at 2560 (100000 and 200000) differ there, and each dumps its own.
    void dumpAndDiffShowWhatTheFileHolds()
    {
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        store->ParamTable[kSlotSing][2560].value = 100000;
        // The gain is the same in both files, so diff must not list it, while dump must show it.
        store->ParamTable[kSlotSing][0].gain = 9999;
        QVERIFY(WritePresetFile(path("a.VT"), store->ParamTable));
        store->ParamTable[kSlotSing][2560].value = 200000;
        QVERIFY(WritePresetFile(path("b.VT"), store->ParamTable));

        const Run differ = RunVtctl({"diff", path("a.VT"), path("b.VT")});
        QCOMPARE(differ.status, 1);
        QCOMPARE(differ.out, QByteArray("slot 0 address 2560 value 100000 200000\n"));

        const Run dump = RunVtctl({"dump", path("a.VT")});
        QCOMPARE(dump.status, 0);
        QMap<int, QJsonObject> sing;
        // Only the SING slot's records are kept, keyed by address.
        for (const QJsonValue& v : QJsonDocument::fromJson(dump.out).array())
            if (v.toObject().value("slot").toInt() == kSlotSing)
                sing.insert(v.toObject().value("address").toInt(), v.toObject());
        QCOMPARE(sing.value(2560).value("value").toInt(), 100000);
        QCOMPARE(sing.value(0).value("gain").toInt(), 9999);
    }

    void badInputIsOneLineAndStatusTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("missing file") << QStringList{"dump", "/nonexistent/x.VT"};
        // SHORT is 1000 zero bytes, which is not the size of a preset.
        QTest::newRow("wrong size") << QStringList{"dump", "SHORT"};
        // With no writer, dump must still end with status 2 instead of waiting on the pipe.
        QTest::newRow("a pipe nobody writes to") << QStringList{"dump", "FIFO"};
        QTest::newRow("a folder") << QStringList{"dump", "DIR"};
        QTest::newRow("diff against a pipe") << QStringList{"diff", "SHORT", "FIFO"};
        QTest::newRow("diff missing second") << QStringList{"diff", "SHORT", "/nonexistent/y.VT"};
        QTest::newRow("no output") << QStringList{"defaults"};
        QTest::newRow("unwritable output") << QStringList{"defaults", "-o", "/nonexistent/dir/x.VT"};
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
    }
    void badInputIsOneLineAndStatusTwo()
    {
        QFETCH(QStringList, args);
        // The short file is rewritten for each row, so a row cannot see another row's leftovers.
        QFile short_(path("short.VT"));
        QVERIFY(short_.open(QIODevice::WriteOnly));
        short_.write(QByteArray(1000, '\0'));
        short_.close();
        // The pipe is made once and reused by later rows, since mkfifo fails on an existing name.
        if (args.contains("FIFO") && !QFile::exists(path("fifo.VT"))) {
#ifdef Q_OS_WIN
            QSKIP("Windows keeps its pipes out of the file system");
#endif
            QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path("fifo.VT")}), 0);
        }
        const QMap<QString, QString> files{
            {"SHORT", path("short.VT")}, {"FIFO", path("fifo.VT")}, {"DIR", dir.path()}};
        // value(a, a) swaps the placeholders for paths and leaves every other argument unchanged.
        for (QString& a : args)
            a = files.value(a, a);
        const Run run = RunVtctl(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.startsWith("vtctl: "));
    }

    // -o writes only where a regular file is or none: a pipe, a socket or a link (to
    // anything, or dangling) is refused and stays what it was (renaming the new file over it
    // would replace it; writing through a link would replace or create what it leads to).
    void outputReplacesOnlyRegularFiles_data()
    {
        QTest::addColumn<QStringList>("args");  // OUT: the target
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("offline");      // writes a regular file without a device
        QTest::newRow("defaults") << QStringList{"defaults", "-o", "OUT"} << QByteArray() << true;
        // "-" makes build read its JSON from standard input, which is the row's input.
        QTest::newRow("build") << QStringList{"build", "-", "-o", "OUT"} << QByteArray(R"({"slot": 0, "address": 0})")
                               << true;
        QTest::newRow("plot") << QStringList{"plot", "DEFAULTS", "--page", "0", "-o", "OUT"} << QByteArray() << true;
        // Refused before any device is looked for.
        QTest::newRow("read") << QStringList{"read", "-o", "OUT"} << QByteArray() << false;
    }
    void outputReplacesOnlyRegularFiles()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(bool, offline);
        QCOMPARE(RunVtctl({"defaults", "-o", path("defaults.VT")}).status, 0);
        // A fresh folder for each row keeps targets from earlier rows out of the way.
        QTemporaryDir targets;
        const auto at = [&](const char* name) { return targets.filePath(QLatin1String(name)); };
        QList<std::pair<QString, QByteArray>> refused;  // target, why
        QLocalServer socket;
        // A socket is added only where it shows up as a file. On other systems there is nothing to
        // refuse.
        if (socket.listen(at("socket")) && QFileInfo::exists(socket.fullServerName()))
            refused.append({socket.fullServerName(), "not a regular file"});  // where local sockets are files
        if (QProcess::execute(QStringLiteral("mkfifo"), {at("fifo")}) == 0)
            refused.append({at("fifo"), "not a regular file"});
        QFile kept(at("kept"));
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4);
        kept.close();
        const std::pair<const char*, const char*> links[] = {
            {"link to a pipe", "fifo"}, {"link to a file", "kept"}, {"dangling link", "nowhere"}};
        for (const auto& [name, to] : links) {
            // The isSymLink check drops links the system made as something else, such as
            // shortcuts.
            if (QFile::link(at(to), at(name)) && QFileInfo(at(name)).isSymLink())
                refused.append({at(name), "symbolic link"});
        }
        if (refused.isEmpty())
            QSKIP("no pipe, socket or link can be made here");
        const auto withTarget = [&](const QString& target) {
            QStringList a = args;
            a.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), target);
            a.replaceInStrings(QRegularExpression(QStringLiteral("^DEFAULTS$")), path("defaults.VT"));
            return a;
        };
        for (const auto& [target, why] : std::as_const(refused)) {
            const bool link = QFileInfo(target).isSymLink();
            const Run run = RunVtctl(withTarget(target), input);
            QCOMPARE(run.status, 2);
            QVERIFY2(run.err.contains(why), run.err.constData());
            QCOMPARE(run.err.count('\n'), 1);
            // A link must still be a link. Anything else must still exist and still not be a
            // regular file.
            QVERIFY2(link ? QFileInfo(target).isSymLink() : QFileInfo::exists(target) && !QFileInfo(target).isFile(),
                     qPrintable(target));
        }
        // What the links led to is as it was: nothing made, nothing replaced.
        QVERIFY(!QFileInfo::exists(at("nowhere")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        // The read row stops here, since writing a regular file needs a device.
        if (!offline)
            return;
        QFile regular(at("regular"));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.write("old");
        regular.close();
        QCOMPARE(RunVtctl(withTarget(regular.fileName()), input).status, 0);
        // The 3-byte "old" file has been replaced by the command's larger output.
        QVERIFY(QFileInfo(regular.fileName()).size() > 3);
    }

    // A write to standard output that fails is a failure (status 2), not a result.
    void failedStandardOutputIsStatusTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("dump") << QStringList{"dump", "DEFAULTS"};
        // Differing files would normally give status 1 with output, but a failed write must turn
        // that into 2.
        QTest::newRow("diff, different") << QStringList{"diff", "DEFAULTS", "OTHER"};
        QTest::newRow("response") << QStringList{"response", "DEFAULTS", "--page", "0"};
        QTest::newRow("help") << QStringList{"help"};
        QTest::newRow("version") << QStringList{"--version"};
    }
    void failedStandardOutputIsStatusTwo()
    {
        QFETCH(QStringList, args);
        // Every write to /dev/full fails as if the disk were full.
        const QString full = QStringLiteral("/dev/full");
        if (!QFileInfo::exists(full))
            QSKIP("no always-full device on this system");
        QCOMPARE(RunVtctl({"defaults", "-o", path("defaults.VT")}).status, 0);
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        store->ParamTable[kSlotSing][2598].value = 8;
        QVERIFY(WritePresetFile(path("other.VT"), store->ParamTable));
        args.replaceInStrings(QRegularExpression(QStringLiteral("^DEFAULTS$")), path("defaults.VT"));
        args.replaceInStrings(QRegularExpression(QStringLiteral("^OTHER$")), path("other.VT"));
        QProcess p;
        p.setStandardOutputFile(full);
        p.start(QStringLiteral(VTCTL_PATH), args);
        QVERIFY(p.waitForFinished(60000));
        // A normal exit shows that vtctl reported the failure itself rather than being killed by a
        // signal.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        QCOMPARE(vt::test::NormalisedLineEnds(p.readAllStandardError()), QByteArray("vtctl: cannot write to standard output\n"));
    }
};

QTEST_GUILESS_MAIN(TestVtctlTables)
#include "test_vtctl_tables.moc"
