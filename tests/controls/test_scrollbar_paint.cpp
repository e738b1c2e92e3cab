// What MScrollBar paints: the colour of its track by lock, bass mode, bypass and mute,
// the knob's turn, and nothing before BkGround_Init or while not visible.

#include "ControlTestKit.h"

#include "model/HiddenFlags.h"
#include "controls/MScrollBar.h"
#include "controls/SkinImages.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace vt;
using namespace vt::test;

// Registers Hue with Qt's meta-type system, so the data functions can declare Hue columns and the
// tests can QFETCH them.
Q_DECLARE_METATYPE(vt::test::Hue)

class TestScrollBarPaint : public QObject {
    Q_OBJECT

    SkinImages skin_;
    // A new store is made for each test in init(). Each control gets only the raw pointer through
    // setParamStore, and it is used while this store_ holds it.
    std::unique_ptr<ParamStore> store_;
    // Per-address hidden flags, shared by pointer with every control built here. init() zeroes
    // them, and Situation or a test sets single entries to 1.
    HiddenFlagTable hidden_{};

    // Sets up a control in this order: layout, store, hidden flags, address, value, and last
    // BkGround_Init(false). nothingBeforeBkGroundInit expects a blank picture until that last
    // call, so every control from here can be rendered at once.
    std::unique_ptr<MScrollBar> Make(const QVariantMap& layout, int addr, int value)
    {
        auto s = std::make_unique<MScrollBar>(skin_);
        s->ReadProperties(layout);
        s->setParamStore(store_.get());
        s->setHiddenFlags(&hidden_);
        s->setAddr(addr);
        s->setValue(value);
        s->BkGround_Init(false);
        return s;
    }

    void Situation(const QString& s, int addr)
    {
        // Each word in the situation turns on its own settings. "bass", "disco" and "auto" mark
        // the parameter as per bass mode. "disco" and "auto" set bass mode 1, and only "auto" sets
        // bassAuto. "hidden" sets the address's hidden flag. Example: "disco" gives perBassMode
        // set, bassMode 1, bassAuto 0, hidden 0. "plain" matches no word, so everything is 0.
        const bool bassParam = s.contains("bass") || s.contains("disco") || s.contains("auto");
        store_->ParamTable.at(kSlotSing, addr).perBassMode = ToFlag(bassParam);
        store_->state.bassMode = s.contains("disco") || s.contains("auto") ? 1 : 0;
        store_->state.bassAuto = s.contains("auto") ? 1 : 0;
        // Every setting is written, zeros included, so the outcome depends only on the words in s.
        hidden_[addr] = s.contains("hidden") ? 1 : 0;
    }

private slots:
    void init()
    {
        // QTest runs init() before every test function and every data row, so no store values or
        // hidden flags carry over from one case to the next.
        store_ = MakeStore();
        hidden_.fill(0);
    }

    void bandStripColours_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("bypassed");
        QTest::addColumn<Hue>("track");
        QTest::addColumn<Hue>("typeButton");
        // The rows isolate each cause. A bass parameter stays blue while bass mode is 0 and turns
        // only the track magenta in DISCO. Auto and hidden grey both the track and the type
        // button. Bypass greys the track but leaves the button's own colour.
        QTest::newRow("plain") << "plain" << false << Hue::Blue << Hue::Blue;
        QTest::newRow("bass parameter in SING") << "bass" << false << Hue::Blue << Hue::Blue;
        QTest::newRow("bass parameter in DISCO") << "disco" << false << Hue::Magenta << Hue::Blue;
        QTest::newRow("bass auto control") << "auto" << false << Hue::Grey << Hue::Grey;
        QTest::newRow("address hidden") << "hidden" << false << Hue::Grey << Hue::Grey;
        QTest::newRow("bypassed") << "plain" << true << Hue::Grey << Hue::Blue;
        QTest::newRow("bypassed in DISCO") << "disco" << true << Hue::Grey << Hue::Blue;
    }
    void bandStripColours()
    {
        QFETCH(QString, situation);
        QFETCH(bool, bypassed);
        QFETCH(Hue, track);
        QFETCH(Hue, typeButton);
        Situation(situation, 3);
        // Type 1 band strip at address 3 with value 250. test_scrollbar_value maps 250 on a strip
        // to "0.0" at position 240 of 360.
        auto s = Make(QVariantMap{{"ScrollBarType", 1}}, 3, 250);
        // Called after Make, so after BkGround_Init. The bypass must still show in the next
        // Render.
        s->setEQdisabled(bypassed);
        const QImage img = Render(s.get());
        // Probe points for the filled track below the thumb, the groove above it, and the type
        // button at the left edge.
        const Hue below = HueAt(img, QPoint(23, 100));
        QVERIFY2(below == track, HueName(below));
        QCOMPARE(HueAt(img, QPoint(23, 30)), Hue::Dark);  // above the thumb: the groove
        const Hue button = HueAt(img, QPoint(2, 62));
        QVERIFY2(button == typeButton, HueName(button));
    }

    void horizontalFill_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("muteValue");
        QTest::addColumn<bool>("bypassed");
        QTest::addColumn<Hue>("fill");
        // A mute value of -1 means the layout gets no MuteRAMindex. 1 and 0 give a mute entry that
        // is on or off.
        QTest::newRow("plain") << "plain" << -1 << false << Hue::Blue;
        QTest::newRow("bass parameter in DISCO") << "disco" << -1 << false << Hue::Magenta;
        QTest::newRow("bass parameter bypassed") << "disco" << -1 << true << Hue::Grey;
        QTest::newRow("bass auto control") << "auto" << -1 << false << Hue::Grey;
        QTest::newRow("muted") << "plain" << 1 << false << Hue::Grey;
        QTest::newRow("not muted") << "plain" << 0 << false << Hue::Blue;
        QTest::newRow("hidden") << "hidden" << 0 << false << Hue::Grey;
    }
    void horizontalFill()
    {
        QFETCH(QString, situation);
        QFETCH(int, muteValue);
        QFETCH(bool, bypassed);
        QFETCH(Hue, fill);
        Situation(situation, 806);
        QVariantMap layout{{"ScrollBarType", 2}, {"HScrollSize", 2}, {"ValueType", 10}, {"MaxValue", 150}};
        if (muteValue >= 0) {
            // The mute index and its store entry are written together, and only for rows with a
            // mute value. The other rows cover a control with no mute entry.
            layout.insert("MuteRAMindex", 2593);
            store_->ParamTable.at(kSlotSing, 2593).value = muteValue;
        }
        auto s = Make(layout, 806, 150);
        s->setEQdisabled(bypassed);
        const Hue seen = HueAt(Render(s.get()), QPoint(30, 13));
        QVERIFY2(seen == fill, HueName(seen));
    }

    void levelSliderFollowsItsMuteAtTheNextRedraw()
    {
        // The mute is on before the control exists. It is then cleared with no call on the control
        // at all, and the second render must follow it. So the fill depends on the mute value at
        // paint time, not on the value at construction.
        store_->ParamTable.at(kSlotSing, 2593).value = 1;
        auto s = Make(QVariantMap{{"ScrollBarType", 6}, {"ValueType", 0}, {"MaxValue", 80}, {"MuteRAMindex", 2593}},
                      2560, 60);
        QCOMPARE(HueAt(Render(s.get()), QPoint(30, 15)), Hue::Grey);
        store_->ParamTable.at(kSlotSing, 2593).value = 0;
        QCOMPARE(HueAt(Render(s.get()), QPoint(30, 15)), Hue::Blue);
    }

    void lockedFaderHasNoFill()
    {
        // A type 0 fader at 2048 is filled blue. Setting its hidden flag after creation must turn
        // the same point dark at the next render.
        auto s = Make(QVariantMap{{"ScrollBarType", 0}}, 2048, 75);
        QCOMPARE(HueAt(Render(s.get()), QPoint(31, 140)), Hue::Blue);
        hidden_[2048] = 1;
        QCOMPARE(HueAt(Render(s.get()), QPoint(31, 140)), Hue::Dark);
    }

    void knobTurn_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("degrees");
        // Value 0 gives 227 degrees and 80 gives 133 degrees: a 266-degree sweep clockwise through
        // up. Half of 80 lands at 227 + 133 = 360, which is 0 degrees.
        QTest::newRow("0") << 0 << 227.0;
        QTest::newRow("middle") << 40 << 0.0;
        QTest::newRow("maximum") << 80 << 133.0;
    }
    void knobTurn()
    {
        QFETCH(int, value);
        QFETCH(double, degrees);
        auto s = Make(QVariantMap{{"ScrollBarType", 5}, {"ValueType", 0}, {"MaxValue", 80}}, 2055, value);
        const QImage img = Render(s.get());
        // Direction of the blue indicator seen from the knob's centre, clockwise from up.
        double sx = 0, sy = 0, n = 0;
        // The knob is 127 wide, so the scan covers its top 127 x 127 square. The blue pixels' mean
        // offset from the centre (63.5, 63.5) gives the indicator's direction.
        for (int y = 0; y < 127; ++y)
            for (int x = 0; x < 127; ++x)
                if (HueAt(img, QPoint(x, y)) == Hue::Blue) {
                    sx += x - 63.5;
                    sy += y - 63.5;
                    ++n;
                }
        QVERIFY(n > 20);
        // Screen y grows downward, so -sy points up. atan2(sx, -sy) is then the angle clockwise
        // from up: a centroid straight right gives atan2(+, 0) = 90. The result lies in -180..180
        // and is wrapped to 0..360.
        double seen = std::atan2(sx, -sy) * 180.0 / std::numbers::pi;
        if (seen < 0)
            seen += 360;
        // Folds the gap so that the wrap at 0 degrees does not count. Example: seen 359 against 0
        // gives fmod(539, 360) - 180 = -1, which is within 5.
        const double diff = std::fmod(std::fabs(seen - degrees) + 180.0, 360.0) - 180.0;
        QVERIFY2(std::fabs(diff) < 5, qPrintable(QString::number(seen)));
    }

    void nothingBeforeBkGroundInit()
    {
        // Built without Make, so there is no store, no hidden flags, no address and no
        // BkGround_Init. The picture stays blank until BkGround_Init alone is called.
        auto s = std::make_unique<MScrollBar>(skin_);
        s->ReadProperties(QVariantMap{{"ScrollBarType", 1}});
        QVERIFY(IsBlank(Render(s.get())));
        s->BkGround_Init(false);
        QVERIFY(!IsBlank(Render(s.get())));
    }

    // The first picture draws the static images straight away, later ones from the layer
    // made at the second paint: both give the same picture, for every form.
    void firstAndLaterPicturesAgree_data()
    {
        // Every form of the control: types 0 to 7 and the band strip variants, with the addresses
        // used elsewhere.
        QTest::addColumn<QVariantMap>("layout");
        QTest::addColumn<int>("addr");
        QTest::newRow("fader") << QVariantMap{{"ScrollBarType", 0}} << 2;
        QTest::newRow("band strip") << QVariantMap{{"ScrollBarType", 1}, {"LabelID", 105}} << 3;
        QTest::newRow("band strip, tall") << QVariantMap{{"ScrollBarType", 1}, {"EQNormalStyle", 1}} << 3;
        QTest::newRow("horizontal") << QVariantMap{{"ScrollBarType", 2}, {"HScrollSize", 2}} << 785;
        QTest::newRow("horizontal, type 3") << QVariantMap{{"ScrollBarType", 3}} << 785;
        QTest::newRow("small") << QVariantMap{{"ScrollBarType", 4}} << 785;
        QTest::newRow("knob") << QVariantMap{{"ScrollBarType", 5}} << 785;
        QTest::newRow("level") << QVariantMap{{"ScrollBarType", 6}} << 785;
        QTest::newRow("horizontal, type 7") << QVariantMap{{"ScrollBarType", 7}} << 785;
    }
    void firstAndLaterPicturesAgree()
    {
        QFETCH(QVariantMap, layout);
        QFETCH(int, addr);
        // Three renders of the same value. Comparing the second and the third with the first
        // covers the paint that builds the layer and a paint that reuses it.
        auto s = Make(layout, addr, 40);
        const QImage first = Render(s.get());
        QVERIFY(!IsBlank(first));
        QCOMPARE(Render(s.get()), first);
        QCOMPARE(Render(s.get()), first);
    }

    void hiddenSliderDrawsNothing()
    {
        // TVisible comes from the layout here. setTVisible(true) must make the next render
        // non-blank without another BkGround_Init.
        auto s = Make(QVariantMap{{"ScrollBarType", 2}, {"HScrollSize", 2}, {"TVisible", false}}, 785, 40);
        QVERIFY(IsBlank(Render(s.get())));
        s->setTVisible(true);
        QVERIFY(!IsBlank(Render(s.get())));
    }
};

QTEST_MAIN(TestScrollBarPaint)
#include "test_scrollbar_paint.moc"
