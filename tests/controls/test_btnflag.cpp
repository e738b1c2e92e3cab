// MBtnFlag: every ActionType, Value setting, the locked and disabled image
// substitutions, and the pointer events it reports.

#include "ControlTestKit.h"

#include "model/HiddenFlags.h"
#include "controls/MBtnFlag.h"
#include "controls/SkinImages.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace vt;
using namespace vt::test;

class TestBtnFlag : public QObject {
    Q_OBJECT

    SkinImages skin_;
    // Each slot builds its own button, and init clears the shared hidden-flag table first, so a
    // lock set in one slot never carries into the next.
    HiddenFlagTable hidden_{};

    // Builds a button from a layout property map, so PngIndexStr, ActionType and Value take the
    // same path a loaded layout uses, then attaches the hidden table and initialises the
    // background.
    std::unique_ptr<MBtnFlag> Make(const QString& images, int actionType, int value = 0)
    {
        auto b = std::make_unique<MBtnFlag>(skin_);
        b->ReadProperties(QVariantMap{{"PngIndexStr", images}, {"ActionType", actionType}, {"Value", value}});
        b->setHiddenFlags(&hidden_);
        b->BkGround_Init(false);
        return b;
    }

    // The picture of one skin image on a button of the given size (its own size by default).
    QImage SkinImage(int id, QSize size = QSize())
    {
        // An empty size means the image's own size from the skin; a button size is passed where
        // the button is drawn larger or smaller than the image, as with the locked images.
        if (size.isEmpty())
            size = QSize(skin_.width(id), skin_.height(id));
        // Starts transparent so pixels the image leaves uncovered match the transparent ground
        // that Render gives.
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        float angle = 0;
        DrawSkinImage(skin_, QString::number(id), p, 0, 0, angle);
        return img;
    }

private slots:
    // QtTest runs init before every slot; zeroing the table means no address starts locked.
    void init() { hidden_.fill(0); }

    void defaults()
    {
        // A button made without ReadProperties shows the defaults a layout may leave out,
        // including the address -1.
        MBtnFlag b(skin_);
        QCOMPARE(b.PNGIndexStr(), QStringLiteral("142,143"));
        QCOMPARE(b.ActionType(), 3);
        QCOMPARE(b.Value(), 0);
        QCOMPARE(b.size(), QSize(24, 20));
        QCOMPARE(b.Addr(), -1);
        QCOMPARE(b.SpecialFeature(), QStringLiteral("0"));
    }

    // Columns: ActionType, starting Value, press x, Value while pressed, Value after release, and
    // Click signals at press and at release. The button is 74 wide, so x 37 lands exactly on the
    // middle and counts as the right half. Type 4 reads the halves the other way round. Type 5
    // changes nothing and sends no Click.
    void actionTypes_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("whilePressed");
        QTest::addColumn<int>("afterRelease");
        QTest::addColumn<int>("clicksAtPress");
        QTest::addColumn<int>("clicksAtRelease");
        QTest::newRow("0 toggles on") << 0 << 0 << 5 << 1 << 1 << 1 << 0;
        QTest::newRow("0 toggles off") << 0 << 1 << 5 << 0 << 0 << 1 << 0;
        QTest::newRow("1 momentary") << 1 << 0 << 5 << 1 << 0 << 0 << 1;
        QTest::newRow("2 click only") << 2 << 1 << 5 << 1 << 1 << 1 << 0;
        QTest::newRow("3 right half") << 3 << 0 << 40 << 1 << 1 << 1 << 0;
        QTest::newRow("3 middle counts as right") << 3 << 0 << 37 << 1 << 1 << 1 << 0;
        QTest::newRow("3 left half") << 3 << 1 << 5 << 0 << 0 << 1 << 0;
        QTest::newRow("4 right half reads 0") << 4 << 1 << 40 << 0 << 0 << 1 << 0;
        QTest::newRow("4 left half reads 1") << 4 << 0 << 5 << 1 << 1 << 1 << 0;
        QTest::newRow("5 does nothing") << 5 << 0 << 40 << 0 << 0 << 0 << 0;
    }
    void actionTypes()
    {
        QFETCH(int, action);
        QFETCH(int, start);
        QFETCH(int, x);
        QFETCH(int, whilePressed);
        QFETCH(int, afterRelease);
        QFETCH(int, clicksAtPress);
        QFETCH(int, clicksAtRelease);
        auto b = Make(QStringLiteral("380,381"), action, start);  // 74 x 17, middle at 37
        QSignalSpy click(b.get(), &MBtnFlag::Click);
        QSignalSpy down(b.get(), &MBtnFlag::MouseDown);
        QTest::mousePress(b.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 8));
        QCOMPARE(b->Value(), whilePressed);
        QCOMPARE(click.count(), clicksAtPress);
        // MouseDown comes once on every press, even for type 5, which sends no Click.
        QCOMPARE(down.count(), 1);
        QTest::mouseRelease(b.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 8));
        QCOMPARE(b->Value(), afterRelease);
        // Only the momentary type 1 clicks at release; it then falls back to 0.
        QCOMPARE(click.count(), clicksAtPress + clicksAtRelease);
    }

    // Columns: ActionType, value set, internal state expected, Value read back. Types 0 and 3
    // store anything above 1 as 1. Type 4 stores the inverse, so 0 gives state 1, and 5 gives
    // state 0, which reads back as 1. Type 2 keeps any index.
    void settingValue_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("readBack");
        QTest::newRow("0 above 1 stores 1") << 0 << 5 << 1 << 1;
        QTest::newRow("3 above 1 stores 1") << 3 << 2 << 1 << 1;
        QTest::newRow("4 inverts") << 4 << 0 << 1 << 0;
        QTest::newRow("4: 5 stores state 0") << 4 << 5 << 0 << 1;
        QTest::newRow("2 any index") << 2 << 7 << 7 << 7;
    }
    void settingValue()
    {
        QFETCH(int, action);
        QFETCH(int, set);
        QFETCH(int, state);
        QFETCH(int, readBack);
        auto b = Make(QStringLiteral("240,241,242,243,244,245,246,247,248,249,250"), action);
        QSignalSpy click(b.get(), &MBtnFlag::Click);
        b->setValue(set);
        QCOMPARE(b->state(), state);
        QCOMPARE(b->Value(), readBack);
        // setValue sets the value from code, so it never sends Click.
        QCOMPARE(click.count(), 0);
    }

    void linkIndicatorKeepsItsImageWhenPressed()
    {
        // Three images; value 2 picks the third, 359.
        auto b = Make(QStringLiteral("361,362,359"), 2);
        b->setValue(2);
        QCOMPARE(b->shownImage(), 359);
        QCOMPARE(Render(b.get()), SkinImage(359));
        QSignalSpy click(b.get(), &MBtnFlag::Click);
        // Each click sends Click, yet the third image stays shown through both.
        QTest::mouseClick(b.get(), Qt::LeftButton);
        QTest::mouseClick(b.get(), Qt::LeftButton);
        QCOMPARE(click.count(), 2);
        QCOMPARE(b->shownImage(), 359);
    }

    // Pairs of an image and the image shown once the button's address is hidden; the last two rows
    // map to themselves, so those keep their picture when locked.
    void lockedImages_data()
    {
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("locked");
        const std::pair<int, int> rows[] = {{142, 304}, {143, 305}, {380, 196}, {381, 197},
                                            {379, 198}, {378, 199}, {190, 190}, {292, 292}};
        for (auto [normal, locked] : rows)
            QTest::addRow("%d", normal) << normal << locked;
    }
    void lockedImages()
    {
        QFETCH(int, normal);
        QFETCH(int, locked);
        auto b = Make(QString::number(normal), 0);
        b->setAddr(2593);
        QCOMPARE(b->shownImage(), normal);
        QCOMPARE(Render(b.get()), SkinImage(normal));
        // The flag is written after the button is built, and the next read of shownImage already
        // sees it, with no call to the button in between.
        hidden_[2593] = 1;
        QCOMPARE(b->shownImage(), locked);
        // Compared at the button's size, because the locked image can differ in size from the
        // normal one the button was sized for.
        QCOMPARE(Render(b.get()), SkinImage(locked, b->size()));
    }

    // While locked, entering, clicking and the wheel send none of Click, Wheel, MouseIn or
    // MouseDown, and Value stays 0.
    void lockedButtonIgnoresTheUser()
    {
        auto b = Make(QStringLiteral("142,143"), 0);
        b->setAddr(2593);
        hidden_[2593] = 1;
        QSignalSpy click(b.get(), &MBtnFlag::Click);
        QSignalSpy wheel(b.get(), &MBtnFlag::Wheel);
        QSignalSpy in(b.get(), &MBtnFlag::MouseIn);
        QSignalSpy down(b.get(), &MBtnFlag::MouseDown);
        Enter(b.get());
        QTest::mouseClick(b.get(), Qt::LeftButton);
        Wheel(b.get(), 120);
        QCOMPARE(b->Value(), 0);
        QCOMPARE(click.count() + wheel.count() + in.count() + down.count(), 0);
    }

    // Run with and without "DisabledRefresh", to show the disabled image swap does not depend on
    // that feature.
    void disabledProfessionPlate_data()
    {
        QTest::addColumn<QString>("feature");
        QTest::newRow("DisabledRefresh") << "DisabledRefresh";
        QTest::newRow("other") << "0";
    }
    void disabledProfessionPlate()
    {
        QFETCH(QString, feature);
        auto b = Make(QStringLiteral("312,313"), 0);
        b->setSpecialFeature(feature);
        QCOMPARE(b->shownImage(), 312);
        b->setEnabled(false);
        // Disabling swaps the resting image 312 for 317.
        QCOMPARE(b->shownImage(), 317);
        QCOMPARE(Render(b.get()), SkinImage(317));
        QSignalSpy click(b.get(), &MBtnFlag::Click);
        // A disabled button sends no Click.
        QTest::mouseClick(b.get(), Qt::LeftButton);
        QCOMPARE(click.count(), 0);
        b->setValue(1);
        QCOMPARE(b->shownImage(), 313);  // only the resting plate has a grey variant
    }

    // Value 5 with only two images points past the list, so the button shows image 0 and paints
    // nothing at all.
    void stateBeyondTheListDrawsNothing()
    {
        auto b = Make(QStringLiteral("282,283"), 2);
        b->setValue(5);
        QCOMPARE(b->shownImage(), 0);
        QVERIFY(IsBlank(Render(b.get())));
        QSignalSpy click(b.get(), &MBtnFlag::Click);
        QTest::mouseClick(b.get(), Qt::LeftButton);
        QCOMPARE(click.count(), 1);  // still usable
    }

    // The size is taken from the first image in the list and is worked out again when the list is
    // replaced.
    void sizeFollowsTheFirstImage()
    {
        auto b = Make(QStringLiteral("158,159"), 2);
        QCOMPARE(b->size(), QSize(104, 33));
        b->setPNGIndexStr(QStringLiteral("361,362,359"));
        QCOMPARE(b->size(), QSize(102, 27));
    }

    // Columns: Qt button, modifiers, button code expected (left 1, right 2, middle 4) and shift
    // code expected (Shift+Ctrl 3, Alt 4).
    void mouseDownReportsButtonShiftAndPlace_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier) << 1 << 0;
        QTest::newRow("right with Shift+Ctrl") << int(Qt::RightButton) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                               << 2 << 3;
        QTest::newRow("middle with Alt") << int(Qt::MiddleButton) << int(Qt::AltModifier) << 4 << 4;
    }
    void mouseDownReportsButtonShiftAndPlace()
    {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(int, shift);
        auto b = Make(QStringLiteral("110"), 2);
        QSignalSpy down(b.get(), &MBtnFlag::MouseDown);
        QTest::mousePress(b.get(), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(17, 9));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.at(0).at(0).toInt(), code);
        QCOMPARE(down.at(0).at(1).toInt(), shift);
        // The place arrives as floats in the button's own coordinates, equal to the press point
        // (17, 9).
        QCOMPARE(down.at(0).at(2).toFloat(), 17.0f);
        QCOMPARE(down.at(0).at(3).toFloat(), 9.0f);
        QTest::mouseRelease(b.get(), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(17, 9));
    }

    // Only ±120 without modifiers is taken: 240 and Shift+120 are refused and send no Wheel. The
    // signal's bool is true for +120 and false for -120. A second Leave after a single Enter sends
    // no second MouseLeave.
    void wheelAndPointerEvents()
    {
        auto b = Make(QStringLiteral("240,241"), 2);
        QSignalSpy wheel(b.get(), &MBtnFlag::Wheel);
        QSignalSpy in(b.get(), &MBtnFlag::MouseIn);
        QSignalSpy out(b.get(), &MBtnFlag::MouseLeave);
        Enter(b.get());
        QVERIFY(Wheel(b.get(), 120));
        QVERIFY(Wheel(b.get(), -120));
        QVERIFY(!Wheel(b.get(), 240));
        QVERIFY(!Wheel(b.get(), 120, Qt::ShiftModifier));
        Leave(b.get());
        Leave(b.get());
        QCOMPARE(wheel.count(), 2);
        QCOMPARE(wheel.at(0).at(0).toBool(), true);
        QCOMPARE(wheel.at(1).at(0).toBool(), false);
        QCOMPARE(in.count(), 1);
        QCOMPARE(out.count(), 1);
    }
};

QTEST_MAIN(TestBtnFlag)
#include "test_btnflag.moc"
