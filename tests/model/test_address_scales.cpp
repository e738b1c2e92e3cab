// The scale of each address, taken from the window layouts, and the check of a whole
// table against the processor's map with it.

#include "model/AddressScales.h"
#include "model/ParamStore.h"
#include "model/ProcessorMap.h"

#include <QTest>

#include <memory>

using namespace vt;

class TestAddressScales : public QObject {
    Q_OBJECT

private slots:
    // Each row: an address, the values at and just beyond its scale's ends, and how the
    // scale reads. Sliders of one address that disagree give the widest scale.
    void valuesAtAndBeyondTheEnds_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<QList<int>>("refused");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("refusal");  // why a table is refused, %1 the value
        QTest::newRow("music master volume") << 2560 << QList<int>{0, 80} << QList<int>{81, 900}
                                             << "0 .. 80, value type 0, top position 80"
            << "Masters and pages: Music master volume (address 2560, SING): its value is %1, outside the range 0 .. 80";
        QTest::newRow("mirrored threshold") << 1042 << QList<int>{0, 400} << QList<int>{401}
                                            << "0 .. 400, value type 12, top position 400"
            << "Main page: Compressor Thrsh (address 1042, SING): its value is %1, outside the range 0 .. 400";
        QTest::newRow("offset scale starts above 0") << 1043 << QList<int>{10, 190} << QList<int>{9, 191}
                                                     << "10 .. 190, value type 3, top position 180"
            << "Main page: Compressor Ratio (address 1043, SING): its value is %1, outside the range 10 .. 190";
        QTest::newRow("fader with the sign flag")
            << 2048 << QList<int>{0, 200, 250, 450} << QList<int>{201, 249, 451}
            << "0 .. 200 (plus 250 with the sign flag), value type 10, top position 150"
            << "the setting (address 2048, SING): its value is %1, outside the range 0 .. 200 (or 250 more with the sign flag)";
        QTest::newRow("sign button slider") << 276 << QList<int>{0, 200, 450} << QList<int>{230, 451}
                                            << "0 .. 200 (plus 250 with the sign flag), value type 10, top position 150"
            << "the setting (address 276, SING): its value is %1, outside the range 0 .. 200 (or 250 more with the sign flag)";
        // The effect page's hidden copy runs to position 14000, the reverb window's to 63:
        // the widest, but never past the frequency table.
        QTest::newRow("sliders disagree: widest, within the table")
            << 786 << QList<int>{298, 361, 362} << QList<int>{297, 363, 14298}
            << "298 .. 362, value type 6, top position 14000"
            << "the setting (address 786, SING): its value is %1, outside the range 298 .. 362";
        // The sub's low-pass slider ends at index 143; the factory map stores 146.
        QTest::newRow("factory value beyond the slider") << 1802 << QList<int>{1, 146} << QList<int>{0, 147}
                                                         << "1 .. 146, value type 1, top position 142"
            << "Sub page: Lo-Pass Filt frequency (address 1802, SING): its value is %1, outside the range 1 .. 146";
        QTest::newRow("high-pass frequency") << 15 << QList<int>{0, 143} << QList<int>{144} << "0 .. 143, value type 13, top position 143"
            << "Music page: Hi-Pass Filt frequency (address 15, SING): its value is %1, outside the range 0 .. 143";
        QTest::newRow("no slider: the field's range") << 17 << QList<int>{0, 900} << QList<int>{901, 62499}
                                                      << "0 .. 900, the field's range"
            << "the setting (address 17, SING): its value is %1, outside the range 0 .. 900";
    }
    void valuesAtAndBeyondTheEnds()
    {
        QFETCH(int, address);
        QFETCH(QList<int>, taken);
        QFETCH(QList<int>, refused);
        QFETCH(QString, described);
        QFETCH(QString, refusal);
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        const int kind = store->ParamTable[kSlotSing][address].kind;
        const AddressScale scale = ScaleOfAddress(address, kind);
        QCOMPARE(scale.describe(), described);
        for (int v : taken)
            QVERIFY2(scale.contains(v), qPrintable(QString::number(v)));
        for (int v : refused)
            QVERIFY2(!scale.contains(v), qPrintable(QString::number(v)));

        // A whole table is refused for the first value off its scale, naming the setting (the
        // address in brackets), the value and the range it may take.
        for (int v : refused) {
            auto table = std::make_unique<SlotTable>(store->ParamTable);
            (*table)[kSlotSing][address].value = v;
            QString problem;
            QVERIFY(!FitsProcessorMap(*table, &problem));
            QCOMPARE(problem, refusal.arg(v));
        }
    }

    // The factory defaults, and a band gain the strips cannot show (+15 dB, on the factory
    // map's music equaliser), fit: a band's scale is its field range.
    void theFactoryDefaultsFit()
    {
        auto store = std::make_unique<ParamStore>();
        store->BuildDefaults();
        QString problem;
        QVERIFY2(FitsProcessorMap(store->ParamTable, &problem), qPrintable(problem));
        store->ParamTable[kSlotDisco][8].gain = 400;
        QVERIFY2(FitsProcessorMap(store->ParamTable, &problem), qPrintable(problem));
        store->ParamTable[kSlotDisco][8].gain = 501;
        QVERIFY(!FitsProcessorMap(store->ParamTable, &problem));
        QCOMPARE(problem, QStringLiteral("Music page: EQ9 gain (address 8, DISCO): its gain is 501, outside the range 0 .. 500"));
    }
};

QTEST_GUILESS_MAIN(TestAddressScales)
#include "test_address_scales.moc"
