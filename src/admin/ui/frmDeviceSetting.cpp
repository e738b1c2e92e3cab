/*
 * Implements the Device Setting dialog on SkinnedDialog. The constructor finds six sliders and two
 * lists in the window's layout and gives each its parameter address, an accessible name and a
 * handler. It then loads the store's values and sets the store's settingsWindowOpen flag, which
 * unload clears in done and in the destructor. A list choice or slider move is stored in slot 0
 * through StoreCommon and, while online, sent to the processor. Slider moves also keep each
 * start-up volume at or below its maximum and report the stored maxima.
 */
#include "admin/ui/frmDeviceSetting.h"

#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "editor/StoreValue.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"

#include <QCoreApplication>

namespace vt {
namespace {

// Start-up slider i + 3 is limited by maximum slider i.
constexpr int kLimitedOffset = 3;

// Names for screen readers and automation: the row and column the background shows.
const char* const kSliderNames[] = {QT_TRANSLATE_NOOP("frmDeviceSetting", "MUSIC Max Volume"),
                                    QT_TRANSLATE_NOOP("frmDeviceSetting", "MIC Max Volume"),
                                    QT_TRANSLATE_NOOP("frmDeviceSetting", "EFF Max Volume"),
                                    QT_TRANSLATE_NOOP("frmDeviceSetting", "MUSIC Init Volume"),
                                    QT_TRANSLATE_NOOP("frmDeviceSetting", "MIC Init Volume"),
                                    QT_TRANSLATE_NOOP("frmDeviceSetting", "EFF Init Volume")};
const char* const kListNames[] = {QT_TRANSLATE_NOOP("frmDeviceSetting", "Init Mode"),
                                  QT_TRANSLATE_NOOP("frmDeviceSetting", "Music EX")};

// Returns -1 when the Tag text does not parse; otherwise it returns the parsed number truncated to
// int.
int ListAddress(const MComboBox* list)
{
    // The lists carry their address as a bare hexadecimal number.
    double number = -1;
    if (!ParseTagNumber(list->property("Tag").toString(), &number))
        return -1;
    return static_cast<int>(number);
}

} // namespace

frmDeviceSetting::frmDeviceSetting(AdminServices services, QWidget* parent)
    : SkinnedDialog(QStringLiteral("frmDeviceSetting"), services, {}, parent)
{
    setWindowTitle(QCoreApplication::translate("frmDeviceSetting", "Device Setting"));
    QList<QPair<SkinnedControl*, QString>> names;
    // A slider missing from the layout leaves a null entry and gets no name or handler; every
    // later use of the array checks for null.
    for (std::size_t i = 0; i < MyScrollBar.size(); ++i) {
        MScrollBar* s = slider(QStringLiteral("MyScrollBar"), static_cast<int>(i));
        MyScrollBar[i] = s;
        if (!s)
            continue;
        // Sliders get their address through AddressFromTag, while the lists use ListAddress below.
        s->setAddr(AddressFromTag(s->property("Tag").toString()));
        names.append({s, QCoreApplication::translate("frmDeviceSetting", kSliderNames[i])});
        connect(s, &MScrollBar::Scroll, this, [this, i] { MyScrollBar_Scroll(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < MComboBox1.size(); ++i) {
        MComboBox* l = list(QStringLiteral("MComboBox1"), static_cast<int>(i));
        MComboBox1[i] = l;
        if (!l)
            continue;
        l->setAddr(ListAddress(l));
        names.append({l, QCoreApplication::translate("frmDeviceSetting", kListNames[i])});
        connect(l, &MComboBox::Click, this, [this, i](int entry) { MComboBox1_Click(static_cast<int>(i), entry); });
    }
    nameControls(names);
    LoadValues();
    // The flag is set last, after the controls show the stored values.
    services_.store.state.settingsWindowOpen = kTrue;
}

frmDeviceSetting::~frmDeviceSetting()
{
    unload();
}

void frmDeviceSetting::done(int result)
{
    unload();
    SkinnedDialog::done(result);
}

void frmDeviceSetting::unload()
{
    services_.store.state.settingsWindowOpen = kFalse;
}

// A control whose address is not valid shows 0 instead of reading the table.
void frmDeviceSetting::LoadValues()
{
    const auto value = [this](int address) {
        return IsValidAddress(address) ? services_.store.ParamTable[kSlotSing][address].value : 0;
    };
    for (MScrollBar* s : MyScrollBar)
        if (s)
            s->setValue(value(s->Addr()));
    for (MComboBox* l : MComboBox1)
        if (l)
            l->setValue(value(l->Addr()));
}

void frmDeviceSetting::MComboBox1_Click(int i, int entry)
{
    MComboBox* l = MComboBox1.at(static_cast<std::size_t>(i));
    if (!l || !IsValidAddress(l->Addr()))
        return;
    StoreCommon(services_.store, l->Addr(), entry);
    if (IsSet(services_.store.state.online))
        services_.link.WriteParam(l->Addr());
}

void frmDeviceSetting::MyScrollBar_Scroll(int i)
{
    MScrollBar* s = MyScrollBar.at(static_cast<std::size_t>(i));
    if (!s || !IsValidAddress(s->Addr()))
        return;
    // 1. A start-up volume never exceeds its maximum: editing the start-up value stops
    //    at the maximum, editing the maximum keeps it above the start-up value.
    if (i >= kLimitedOffset) {
        // For example, moving slider 4 (MIC start-up) to 80 while slider 1 (MIC maximum) is at 60
        // pulls slider 4 back to 60.
        const MScrollBar* maximum = MyScrollBar.at(static_cast<std::size_t>(i - kLimitedOffset));
        if (maximum && maximum->Value() < s->Value())
            s->setValue(maximum->Value());
    } else {
        // For example, lowering slider 0 to 50 while slider 3 is at 50 sets slider 0 to 51, one
        // above the start-up value.
        const MScrollBar* startUp = MyScrollBar.at(static_cast<std::size_t>(i + kLimitedOffset));
        if (startUp && startUp->Value() >= s->Value())
            s->setValue(startUp->Value() + 1);  // the slider clamps to its own maximum
    }
    // 2.
    StoreCommon(services_.store, s->Addr(), s->Value());
    // 3.
    const auto& common = services_.store.ParamTable[kSlotSing];
    // Only slider moves emit this, and list choices do not. The three values are read from the
    // store at MasterLimitFirst onward, not from the sliders.
    emit volumeLimitsChanged(common[addr::MasterLimitFirst].value, common[addr::MasterLimitFirst + 1].value,
                             common[addr::MasterLimitFirst + 2].value);
    // 4.
    SendFromSlider(s, s->Addr());
}

} // namespace vt
