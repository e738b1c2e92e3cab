/*
 * Tests for the preset file: a whole slot table is written to and read from a fixed-size binary
 * image, and the image is checked on its own and through the save flow. Each test gets a fresh
 * default ParamStore from init and writes files into one temporary folder shared by the object.
 * Round trips must match field for field, and records must sit at fixed byte offsets. Wrong sizes
 * and missing files must leave the target table untouched and report an error. Off-scale or random
 * values must load exactly as stored and then be refused by FitsProcessorMap.
 */
#include "model/ParamStore.h"
#include "model/ProcessorMap.h"
#include "presets/PresetDialogs.h"
#include "presets/PresetFile.h"
#include "presets/SavePresetFlow.h"
#include "support/RecordingNotifier.h"
#include "support/ScriptedPresetDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace vt;

// Needed so ParamSlot can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(vt::ParamSlot)

namespace {

using ScriptedDialogs = test::ScriptedPresetDialogs;

// Returns an empty array when the file cannot be opened, so a comparison against expected bytes
// then fails instead of crashing.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestPresetFile : public QObject {
    Q_OBJECT

    std::unique_ptr<ParamStore> store;
    // One folder for the whole test object, so files from earlier tests remain; each test uses its
    // own file names.
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // QtTest calls this before every test function, so table edits in one test never leak into the
    // next.
    void init()
    {
        store = std::make_unique<ParamStore>();
        store->BuildDefaults();
    }

    void roundTripKeepsEveryFieldOfEveryRecord()
    {
        // Odd values in every field and flag, in all three slots (the ends of each value's range).
        SlotTable& t = store->ParamTable;
        t[0][7] = {1, -5, 2, 362, 500, 100, 26, kTrue, kFalse, kTrue};
        t[1][2999] = {3, 362, 255, -1, 10, 0, 0, kFalse, kTrue, kTrue};
        t[2][1500] = {0, 900, 9, 7, 8, 9, 10, 1, 2, 3};
        QVERIFY(WritePresetFile(path("a.VT"), t));
        // 3000 addresses × 3 slots × 28 bytes per record gives 252000 bytes.
        QCOMPARE(QFileInfo(path("a.VT")).size(), qint64(252000));
        SlotTable back;
        QVERIFY(ReadPresetFile(path("a.VT"), back));
        // Comparing whole tables checks every untouched default record as well as the three edited
        // ones.
        QVERIFY(back == t);
    }

    // A hostile file: values off their scales (a band gain near the 32-bit minimum, a
    // frequency index beyond the table) are read exactly as the file holds them, never
    // bent into range unseen; the processor-map check then refuses the table, naming the
    // address, and takes it where every value is on its scale.
    void valuesAreReadAsHeldAndCheckedOnTheirScale_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<ParamSlot>("written");
        QTest::addColumn<bool>("fits");
        // Builds an EQ band record with only the band fields set; item below sets a single plain
        // value.
        const auto band = [](int type, int freq, int gain, int q, int sq) {
            ParamSlot s;
            s.kind = KindEqBand;
            s.defined = kTrue;
            s.filterType = static_cast<std::uint8_t>(type);
            s.freqIndex = freq;
            s.gain = gain;
            s.qIndex = q;
            s.sqIndex = sq;
            return s;
        };
        const auto item = [](int kind, int value) {
            ParamSlot s;
            s.kind = static_cast<std::uint8_t>(kind);
            s.defined = kTrue;
            s.value = value;
            return s;
        };
        QTest::newRow("gain near the minimum") << 7 << band(0, 205, INT32_MIN + 1, 16, 10) << false;
        QTest::newRow("gain near the maximum") << 7 << band(0, 205, INT32_MAX, 16, 10) << false;
        QTest::newRow("gain 9999") << 7 << band(0, 205, 9999, 16, 10) << false;
        QTest::newRow("music band +15 dB") << 7 << band(0, 205, 400, 16, 10) << true;
        QTest::newRow("frequency beyond the table") << 7 << band(1, 32499, 250, 16, 10) << false;
        QTest::newRow("negative Q") << 7 << band(2, 205, 250, -7, -1) << false;
        // Filter types beyond the strips' three are low shelves the processor may carry,
        // up to what a wire byte can hold.
        QTest::newRow("an unusual filter type") << 7 << band(249, 205, 250, 16, 10) << true;
        QTest::newRow("a filter type no wire byte carries") << 7 << band(255, 205, 250, 16, 10) << false;
        QTest::newRow("master volume 62499") << 2560 << item(KindPlain, 62499) << false;
        QTest::newRow("master volume -5") << 2560 << item(KindPlain, -5) << false;
        QTest::newRow("master volume 80") << 2560 << item(KindPlain, 80) << true;
        QTest::newRow("negative value") << 17 << item(KindPlain, -3) << false;
        QTest::newRow("low-pass frequency") << 16 << item(KindLowPass, 5000) << false;
    }
    void valuesAreReadAsHeldAndCheckedOnTheirScale()
    {
        QFETCH(int, address);
        QFETCH(ParamSlot, written);
        QFETCH(bool, fits);
        SlotTable& t = store->ParamTable;
        // Copies the existing perBassMode, so the stored record differs from the default only in
        // the fields under test.
        written.perBassMode = t[kSlotSing][address].perBassMode;
        t[kSlotSing][address] = written;
        QVERIFY(WritePresetFile(path("hostile.VT"), t));
        SlotTable back;
        QVERIFY(ReadPresetFile(path("hostile.VT"), back));
        // The reader must hand back the hostile values unchanged; range checking is left to
        // FitsProcessorMap alone.
        QVERIFY(back == t);
        QString problem;
        QCOMPARE(FitsProcessorMap(back, &problem), fits);
        // The refusal must name the address and the SING slot, for example "(address 7, SING)".
        if (!fits)
            QVERIFY2(problem.contains(QStringLiteral("(address %1, SING)").arg(address)), qPrintable(problem));
    }

    // Records are stored address by address, with the three slots of each address side by side:
    // slot s of address a starts at a × 84 + s × 28.
    void recordsSitAtTheirOffsets()
    {
        SlotTable& t = store->ParamTable;
        t[1][0].kind = 3;
        t[1][0].gain = 0x01020304;
        t[0][1].kind = 2;
        t[0][1].value = -2;
        t[0][1].bandOff = kTrue;
        const QByteArray bytes = EncodePresetTable(t);
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
        QCOMPARE(int(p[0]), int(t[0][0].kind));      // slot 0 of address 0
        QCOMPARE(qFromLittleEndian<qint32>(p + 10), t[0][0].gain);
        // Slot 1 of address 0 is 1 × 28 = 28.
        QCOMPARE(int(p[28]), 3);                      // slot 1 of address 0
        QCOMPARE(qFromLittleEndian<qint32>(p + 28 + 10), 0x01020304);
        // Slot 0 of address 1 is 1 × 84 = 84.
        QCOMPARE(int(p[84]), 2);                      // slot 0 of address 1
        QCOMPARE(qFromLittleEndian<qint32>(p + 84 + 1), -2);
        // A true flag is stored as the 16-bit value -1, shown here by bandOff at record offset 26.
        QCOMPARE(qFromLittleEndian<qint16>(p + 84 + 26), qint16(-1));
        QCOMPARE(qFromLittleEndian<qint16>(p + 84 + 22), qint16(-1));  // defined
    }

    void wrongSizeIsRefusedAndNothingLoaded_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        // 252000 - 28 = 251972 bytes, exactly one record missing.
        QTest::newRow("one record short") << 252000 - 28;
        QTest::newRow("one byte long") << 252001;
    }
    void wrongSizeIsRefusedAndNothingLoaded()
    {
        QFETCH(int, size);
        QByteArray bytes = EncodePresetTable(store->ParamTable);
        // Cuts the encoding to the wanted size; for the longer case the extra byte is 0x7f.
        bytes.resize(size, '\x7f');
        WriteAll(path("bad.VT"), bytes);
        // Starts from a copy of TransferTable, so the final comparison can show that a refused
        // read left the table as it was.
        SlotTable table = store->TransferTable;
        QString error;
        QVERIFY(!ReadPresetFile(path("bad.VT"), table, &error));
        // The error text has to quote the size that was found.
        QVERIFY(error.contains(QString::number(size)));
        QVERIFY(table == store->TransferTable);
    }

    void missingFileIsAnError()
    {
        SlotTable table;
        QString error;
        QVERIFY(!ReadPresetFile(path("none.VT"), table, &error));
        QVERIFY(!error.isEmpty());
    }

    void writingOverALongerFileTruncatesIt()
    {
        // Pre-fills the file with 300000 bytes, more than a preset, so any leftover tail would
        // make the comparison fail.
        WriteAll(path("long.VT"), QByteArray(300000, 'x'));
        QVERIFY(WritePresetFile(path("long.VT"), store->ParamTable));
        QCOMPARE(ReadAll(path("long.VT")), EncodePresetTable(store->ParamTable));
    }

    // An extension of .vt in any letter case is kept; anything else gets .VT appended, so
    // venue.bin becomes venue.bin.VT.
    void saveFlowNamesTheFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "venue" << "venue.VT";
        QTest::newRow("lower case") << "venue.vt" << "venue.vt";
        QTest::newRow("mixed case") << "venue.Vt" << "venue.Vt";
        QTest::newRow("other extension") << "venue.bin" << "venue.bin.VT";
    }
    void saveFlowNamesTheFile()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        ScriptedDialogs dialogs;
        dialogs.answer = path(chosen);
        test::RecordingNotifier notifier;
        store->ParamTable[0][7].gain = 123;
        QCOMPARE(SavePresetFile(dialogs, *store, notifier), path(written));
        // The flow shows exactly one save dialog, and a successful save sends no notices.
        QCOMPARE(dialogs.asked, QStringList{"save .VT"});
        QCOMPARE(ReadAll(path(written)), EncodePresetTable(store->ParamTable));
        QVERIFY(notifier.all.isEmpty());
    }

    void saveFlowCancelledWritesNothing()
    {
        ScriptedDialogs dialogs;
        test::RecordingNotifier notifier;
        // With no answer scripted, the dialog acts as cancelled; the folder listing must be the
        // same afterwards.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        QVERIFY(SavePresetFile(dialogs, *store, notifier).isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
        QVERIFY(notifier.all.isEmpty());
    }

    void saveFlowReportsAFailedWrite()
    {
        ScriptedDialogs dialogs;
        // The folder does not exist, so the write fails; the flow returns an empty path and gives
        // exactly one warning.
        dialogs.answer = path("no/such/folder/x.VT");
        test::RecordingNotifier notifier;
        QVERIFY(SavePresetFile(dialogs, *store, notifier).isEmpty());
        QCOMPARE(notifier.warnings.size(), 1);
    }

    // Random bytes of the right size decode without touching anything outside the table
    // into records that encode back to the same bytes, and the processor-map check refuses
    // them with one line naming an address; any other size is refused.
    void randomInputNeverBreaksTheReader()
    {
        // A fixed seed makes every run use the same bytes, so a failure can be repeated.
        QRandomGenerator rng(1234);
        for (int round = 0; round < 20; ++round) {
            // Odd rounds use the exact preset size; even rounds use a random size below 300000,
            // and the expected result follows from whichever size came out.
            const int size = round % 2 ? int(kPresetFileSize) : int(rng.bounded(300000));
            QByteArray bytes(size, '\0');
            for (char& c : bytes)
                c = char(rng.bounded(256));
            SlotTable table;
            const bool ok = DecodePresetTable(bytes, table);
            QCOMPARE(ok, size == kPresetFileSize);
            if (!ok)
                continue;
            // Encoding the decoded table must give back the same bytes, so decoding loses and
            // changes nothing for any input.
            QVERIFY(EncodePresetTable(table) == bytes);
            QString problem;
            QVERIFY(!FitsProcessorMap(table, &problem));
            // The report must be a single line that names an address.
            QVERIFY2(problem.contains(QLatin1String("(address ")) && !problem.contains(QLatin1Char('\n')),
                     qPrintable(problem));
        }
    }
};

// Creates a main function with a non-GUI application object that runs every private slot as a
// test.
QTEST_GUILESS_MAIN(TestPresetFile)
#include "test_preset_file.moc"
