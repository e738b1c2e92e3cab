/*
 * Checks the factory defaults that ParamStore::BuildDefaults lays down, and the store's small
 * helpers. init gives each test a fresh store, so no edit in one test reaches the next. The tests
 * cover the address range of each group and which slot holds it, spot values of single items, and
 * copies from ParamTable into TransferTable and between slots. They also cover parsing of address
 * tags and gain text, the step and clamp helpers, the password digit buffer, and the bypass
 * address chosen by page and view.
 */
#include "model/ParamStore.h"
#include "model/FrequencyTables.h"

#include <QTest>
#include <limits>
#include <memory>

using namespace vt;

class TestParamStore : public QObject {
    Q_OBJECT

    std::unique_ptr<ParamStore> store;

private slots:
    void init()
    {
        store = std::make_unique<ParamStore>();
        store->BuildDefaults();
    }

    void groupRangeMatchesTheAddressMap_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("last");
        const int lasts[] = {17, 277, 532, 810, 1048, 1301, 1555, 1817, 2056, 2312, 2600};
        for (int g = 0; g < 11; ++g)
            QTest::addRow("group %d", g) << g << lasts[g];
    }
    // GroupRange starts each group at group * 256. Groups 8 and up (addresses from 2048) are
    // looked for in slot 0, lower groups in the defaults slot 2. Every address up to the group's
    // last must be defined and the next must not: for group 3, 768 .. 810 are set and 811 is not.
    void groupRangeMatchesTheAddressMap()
    {
        QFETCH(int, group);
        QFETCH(int, last);
        QCOMPARE(store->GroupRange[group].first, group * 256);
        QCOMPARE(store->GroupRange[group].last, last);
        // Defined exactly from first to last, nothing after.
        const int slot = group >= 8 ? 0 : 2;
        for (int a = group * 256; a <= last; ++a)
            QVERIFY2(IsSet(store->ParamTable[slot][a].defined), qPrintable(QString::number(a)));
        QVERIFY(!IsSet(store->ParamTable[slot][last + 1].defined));
    }

    // Address 2048 is set in slot 0 but not slot 1, and 2600 is absent from slot 2, so device-wide
    // items sit in slot 0 alone.
    void deviceWideGroupsLiveInSlotZeroOnly()
    {
        QVERIFY(IsSet(store->ParamTable[0][2048].defined));
        QVERIFY(!IsSet(store->ParamTable[1][2048].defined));
        QVERIFY(!IsSet(store->ParamTable[2][2600].defined));
    }

    // Spot checks across the default map: (slot, address) -> kind, value or band fields, perBassMode.
    void defaultItems_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("freqIndex");
        QTest::addColumn<int>("gain");
        QTest::addColumn<bool>("perBassMode");
        // Music bands: voiced in slot 0 only.
        QTest::newRow("music band 8 SING") << 0 << 7 << 1 << 0 << FrequencyToIndex(630) << 400 << true;
        QTest::newRow("music band 8 DISCO") << 1 << 7 << 1 << 0 << FrequencyToIndex(630) << 250 << true;
        QTest::newRow("music band 8 defaults") << 2 << 7 << 1 << 0 << FrequencyToIndex(630) << 250 << true;
        QTest::newRow("music band 10 SING") << 0 << 9 << 1 << 0 << FrequencyToIndex(1600) << 60 << true;
        QTest::newRow("music band 2 SING flat") << 0 << 1 << 1 << 0 << FrequencyToIndex(40) << 250 << true;
        QTest::newRow("music high-pass off") << 0 << 15 << 2 << 0 << 0 << 0 << true;
        QTest::newRow("music low-pass off") << 0 << 16 << 3 << 362 << 0 << 0 << true;
        QTest::newRow("music plain") << 0 << 17 << 0 << 0 << 0 << 0 << false;
        QTest::newRow("mic high-pass 80 Hz") << 0 << 256 << 2 << 74 << 0 << 0 << false;
        QTest::newRow("mic band 1") << 1 << 257 << 1 << 0 << FrequencyToIndex(25) << 250 << false;
        QTest::newRow("mic last item") << 0 << 277 << 0 << 2 << 0 << 0 << false;
        QTest::newRow("effect 8000 Hz") << 0 << 771 << 0 << FrequencyToIndex(8000) << 0 << 0 << false;
        QTest::newRow("effect low-pass 10 kHz") << 0 << 775 << 3 << 325 << 0 << 0 << false;
        QTest::newRow("effect 500") << 0 << 768 + 20 << 0 << 500 << 0 << 0 << false;
        QTest::newRow("effect last") << 0 << 810 << 0 << 2 << 0 << 0 << false;
        QTest::newRow("main volume PM") << 1 << 1024 << 0 << 100 << 0 << 0 << true;
        QTest::newRow("main high-pass type") << 0 << 1030 << 2 << 0 << 0 << 0 << true;
        QTest::newRow("main high-pass 19.7") << 0 << 1031 << 2 << 1 << 0 << 0 << true;
        QTest::newRow("main band 1") << 0 << 1032 << 1 << 0 << FrequencyToIndex(32) << 250 << true;
        QTest::newRow("main 140") << 0 << 1042 << 0 << 140 << 0 << 0 << false;
        QTest::newRow("main last PM") << 0 << 1048 << 0 << 100 << 0 << 0 << true;
        QTest::newRow("centre 80") << 0 << 1536 + 4 << 0 << 80 << 0 << 0 << false;
        QTest::newRow("sub low-pass 320 Hz") << 0 << 1792 + 10 << 3 << FrequencyToIndex(320) << 0 << 0 << true;
        QTest::newRow("sub band 5") << 0 << 1792 + 15 << 1 << 0 << FrequencyToIndex(250) << 250 << true;
        QTest::newRow("sub last") << 0 << 1817 << 0 << 1 << 0 << 0 << false;
        QTest::newRow("recording 80") << 0 << 2048 + 7 << 0 << 80 << 0 << 0 << false;
        QTest::newRow("master volume 3") << 0 << 2562 << 0 << 32 << 0 << 0 << false;
        QTest::newRow("limit") << 0 << 2570 << 0 << 80 << 0 << 0 << false;
        QTest::newRow("key shift") << 0 << 2598 << 0 << 5 << 0 << 0 << false;
        QTest::newRow("2596") << 0 << 2596 << 0 << 1 << 0 << 0 << false;
        QTest::newRow("reverb bypass") << 0 << 2600 << 0 << 0 << 0 << 0 << false;
    }
    // Band items (KindEqBand) are checked against freqIndex and gain, with fixed defaults: Q index
    // 16, shelf Q index 10, filter type 0, value 0 and the band switched on. Other kinds compare
    // only value, so their freqIndex and gain columns are ignored.
    void defaultItems()
    {
        QFETCH(int, slot);
        QFETCH(int, address);
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(int, freqIndex);
        QFETCH(int, gain);
        QFETCH(bool, perBassMode);
        const ParamSlot& s = store->ParamTable[slot][address];
        QVERIFY(IsSet(s.defined));
        QCOMPARE(int(s.kind), kind);
        QCOMPARE(IsSet(s.perBassMode), perBassMode);
        if (kind == KindEqBand) {
            QCOMPARE(s.freqIndex, freqIndex);
            QCOMPARE(s.gain, gain);
            QCOMPARE(s.qIndex, 16);
            QCOMPARE(s.sqIndex, 10);
            QCOMPARE(int(s.filterType), 0);
            QCOMPARE(s.value, 0);
            QVERIFY(!IsSet(s.bandOff));
        } else {
            QCOMPARE(s.value, value);
        }
    }

    // After BuildDefaults, both bass-mode slots of TransferTable match ParamTable item by item.
    // Slot 2 is not compared.
    void transferTableStartsWithTheDefaults()
    {
        for (int slot : {0, 1})
            for (int a = 0; a < kAddressCount; ++a)
                QCOMPARE(store->TransferTable[slot][a], store->ParamTable[slot][a]);
    }

    void addressFromTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("address");
        QTest::newRow("hex offset") << "Group,3,&HF" << 783;
        QTest::newRow("decimal") << "EQ,7,11" << 1803;
        QTest::newRow("hex group") << "X,&HA,0" << 2560;
        QTest::newRow("two parts") << "Group,7" << -1;
        QTest::newRow("four parts") << "Group,7,1,2" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("not a number") << "Group,x,1" << -1;
        QTest::newRow("not finite") << "Group,nan,1" << -1;
        QTest::newRow("beyond an int") << "Group,1e12,1" << std::numeric_limits<int>::max();
    }
    // A tag needs exactly three comma-separated parts, and each number may be decimal or &H hex.
    // The address is group * 256 + offset: "Group,3,&HF" gives 768 + 15 = 783, and "EQ,7,11" gives
    // 1792 + 11 = 1803. A wrong part count, empty text, a non-number or NaN gives -1, while 1e12
    // saturates to the largest int.
    void addressFromTag()
    {
        QFETCH(QString, tag);
        QFETCH(int, address);
        QCOMPARE(AddressFromTag(tag), address);
    }

    // Below 2048, the slot follows bassMode, so 2047 lands in slot 1. From 2048 on, the slot is 0
    // whatever the mode.
    void activeSlotFollowsBassModeBelowDeviceWide()
    {
        store->state.bassMode = 1;
        QCOMPARE(store->ActiveSlot(2047), 1);
        QCOMPARE(store->ActiveSlot(2590), 0);
        store->state.bassMode = 0;
        QCOMPARE(store->ActiveSlot(100), 0);
    }

    // SyncSlots copies slot 0 into slot 1 only for items shared between bass modes. Music band 7
    // keeps its default 250 in slot 1 although slot 0 has 111. The microphone band at 260 arrives
    // whole, bandOff included.
    void syncSlotsCopiesOnlySharedParameters()
    {
        SlotTable& t = store->ParamTable;
        t[0][7].gain = 111;       // music band: per bass mode
        t[0][260].gain = 222;     // microphone band: shared
        t[0][260].bandOff = kTrue;
        SyncSlots(t);
        QCOMPARE(t[1][7].gain, 250);
        QCOMPARE(t[1][260], t[0][260]);
    }

    // CopyToTransfer carries slot 0 into TransferTable but leaves its slot 2 alone. There the gain
    // stays 0, not the 321 set in ParamTable nor the defaults slot's 250.
    void copyToTransferLeavesDefaultsSlotAlone()
    {
        store->ParamTable[0][7].gain = 123;
        store->ParamTable[2][7].gain = 321;
        store->CopyToTransfer();
        QCOMPARE(store->TransferTable[0][7].gain, 123);
        QCOMPARE(store->TransferTable[2][7].gain, 0);  // never copied
    }

    // Each digit character is stored as its number from the given offset on: "1234" at 0 fills
    // 0..3 and "987654" at 4 fills 4..9. "12345" at 19 puts 1 at index 19 and 2 at index 20.
    void digitsToBuffer()
    {
        store->DigitsToBuffer("1234", 0);
        store->DigitsToBuffer("987654", 4);
        const std::uint8_t expected[] = {1, 2, 3, 4, 9, 8, 7, 6, 5, 4};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(int(store->state.passwordDigits[i]), int(expected[i]));
        // Past the end of the buffer nothing is written.
        store->DigitsToBuffer("12345", 19);
        QCOMPARE(int(store->state.passwordDigits[20]), 2);
    }

    void gainFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gain");
        QTest::newRow("zero") << "0" << 250;
        QTest::newRow("negative") << "-24" << 10;
        QTest::newRow("decimal") << "3.5" << 285;
        QTest::newRow("half to even down") << "0.05" << 250;  // 250.5 -> 250
        QTest::newRow("half to even up") << "0.15" << 252;    // 251.5 -> 252
        QTest::newRow("garbage") << "abc" << 250;
        QTest::newRow("not a number") << "nan" << 250;
        QTest::newRow("infinite") << "-inf" << 250;
        QTest::newRow("beyond an int") << "1e12" << std::numeric_limits<int>::max();
    }
    // The result is 250 + 10 × dB with halves rounded to even. Unreadable, NaN or infinite text
    // yields the flat 250. A value past int range saturates to the largest int.
    void gainFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, gain);
        QCOMPARE(GainFromText(text), gain);
    }

    // StepUp stops at 100 and StepDown at 0. ClampGain keeps 10 .. 370, that is -24 .. +12 dB.
    // ClampQ keeps 0 .. 100, and ClampShelfQ tops out at 26.
    void stepsAndClamps()
    {
        QCOMPARE(StepUp(99), 100);
        QCOMPARE(StepUp(100), 100);
        QCOMPARE(StepDown(1), 0);
        QCOMPARE(StepDown(0), 0);
        QCOMPARE(ClampGain(5), 10);
        QCOMPARE(ClampGain(400), 370);
        QCOMPARE(ClampGain(250), 250);
        QCOMPARE(ClampQ(-1), 0);
        QCOMPARE(ClampQ(101), 100);
        QCOMPARE(ClampShelfQ(27), 26);
    }

    void bypassAddress_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("address");
        QTest::newRow("page 0") << 0 << 0 << 2582;
        QTest::newRow("page 5") << 5 << 1 << 2587;
        QTest::newRow("page 7") << 7 << 0 << 2589;
        QTest::newRow("echo view") << 3 << 0 << 2599;
        QTest::newRow("reverb view") << 3 << 1 << 2600;
        QTest::newRow("effect eq view") << 3 << 2 << 2585;
    }
    // On pages other than 3, the address is 2582 + page and the view is ignored: page 5 with view
    // 1 still gives 2587. On page 3 the effect view picks it: 0 gives 2599, 1 gives 2600 and 2
    // gives 2585.
    void bypassAddress()
    {
        QFETCH(int, page);
        QFETCH(int, view);
        QFETCH(int, address);
        store->state.currentPage = page;
        store->state.effectView = static_cast<std::uint8_t>(view);
        QCOMPARE(store->BypassAddress(), address);
    }
};

// The tests run without creating any QApplication.
QTEST_APPLESS_MAIN(TestParamStore)
#include "test_param_store.moc"
