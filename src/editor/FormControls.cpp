#include "editor/FormControls.h"

#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "model/ParamStore.h"

#include <QHash>
#include <span>

namespace vt {
namespace {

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
    if (!typed || index >= 0)
        return false;
    slot = typed;
    return true;
}

} // namespace

bool FormControls::add(const ControlSpec& entry, SkinnedControl* control)
{
    all.append({&entry, control});
    const int i = entry.index;
    const QHash<QString, std::span<MBtnFlag*>> buttonArrays = {
        {QStringLiteral("MyBTN"), MyBTN},
        {QStringLiteral("OptionFBX"), OptionFBX},
        {QStringLiteral("OptionFBX2"), OptionFBX2},
        {QStringLiteral("MyMute"), MyMute},
        {QStringLiteral("SingleMute"), SingleMute},
        {QStringLiteral("cmdPage"), cmdPage},
        {QStringLiteral("Command3"), Command3},
        {QStringLiteral("cmdBassMode"), cmdBassMode},
        {QStringLiteral("cmdBassAutoControl2"), cmdBassAutoControl2},
    };
    const QHash<QString, MBtnFlag**> buttons = {
        {QStringLiteral("cmdRecordPage"), &cmdRecordPage},
        {QStringLiteral("cmdConnectStatus"), &cmdConnectStatus},
        {QStringLiteral("cmdByPass"), &cmdByPass},
        {QStringLiteral("cmdReset"), &cmdReset},
        {QStringLiteral("cmdUndo"), &cmdUndo},
        {QStringLiteral("cmdRedo"), &cmdRedo},
        {QStringLiteral("cmdTone"), &cmdTone},
        {QStringLiteral("cmdModeCopy"), &cmdModeCopy},
        {QStringLiteral("MBtnFlag1"), &MBtnFlag1},
        {QStringLiteral("MBtnFlag2"), &MBtnFlag2},
        {QStringLiteral("MBtnFlag3"), &MBtnFlag3},
        {QStringLiteral("cmdBassAutoControl"), &cmdBassAutoControl},
        {QStringLiteral("cmdMinForm"), &cmdMinForm},
        {QStringLiteral("cmdExit"), &cmdExit},
    };
    if (entry.name == QLatin1String("MyScrollBar"))
        return Put(MyScrollBar, i, control);
    if (entry.name == QLatin1String("MyComboBox"))
        return Put(MyComboBox, i, control);
    if (const auto it = buttonArrays.constFind(entry.name); it != buttonArrays.constEnd()) {
        auto* typed = qobject_cast<MBtnFlag*>(control);
        if (!typed || i < 0 || i >= static_cast<int>(it->size()))
            return false;
        (*it)[static_cast<std::size_t>(i)] = typed;
        return true;
    }
    if (const auto it = buttons.constFind(entry.name); it != buttons.constEnd())
        return PutSingle(**it, i, control);
    return false;
}

const ControlSpec* FormControls::specOf(const SkinnedControl* control) const
{
    for (const Entry& e : all)
        if (e.control == control)
            return e.entry;
    return nullptr;
}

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
        const QString tag = e.control->property("Tag").toString();
        if (tag.isEmpty())
            continue;
        const int address = AddressFromTag(tag);
        if (auto* s = qobject_cast<MScrollBar*>(e.control))
            s->setAddr(address);
        else if (auto* l = qobject_cast<MComboBox*>(e.control))
            l->setAddr(address);
        else if (auto* b = qobject_cast<MBtnFlag*>(e.control))
            b->setAddr(address);
        ++bound;
    }
    return bound;
}

} // namespace vt
