// The store halves of the two bulk copies, on the factory defaults (nothing read from a
// processor yet: slot 1 of the device-wide parameters is empty).

#include "model/ModeCopies.h"
#include "model/ParamStore.h"
#include "support/RecordingNotifier.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace vt;

class TestModeCopies : public QObject {
    Q_OBJECT

    std::unique_ptr<ParamStore> store;

private slots:
    // Qt Test calls init before every test function, so each starts from a freshly built set of
    // factory defaults.
    void init()
    {
        store = std::make_unique<ParamStore>();
        store->BuildDefaults();
    }

    void modeCopyKeepsTheDeviceWideParameters_data()
    {
        QTest::addColumn<int>("from");
        QTest::newRow("SING to DISCO") << kSlotSing;
        QTest::newRow("DISCO to SING") << kSlotDisco;
    }
    // Slots 0 and 1 are the two bass modes, so 1 - from names the other one. Below
    // kDeviceWideFirst, the target slot must equal the source as it was. From there on, SING keeps
    // its items and DISCO ends identical to it, whichever way the copy ran. The defaults slot is
    // left as it was.
    void modeCopyKeepsTheDeviceWideParameters()
    {
        QFETCH(int, from);
        const SlotTable before = store->ParamTable;
        // DISCO starts without a master volume, so the equality checked later shows the copy
        // filled DISCO's device-wide items from SING.
        QVERIFY(!IsSet(before[kSlotDisco][addr::MasterVolumeFirst].defined));
        CopyBassModeSlot(store->ParamTable, from, 1 - from);
        const SlotTable& t = store->ParamTable;
        for (int a = 0; a < kDeviceWideFirst; ++a)
            QVERIFY(t[1 - from][a] == before[from][a]);
        for (int a = kDeviceWideFirst; a < kAddressCount; ++a) {
            QVERIFY(t[kSlotSing][a] == before[kSlotSing][a]);
            QVERIFY(t[kSlotDisco][a] == t[kSlotSing][a]);
        }
        QVERIFY(std::equal(t[kSlotDefaults], t[kSlotDefaults] + kAddressCount, before[kSlotDefaults]));
        // The music bands of slot 0 are not flat: the copy moved them (or flattened them).
        QCOMPARE(t[kSlotDisco][7].gain, from == kSlotSing ? 400 : 250);
        // Both slots end with band 8 at the same gain: 400 is SING's voiced value, 250 DISCO's
        // flat one.
        QCOMPARE(t[kSlotSing][7].gain, from == kSlotSing ? 400 : 250);
    }

    void perBassModeAddressesAreTheMusicAndOutputSets()
    {
        const std::vector<int> a = PerBassModeAddresses(store->ParamTable);
        QVERIFY(std::is_sorted(a.begin(), a.end()));
        // The 74 addresses come from group 0 and groups 4 to 7. The last is 1807, below group 7's
        // last address 1817, so a group need not be per-bass-mode throughout.
        QCOMPARE(int(a.size()), 17 + 17 + 14 + 14 + 12);
        QCOMPARE(a.front(), 0);
        QCOMPARE(a.back(), 1807);
        for (int address : a)
            QVERIFY(GroupOf(address) == 0 || (GroupOf(address) >= 4 && GroupOf(address) <= 7));
    }

    void copiesOutsideTheirPagesOrRefusedAskNothing_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("autoControl");
        QTest::addColumn<bool>("modeCopy");
        QTest::addColumn<int>("outcome");
        QTest::newRow("Mic Copy on page 0") << 0 << false << false << int(CopyOutcome::Ignored);
        QTest::newRow("Mic Copy on page 3") << 3 << false << false << int(CopyOutcome::Ignored);
        QTest::newRow("Mode Copy under auto control") << 0 << true << true << int(CopyOutcome::Refused);
    }
    // Each row is a state in which the copy must do nothing. The outcome must be Ignored or
    // Refused, the table unchanged, no question asked and nothing sent.
    void copiesOutsideTheirPagesOrRefusedAskNothing()
    {
        QFETCH(int, page);
        QFETCH(bool, autoControl);
        QFETCH(bool, modeCopy);
        QFETCH(int, outcome);
        test::RecordingNotifier notifier;
        // A yes answer is queued so a question would not stall. The empty questions list then
        // shows none was asked.
        notifier.answers = {true};
        int sent = 0;
        // The send callback counts its calls and always reports success, so a count of 0 shows
        // nothing was sent.
        const CopyServices services{notifier, [&sent](int) { return ++sent > 0; }, {}, {}};
        store->state.currentPage = page;
        store->state.bassAuto = autoControl ? 1 : 0;
        store->state.online = kTrue;
        const SlotTable before = store->ParamTable;
        const CopyOutcome result = modeCopy ? CopyBassModeData(*store, services) : CopyMicSettings(*store, services);
        QCOMPARE(int(result), outcome);
        QVERIFY(store->ParamTable == before);
        QVERIFY(notifier.questions.isEmpty());
        QCOMPARE(sent, 0);
    }
};

QTEST_MAIN(TestModeCopies)
#include "test_mode_copies.moc"
