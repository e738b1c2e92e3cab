// MComboBox: list types, chosen entry images, dropping below or above, choosing an
// entry, and the locked and disabled states.

#include "ControlTestKit.h"

#include "controls/ComboDropList.h"
#include "model/HiddenFlags.h"
#include "controls/MComboBox.h"
#include "controls/SkinImages.h"

#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace vt;
using namespace vt::test;

// List tests that use the pointer put the combo in a real shown window, so the drop list's screen
// position can be checked.
class TestComboBox : public QObject {
    Q_OBJECT

    SkinImages skin_;
    // Shared by every combo; init clears it before each slot.
    HiddenFlagTable hidden_{};

    // A window holding one list, placed on the screen with its top at y.
    struct Fixture {
        // The window is the combo's Qt parent, so destroying it also deletes the combo.
        std::unique_ptr<QWidget> window;
        MComboBox* combo;
    };
    // Frameless 200 x 40 window with its left edge at x 100 and the combo at (10, 10) inside it.
    // The test waits for the window to be exposed so that mapToGlobal gives real screen points. If
    // it is not exposed, the test only warns.
    Fixture Place(int showType, int y)
    {
        Fixture f{std::make_unique<QWidget>(), nullptr};
        f.window->setWindowFlags(Qt::FramelessWindowHint);
        f.window->setGeometry(100, y, 200, 40);
        f.combo = new MComboBox(skin_, f.window.get());
        f.combo->ReadProperties(QVariantMap{{"ShowType", showType}});
        f.combo->setHiddenFlags(&hidden_);
        f.combo->move(10, 10);
        f.combo->BkGround_Init(false);
        f.window->show();
        if (!QTest::qWaitForWindowExposed(f.window.get()))
            qWarning("window not exposed");
        return f;
    }

private slots:
    void init() { hidden_.fill(0); }

    // Columns: ShowType, entries built, control size, first entry's image. Type 8 read from a
    // layout builds no entries, giving Value -1 and image 0.
    void listTypes_data()
    {
        QTest::addColumn<int>("showType");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("firstImage");
        QTest::newRow("0") << 0
                           << QStringList{"LinkWitz 48dB", "LinkWitz 24dB", "ButterWorth 12dB", "Bessel 24dB",
                                          "Bessel 12dB"}
                           << QSize(138, 21) << 153;
        QTest::newRow("1") << 1 << QStringList{"ButterWorth 12dB", "ButterWorth 24dB"} << QSize(138, 21) << 224;
        QTest::newRow("2") << 2
                           << QStringList{"Mode 1", "Mode 2", "Mode 3", "Mode 4", "Mode 5", "Mode 6", "Mode 7",
                                          "Mode 8", "Mode 9", "Mode 10"}
                           << QSize(87, 20) << 229;
        QTest::newRow("3") << 3 << QStringList{"Custom", "Room", "Small Hall", "Large Hall", "Voice"}
                           << QSize(87, 20) << 318;
        QTest::newRow("4") << 4 << QStringList{"OFF", "ON"} << QSize(87, 20) << 363;
        QTest::newRow("5") << 5 << QStringList{"OFF", "1", "2", "3"} << QSize(87, 20) << 365;
        QTest::newRow("6") << 6 << QStringList{"-6dB", "-3dB", "0dB", "+3dB"} << QSize(87, 20) << 369;
        QTest::newRow("7") << 7 << QStringList{"AUX", "BGM", "OPT", "COAX"} << QSize(87, 20) << 251;
        QTest::newRow("8 from a layout adds none") << 8 << QStringList{} << QSize(87, 20) << 0;
    }
    void listTypes()
    {
        QFETCH(int, showType);
        QFETCH(QStringList, entries);
        QFETCH(QSize, size);
        QFETCH(int, firstImage);
        MComboBox c(skin_);
        c.ReadProperties(QVariantMap{{"ShowType", showType}});
        QCOMPARE(c.entries(), entries);
        QCOMPARE(c.size(), size);
        QCOMPARE(c.Value(), entries.isEmpty() ? -1 : 0);
        QCOMPARE(c.entryImage(), firstImage);
        // One row per entry plus one more, less a pixel: five entries give 6 rows × kRowHeight −
        // 1.
        QCOMPARE(c.dropList()->height(), ComboDropList::kRowHeight * (entries.size() + 1) - 1);
        QCOMPARE(c.SpecialFeature(), QStringLiteral("0"));
    }

    // At value 9, ShowType 2 is drawn as image 150, then entry image 238, then image 227 at (74,
    // 6); the expected picture is painted in that order.
    void chosenEntryIsDrawn()
    {
        MComboBox c(skin_);
        c.ReadProperties(QVariantMap{{"ShowType", 2}});
        c.BkGround_Init(false);
        QSignalSpy click(&c, &MComboBox::Click);
        c.setValue(9);
        QCOMPARE(c.entryImage(), 238);
        QImage expected(c.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        float angle = 0;
        DrawSkinImage(skin_, "150", p, 0, 0, angle);
        DrawSkinImage(skin_, "238", p, 0, 0, angle);
        DrawSkinImage(skin_, "227", p, 74, 6, angle);
        p.end();
        QCOMPARE(Render(&c), expected);
        // 15 is past the ten entries, so it is ignored and Value stays 9.
        c.setValue(15);
        QCOMPARE(c.Value(), 9);
        QCOMPARE(click.count(), 0);
    }

    // The RevSelect feature comes from the layout; entry images step with the index, 318 at entry
    // 0 and 322 at entry 4.
    void reverbList()
    {
        MComboBox c(skin_);
        c.ReadProperties(QVariantMap{{"ShowType", 3}, {"SpecialFeature", "RevSelect"}});
        QCOMPARE(c.SpecialFeature(), QStringLiteral("RevSelect"));
        QCOMPARE(c.entryImage(), 318);
        c.setValue(4);
        QCOMPARE(c.entries().at(4), QStringLiteral("Voice"));
        QCOMPARE(c.entryImage(), 322);
    }

    // Reading type 8 from a layout builds nothing; setShowType(8) builds five inputs. Their images
    // run on from type 7's 251, so index 4 gives 255. setShowType(7) rebuilds four entries.
    void inputListsAreBuiltAtRunTime()
    {
        MComboBox c(skin_);
        c.ReadProperties(QVariantMap{{"ShowType", 8}});
        c.setShowType(8);
        QCOMPARE(c.entries(), (QStringList{"AUX", "BGM", "OPT", "COAX", "BT"}));
        QCOMPARE(c.Value(), -1);
        QCOMPARE(c.entryImage(), 0);
        c.setValue(4);
        QCOMPARE(c.entryImage(), 255);
        c.setShowType(7);
        QCOMPARE(c.entries().size(), 4);
        c.setShowType(2);  // only stored
        QCOMPARE(c.entries().size(), 4);
    }

    // The list opens at the combo's left edge + 2, with its top one pixel above the combo's bottom
    // edge, so the two overlap. A second click on the combo closes it.
    void dropsBelowTheControl()
    {
        Fixture f = Place(3, 100);
        QTest::mouseClick(f.combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(f.combo->isDropped());
        ComboDropList* list = f.combo->dropList();
        QVERIFY(list->isVisible());
        const QPoint global = f.combo->mapToGlobal(QPoint(0, 0));
        QCOMPARE(list->pos(), QPoint(global.x() + 2, global.y() + f.combo->height() - 1));
        QTest::mouseClick(f.combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(!f.combo->isDropped());
        QVERIFY(!list->isVisible());
    }

    // The window is placed 60 pixels above the screen's bottom edge. The test expects the list to
    // open above the combo, ending just above its top edge, while staying on the screen.
    void dropsAboveNearTheScreenBottom()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        Fixture f = Place(2, screen.bottom() - 60);
        QTest::mouseClick(f.combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        ComboDropList* list = f.combo->dropList();
        QVERIFY(list->isVisible());
        const QPoint global = f.combo->mapToGlobal(QPoint(0, 0));
        QCOMPARE(list->geometry().bottom() + 1, global.y());
        QVERIFY(list->geometry().top() >= screen.top());
    }

    // Hovering 5 pixels into the third row highlights index 2. Clicking there sends one Click with
    // 2, sets Value and closes the list.
    void hoverThenClickChoosesTheEntry()
    {
        Fixture f = Place(3, 100);
        QSignalSpy click(f.combo, &MComboBox::Click);
        QTest::mouseClick(f.combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        ComboDropList* list = f.combo->dropList();
        Hover(list, QPointF(20, 2 * ComboDropList::kRowHeight + 5));
        QCOMPARE(list->highlighted(), 2);
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(20, 2 * ComboDropList::kRowHeight + 5));
        QCOMPARE(click.count(), 1);
        QCOMPARE(click.at(0).at(0).toInt(), 2);
        QCOMPARE(f.combo->Value(), 2);
        QVERIFY(!f.combo->isDropped());
        QVERIFY(!list->isVisible());
    }

    // Losing focus closes the list without choosing the hovered entry: Value stays 1 with its
    // image 319, and no Click is sent.
    void closingWithoutAClickKeepsTheChoice()
    {
        Fixture f = Place(3, 100);
        f.combo->setValue(1);
        QSignalSpy click(f.combo, &MComboBox::Click);
        QTest::mouseClick(f.combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        Hover(f.combo->dropList(), QPointF(20, 4 * ComboDropList::kRowHeight + 3));
        f.combo->UserControl_LostFocus();
        QVERIFY(!f.combo->isDropped());
        QCOMPARE(f.combo->Value(), 1);
        QCOMPARE(f.combo->entryImage(), 319);
        QCOMPARE(click.count(), 0);
    }

    // Locked by a hidden address or disabled, the combo shows the same veil and stays closed;
    // locked() is true only in the hidden-address case.
    void lockedOrDisabledShowsTheVeilAndStaysClosed_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("address hidden") << true;
        QTest::newRow("disabled") << false;
    }
    void lockedOrDisabledShowsTheVeilAndStaysClosed()
    {
        QFETCH(bool, hide);
        Fixture f = Place(4, 100);
        f.combo->setAddr(2582);
        const QImage open = Render(f.combo);
        if (hide)
            hidden_[2582] = 1;
        else
            f.combo->setEnabled(false);
        QVERIFY(f.combo->locked() == hide);
        const QImage veiled = Render(f.combo);
        // The veil lightens the dark field.
        const QPoint inField(40, 3);
        // The point (40, 3) in the dark field must become more than 30 grey levels lighter.
        QVERIFY(qGray(veiled.pixel(inField)) > qGray(open.pixel(inField)) + 30);
        QTest::mouseClick(f.combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(!f.combo->isDropped());
    }

    // Locking after the list is open leaves it visible, but hover keeps the highlight at 0 and a
    // click chooses nothing.
    void listDroppedBeforeLockingIgnoresThePointer()
    {
        Fixture f = Place(3, 100);
        f.combo->setAddr(2582);
        QTest::mouseClick(f.combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        ComboDropList* list = f.combo->dropList();
        hidden_[2582] = 1;
        QSignalSpy click(f.combo, &MComboBox::Click);
        const QPoint third(20, 2 * ComboDropList::kRowHeight + 5);
        Hover(list, third);
        QCOMPARE(list->highlighted(), 0);
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, third);
        QCOMPARE(click.count(), 0);
        QCOMPARE(f.combo->Value(), 0);
        QVERIFY(list->isVisible());  // stays until the control loses the focus
        f.combo->UserControl_LostFocus();
        QVERIFY(!list->isVisible());
    }

    // Hiding the combo also hides its open list.
    void hidingTheControlClosesItsList()
    {
        Fixture f = Place(3, 100);
        QTest::mouseClick(f.combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(f.combo->dropList()->isVisible());
        f.combo->hide();
        QVERIFY(!f.combo->dropList()->isVisible());
    }
};

QTEST_MAIN(TestComboBox)
#include "test_combobox.moc"
