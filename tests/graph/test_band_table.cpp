/*
 * Checks BuildBandTable, which turns a store's current page and effect view into a table of band
 * slots. The tests cover which items become slots and in what order, and which side and item each
 * field is read from: the active side, paired filter items and clamped frequencies. They also
 * check the page's lock flag and the hidden flags from an optional table. Each test builds a fresh
 * default store, sets the page and other state, builds a table and reads its slots.
 */
#include "graph/BandTable.h"
#include "model/ParamStore.h"

#include <QTest>

#include <memory>

using namespace vt;

namespace {

// Builds a new default store for each test, so no state changes carry over between rows.
std::unique_ptr<ParamStore> Defaults()
{
    auto store = std::make_unique<ParamStore>();
    store->BuildDefaults();
    return store;
}

} // namespace

class TestBandTable : public QObject {
    Q_OBJECT

private slots:
    // Equaliser bands first, then high-pass, then low-pass filters, in address order.
    void slotsPerPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("slotCount");
        // Kinds are written as ints: 1 for an equaliser band, 2 for a high-pass and 3 for a
        // low-pass, in the slot order described above.
        QTest::addColumn<QList<int>>("kinds");      // per slot
        QTest::addColumn<QList<int>>("addresses");  // per slot
        QTest::newRow("page 0") << 0 << 0 << 17
            << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3}
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        // Page 1 shows that the order goes by kind before address: the high-pass at 256 sits below
        // the bands 257 to 271, yet it takes the last slot.
        QTest::newRow("page 1: high-pass after the bands") << 1 << 0 << 16
            << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}
            << QList<int>{257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 256};
        QTest::newRow("page 3 echo") << 3 << 0 << 7 << QList<int>{1, 1, 1, 1, 1, 2, 3}
                                     << QList<int>{776, 777, 778, 779, 780, 774, 775};
        QTest::newRow("page 3 reverb") << 3 << 1 << 7 << QList<int>{1, 1, 1, 1, 1, 2, 3}
                                       << QList<int>{794, 795, 796, 797, 798, 781, 782};
        QTest::newRow("page 3 effect equaliser") << 3 << 2 << 5 << QList<int>{1, 1, 1, 1, 1}
                                                 << QList<int>{799, 800, 801, 802, 803};
        // Page 4 has a high-pass slot but no low-pass slot.
        QTest::newRow("page 4: pair") << 4 << 0 << 11 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}
                                      << QList<int>{1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1030};
        QTest::newRow("page 7: two pairs") << 7 << 0 << 7 << QList<int>{1, 1, 1, 1, 1, 2, 3}
                                           << QList<int>{1803, 1804, 1805, 1806, 1807, 1799, 1801};
    }
    void slotsPerPage()
    {
        QFETCH(int, page);
        QFETCH(int, view);
        QFETCH(int, slotCount);
        QFETCH(QList<int>, kinds);
        QFETCH(QList<int>, addresses);
        auto store = Defaults();
        store->state.currentPage = page;
        store->state.effectView = static_cast<std::uint8_t>(view);
        BandTable t;
        BuildBandTable(*store, nullptr, t);
        QCOMPARE(t.SlotCount, slotCount);
        for (int k = 0; k < slotCount; ++k) {
            QCOMPARE(t.sInfo[k].kind, kinds[k]);
            QCOMPARE(t.sInfo[k].address, addresses[k]);
            // curveRow always equals the slot index.
            QCOMPARE(int(t.sInfo[k].curveRow), k);
        }
    }

    void pairedFiltersTakeTypeAndFrequencyFromTwoItems()
    {
        auto store = Defaults();
        store->state.currentPage = 7;
        // bassMode 1 makes the table read side 1, as the DISCO-side values read back below show.
        store->state.bassMode = 1;
        store->ParamTable[1][1799].value = 3;    // high-pass type "Bessel 24dB", DISCO side
        store->ParamTable[1][1800].value = 40;
        store->ParamTable[0][1800].value = 60;   // SING side: not the active one
        store->ParamTable[1][1801].value = 0;
        store->ParamTable[1][1802].value = 120;
        BandTable t;
        BuildBandTable(*store, nullptr, t);
        QVERIFY(t.sInfo[5].paired);
        // A paired high-pass takes its type from the item at its own address (1799) and its
        // frequency from the next item (1800); the low-pass likewise uses 1801 and 1802.
        QCOMPARE(t.sInfo[5].gainOrType, 3);
        QCOMPARE(t.sInfo[5].freqIndex, 40);
        QCOMPARE(t.sInfo[5].frequencyAddress(), 1800);
        QVERIFY(t.sInfo[6].paired);
        QCOMPARE(t.sInfo[6].freqIndex, 120);
        QCOMPARE(t.sInfo[6].frequencyAddress(), 1802);
    }

    void unpairedFilterTypes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("type");
        // Unpaired filters get a fixed type per page, and the store's values are not touched. In
        // these rows the microphone high-passes get 1, and the music and echo filters get 0.
        QTest::newRow("microphone 1-2 high-pass: 24 dB") << 1 << 15 << 1;
        QTest::newRow("microphone 3 high-pass: 24 dB") << 2 << 15 << 1;
        QTest::newRow("music high-pass: 12 dB") << 0 << 15 << 0;
        QTest::newRow("music low-pass: 12 dB") << 0 << 16 << 0;
        QTest::newRow("echo high-pass: 12 dB") << 3 << 5 << 0;
    }
    void unpairedFilterTypes()
    {
        QFETCH(int, page);
        QFETCH(int, slot);
        QFETCH(int, type);
        auto store = Defaults();
        store->state.currentPage = page;
        BandTable t;
        BuildBandTable(*store, nullptr, t);
        QVERIFY(!t.sInfo[slot].paired);
        QCOMPARE(t.sInfo[slot].gainOrType, type);
    }

    void filterFrequencyClamps_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("used");
        // 0 and 362 are kept as they are, and any other value is clamped into 1 to 361: -4 becomes
        // 1 and 900 becomes 361.
        QTest::newRow("off low stays") << 0 << 0;
        QTest::newRow("off high stays") << 362 << 362;
        QTest::newRow("below the table") << -4 << 1;
        QTest::newRow("above the table") << 900 << 361;
        QTest::newRow("inside") << 74 << 74;
    }
    void filterFrequencyClamps()
    {
        QFETCH(int, stored);
        QFETCH(int, used);
        auto store = Defaults();
        store->state.currentPage = 0;
        // Address 15 is page 0's high-pass in slot 15, which keeps its frequency index in value.
        store->ParamTable[0][15].value = stored;
        BandTable t;
        BuildBandTable(*store, nullptr, t);
        QCOMPARE(t.sInfo[15].freqIndex, used);
    }

    void equaliserFieldsComeFromTheActiveSlot()
    {
        auto store = Defaults();
        store->state.currentPage = 0;
        store->state.bassMode = 1;
        ParamSlot& p = store->ParamTable[1][4];
        p.freqIndex = 150;
        p.gain = 123;
        p.qIndex = 33;
        p.sqIndex = 5;
        p.filterType = 2;
        p.bandOff = kTrue;
        BandTable t;
        BuildBandTable(*store, nullptr, t);
        const BandSlot& b = t.sInfo[4];
        QCOMPARE(b.freqIndex, 150);
        QCOMPARE(b.gainOrType, 123);
        QCOMPARE(b.qIndex, 33);
        QCOMPARE(b.sqIndex, 5);
        QCOMPARE(b.filterType, 2);
        QVERIFY(b.bandOff);
        QCOMPARE(t.sInfo[7].gainOrType, 250);  // slot 0 has +15 dB there, DISCO is flat
    }

    void lock_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("bassAuto");
        QTest::addColumn<bool>("locked");
        // The lock needs bassAuto on and a page that depends on bass mode: pages 0 and 7 lock,
        // page 1 does not.
        QTest::newRow("music, auto on: per bass mode") << 0 << 1 << true;
        QTest::newRow("music, auto off") << 0 << 0 << false;
        QTest::newRow("microphone, auto on: not per bass mode") << 1 << 1 << false;
        QTest::newRow("subwoofer, auto on") << 7 << 1 << true;
    }
    void lock()
    {
        QFETCH(int, page);
        QFETCH(int, bassAuto);
        QFETCH(bool, locked);
        auto store = Defaults();
        store->state.currentPage = page;
        store->state.bassAuto = static_cast<std::uint8_t>(bassAuto);
        BandTable t;
        BuildBandTable(*store, nullptr, t);
        QCOMPARE(t.GraphLocked, locked);
    }

    void hiddenFlagsAndStaleSlots()
    {
        auto store = Defaults();
        HiddenFlagTable hidden{};
        // Hidden flags are indexed by address. On page 0, addresses and slots are the same
        // numbers, so flags 4 and 16 mark slots 4 and 16.
        hidden[4] = 1;
        hidden[16] = 1;
        store->state.currentPage = 0;
        store->ParamTable[0][5].bandOff = kTrue;  // slot 5 on page 0
        BandTable t;
        BuildBandTable(*store, &hidden, t);
        QVERIFY(t.sInfo[5].bandOff);
        QVERIFY(t.sInfo[4].hidden);
        QVERIFY(t.sInfo[16].hidden);
        QVERIFY(!t.sInfo[3].hidden);
        // On the echo view slot 5 is the high-pass filter: nothing of page 0's band stays.
        store->state.currentPage = 3;
        // This rebuilds into the same table. Slot 4 now holds address 776, so flag 4, which
        // belongs to address 4, no longer hides it.
        BuildBandTable(*store, &hidden, t);
        QCOMPARE(t.sInfo[5].kind, int(KindHighPass));
        QVERIFY(!t.sInfo[5].bandOff);
        QVERIFY(!t.sInfo[4].hidden);
        // Without a table every address is shown.
        store->state.currentPage = 0;
        // Passing nullptr leaves every slot shown, even though hidden[4] is still set.
        BuildBandTable(*store, nullptr, t);
        QVERIFY(!t.sInfo[4].hidden);
    }
};

QTEST_APPLESS_MAIN(TestBandTable)
#include "test_band_table.moc"
