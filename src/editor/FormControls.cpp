/*
 * Files the main window's skinned controls into FormControls by layout name and index, and reads
 * or sets the parameter address each control is bound to. add records every control in the all
 * list first, then dispatches on the name. The scroll bar and combo box arrays are matched
 * directly, button arrays through a table of member-array pointers, and single buttons through a
 * table of member pointers. A control filed nowhere stays in all, so specOf and BindTags still see
 * it. BindTags walks all, so it reaches only controls already added.
 */
#include "editor/FormControls.h"

#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "model/ParamStore.h"

#include <QHash>

namespace vt {
namespace {

// Stores the control when its dynamic type is T and index is in 0..N-1; e.g. index 8 into the
// eight-slot MyBTN fails and leaves the array unchanged, while a repeated index replaces the
// earlier control.
template <typename T, std::size_t N>
bool Put(std::array<T*, N>& array, int index, SkinnedControl* control)
{
    auto* typed = qobject_cast<T*>(control);
    if (!typed || index < 0 || index >= static_cast<int>(N))
        return false;
    array[static_cast<std::size_t>(index)] = typed;
    return true;
}

bool PutSingle(MBtnFlag*& slot, int index, SkinnedControl* control)
{
    auto* typed = qobject_cast<MBtnFlag*>(control);
    // Single controls take no index: only a negative index is filed, and a later control of the
    // same name overwrites the slot.
    if (!typed || index >= 0)
        return false;
    slot = typed;
    return true;
}

// Puts a button into one of the form's button arrays, chosen by name from a table.
template <auto Array>
bool PutInArray(FormControls& form, int index, SkinnedControl* control)
{
    // Array is a pointer to a std::array member, so each instantiation is a plain function that
    // fits the table's function pointer type.
    return Put(form.*Array, index, control);
}

} // namespace

bool FormControls::add(const ControlSpec& entry, SkinnedControl* control)
{
    // Listed before dispatch, so the control stays in all even when add returns false.
    all.append({&entry, control});
    const int i = entry.index;
    // Which member array or single member takes a control of each name; made once.
    using PutInto = bool (*)(FormControls&, int, SkinnedControl*);
    // Function-local statics, built once on the first call.
    static const QHash<QString, PutInto> buttonArrays = {
        {QStringLiteral("MyBTN"), &PutInArray<&FormControls::MyBTN>},
        {QStringLiteral("OptionFBX"), &PutInArray<&FormControls::OptionFBX>},
        {QStringLiteral("OptionFBX2"), &PutInArray<&FormControls::OptionFBX2>},
        {QStringLiteral("MyMute"), &PutInArray<&FormControls::MyMute>},
        {QStringLiteral("SingleMute"), &PutInArray<&FormControls::SingleMute>},
        {QStringLiteral("cmdPage"), &PutInArray<&FormControls::cmdPage>},
        {QStringLiteral("Command3"), &PutInArray<&FormControls::Command3>},
        {QStringLiteral("cmdBassMode"), &PutInArray<&FormControls::cmdBassMode>},
        {QStringLiteral("cmdBassAutoControl2"), &PutInArray<&FormControls::cmdBassAutoControl2>},
    };
    static const QHash<QString, MBtnFlag* FormControls::*> buttons = {
        {QStringLiteral("cmdRecordPage"), &FormControls::cmdRecordPage},
        {QStringLiteral("cmdConnectStatus"), &FormControls::cmdConnectStatus},
        {QStringLiteral("cmdByPass"), &FormControls::cmdByPass},
        {QStringLiteral("cmdReset"), &FormControls::cmdReset},
        {QStringLiteral("cmdUndo"), &FormControls::cmdUndo},
        {QStringLiteral("cmdRedo"), &FormControls::cmdRedo},
        {QStringLiteral("cmdTone"), &FormControls::cmdTone},
        {QStringLiteral("cmdModeCopy"), &FormControls::cmdModeCopy},
        {QStringLiteral("MBtnFlag1"), &FormControls::MBtnFlag1},
        {QStringLiteral("MBtnFlag2"), &FormControls::MBtnFlag2},
        {QStringLiteral("MBtnFlag3"), &FormControls::MBtnFlag3},
        {QStringLiteral("cmdBassAutoControl"), &FormControls::cmdBassAutoControl},
        {QStringLiteral("cmdMinForm"), &FormControls::cmdMinForm},
        {QStringLiteral("cmdExit"), &FormControls::cmdExit},
    };
    // These two arrays hold non-button types and are matched before the button tables.
    if (entry.name == QLatin1String("MyScrollBar"))
        return Put(MyScrollBar, i, control);
    if (entry.name == QLatin1String("MyComboBox"))
        return Put(MyComboBox, i, control);
    if (const auto it = buttonArrays.constFind(entry.name); it != buttonArrays.constEnd())
        return (*it)(*this, i, control);
    // this->*(*it) names the member itself, so PutSingle writes into this form.
    if (const auto it = buttons.constFind(entry.name); it != buttons.constEnd())
        return PutSingle(this->*(*it), i, control);
    return false;
}

// Linear scan of all; the first matching entry wins, and a control never added gives null.
const ControlSpec* FormControls::specOf(const SkinnedControl* control) const
{
    for (const Entry& e : all)
        if (e.control == control)
            return e.entry;
    return nullptr;
}

// Tries each control type that has Addr in turn; any other type, or null, gives -1.
int AddrOf(const SkinnedControl* control)
{
    if (const auto* s = qobject_cast<const MScrollBar*>(control))
        return s->Addr();
    if (const auto* l = qobject_cast<const MComboBox*>(control))
        return l->Addr();
    if (const auto* b = qobject_cast<const MBtnFlag*>(control))
        return b->Addr();
    return -1;
}

int BindTags(FormControls& controls)
{
    int bound = 0;
    for (const FormControls::Entry& e : std::as_const(controls.all)) {
        // A control without a Tag property yields an empty string and is skipped.
        const QString tag = e.control->property("Tag").toString();
        if (tag.isEmpty())
            continue;
        // Computed before the type checks, so AddressFromTag runs for every tagged control.
        const int address = AddressFromTag(tag);
        if (auto* s = qobject_cast<MScrollBar*>(e.control))
            s->setAddr(address);
        else if (auto* l = qobject_cast<MComboBox*>(e.control))
            l->setAddr(address);
        else if (auto* b = qobject_cast<MBtnFlag*>(e.control))
            b->setAddr(address);
        // Counts every tagged control, whatever its type.
        ++bound;
    }
    return bound;
}

} // namespace vt
