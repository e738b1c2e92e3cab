#include "model/ParamStore.h"
#include "VtctlRun.h"
#include "presets/PresetFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
        QCOMPARE(RunVtctl({"defaults", "-o", path("d.VT")}).status, 0);
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        SlotTable read;
        QVERIFY(ReadPresetFile(path("d.VT"), read));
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
        QCOMPARE(first.value("defined").toInt(), -1);
        for (const char* field : {"kind", "value", "filterType", "freqIndex", "qIndex", "sqIndex", "perBassMode", "bandOff"})
            QVERIFY2(first.contains(field), field);
        const Run all = RunVtctl({"dump", "--all", path("d.VT")});
        QCOMPARE(QJsonDocument::fromJson(all.out).array().size(), 9000);
    }

    void diffListsEveryDifferingField()
    {
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        QVERIFY(WritePresetFile(path("a.VT"), store->ParamTable));
        store->ParamTable[1][7].gain = 300;
        store->ParamTable[1][7].bandOff = kTrue;
        store->ParamTable[0][2598].value = 8;
        QVERIFY(WritePresetFile(path("b.VT"), store->ParamTable));

        const Run same = RunVtctl({"diff", path("a.VT"), path("a.VT")});
        QCOMPARE(same.status, 0);
        QVERIFY(same.out.isEmpty());

        const Run differ = RunVtctl({"diff", path("a.VT"), path("b.VT")});
        QCOMPARE(differ.status, 1);
        QCOMPARE(QString::fromUtf8(differ.out).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"slot 1 address 7 gain 250 300", "slot 1 address 7 bandOff 0 -1",
                              "slot 0 address 2598 value 5 8"}));
    }

    void badInputIsOneLineAndStatusTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("missing file") << QStringList{"dump", "/nonexistent/x.VT"};
        QTest::newRow("wrong size") << QStringList{"dump", "SHORT"};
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
        QFile short_(path("short.VT"));
        QVERIFY(short_.open(QIODevice::WriteOnly));
        short_.write(QByteArray(1000, '\0'));
        short_.close();
        if (args.contains("FIFO") && !QFile::exists(path("fifo.VT")))
            QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path("fifo.VT")}), 0);
        const QMap<QString, QString> files{
            {"SHORT", path("short.VT")}, {"FIFO", path("fifo.VT")}, {"DIR", dir.path()}};
        for (QString& a : args)
            a = files.value(a, a);
        const Run run = RunVtctl(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.startsWith("vtctl: "));
    }
};

QTEST_GUILESS_MAIN(TestVtctlTables)
#include "test_vtctl_tables.moc"
