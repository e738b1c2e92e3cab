// vtctl build, the inverse of dump: preset files kept as text and built back byte for byte.

#include "model/ParamStore.h"
#include "VtctlRun.h"
#include "presets/PresetFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <limits>
#include <memory>

using namespace vt;
using Run = vt::test::VtctlRun;
using vt::test::RunVtctl;

namespace {

// Reads a whole file; a file that cannot be opened gives an empty array rather than a failure.
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One change made to the default table before it is written, e.g. {1, 7, &ParamSlot::gain, 300}
// sets ParamTable[1][7].gain to 300.
struct Edit {
    int slot;
    int address;
    // Pointer to one int member of ParamSlot, so one Edit type can target gain, freqIndex, qIndex
    // or value.
    int ParamSlot::*field;
    int value;
};
using Edits = QList<Edit>;

} // namespace

// Lets QTest::addColumn<Edits> and QFETCH carry a list of edits as a data column.
Q_DECLARE_METATYPE(Edits)

class TestVtctlBuild : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Every file the tests write lands in the one temporary folder, shared by all test functions
    // of this object; names such as a.VT repeat across rows, so a later row overwrites an earlier
    // row's file.
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // A file with the edits, dumped and built again, is the same file byte for byte, values
    // the processor would refuse included. Such a file is written all the same, with one
    // line on stderr naming the first setting that will not upload.
    void dumpThenBuildGivesTheSameFile_data()
    {
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<bool>("all");
        // The text expected after "does not fit the processor: " in build's one stderr line.
        QTest::addColumn<QString>("refusal");  // empty: the file will upload
        QTest::newRow("defaults") << Edits{} << false << QString();
        QTest::newRow("defaults, every record") << Edits{} << true << QString();
        QTest::newRow("band gain and frequency")
            << Edits{{1, 7, &ParamSlot::gain, 300}, {1, 7, &ParamSlot::freqIndex, 12}} << false << QString();
        QTest::newRow("plain value, SING side") << Edits{{0, 2598, &ParamSlot::value, 8}} << false << QString();
        // With --all the dump lists every record, so a record the defaults leave undefined must
        // still come back unchanged.
        QTest::newRow("record the defaults leave undefined") << Edits{{2, 2999, &ParamSlot::qIndex, 77}} << true
                                                             << QString();
        // Nothing reads or sends a record the processor's map leaves undefined: whatever it holds.
        QTest::newRow("garbage in an undefined record")
            << Edits{{0, 2999, &ParamSlot::value, -12345}, {1, 2999, &ParamSlot::gain, 777777}} << true << QString();
        // The master volume's range is 0 .. 80, so 81 and -5 fall just outside it; %1 takes each
        // row's value.
        const QString master = QStringLiteral("Masters and pages: Music master volume (address 2560, SING): its value is %1, "
                                              "outside the range 0 .. 80");
        QTest::newRow("master volume 81") << Edits{{0, 2560, &ParamSlot::value, 81}} << false << master.arg(81);
        QTest::newRow("master volume -5") << Edits{{0, 2560, &ParamSlot::value, -5}} << false << master.arg(-5);
        QTest::newRow("master volume 100000") << Edits{{0, 2560, &ParamSlot::value, 100000}} << true
                                              << master.arg(100000);
        QTest::newRow("band gain 9999") << Edits{{0, 0, &ParamSlot::gain, 9999}} << false
                                        << "Music page: EQ1 gain (address 0, SING): its gain is 9999, outside the range 0 .. 500";
    }
    void dumpThenBuildGivesTheSameFile()
    {
        QFETCH(Edits, edits);
        QFETCH(bool, all);
        QFETCH(QString, refusal);
        // Defaults first, then each row's edits on top, written through the member pointer.
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        for (const Edit& e : edits)
            store->ParamTable[e.slot][e.address].*e.field = e.value;
        QVERIFY(WritePresetFile(path("a.VT"), store->ParamTable));

        // The dump's standard output is the text that build reads back.
        const Run dump = RunVtctl(all ? QStringList{"dump", "--all", path("a.VT")} : QStringList{"dump", path("a.VT")});
        QCOMPARE(dump.status, 0);
        // Removed first so a b.VT left by an earlier row cannot pass the byte comparison below.
        QFile::remove(path("b.VT"));
        // "-" makes build read its standard input, here the dump's text.
        const Run build = RunVtctl({"build", "-", "-o", path("b.VT")}, dump.out);
        QCOMPARE(build.status, 0);
        // A refused value still exits 0 and writes the file; only the one stderr line tells it
        // apart.
        if (refusal.isEmpty())
            QVERIFY2(build.err.isEmpty(), build.err.constData());
        else
            QCOMPARE(QString::fromUtf8(build.err),
                     QStringLiteral("vtctl: %1 does not fit the processor: %2; it was written, but it will not upload\n")
                         .arg(path("b.VT"), refusal));
        QVERIFY(Contents(path("a.VT")) == Contents(path("b.VT")));
    }

    // The byte and flag fields and the two input shapes: objects one per line, one array.
    void objectsPerLineOrOneArray_data()
    {
        QTest::addColumn<QByteArray>("input");
        // Both rows carry the same two objects; keys come in any order, and bandOff -1 is the true
        // flag.
        QTest::newRow("one per line") << QByteArray("{\"slot\": 1, \"address\": 7, \"gain\": 300, \"bandOff\": -1}\n"
                                                    "{\"address\": 2598, \"slot\": 0, \"value\": 8}\n");
        QTest::newRow("one array on a line")
            << QByteArray("[{\"slot\":1,\"address\":7,\"gain\":300,\"bandOff\":-1},{\"slot\":0,\"address\":2598,"
                          "\"value\":8}]");
    }
    void objectsPerLineOrOneArray()
    {
        QFETCH(QByteArray, input);
        QFile in(path("in.json"));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(input);
        in.close();
        // Here the input is a file path rather than standard input.
        QCOMPARE(RunVtctl({"build", path("in.json"), "-o", path("c.VT")}).status, 0);
        // The expected table is built in-process with the same three edits; comparing whole tables
        // also checks that build left every other record at its default.
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        store->ParamTable[1][7].gain = 300;
        // kTrue is the in-memory form of the -1 given as bandOff in the input.
        store->ParamTable[1][7].bandOff = kTrue;
        store->ParamTable[0][2598].value = 8;
        SlotTable built;
        QVERIFY(ReadPresetFile(path("c.VT"), built));
        QVERIFY(built == store->ParamTable);
    }

    // One line on stderr naming the line and the field, status 2, and no file.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("message");
        const QByteArray good = "{\"slot\": 0, \"address\": 1, \"gain\": 250}\n";
        QTest::newRow("unknown field") << good + "{\"slot\": 0, \"address\": 1, \"gian\": 5}"
                                       << QByteArray("line 2: unknown field 'gian'");
        QTest::newRow("byte field too large") << good + good + "{\"slot\": 0, \"address\": 1, \"kind\": 256}"
                                              << QByteArray("line 3: field 'kind': 256 is outside 0 .. 255");
        QTest::newRow("flag beyond 16 bits") << QByteArray("{\"slot\": 0, \"address\": 1, \"defined\": 40000}")
                                             << QByteArray("line 1: field 'defined': 40000 is no flag (0 for false, -1 for true)");
        // Only 0 and -1 exist: another number would read as true and be written back as itself.
        QTest::newRow("a flag of 5") << QByteArray("{\"slot\": 0, \"address\": 1, \"defined\": 5}")
                                     << QByteArray("line 1: field 'defined': 5 is no flag");
        QTest::newRow("a band off of 1") << QByteArray("{\"slot\": 0, \"address\": 1, \"bandOff\": 1}")
                                         << QByteArray("line 1: field 'bandOff': 1 is no flag");
        // Only the field part is matched here, not the line prefix.
        QTest::newRow("32-bit field overflows") << QByteArray("{\"slot\": 0, \"address\": 1, \"value\": 2147483648}")
                                                << QByteArray("field 'value': 2147483648 is outside");
        QTest::newRow("fraction") << QByteArray("{\"slot\": 0, \"address\": 1, \"gain\": 1.5}")
                                  << QByteArray("line 1: field 'gain': 1.5 is not an integer");
        QTest::newRow("text") << QByteArray("{\"slot\": 0, \"address\": 1, \"gain\": \"loud\"}")
                              << QByteArray("line 1: field 'gain': not a number");
        QTest::newRow("address out of range") << QByteArray("{\"slot\": 0, \"address\": 3000}")
                                              << QByteArray("line 1: field 'address': 3000 is outside 0 .. 2999");
        QTest::newRow("slot out of range") << QByteArray("{\"slot\": 3, \"address\": 0}")
                                           << QByteArray("line 1: field 'slot': 3 is outside 0 .. 2");
        QTest::newRow("slot missing") << QByteArray("{\"address\": 0, \"gain\": 250}") << QByteArray("line 1: field 'slot': missing");
        QTest::newRow("object not closed") << good + "{\"slot\": 0, \"address\": 1,\n"
                                           << QByteArray("line 2: malformed JSON");
        QTest::newRow("comma missing inside")
            << good + "{\"slot\": 0,\n \"address\": 1\n \"gain\": 2}" << QByteArray("line 4: malformed JSON");
        QTest::newRow("not JSON") << QByteArray("slot 0 address 1 gain 250") << QByteArray("line 1: malformed JSON");
        QTest::newRow("array not closed") << "[\n" + good << QByteArray("line 3: malformed JSON");
        QTest::newRow("array without commas") << "[\n" + good + good + "]"
                                              << QByteArray("line 3: malformed JSON");
        // Nothing to build from is no table: the factory defaults have their own command.
        QTest::newRow("empty input") << QByteArray() << QByteArray("no objects in the input");
        QTest::newRow("only blank lines") << QByteArray(" \n\n\t\n") << QByteArray("no objects in the input");
        QTest::newRow("empty array") << QByteArray("[\n]\n") << QByteArray("no objects in the input");
        // What JSON parsers differ on is refused, not guessed.
        QTest::newRow("comma after the last object") << "[\n" + good + ",\n]"
                                                     << QByteArray("line 3: malformed JSON: ',' after the last object");
        QTest::newRow("comma before a closing brace") << good + "{\"slot\": 0, \"address\": 1,\n}"
                                                      << QByteArray("line 3: malformed JSON");
        QTest::newRow("field given twice") << good + "{\"slot\": 0, \"address\": 1, \"gain\": 250,\n \"gain\": 300}"
                                           << QByteArray("line 3: field 'gain' given twice");
        QTest::newRow("field given twice, once escaped") << QByteArray("{\"slot\": 0, \"address\": 1, \"sl\\u006ft\": 1}")
                                                         << QByteArray("line 1: field 'slot' given twice");
        // A hostile key is named escaped and cut, not echoed whole.
        QTest::newRow("5 MB key with escape codes")
            << "{\"slot\": 0, \"address\": 1, \"\\u001b[2J" + QByteArray(5 << 20, 'k') + "\": 1}"
            << QByteArray("line 1: unknown field '\\x1b[2Jkkk");
        // 16 << 20 is 16,777,216 spaces, so with the valid line before them the input is past 16
        // MB.
        QTest::newRow("larger than 16 MB") << good + QByteArray(16 << 20, ' ') << QByteArray("larger than 16 MB");
    }
    // Every bad input must give exit 2, exactly one stderr line, nothing on stdout and no output
    // file.
    void badInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, message);
        const QString out = path("bad.VT");
        const Run run = RunVtctl({"build", "-", "-o", out}, input);
        QCOMPARE(run.status, 2);
        // Exactly one newline in stderr means a single line ending in its terminator.
        QCOMPARE(run.err.count('\n'), 1);
        // Under 1100 bytes and no raw ESC byte: a long or hostile key cannot flood or drive the
        // terminal; left(1100) keeps the failure text short.
        QVERIFY2(run.err.size() < 1100 && !run.err.contains('\x1b'), run.err.left(1100).constData());
        QVERIFY2(run.err.startsWith("vtctl: ") && run.err.contains(message), run.err.left(1100).constData());
        // A refused build leaves no partial file behind.
        QVERIFY(!QFile::exists(out));
        QVERIFY(run.out.isEmpty());
    }

    void usageMistakes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no output") << QStringList{"build", "-"};
        // No input names neither a file nor "-", only an output.
        QTest::newRow("no input") << QStringList{"build", "-o", "x.VT"};
        QTest::newRow("missing input file") << QStringList{"build", "/nonexistent/in.json", "-o", "x.VT"};
        QTest::newRow("a folder as input") << QStringList{"build", "DIR", "-o", "x.VT"};
    }
    void usageMistakes()
    {
        QFETCH(QStringList, args);
        // x.VT is a placeholder for a path inside the temporary folder, so the no-file check below
        // looks in the right place.
        args.replaceInStrings(QStringLiteral("x.VT"), path("x.VT"));
        // Anchored so only an argument that is exactly DIR becomes the temporary folder itself.
        args.replaceInStrings(QRegularExpression(QStringLiteral("^DIR$")), dir.path());
        const Run run = RunVtctl(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.count('\n'), 1);
        // No usage mistake creates the output file.
        QVERIFY(!QFile::exists(path("x.VT")));
    }
};

// A core application suffices: the tests only run processes and touch files.
QTEST_GUILESS_MAIN(TestVtctlBuild)
#include "test_vtctl_build.moc"
