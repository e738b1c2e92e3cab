// MScrollBar driven by real pointer, key and wheel events: drag, auto-repeat, click
// step, keys, wheel, band strip fields, and the states that ignore input.

#include "ControlTestKit.h"

#include "model/HiddenFlags.h"
#include "controls/MScrollBar.h"
#include "controls/SkinImages.h"

#include <QSignalSpy>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {
// Layouts handed to ReadProperties; ScrollBarType picks the control kind, and kLevel's MaxValue of
// 80 is the top that arrowKeys runs into.
const QVariantMap kFader{{"ScrollBarType", 0}};
const QVariantMap kStrip{{"ScrollBarType", 1}};
QVariantMap Horizontal(int max)
{
    return {{"ScrollBarType", 2}, {"HScrollSize", 2}, {"ValueType", 0}, {"MaxValue", max}};
}
const QVariantMap kKnob{{"ScrollBarType", 5}, {"ValueType", 0}, {"MaxValue", 80}};
const QVariantMap kLevel{{"ScrollBarType", 6}, {"ValueType", 0}, {"MaxValue", 80}};
} // namespace

class TestScrollBarInput : public QObject {
    Q_OBJECT

    SkinImages skin_;
    // Make hands every control this store and flag table; inertStatesIgnoreInput writes the
    // address 15 entries of both to lock it.
    std::unique_ptr<ParamStore> store_;
    HiddenFlagTable hidden_{};

    // Binds the control to address 15, reads the layout before BkGround_Init, and sets the value
    // last.
    std::unique_ptr<MScrollBar> Make(const QVariantMap& layout, int position)
    {
        auto s = std::make_unique<MScrollBar>(skin_);
        s->ReadProperties(layout);
        s->setParamStore(store_.get());
        s->setHiddenFlags(&hidden_);
        s->setAddr(15);
        s->BkGround_Init(false);
        s->setValue(position);  // the value types used here map value to position one to one
        return s;
    }
    // The auto-repeat timer, found by its object name Timer1; Tick fires it without waiting.
    static QTimer* Repeat(MScrollBar* s) { return s->findChild<QTimer*>(QStringLiteral("Timer1")); }

private slots:
    // Each test gets a fresh store and cleared hidden flags, since inertStatesIgnoreInput changes
    // both.
    void init()
    {
        store_ = MakeStore();
        hidden_.fill(0);
    }

    void dragVerticalFollowsThePointer()
    {
        // Pressing on the thumb raises Click once. Moving 41 pixels up, 88 to 47, takes 75 to 124;
        // a second move to the same point raises no Scroll, and a move far above the track clamps
        // to 150.
        auto s = Make(kFader, 75);  // thumb centre at 87.5
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QSignalSpy click(s.get(), &MScrollBar::Click);
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 88));
        QCOMPARE(click.count(), 1);
        QTest::mouseMove(s.get(), QPoint(30, 47));
        QCOMPARE(s->position(), 124);
        QCOMPARE(scroll.count(), 1);
        QTest::mouseMove(s.get(), QPoint(30, 47));
        QCOMPARE(scroll.count(), 1);
        QTest::mouseMove(s.get(), QPoint(30, -40));
        QCOMPARE(s->position(), 150);
        QCOMPARE(scroll.count(), 2);
        QTest::mouseRelease(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, -40));
        QCOMPARE(s->position(), 150);  // moved: no click step
    }

    void dragRaisesScrollOnlyOnChange()
    {
        // Position is 5 plus the offset from the press divided by 12.2, rounded: 2 pixels stay at
        // 5, 7 and 12 give 6, -48 gives 1 (-3.93 rounds to -4), and further left clamps to 0. Only
        // moves that change the position raise Scroll, so the last adds none.
        auto s = Make(Horizontal(10), 5);  // 12.2 pixels per step, thumb centre at 68
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(68, 12));
        const struct { int x; int position; int scrolls; } moves[] = {
            {70, 5, 0}, {75, 6, 1}, {76, 6, 1}, {80, 6, 1}, {20, 1, 2}, {-50, 0, 3}, {-60, 0, 3}};
        for (const auto& m : moves) {
            QTest::mouseMove(s.get(), QPoint(m.x, 12));
            QCOMPARE(s->position(), m.position);
            QCOMPARE(scroll.count(), m.scrolls);
        }
    }

    void horizontalThumbJumpsToThePointer()
    {
        // The thumb centre follows the pointer itself, not its offset from the press: pressing at
        // 73 and moving to 74 gives 61 + (74 - 68) = 67, not 62.
        auto s = Make(Horizontal(122), 61);  // one step per pixel, thumb centre at 68
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(73, 12));
        QTest::mouseMove(s.get(), QPoint(74, 12));
        QCOMPARE(s->position(), 67);
    }

    // Movement is measured from the press point at 15 twips per pixel: 20 pixels up is 300 twips,
    // three steps to 43; 60 pixels down is 900 twips, nine steps to 31; a long drag clamps at 0.
    void knobTurnsOneStepPer100Twips()
    {
        auto s = Make(kKnob, 40);
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(63, 60));
        QTest::mouseMove(s.get(), QPoint(63, 40));  // 300 twips up
        QCOMPARE(s->position(), 43);
        QTest::mouseMove(s.get(), QPoint(63, 40));
        QCOMPARE(scroll.count(), 2);  // every move reports
        QTest::mouseMove(s.get(), QPoint(63, 120));
        QCOMPARE(s->position(), 31);
        QTest::mouseMove(s.get(), QPoint(63, 2000));
        QCOMPARE(s->position(), 0);
    }

    void heldPressOnTheTrackAutoRepeats()
    {
        // A press below the thumb starts the 50 ms timer. The first four ticks only wait, the
        // fifth steps down one and every later tick one more, so 20 ticks make 16 steps, 120 to
        // 104. Release stops the timer.
        auto s = Make(kFader, 140);  // position 120, thumb centre near 50.6
        Enter(s.get());
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 145));
        QTimer* timer = Repeat(s.get());
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 50);
        Tick(timer, 4);  // 200 ms: waiting
        QCOMPARE(s->position(), 120);
        QCOMPARE(scroll.count(), 0);
        Tick(timer);  // 250 ms: first step
        QCOMPARE(s->position(), 119);
        Tick(timer, 15);  // one second held in all: 16 steps
        QCOMPARE(s->position(), 104);
        QCOMPARE(scroll.count(), 16);
        QTest::mouseRelease(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 145));
        QVERIFY(!timer->isActive());
        QCOMPARE(s->position(), 103);  // and one more at the release
        QCOMPARE(scroll.count(), 17);
    }

    void autoRepeatWalksToTheTargetThatFollowsThePointer()
    {
        // The press beside the thumb aims at 117: after four waiting ticks, five ticks walk 120 to
        // 117 and each raises a Scroll, the last two with no change. Moving the pointer below the
        // track moves the target, so the next tick steps to 116.
        auto s = Make(kFader, 140);  // position 120
        Enter(s.get());
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(45, 53));  // beside the thumb: 117
        QTimer* timer = Repeat(s.get());
        Tick(timer, 4 + 5);
        QCOMPARE(s->position(), 117);
        QCOMPARE(scroll.count(), 5);  // reports also once there
        QTest::mouseMove(s.get(), QPoint(45, 145));
        Tick(timer);
        QCOMPARE(s->position(), 116);
        QTest::mouseRelease(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(45, 145));
        QCOMPARE(s->position(), 116);  // moved: no click step
    }

    void shortClickStepsOnce_data()
    {
        QTest::addColumn<QVariantMap>("layout");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<int>("start");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("expected");
        // A click off the thumb steps one towards the pointer: below or left lowers, above or
        // right raises, as does the knob's right half. A strip steps only when setForceShowFocus
        // marks it, yet every row, the unmarked strip too, raises one Scroll.
        QTest::newRow("fader below") << kFader << false << 75 << QPoint(30, 140) << 74;
        QTest::newRow("fader above") << kFader << false << 75 << QPoint(30, 30) << 76;
        QTest::newRow("selected strip below") << kStrip << true << 250 << QPoint(20, 100) << 249;
        QTest::newRow("selected strip above") << kStrip << true << 250 << QPoint(20, 25) << 251;
        QTest::newRow("strip not selected") << kStrip << false << 250 << QPoint(20, 100) << 250;
        QTest::newRow("horizontal right") << Horizontal(80) << false << 40 << QPoint(120, 12) << 41;
        QTest::newRow("horizontal left") << Horizontal(80) << false << 40 << QPoint(20, 12) << 39;
        QTest::newRow("knob right half") << kKnob << false << 40 << QPoint(100, 60) << 41;
        QTest::newRow("knob left half") << kKnob << false << 40 << QPoint(20, 60) << 39;
        QTest::newRow("level right") << kLevel << false << 40 << QPoint(150, 14) << 41;
    }
    void shortClickStepsOnce()
    {
        QFETCH(QVariantMap, layout);
        QFETCH(bool, focus);
        QFETCH(int, start);
        QFETCH(QPoint, at);
        QFETCH(int, expected);
        auto s = Make(layout, start);
        s->setForceShowFocus(focus);
        Enter(s.get());
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(s->Value(), expected);
        QCOMPARE(scroll.count(), 1);
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("scrolls");
        // Up and Right raise by one, Down and Left lower by one; at 80 or 0, and for any other
        // key, nothing changes and no Scroll is raised.
        QTest::newRow("up") << int(Qt::Key_Up) << 40 << 41 << 1;
        QTest::newRow("right") << int(Qt::Key_Right) << 40 << 41 << 1;
        QTest::newRow("down") << int(Qt::Key_Down) << 40 << 39 << 1;
        QTest::newRow("left") << int(Qt::Key_Left) << 40 << 39 << 1;
        QTest::newRow("up at the top") << int(Qt::Key_Up) << 80 << 80 << 0;
        QTest::newRow("down at 0") << int(Qt::Key_Down) << 0 << 0 << 0;
        QTest::newRow("other key") << int(Qt::Key_A) << 40 << 40 << 0;
    }
    void arrowKeys()
    {
        QFETCH(int, key);
        QFETCH(int, start);
        QFETCH(int, expected);
        QFETCH(int, scrolls);
        auto s = Make(kLevel, start);
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QTest::keyClick(s.get(), Qt::Key(key));
        QCOMPARE(s->position(), start);  // only while the pointer is over it
        Enter(s.get());
        QTest::keyClick(s.get(), Qt::Key(key));
        QCOMPARE(s->position(), expected);
        QCOMPARE(scroll.count(), scrolls);
        // After Leave keys are ignored again, so Up leaves the position where it was.
        Leave(s.get());
        QTest::keyClick(s.get(), Qt::Key_Up);
        QCOMPARE(s->position(), expected);
    }

    void wheelNotches_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("taken");
        // Only a single notch of exactly 120, either way and without modifiers, is taken and steps
        // by one; 240, 60 and Ctrl are refused and change nothing.
        QTest::newRow("+120") << 120 << int(Qt::NoModifier) << 41 << true;
        QTest::newRow("-120") << -120 << int(Qt::NoModifier) << 39 << true;
        QTest::newRow("+240") << 240 << int(Qt::NoModifier) << 40 << false;
        QTest::newRow("+60") << 60 << int(Qt::NoModifier) << 40 << false;
        QTest::newRow("+120 with Ctrl") << 120 << int(Qt::ControlModifier) << 40 << false;
    }
    void wheelNotches()
    {
        QFETCH(int, delta);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        QFETCH(bool, taken);
        auto s = Make(kLevel, 40);
        Enter(s.get());
        QCOMPARE(Wheel(s.get(), delta, Qt::KeyboardModifiers(modifiers)), taken);
        QCOMPARE(s->position(), expected);
    }

    void inertStatesIgnoreInput_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("address hidden") << "hidden";
        QTest::newRow("bass auto control") << "bassAuto";
        QTest::newRow("disabled") << "disabled";
        QTest::newRow("not visible") << "tvisible";
    }
    // Hidden address and bass auto control make locked() true; disabled and not tvisible leave it
    // false but still ignore input. In all four a drag, a track press, a notch and Up change
    // nothing and raise no Scroll or Click, while setValue from code still applies.
    void inertStatesIgnoreInput()
    {
        QFETCH(QString, state);
        auto s = Make(Horizontal(80), 40);
        if (state == "hidden")
            hidden_[15] = 1;
        if (state == "bassAuto") {
            // Bass auto control needs both the global state flag and perBassMode at slot
            // kSlotSing, address 15.
            store_->state.bassAuto = 1;
            store_->ParamTable.at(kSlotSing, 15).perBassMode = kTrue;
        }
        if (state == "disabled")
            s->setEnabled(false);
        if (state == "tvisible")
            s->setTVisible(false);
        QVERIFY(state == "disabled" || state == "tvisible" ? !s->locked() : s->locked());
        Enter(s.get());
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QSignalSpy click(s.get(), &MScrollBar::Click);
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(68, 12));  // on the thumb
        QTest::mouseMove(s.get(), QPoint(120, 12));
        QTest::mouseRelease(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 12));
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 12));  // on the track
        // A track press in these states never starts the repeat timer.
        QVERIFY(!Repeat(s.get())->isActive());
        QTest::mouseRelease(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 12));
        Wheel(s.get(), 120);
        QTest::keyClick(s.get(), Qt::Key_Up);
        QCOMPARE(s->position(), 40);
        QCOMPARE(scroll.count(), 0);
        QCOMPARE(click.count(), 0);
        s->setValue(12);
        QCOMPARE(s->Value(), 12);
    }

    // A click at (22, 171) toggles EQdisabled and raises a Scroll each time. In between, a thumb
    // drag and a wheel notch leave 250 and raise nothing, and the second toggle click is not taken
    // as a click step.
    void bypassBoxTogglesEvenWhileBypassed()
    {
        auto s = Make(kStrip, 250);
        Enter(s.get());
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(22, 171));
        QVERIFY(s->EQdisabled());
        QCOMPARE(scroll.count(), 1);
        const int c = qRound(s->thumbCentre());
        QTest::mousePress(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, c));
        QTest::mouseMove(s.get(), QPoint(20, c - 30));
        QTest::mouseRelease(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, c - 30));
        Wheel(s.get(), 120);
        QCOMPARE(s->Value(), 250);
        QCOMPARE(scroll.count(), 1);
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(22, 171));
        QVERIFY(!s->EQdisabled());
        QCOMPARE(scroll.count(), 2);
        QCOMPARE(s->Value(), 250);  // the bypass click is no click step
    }

    // With EQNormalStyle 1 the box sits at y 213, so a click at 171 no longer toggles it.
    void tallStripRowsAreShifted()
    {
        auto s = Make(QVariantMap{{"ScrollBarType", 1}, {"EQNormalStyle", 1}}, 250);
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(22, 171));
        QVERIFY(!s->EQdisabled());
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(22, 213));
        QVERIFY(s->EQdisabled());
    }

    void filterTypeButtons_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("qType");
        QTest::newRow("LS") << 87 << 1;
        QTest::newRow("HS") << 105 << 2;
        QTest::newRow("P") << 69 << 0;
    }
    // Clicks at x = 5 on y 87, 105 and 69 set qType 1, 2 and 0; each starts from another qType, so
    // the click must change it, with one Scroll and the gain kept at 250.
    void filterTypeButtons()
    {
        QFETCH(int, y);
        QFETCH(int, qType);
        auto s = Make(kStrip, 250);
        s->setQType(qType == 0 ? 2 : 0);
        Enter(s.get());
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QTest::mouseClick(s.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, y));
        QCOMPARE(s->QType(), qType);
        QCOMPARE(scroll.count(), 1);
        QCOMPARE(s->Value(), 250);
    }

    void wheelOverStripRows_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("qType");
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("sQ");
        QTest::newRow("frequency row") << 145 << 0 << 87 << 16 << 10;
        QTest::newRow("Q row, peaking") << 158 << 0 << 86 << 17 << 10;
        QTest::newRow("Q row, shelf") << 158 << 1 << 86 << 16 << 11;
    }
    // The wheel steps the row under the pointer: on the frequency row index 86 becomes 87; on the
    // Q row q rises with qType 0 and sQ with qType 1; the gain stays at 250.
    void wheelOverStripRows()
    {
        QFETCH(int, y);
        QFETCH(int, qType);
        QFETCH(int, freq);
        QFETCH(int, q);
        QFETCH(int, sQ);
        auto s = Make(kStrip, 250);
        s->setFreq(86);
        s->setQ(16);
        s->setSQ(10);
        s->setQType(qType);
        Enter(s.get());
        Hover(s.get(), QPointF(20, y));
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QVERIFY(Wheel(s.get(), 120));
        QCOMPARE(s->Freq(), freq);
        QCOMPARE(s->q(), q);
        QCOMPARE(s->sQ(), sQ);
        QCOMPARE(s->Value(), 250);
        QCOMPARE(scroll.count(), 1);
    }

    // Entering raises MouseIn once and shows the horizontal resize cursor over kLevel; leaving
    // restores the arrow.
    void mouseInOnEnter()
    {
        auto s = Make(kLevel, 40);
        QSignalSpy in(s.get(), &MScrollBar::MouseIn);
        Enter(s.get());
        QCOMPARE(in.count(), 1);
        QCOMPARE(s->cursor().shape(), Qt::SizeHorCursor);
        Leave(s.get());
        QCOMPARE(s->cursor().shape(), Qt::ArrowCursor);
    }
};

// A full application object is created, since these tests drive widgets with pointer, key and
// wheel events.
QTEST_MAIN(TestScrollBarInput)
#include "test_scrollbar_input.moc"
