// The menu visibility settings: the name catalogue, the flags applied to the hidden
// addresses, and the window "设置单项菜单的显示与隐藏" driven with real clicks and keys.

#include "admin/MenuFlags.h"
#include "admin/ui/MenuShowFrm.h"
#include "link/FrameCodec.h"
#include "link/LinkState.h"
#include "model/ParamStore.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace vt;

namespace {

// Makes row the current entry with a click on its name, then flips its box with the space bar.
void ToggleEntry(QListWidget* list, int row)
{
    // visualItemRect is in the viewport's coordinates, which is why the click goes to the viewport
    // and not to the list itself.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.center().x(), rect.center().y()));
    // Space acts on the current row, which the click has just set.
    QTest::keyClick(list, Qt::Key_Space);
}

// Collects one entry per row in row order, true only for Qt::Checked; a ticked row is a shown menu
// item.
QList<bool> Ticks(const QListWidget* list)
{
    QList<bool> ticks;
    for (int j = 0; j < list->count(); ++j)
        ticks << (list->item(j)->checkState() == Qt::Checked);
    return ticks;
}

// Counts only bytes equal to exactly 1, which is how these tests mark a hidden address.
int HiddenCount(const HiddenFlagTable& hidden)
{
    return int(std::count(hidden.begin(), hidden.end(), std::uint8_t(1)));
}

} // namespace

// The fixture members are shared by every test slot; init resets them before each slot.
class TestMenuVisibility : public QObject {
    Q_OBJECT

    NameCatalogue catalogue = BuildNameCatalogue();
    // Indexed as [entry][group]: menuFlags[3][0] is entry 3 of group 0 (EQ3), and a 1 there means
    // hidden.
    MenuFlags menuFlags{};
    // Holds one byte per address; the window and ApplyMenuFlags write into it, and the tests read
    // it back.
    HiddenFlagTable hidden{};
    // The QPointer becomes null once a closed window deletes itself, which QTRY_VERIFY(!window)
    // waits for.
    QPointer<MenuShowFrm> window;

    void open()
    {
        // The window gets the fixture's catalogue, flags and hidden table; the tests then read the
        // fixture's members to see what it saved.
        window = new MenuShowFrm(catalogue, menuFlags, hidden);
        // The window deletes itself on closing, so a closed window is also a destroyed one.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    void clickPage(int k) { QTest::mouseClick(window->pageButton(k), Qt::LeftButton); }

private slots:
    void init()
    {
        menuFlags = {};
        hidden = {};
    }
    // If the window already deleted itself, the pointer is null and deleting it does nothing.
    void cleanup() { delete window; }

    // Each group covers 256 addresses starting at 256 × group, and an entry's offset need not
    // follow its list position. For example, mic 1.2 entry 1 sits at 256 + 20.
    void catalogueAsListed_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("address");
        QTest::newRow("music first") << 0 << 16 << 0 << "高通滤波器频点" << 15;
        QTest::newRow("music EQ3") << 0 << 16 << 3 << "EQ3" << 2;
        QTest::newRow("mic 1.2 high-pass") << 1 << 21 << 0 << "高通滤波器" << 256;
        QTest::newRow("mic 1.2 volume") << 1 << 21 << 1 << "话筒音量" << 256 + 20;
        QTest::newRow("mic 3.4 release") << 2 << 21 << 20 << "释放时间" << 512 + 19;
        QTest::newRow("effects reverb type") << 3 << 41 << 15 << "混响模式" << 768 + 42;
        QTest::newRow("effects last") << 3 << 41 << 40 << "EFF EQ5" << 768 + 35;
        QTest::newRow("main right delay") << 4 << 24 << 23 << "右通道延时" << 1024 + 23;
        QTest::newRow("surround EQ7") << 5 << 21 << 14 << "EQ7" << 1280 + 14;
        QTest::newRow("centre delay") << 6 << 19 << 18 << "中置通道延时" << 1536 + 18;
        QTest::newRow("sub volume") << 7 << 23 << 2 << "超低音音量" << 1792 + 3;
        QTest::newRow("sub target centre") << 7 << 23 << 6 << "控制对象：中置通道" << 1792 + 24;
        QTest::newRow("rec L level") << 8 << 8 << 7 << "录音L通道音量" << 2048 + 7;
        QTest::newRow("rec R level") << 9 << 8 << 7 << "录音R通道音量" << 2304 + 7;
    }
    void catalogueAsListed()
    {
        QFETCH(int, group);
        QFETCH(int, count);
        QFETCH(int, entry);
        QFETCH(QString, name);
        QFETCH(int, address);
        // The stored count and the group's list length must agree with each other and with the
        // row.
        QCOMPARE(int(catalogue.CatalogueCount[std::size_t(group)]), count);
        QCOMPARE(catalogue.groups[std::size_t(group)].size(), count);
        QCOMPARE(catalogue.groups[std::size_t(group)].at(entry).name, name);
        QCOMPARE(catalogue.address(group, entry), address);
    }

    void everyEntryHasItsOwnAddress()
    {
        for (int g = 0; g < kGroupCount; ++g) {
            QSet<int> addresses;
            // Within a group no two entries may share an address: the set's size equals the entry
            // count only if all are distinct.
            for (int j = 0; j < catalogue.CatalogueCount[std::size_t(g)]; ++j)
                addresses.insert(catalogue.address(g, j));
            QCOMPARE(addresses.size(), int(catalogue.CatalogueCount[std::size_t(g)]));
        }
        QCOMPARE(int(catalogue.CatalogueCount[10]), 0);
    }

    // The text alternates name, offset. An offset may be decimal or &H hex ("&H1F" → 31) and must
    // stay below 256; a missing offset or an empty name fails.
    void listsSplitIntoNamesAndOffsets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("lastOffset");
        QTest::newRow("decimal") << "a,1,b,15" << true << 15;
        QTest::newRow("hex") << "a,&H1F" << true << 31;
        QTest::newRow("odd part count") << "a,1,b" << false << -1;
        QTest::newRow("offset not a number") << "a,x" << false << -1;
        QTest::newRow("offset past the group") << "a,256" << false << -1;
        QTest::newRow("empty name") << ",3" << false << -1;
    }
    void listsSplitIntoNamesAndOffsets()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, lastOffset);
        QList<CatalogueEntry> entries;
        QCOMPARE(SplitCatalogueList(text, &entries), ok);
        // -1 stands for an empty entry list, which each failing row expects.
        QCOMPARE(entries.isEmpty() ? -1 : entries.last().offset, lastOffset);
    }

    // Only catalogue addresses take the flags; every other address keeps its own, and
    // group 10 has no entries to hide.
    void applyTouchesCatalogueAddressesOnly()
    {
        // Setting every flag hides every catalogue address. The expected count is the preset
        // hidden[16] plus the sum of all group counts, and nothing from 2560 up changes.
        for (auto& entry : menuFlags)
            entry.fill(1);
        hidden[16] = 1;  // music offset 16 is not in the catalogue
        ApplyMenuFlags(catalogue, menuFlags, hidden);
        int expected = 1;
        for (int g = 0; g < kGroupCount; ++g)
            expected += catalogue.CatalogueCount[std::size_t(g)];
        QCOMPARE(HiddenCount(hidden), expected);
        QCOMPARE(hidden[16], std::uint8_t(1));
        for (int a = 2560; a < kAddressCount; ++a)
            QVERIFY2(!hidden[std::size_t(a)], qPrintable(QString::number(a)));

        // Clearing the flags unhides only the catalogue addresses, so the preset hidden[16] alone
        // remains.
        for (auto& entry : menuFlags)
            entry.fill(0);
        ApplyMenuFlags(catalogue, menuFlags, hidden);
        QCOMPARE(HiddenCount(hidden), 1);
    }

    // The flags of a group travel in catalogue order, each as the pair 0, flag.
    void flagFrameFollowsTheCatalogue()
    {
        menuFlags[0][1] = 1;   // 高通滤波器 of mic 1.2
        menuFlags[20][1] = 1;  // 释放时间
        menuFlags[0][2] = 1;   // mic 3.4 keeps its own
        // One byte per entry of group 1 in catalogue order: 21 bytes, with entries 0 and 20 set.
        // The flag at [0][2] belongs to group 2 and must not appear.
        const QByteArray flags = GroupVisibilityFlags(catalogue, menuFlags, 1);
        QCOMPARE(flags.size(), 21);
        QCOMPARE(flags.count('\1'), 2);
        QCOMPARE(flags.at(0), '\1');
        QCOMPARE(flags.at(20), '\1');
        QVERIFY(GroupVisibilityFlags(catalogue, menuFlags, 10).isEmpty());

        ParamStore store;
        store.BuildDefaults();
        LinkState link;
        QByteArray frame;
        FrameExtras extras;
        extras.visibilityFlags = flags;
        QVERIFY(BuildFrame(store, link, WriteGroupFlags, 0, 1, frame, nullptr, &extras));
        // Each flag becomes the pair 0, flag. Entry 0 gives 00 01, entries 1–19 give 19 zero pairs
        // (38 bytes), and entry 20 gives 00 01.
        QVERIFY(frame.contains(QByteArray::fromHex("0001") + QByteArray(38, '\0') + QByteArray::fromHex("0001")));
    }

    void openingShowsPageZeroAsSaved()
    {
        menuFlags[3][0] = 1;  // EQ3 hidden on an earlier visit
        open();
        QCOMPARE(window->currentPage(), 0);
        QVERIFY(!window->ok());
        QListWidget* list = window->list();
        QCOMPARE(list->count(), 16);
        QCOMPARE(list->item(3)->text(), QStringLiteral("EQ3"));
        QList<bool> expected(16, true);
        expected[3] = false;
        QCOMPARE(Ticks(list), expected);
        QCOMPARE(list->currentRow(), 0);
        for (int k = 0; k < MenuShowFrm::kPageCount; ++k) {
            QCOMPARE(window->pageButton(k)->isChecked(), k == 0);
            // Only the checked page button carries a style sheet; the others have none.
            QCOMPARE(window->pageButton(k)->styleSheet().isEmpty(), k != 0);  // bold on pink
        }
    }

    // Switching pages saves the page left; coming back shows the ticks as saved.
    void pageSwitchSavesThePageLeft()
    {
        open();
        QSignalSpy applied(window.data(), &MenuShowFrm::flagsApplied);
        // The toggle alone changes only the list; hidden[2], EQ3's address, stays clear until the
        // page is left.
        ToggleEntry(window->list(), 3);  // EQ3
        QVERIFY(!hidden[2]);
        clickPage(3);
        // Leaving page 0 emits flagsApplied once and saves EQ3 as hidden.
        QCOMPARE(applied.size(), 1);
        QCOMPARE(menuFlags[3][0], std::uint8_t(1));
        QCOMPARE(hidden[2], std::uint8_t(1));
        QCOMPARE(HiddenCount(hidden), 1);
        QCOMPARE(window->currentPage(), 3);
        // Page 3 lists the 41 effects entries.
        QCOMPARE(window->list()->count(), 41);
        QVERIFY(window->pageButton(3)->isChecked());
        QVERIFY(!window->pageButton(0)->isChecked());

        // Coming back, the list is rebuilt from the saved flags, and the hidden count stays 1, so
        // nothing is applied twice.
        clickPage(0);
        QList<bool> expected(16, true);
        expected[3] = false;
        QCOMPARE(Ticks(window->list()), expected);
        QCOMPARE(HiddenCount(hidden), 1);
    }

    // The microphone pages share one list of names but keep their own flags.
    void microphonePagesKeepSeparateFlags()
    {
        open();
        clickPage(1);
        ToggleEntry(window->list(), 0);  // 高通滤波器
        clickPage(2);
        // The first entry of both microphone pages has the same name but its own address: 256 for
        // mic 1.2 and 512 for mic 3.4.
        QCOMPARE(hidden[256], std::uint8_t(1));
        QCOMPARE(hidden[512], std::uint8_t(0));
        QCOMPARE(Ticks(window->list()), QList<bool>(21, true));
        QCOMPARE(window->list()->item(0)->text(), QStringLiteral("高通滤波器"));

        ToggleEntry(window->list(), 20);  // 释放时间 of mic 3.4
        // The save button applies the current page: 释放时间 of mic 3.4 at offset 19 becomes hidden,
        // and the same offset on mic 1.2 does not.
        QTest::mouseClick(window->saveButton(), Qt::LeftButton);
        QCOMPARE(hidden[512 + 19], std::uint8_t(1));
        QCOMPARE(hidden[256 + 19], std::uint8_t(0));
        QCOMPARE(HiddenCount(hidden), 2);
    }

    // The window carries an icon of its own, not the program's.
    void hasItsOwnIcon()
    {
        open();
        const QIcon icon = window->windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.availableSizes().isEmpty());
        // The 16×16 images must differ from the application's icon, and the centre pixel must not
        // be fully transparent.
        const QImage own = icon.pixmap(16, 16).toImage();
        QVERIFY(own != QApplication::windowIcon().pixmap(16, 16).toImage());
        QVERIFY(own.pixelColor(8, 8).alpha() > 0);  // something is drawn
    }

    // Assistive tools (and automation) find every control by role and name, and read the
    // entries' ticks.
    void everyControlIsNamed()
    {
        open();
        QStringList names;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Only buttons, lists and labels are required to carry an accessible name.
            if (!qobject_cast<QPushButton*>(w) && !qobject_cast<QListWidget*>(w) && !qobject_cast<QLabel*>(w))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY(iface);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
            names << iface->text(QAccessible::Name);
        }
        QVERIFY(names.contains(QStringLiteral("保存设置")));
        QVERIFY(names.contains(QStringLiteral("话筒3.4")));
        QAccessibleInterface* pageButton = QAccessible::queryAccessibleInterface(window->pageButton(0));
        QVERIFY(pageButton->state().checked);

        // After the toggle, EQ3's accessible child must report itself as checkable and unchecked.
        ToggleEntry(window->list(), 3);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->list());
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("菜单项"));
        QAccessibleInterface* eq3 = nullptr;
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->text(QAccessible::Name) == QStringLiteral("EQ3"))
                eq3 = list->child(i);
        QVERIFY(eq3);
        QVERIFY(eq3->state().checkable);
        QVERIFY(!eq3->state().checked);
    }

    void tickAllAndClearAllSaveNothing_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved") << true;
        QTest::newRow("closed") << false;
    }
    // "都不选" clears the list only; "保存设置" saves it, closing otherwise drops it.
    void tickAllAndClearAllSaveNothing()
    {
        QFETCH(bool, save);
        open();
        clickPage(4);
        // 都不选 unticks all 24 rows of page 4 yet writes nothing into the hidden table.
        QTest::mouseClick(window->clearAllButton(), Qt::LeftButton);
        QCOMPARE(Ticks(window->list()), QList<bool>(24, false));
        QCOMPARE(HiddenCount(hidden), 0);
        QTest::mouseClick(window->tickAllButton(), Qt::LeftButton);
        ToggleEntry(window->list(), 0);
        QTest::mouseClick(window->clearAllButton(), Qt::LeftButton);
        QCOMPARE(HiddenCount(hidden), 0);
        // Saving hides all 24 addresses of group 4, down to its last entry at 1024 + 23; closing
        // instead leaves the table untouched.
        if (save) {
            QTest::mouseClick(window->saveButton(), Qt::LeftButton);
        } else {
            window->close();
        }
        QTRY_VERIFY(!window);  // the window closed (and went)
        QCOMPARE(HiddenCount(hidden), save ? 24 : 0);
        QCOMPARE(bool(hidden[1024 + 23]), save);
    }
};

QTEST_MAIN(TestMenuVisibility)
#include "test_menu_visibility.moc"
