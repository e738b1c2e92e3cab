// Items hidden with the menu visibility settings, as the main window shows them: the
// control drawn grey and deaf to the user, the graph marker grey and not to be dragged.

#include "EditorRig.h"
#include "admin/MenuFlags.h"
#include "admin/ui/MenuShowFrm.h"
#include "common/Rounding.h"
#include "controls/MScrollBar.h"
#include "editor/FormControls.h"
#include "editor/MainPages.h"
#include "graph/BandMarkers.h"
#include "graph/ui/ResponseGraph.h"
#include "model/ParamStore.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace vt;
using namespace vt::test;

class TestHiddenItems : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorRig> rig;
    NameCatalogue catalogue = BuildNameCatalogue();
    MenuFlags menuFlags{};
    QPointer<MenuShowFrm> menu;

    MScrollBar* stripOf(int address)
    {
        for (MScrollBar* s : rig->controls().MyScrollBar)
            if (s && AddrOf(s) == address && s->isVisible())
                return s;
        return nullptr;
    }

    // The settings window as the program opens it: a save redraws the main window's page.
    void openSettings()
    {
        menu = new MenuShowFrm(catalogue, menuFlags, rig->hidden);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        connect(menu, &MenuShowFrm::flagsApplied, rig->frame.get(), [this] { rig->window().pages().RefreshPage(); });
        menu->show();
    }
    void untick(int row)
    {
        QListWidget* list = menu->list();
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->item(row)->checkState(), Qt::Unchecked);
    }

private slots:
    void init()
    {
        menuFlags = {};
        rig = std::make_unique<EditorRig>();
        rig->StartOffline();
    }
    void cleanup()
    {
        delete menu;
        rig.reset();
    }

    void clearingEq3GreysItsStripAndMarker()
    {
        ParamStore& store = rig->store();
        ResponseGraph& graph = *rig->window().graphArea();
        MScrollBar* strip = stripOf(2);
        MScrollBar* neighbour = stripOf(3);
        QVERIFY(strip && neighbour);
        QVERIFY(!strip->locked());
        const QImage shown = strip->grab().toImage();

        openSettings();
        untick(3);  // "EQ3"
        QTest::mouseClick(menu->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!menu);
        QCOMPARE(rig->hidden[2], std::uint8_t(1));
        EditorRig::Settle();

        // The strip: grey, and neither a drag nor a key moves it.
        QVERIFY(strip->locked());
        QVERIFY(strip->grab().toImage() != shown);
        const ParamSlot before = store.ParamTable[0][2];
        DragThumb(strip, 0, -30);
        Key(strip, Qt::Key_Up);
        QCOMPARE(store.ParamTable[0][2].gain, before.gain);

        // The marker: grey, and a press on it holds nothing.
        const BandSlot band = graph.band(2);
        QCOMPARE(band.address, 2);
        QVERIFY(band.hidden);
        QCOMPARE(PlaceMarker(band, 2, graph.geometry(), false, false, false).imageId, kMarkerGreyId);
        const QPoint at(RoundToInt(MarkerX(band, graph.geometry())), MarkerY(band, graph.geometry()));
        QTest::mousePress(&graph, Qt::LeftButton, {}, at);
        QTest::mouseMove(&graph, at + QPoint(0, -25));
        QTest::mouseRelease(&graph, Qt::LeftButton, {}, at + QPoint(0, -25));
        QVERIFY(graph.SelectedSlot() != 2);
        QCOMPARE(store.ParamTable[0][2].gain, before.gain);
        QCOMPARE(store.ParamTable[0][2].freqIndex, before.freqIndex);

        // The next band is untouched.
        QVERIFY(!neighbour->locked());
        QVERIFY(!graph.band(3).hidden);
        const int gain = store.ParamTable[0][3].gain;
        DragThumb(neighbour, 0, -30);
        QVERIFY(store.ParamTable[0][3].gain != gain);

        // Ticked again and saved, EQ3 is live once more.
        openSettings();
        QTest::mouseClick(menu->tickAllButton(), Qt::LeftButton);
        QTest::mouseClick(menu->saveButton(), Qt::LeftButton);
        QVERIFY(!strip->locked());
        QVERIFY(!graph.band(2).hidden);
    }

    // The microphone pages' names go with the controls of their addresses: the volume
    // item greys the volume slider, the high-pass item the high-pass slider.
    void microphoneNamesGreyTheirOwnControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("greyed");
        QTest::addColumn<int>("live");
        QTest::newRow("话筒音量: the volume") << "话筒音量" << 512 + 20 << 512;
        QTest::newRow("高通滤波器: the high-pass") << "高通滤波器" << 512 << 512 + 20;
    }
    void microphoneNamesGreyTheirOwnControl()
    {
        QFETCH(QString, name);
        QFETCH(int, greyed);
        QFETCH(int, live);
        ClickPage(rig->window(), 2);
        QCOMPARE(rig->store().state.currentPage, 2);
        MScrollBar* grey = stripOf(greyed);
        MScrollBar* other = stripOf(live);
        QVERIFY(grey && other);
        openSettings();
        QTest::mouseClick(menu->pageButton(2), Qt::LeftButton);
        QListWidget* list = menu->list();
        int row = -1;
        for (int j = 0; j < list->count(); ++j)
            if (list->item(j)->text() == name)
                row = j;
        QVERIFY(row >= 0);
        untick(row);
        QTest::mouseClick(menu->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!menu);
        EditorRig::Settle();
        QVERIFY(grey->locked());
        QVERIFY(!other->locked());
        const int value = other->Value();
        DragThumb(other, 30, 0);
        QVERIFY(other->Value() != value);
    }
};

QTEST_MAIN(TestHiddenItems)
#include "test_hidden_items.moc"
