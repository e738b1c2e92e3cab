// MScrollBar: layout properties with their defaults, value and position mapping per
// type, the sign flag, and the knob angle.

#include "ControlTestKit.h"

#include "controls/MScrollBar.h"
#include "controls/SkinImages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace vt;
using namespace vt::test;

// Unlike the paint tests, these controls get no store or hidden flags. Only the mouse tests call
// BkGround_Init, so the values checked come from the layout and setValue alone.
class TestScrollBarValue : public QObject {
    Q_OBJECT

    SkinImages skin_;

    // Applies the layout and nothing else, so the type, size, scale and starting position all come
    // from ReadProperties.
    std::unique_ptr<MScrollBar> Make(const QVariantMap& layout)
    {
        auto s = std::make_unique<MScrollBar>(skin_);
        s->ReadProperties(layout);
        return s;
    }

private slots:
    // An empty map gives a type 0 fader on a 0..150 scale with the position in the middle (75).
    // Addr is -1 until setAddr, and EQindex is empty.
    void defaultsWhenKeysAreAbsent()
    {
        auto s = Make({});
        QCOMPARE(s->ScrollBarType(), 0);
        QCOMPARE(s->ValueType(), 10);
        QCOMPARE(s->MaxValue(), 150);
        QCOMPARE(s->position(), 75);
        QCOMPARE(s->size(), QSize(74, 180));
        QVERIFY(s->isEnabled());
        QVERIFY(s->TVisible());
        QCOMPARE(s->LabelID(), 105);
        QCOMPARE(s->EQNormalStyle(), 0);
        QCOMPARE(s->HScrollSize(), 0);
        QCOMPARE(s->QType(), 0);
        QCOMPARE(s->Freq(), 86);
        QCOMPARE(s->q(), 70);
        QCOMPARE(s->sQ(), 60);
        QCOMPARE(s->MuteRAMindex(), 0);
        QCOMPARE(s->Addr(), -1);
        QVERIFY(!s->EQdisabled());
        QVERIFY(s->EQindex().isEmpty());
    }

    void layoutFromJson()
    {
        // TVisible is the string "False" here, not a JSON bool, and it must still read as false.
        // The key "Qtype" is read by QType() and "Q" by q().
        const QJsonObject json = QJsonDocument::fromJson(R"({"ScrollBarType": 2, "ValueType": 13, "MaxValue": 143,
            "HScrollSize": 1, "Enabled": false, "TVisible": "False", "MuteRAMindex": 2593, "Qtype": 2,
            "Freq": 205, "Q": 16, "sQ": 10})").object();
        MScrollBar s(skin_);
        // The same ReadProperties accepts a QJsonObject as well as a QVariantMap.
        s.ReadProperties(json);
        QCOMPARE(s.ScrollBarType(), 2);
        QCOMPARE(s.ValueType(), 13);
        QCOMPARE(s.MaxValue(), 143);
        QCOMPARE(s.position(), 72);  // 71.5 rounds to even
        QCOMPARE(s.size(), QSize(150, 40));
        QVERIFY(!s.isEnabled());
        QVERIFY(!s.TVisible());
        QCOMPARE(s.MuteRAMindex(), 2593);
        QCOMPARE(s.QType(), 2);
        QCOMPARE(s.Freq(), 205);
        QCOMPARE(s.q(), 16);
        QCOMPARE(s.sQ(), 10);
    }

    void formsAndSizes_data()
    {
        QTest::addColumn<QVariantMap>("layout");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("position");
        // Builds a full layout. tall sets EQNormalStyle, and it defaults to 0.
        auto L = [](int type, int hs, int vt, int max, int tall = 0) {
            return QVariantMap{{"ScrollBarType", type}, {"HScrollSize", hs}, {"ValueType", vt},
                               {"MaxValue", max}, {"EQNormalStyle", tall}};
        };
        // Types 0 and 1 keep their own scale whatever the layout says.
        QTest::newRow("fader") << L(0, 0, 3, 20) << QSize(74, 180) << 10 << 150 << 75;
        // The strip ignores ValueType 3 and MaxValue 20 and uses ValueType 15 on 0..360. Its
        // starting position is 240, not half of 360.
        QTest::newRow("strip") << L(1, 0, 3, 20) << QSize(43, 178) << 15 << 360 << 240;
        // EQNormalStyle 1 only makes the strip taller: 178 becomes 224, and the scale stays the
        // same.
        QTest::newRow("strip tall") << L(1, 0, 3, 20, 1) << QSize(43, 224) << 15 << 360 << 240;
        // For type 2, HScrollSize picks the size: 0 gives 150x40, 2 gives 170x30, 3 gives 180x26
        // and 4 gives 180x30.
        QTest::newRow("2 size 0") << L(2, 0, 12, 400) << QSize(150, 40) << 12 << 400 << 200;
        QTest::newRow("2 size 2") << L(2, 2, 0, 80) << QSize(170, 30) << 0 << 80 << 40;
        QTest::newRow("2 size 3") << L(2, 3, 10, 150) << QSize(180, 26) << 10 << 150 << 75;
        // With no value set, the position is half of MaxValue, rounded to even: 63 gives 31.5,
        // which becomes 32.
        QTest::newRow("2 size 4") << L(2, 4, 6, 63) << QSize(180, 30) << 6 << 63 << 32;
        // An unknown HScrollSize falls back to size 0. Here 81 / 2 = 40.5 rounds to even, giving
        // 40.
        QTest::newRow("2 size 9 keeps size 0") << L(2, 9, 0, 81) << QSize(150, 40) << 0 << 81 << 40;
        QTest::newRow("3") << L(3, 2, 9, 50) << QSize(184, 25) << 9 << 50 << 25;
        QTest::newRow("4") << L(4, 0, 0, 80) << QSize(124, 42) << 0 << 80 << 40;
        QTest::newRow("5") << L(5, 0, 0, 80) << QSize(127, 167) << 0 << 80 << 40;
        QTest::newRow("6") << L(6, 0, 0, 80) << QSize(182, 28) << 0 << 80 << 40;
        QTest::newRow("7") << L(7, 2, 10, 150) << QSize(174, 25) << 10 << 150 << 75;
        // A MaxValue of 0 is stored as 1, and the starting position becomes 0.
        QTest::newRow("MaxValue 0 stores 1") << L(6, 0, 0, 0) << QSize(182, 28) << 0 << 1 << 0;
    }
    void formsAndSizes()
    {
        QFETCH(QVariantMap, layout);
        QFETCH(QSize, size);
        QFETCH(int, valueType);
        QFETCH(int, maxValue);
        QFETCH(int, position);
        auto s = Make(layout);
        QCOMPARE(s->size(), size);
        QCOMPARE(s->ValueType(), valueType);
        QCOMPARE(s->MaxValue(), maxValue);
        QCOMPARE(s->position(), position);
    }

    void valueAndPosition_data()
    {
        QTest::addColumn<QVariantMap>("layout");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("readBack");
        QTest::addColumn<bool>("sign");
        QTest::addColumn<QString>("text");
        // Type 2 layout that defaults to HScrollSize 2, the size with no sign flag.
        auto H = [](int vt, int max, int hs = 2) {
            return QVariantMap{{"ScrollBarType", 2}, {"HScrollSize", hs}, {"ValueType", vt}, {"MaxValue", max}};
        };
        const QVariantMap fader{{"ScrollBarType", 0}};
        const QVariantMap strip{{"ScrollBarType", 1}};
        // On a fader a stored 350 shows position 100 with the sign flag, and 450 shows 150. Both
        // are 250 below the stored value. A plain 100 has no flag, and 101 reads back as 100.
        QTest::newRow("fader 350: 100 %, sign set") << fader << 350 << 100 << 350 << true << "100%";
        QTest::newRow("fader 450: 200 %") << fader << 450 << 150 << 450 << true << "200%";
        QTest::newRow("fader 100 without sign") << fader << 100 << 100 << 100 << false << "100%";
        QTest::newRow("fader 101 loads as 100") << fader << 101 << 100 << 100 << false << "100%";
        QTest::newRow("fader 99") << fader << 99 << 99 << 99 << false << "99%";
        // HScrollSize 3 with ValueType 10 maps like the fader. On HScrollSize 2 with ValueType 0,
        // 350 is just 350.
        QTest::newRow("mix volume 350") << H(10, 150, 3) << 350 << 100 << 350 << true << "100%";
        QTest::newRow("no sign flag on size 2") << H(0, 400) << 350 << 350 << 350 << false << "350";
        // The strip steps 0.1 dB per unit: 250 is 0.0 and 10 is (10 - 250) / 10 = -24.0 at
        // position 0. The same rule gives 400 as 15.0 and 5 as -24.5.
        QTest::newRow("strip 0 dB") << strip << 250 << 240 << 250 << false << "0.0";
        QTest::newRow("strip -24 dB") << strip << 10 << 0 << 10 << false << "-24.0";
        // Beyond the track's ends the thumb sits at the end; value and text stay true.
        QTest::newRow("strip above +12: thumb at the top") << strip << 400 << 360 << 400 << false << "15.0";
        QTest::newRow("strip below -24: thumb at the bottom") << strip << 5 << 0 << 5 << false << "-24.5";
        QTest::newRow("high-pass off") << H(13, 143) << 0 << 0 << 0 << false << "OFF";
        QTest::newRow("high-pass 101 Hz") << H(13, 143) << 86 << 86 << 86 << false << "101";
        // Low-pass positions sit 298 below the stored value: 362 gives 64, the top, which reads
        // OFF, and 361 gives 63.
        QTest::newRow("low-pass top is OFF") << H(16, 64) << 362 << 64 << 362 << false << "OFF";
        QTest::newRow("low-pass below top") << H(16, 64) << 361 << 63 << 361 << false << "20200";
        // Threshold scales run backwards: position = 400 - stored. So 0 gives 400 and 140 gives
        // 260.
        QTest::newRow("threshold 0 at top") << H(2, 400) << 0 << 400 << 0 << false << "0.0";
        QTest::newRow("output threshold 140") << H(12, 400) << 140 << 260 << 140 << false << "0.0";
        // Ratio positions are the stored value less 10. The text changes from one decimal to a
        // whole number at 100.
        QTest::newRow("ratio 9.9") << H(3, 180) << 99 << 89 << 99 << false << "9.9";
        QTest::newRow("ratio 10") << H(3, 180) << 100 << 90 << 100 << false << "10";
        // ValueType 1 raises a stored 0 to 1 at position 0. Code 17 gives value, position and text
        // of 0, 0 and empty.
        QTest::newRow("below the scale") << H(1, 142) << 0 << 0 << 1 << false << "19.7";
        QTest::newRow("code 17 gives position 0") << H(17, 80) << 50 << 0 << 0 << false << "";
    }
    void valueAndPosition()
    {
        QFETCH(QVariantMap, layout);
        QFETCH(int, stored);
        QFETCH(int, position);
        QFETCH(int, readBack);
        QFETCH(bool, sign);
        QFETCH(QString, text);
        auto s = Make(layout);
        // setValue must never emit Scroll in any row. Only the user actions in the tests below do.
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        s->setValue(stored);
        QCOMPARE(s->position(), position);
        QCOMPARE(s->Value(), readBack);
        QCOMPARE(s->signFlag(), sign);
        QCOMPARE(s->valueText(), text);
        QCOMPARE(scroll.count(), 0);
    }

    void signButtonTogglesTheFlag()
    {
        auto s = Make({{"ScrollBarType", 0}});
        s->BkGround_Init(false);
        s->setValue(350);
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        // (17, 165) is on the fader's sign button. A press alone changes nothing.
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(17, 165));
        QCOMPARE(s->Value(), 350);  // acts at the release
        QTest::mouseRelease(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(17, 165));
        // The release clears the flag, and 350 drops by 250 to 100 at the same position. Clicking
        // again adds the 250 back, and each change emits Scroll once.
        QCOMPARE(s->Value(), 100);
        QVERIFY(!s->signFlag());
        QCOMPARE(s->position(), 100);
        QCOMPARE(scroll.count(), 1);
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(17, 165));
        QCOMPARE(s->Value(), 350);
        QCOMPARE(scroll.count(), 2);
    }

    void horizontalSignButton()
    {
        auto s = Make({{"ScrollBarType", 2}, {"HScrollSize", 3}, {"ValueType", 10}, {"MaxValue", 150}});
        s->BkGround_Init(false);
        s->setValue(120);
        // (146, 10) is the sign button of the HScrollSize 3 form. A click takes 120 to 370 (120 +
        // 250), and the test expects position 110.
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(146, 10));
        QCOMPARE(s->Value(), 370);
        QCOMPARE(s->position(), 110);
    }

    void maxValueBelowPositionLowersIt()
    {
        auto s = Make({{"ScrollBarType", 6}, {"ValueType", 0}, {"MaxValue", 80}});
        s->setValue(70);
        // Lowering MaxValue below the position pulls the position and the value down to the new
        // maximum, 60.
        s->setMaxValue(60);
        QCOMPARE(s->position(), 60);
        QCOMPARE(s->Value(), 60);
        // A negative maximum is stored as 1, the same as a 0 in the layout.
        s->setMaxValue(-5);
        QCOMPARE(s->MaxValue(), 1);
    }

    void knobAngle_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("angle");
        QTest::newRow("0") << 0 << 227.0;
        QTest::newRow("middle") << 40 << 0.0;
        QTest::newRow("maximum") << 80 << 133.0;
        // The angle is 227 + 266 * value / 80, taken modulo 360. A quarter, 20, gives 227 + 66.5 =
        // 293.5.
        QTest::newRow("quarter") << 20 << 293.5;
    }
    void knobAngle()
    {
        QFETCH(int, value);
        QFETCH(double, angle);
        auto s = Make({{"ScrollBarType", 5}, {"ValueType", 0}, {"MaxValue", 80}});
        s->setValue(value);
        QCOMPARE(s->knobAngle(), angle);
    }

    void hiddenSliderKeepsItsValue()
    {
        // Hidden here means TVisible false. setValue still stores the value, so only painting
        // depends on visibility.
        auto s = Make({{"ScrollBarType", 2}, {"HScrollSize", 2}, {"ValueType", 0}, {"MaxValue", 250},
                       {"TVisible", false}});
        s->setValue(123);
        QCOMPARE(s->Value(), 123);
    }
};

QTEST_MAIN(TestScrollBarValue)
#include "test_scrollbar_value.moc"
