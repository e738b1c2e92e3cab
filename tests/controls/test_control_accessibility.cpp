// The skinned controls through Qt's accessibility: what a locked, disabled or bypassed
// control refuses, the forms of the buttons, the entries of a list, the value texts of
// the slider forms and the busy banner.

#include "ControlTestKit.h"

#include "controls/C_ProgressBar.h"
#include "controls/ControlAccessibility.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "controls/SkinImages.h"
#include "model/HiddenFlags.h"
#include "model/ValueScales.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

// Qt's lookup of an object's accessible interface; the tests use what it returns without a null
// check.
QAccessibleInterface* Of(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// The Unicode minus sign, U+2212, which the expected value texts use for negative numbers instead
// of an ASCII hyphen.
const QString kMinus(QChar(0x2212));

} // namespace

class TestControlAccessibility : public QObject {
    Q_OBJECT

    SkinImages skin_;
    HiddenFlagTable hidden_{};
    // MakeStore builds the default parameter table that the sliders read; init resets bassAuto on
    // it before each slot.
    std::unique_ptr<ParamStore> store_ = MakeStore();

    // Builds a slider with the layout, the store, the hidden flags and the address, and shows it,
    // so that only the TVisible row expects the invisible state.
    std::unique_ptr<MScrollBar> Slider(const QVariantMap& layout, int address)
    {
        auto s = std::make_unique<MScrollBar>(skin_);
        s->ReadProperties(layout);
        s->setParamStore(store_.get());
        s->setHiddenFlags(&hidden_);
        s->setAddr(address);
        s->BkGround_Init(false);
        s->show();
        return s;
    }

private slots:
    // Every slot starts with no hidden address and bass auto off.
    void init()
    {
        hidden_.fill(0);
        store_->state.bassAuto = 0;
    }

    // A move by assistive technology is refused exactly where the pointer is.
    void sliderRefusesWhereThePointerIsRefused_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::newRow("free") << "";
        QTest::newRow("hidden address") << "hidden";
        QTest::newRow("bass auto control") << "bassAuto";
        QTest::newRow("disabled") << "disabled";
        QTest::newRow("band bypassed") << "bypassed";
        QTest::newRow("hidden slider") << "TVisible";
    }
    void sliderRefusesWhereThePointerIsRefused()
    {
        QFETCH(QString, condition);
        const int address = 2;  // a per-bass-mode music band
        // Checks that address 2 is a per-bass-mode band, so the bassAuto row applies to it.
        QVERIFY(IsSet(store_->ParamTable[kSlotSing][address].perBassMode));
        auto s = Slider({{"ScrollBarType", 1}}, address);
        if (condition == "hidden")
            hidden_[address] = 1;
        else if (condition == "bassAuto")
            store_->state.bassAuto = 1;
        else if (condition == "disabled")
            s->setEnabled(false);
        else if (condition == "bypassed")
            s->setEQdisabled(true);
        else if (condition == "TVisible")
            s->setTVisible(false);
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QAccessibleInterface* iface = Of(s.get());
        const int before = s->position();
        // The value is in dB; 3 dB down moves the position down 30 steps on this strip, so each
        // step is 0.1 dB.
        iface->valueInterface()->setCurrentValue(iface->valueInterface()->currentValue().toDouble() - 3.0);  // dB
        const bool free = condition.isEmpty();
        QCOMPARE(s->position(), free ? before - 30 : before);
        QCOMPARE(scroll.size(), free ? 1 : 0);
        // Hidden, bassAuto and disabled report the disabled state. A bypassed band also refuses
        // the move but does not report disabled. TVisible reports invisible instead.
        QCOMPARE(iface->state().disabled, condition == "hidden" || condition == "bassAuto" || condition == "disabled");
        QCOMPARE(iface->state().invisible, condition == "TVisible");
        // Beyond the ends it stops at them, as a drag does.
        iface->valueInterface()->setCurrentValue(100000);
        QCOMPARE(s->position(), free ? s->MaxValue() : before);
    }

    // Columns: layout, stored value, value text, role, numeric value. Knob type 5 reports as a
    // Dial. The low-pass row reads "OFF" as text while its number is 20220.
    void sliderValueTexts_data()
    {
        QTest::addColumn<QVariantMap>("layout");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<double>("number");
        const QVariantMap strip{{"ScrollBarType", 1}};
        QTest::newRow("band gain +12") << strip << 370 << "12.0 dB" << QAccessible::Slider << 12.0;
        QTest::newRow("band gain -24") << strip << 10 << kMinus + "24.0 dB" << QAccessible::Slider << -24.0;
        QTest::newRow("fader 200 %, sign set") << QVariantMap{{"ScrollBarType", 0}} << 450
                                               << "200 %, sign " + kMinus << QAccessible::Slider << 200.0;
        QTest::newRow("low-pass off") << QVariantMap{{"ScrollBarType", 2}, {"ValueType", 16}, {"MaxValue", 64}}
                                      << 362 << "OFF" << QAccessible::Slider << 20220.0;
        QTest::newRow("high cut") << QVariantMap{{"ScrollBarType", 2}, {"ValueType", 6}, {"MaxValue", 63}} << 298
                                  << "5990 Hz" << QAccessible::Slider << 5990.0;
        QTest::newRow("knob, plain number") << QVariantMap{{"ScrollBarType", 5}, {"ValueType", 0}, {"MaxValue", 80}}
                                            << 40 << "40" << QAccessible::Dial << 40.0;
    }
    void sliderValueTexts()
    {
        QFETCH(QVariantMap, layout);
        QFETCH(int, stored);
        QFETCH(QString, text);
        QFETCH(QAccessible::Role, role);
        QFETCH(double, number);
        auto s = Slider(layout, -1);
        s->setValue(stored);
        QAccessibleInterface* iface = Of(s.get());
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Value), text);
        QAccessibleValueInterface* value = iface->valueInterface();
        QCOMPARE(value->currentValue().toDouble(), number);
        // Setting the number shown goes back to the same position.
        const int position = s->position();
        // The slider is first moved to the opposite end, so setting the number must really move it
        // back.
        value->setCurrentValue(position > 0 ? value->minimumValue() : value->maximumValue());
        QVERIFY(s->position() != position);
        value->setCurrentValue(number);
        QCOMPARE(s->position(), position);
    }

    // The strip's other fields are its description and its own actions, through the
    // pointer's presses on the strip.
    void bandStripFieldsAndActions()
    {
        // The test expects frequency 205 and Q 10, in the EQNormalStyle 1 layout, to be described
        // as 1000 Hz, Q, peaking.
        auto s = Slider({{"ScrollBarType", 1}, {"EQNormalStyle", 1}}, -1);
        s->setFreq(205);
        s->setQ(10);
        QAccessibleInterface* iface = Of(s.get());
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("1000 Hz, Q %1, peaking").arg(QText(10)));
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        QAccessibleActionInterface* actions = iface->actionInterface();
        // "High shelf" sets QType 2 and "Toggle bypass" sets EQdisabled; each of the two sends a
        // Scroll, as a press on the strip does.
        actions->doAction(QStringLiteral("High shelf"));
        QCOMPARE(s->QType(), 2);
        actions->doAction(QStringLiteral("Toggle bypass"));
        QVERIFY(s->EQdisabled());
        QVERIFY(iface->text(QAccessible::Description).endsWith(QStringLiteral("high shelf, bypassed")));
        QCOMPARE(scroll.size(), 2);
        // Bypass is switched back off before "Edit frequency", which opens entry field 1.
        actions->doAction(QStringLiteral("Toggle bypass"));
        actions->doAction(QStringLiteral("Edit frequency"));
        QCOMPARE(s->entryField(), 1);
    }

    void faderSignAction()
    {
        auto s = Slider({{"ScrollBarType", 0}}, -1);
        s->setValue(100);
        QSignalSpy scroll(s.get(), &MScrollBar::Scroll);
        // "Toggle sign" moves the stored value from 100 to 350 and sends one Scroll.
        Of(s.get())->actionInterface()->doAction(QStringLiteral("Toggle sign"));
        QCOMPARE(s->Value(), 350);
        QCOMPARE(scroll.size(), 1);
    }

    // The form of a button: from the layout's role, else from its ActionType; checked
    // when its picture shows the engaged look.
    void buttonForms_data()
    {
        QTest::addColumn<QString>("images");
        QTest::addColumn<int>("actionType");
        QTest::addColumn<QString>("roleProperty");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<int>("valueAfterPress");
        QTest::addColumn<bool>("checkedAfterPress");
        QTest::newRow("mute toggle") << "142,143" << 0 << "" << QAccessible::CheckBox << true << 1 << true;
        QTest::newRow("momentary") << "188,189" << 1 << "" << QAccessible::Button << false << 0 << false;
        QTest::newRow("two-sided switch") << "380,381" << 3 << "" << QAccessible::CheckBox << true << 1 << true;
        QTest::newRow("inverted switch") << "142,143" << 4 << "" << QAccessible::CheckBox << true << 1 << false;
        QTest::newRow("round button on by default") << "378,379" << 0 << "" << QAccessible::CheckBox << true << 1
                                                    << false;
        QTest::newRow("page tab") << "158,159" << 2 << "tab" << QAccessible::PageTab << true << 0 << false;
        QTest::newRow("option") << "218,219" << 2 << "radio" << QAccessible::RadioButton << true << 0 << false;
    }
    void buttonForms()
    {
        QFETCH(QString, images);
        QFETCH(int, actionType);
        QFETCH(QString, roleProperty);
        QFETCH(QAccessible::Role, role);
        QFETCH(bool, checkable);
        QFETCH(int, valueAfterPress);
        QFETCH(bool, checkedAfterPress);
        MBtnFlag b(skin_);
        b.ReadProperties(QVariantMap{{"PngIndexStr", images}, {"ActionType", actionType}});
        // An empty role property leaves the role to ActionType.
        b.setProperty(kAccessibleRoleProperty, roleProperty);
        b.BkGround_Init(false);
        QSignalSpy click(&b, &MBtnFlag::Click);
        QAccessibleInterface* iface = Of(&b);
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->state().checkable, checkable);
        // The press action acts like a click: exactly one Click.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(click.size(), 1);
        QCOMPARE(b.Value(), valueAfterPress);
        QCOMPARE(iface->state().checked, checkedAfterPress);
    }

    // A locked button reports disabled; a press sends no Click and leaves Value at 0.
    void lockedButtonRefusesThePress()
    {
        MBtnFlag b(skin_);
        b.ReadProperties(QVariantMap{{"PngIndexStr", "142,143"}, {"ActionType", 0}});
        b.setHiddenFlags(&hidden_);
        b.setAddr(2576);
        hidden_[2576] = 1;
        QSignalSpy click(&b, &MBtnFlag::Click);
        QAccessibleInterface* iface = Of(&b);
        QVERIFY(iface->state().disabled);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(click.size(), 0);
        QCOMPARE(b.Value(), 0);
    }

    // The value text of a picture button follows its image: key index 2 reads "Key: −3", and link
    // index 1 reads "Online" as both value and description. A logo given the graphic role offers
    // no actions.
    void pictureTextsAreValues()
    {
        MBtnFlag key(skin_);
        key.ReadProperties(QVariantMap{{"PngIndexStr", "240,241,242,243,244,245,246,247,248,249,250"}, {"ActionType", 2}});
        key.setValue(2);
        QCOMPARE(Of(&key)->text(QAccessible::Value), "Key: " + kMinus + "3");
        MBtnFlag link(skin_);
        link.ReadProperties(QVariantMap{{"PngIndexStr", "361,362,359"}, {"ActionType", 2}});
        link.setValue(1);
        QCOMPARE(Of(&link)->text(QAccessible::Value), QStringLiteral("Online"));
        QCOMPARE(Of(&link)->text(QAccessible::Description), QStringLiteral("Online"));
        MBtnFlag logo(skin_);
        logo.ReadProperties(QVariantMap{{"PngIndexStr", "110"}, {"ActionType", 2}});
        logo.setProperty(kAccessibleRoleProperty, QStringLiteral("graphic"));
        QCOMPARE(Of(&logo)->role(), QAccessible::Graphic);
        QVERIFY(Of(&logo)->actionInterface()->actionNames().isEmpty());
    }

    // A list's entries are its children; choosing one is a click on it in the dropped list.
    void listEntries()
    {
        MComboBox l(skin_);
        l.ReadProperties(QVariantMap{{"ShowType", 3}});
        l.setValue(1);
        QAccessibleInterface* iface = Of(&l);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Room"));
        QCOMPARE(iface->childCount(), 5);
        QAccessibleInterface* voice = iface->child(4);
        QCOMPARE(voice->text(QAccessible::Name), QStringLiteral("Voice"));
        QCOMPARE(voice->role(), QAccessible::ListItem);
        QCOMPARE(iface->indexOfChild(voice), 4);
        // The entry at the current Value, 1, reports selected.
        QVERIFY(iface->child(1)->state().selected);
        QSignalSpy click(&l, &MComboBox::Click);
        voice->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(click.size(), 1);
        QCOMPARE(click.at(0).at(0).toInt(), 4);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Voice"));
        // Locked, it refuses like the pointer.
        l.setHiddenFlags(&hidden_);
        l.setAddr(810);
        hidden_[810] = 1;
        iface->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(click.size(), 1);
        QCOMPARE(l.Value(), 4);
    }

    // 5 of 17 is 29.4 %, so the text reads "29 %", while the numeric value stays the raw 5.
    void busyBanner()
    {
        C_ProgressBar bar;
        bar.setMaxValue(17);
        bar.setValue(5);
        QAccessibleInterface* iface = Of(&bar);
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QCOMPARE(iface->text(QAccessible::Name), C_ProgressBar::message());
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("29 %"));
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), 5);
    }
};

QTEST_MAIN(TestControlAccessibility)
#include "test_control_accessibility.moc"
