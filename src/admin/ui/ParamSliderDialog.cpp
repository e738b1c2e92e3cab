/*
 * Binds each slider of the layout's MyScrollBar array to the address in its Tag and preloads it
 * from slot 0 of the store. On each scroll it stores the value and, while online, sends it.
 */
#include "admin/ui/ParamSliderDialog.h"

#include "controls/MScrollBar.h"
#include "editor/StoreValue.h"
#include "model/ParamStore.h"

#include <QCoreApplication>

namespace vt {

ParamSliderDialog::ParamSliderDialog(const QString& window, const QString& caption, int count,
                                     const QStringList& names, AdminServices services,
                                     std::function<void(QPainter&)> artwork, QWidget* parent)
    : SkinnedDialog(window, services, std::move(artwork), parent)
{
    setWindowTitle(caption);
    const auto& common = services_.store.ParamTable[kSlotSing];
    QList<QPair<SkinnedControl*, QString>> accessible;
    for (int i = 0; i < count; ++i) {
        MScrollBar* s = slider(QStringLiteral("MyScrollBar"), i);
        // Nulls are kept so that index i of sliders_ stays slider i of the array.
        sliders_.append(s);
        if (!s)
            continue;
        const int address = AddressFromTag(s->property("Tag").toString());
        s->setAddr(address);
        // A slider with an invalid address keeps its layout value, and its scrolls are ignored.
        if (IsValidAddress(address))
            s->setValue(common[address].value);
        accessible.append({s, QCoreApplication::translate("ParamSliderDialog", names.value(i).toUtf8().constData())});
        connect(s, &MScrollBar::Scroll, this, [this, i] { MyScrollBar_Scroll(i); });
    }
    nameControls(accessible);
}

void ParamSliderDialog::MyScrollBar_Scroll(int i)
{
    MScrollBar* s = MyScrollBar(i);
    // Missing sliders and invalid addresses return before anything is stored or sent.
    if (!s || !IsValidAddress(s->Addr()))
        return;
    // 1. The slot rule: the active bass-mode slot, and the other one too unless the
    //    parameter is kept per bass mode; device-wide addresses in slot 0.
    StoreValue(services_.store, s->Addr(), s->Value());
    // 2.
    SendFromSlider(s, s->Addr());
}

} // namespace vt
