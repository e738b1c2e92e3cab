/*
 * Checks a parameter table against the processor's factory map and reports the first place where
 * they differ. The map is built once from BuildDefaultMap on first use and then shared by every
 * call. FitsProcessorMap walks the addresses in order, checking SING and then DISCO at each one.
 * For each it checks three things in turn: the defined flag, then the kind, then whether the
 * fields lie on the address's scale. The first failure becomes a message built from Setting,
 * KindName and RangeText, and the check stops there.
 */
#include "model/ProcessorMap.h"

#include "model/AddressScales.h"
#include "model/DefaultMap.h"
#include "model/ValueScales.h"

#include <memory>

namespace vt {

namespace {

const SlotTable& Map()
{
    // A function-local static is initialised once, even when the first calls race. Only the table
    // is kept; the group bounds that BuildDefaultMap fills are thrown away.
    static const std::unique_ptr<SlotTable> map = [] {
        auto table = std::make_unique<SlotTable>();
        GroupTable groups{};
        BuildDefaultMap(*table, groups);
        return table;
    }();
    return *map;
}

const char* SideName(int slot) { return slot == kSlotSing ? "SING" : "DISCO"; }

QString KindName(int kind)
{
    switch (kind) {
    case KindPlain: return QStringLiteral("a value");
    case KindEqBand: return QStringLiteral("an equaliser band");
    case KindHighPass: return QStringLiteral("a high-pass filter");
    case KindLowPass: return QStringLiteral("a low-pass filter");
    default: return QStringLiteral("an unknown kind (%1)").arg(kind);
    }
}

// The setting in the user's words, the address in brackets for the technician:
// "Music page: EQ1 gain (address 0, SING)".
QString Setting(int address, int slot)
{
    const QString name = SettingName(address);
    const QString where = QStringLiteral("address %1, %2").arg(address).arg(QLatin1String(SideName(slot)));
    // An address with no setting name still names its address and side: "the setting (address 5,
    // DISCO)".
    return name.isEmpty() ? QStringLiteral("the setting (%1)").arg(where) : QStringLiteral("%1 (%2)").arg(name, where);
}

QString RangeText(const OffScale& off)
{
    QString text = QStringLiteral("%1 .. %2").arg(off.range.min).arg(off.range.max);
    if (off.signFlag)
        text += QStringLiteral(" (or %1 more with the sign flag)").arg(kSignFlagOffset);
    return text;
}

} // namespace

bool FitsProcessorMap(const SlotTable& table, QString* problem)
{
    const SlotTable& map = Map();
    const auto fail = [&](const QString& what) {
        if (problem)
            *problem = what;
        return false;
    };
    for (int address = 0; address < kAddressCount; ++address) {
        for (int slot : {kSlotSing, kSlotDisco}) {
            // Addresses from 2048 up live in slot 0 only, so their DISCO records are never
            // compared.
            if (slot == kSlotDisco && address >= kDeviceWideFirst)
                continue;
            const ParamSlot& mine = table.at(slot, address);
            // The map's SING record is the reference for both sides, so DISCO must match SING's
            // layout.
            const ParamSlot& theirs = map.at(kSlotSing, address);
            const QString setting = Setting(address, slot);
            if (IsSet(mine.defined) != IsSet(theirs.defined))
                return fail(IsSet(theirs.defined)
                                ? QStringLiteral("%1 is missing from the file").arg(setting)
                                : QStringLiteral("the file holds %1, which the processor does not have").arg(setting));
            // An address undefined in both tables needs no kind or scale check.
            if (!IsSet(mine.defined))
                continue;
            if (mine.kind != theirs.kind)
                return fail(QStringLiteral("%1 is %2 in the file, but %3 in the processor")
                                .arg(setting, KindName(mine.kind), KindName(theirs.kind)));
            OffScale off;
            // When the scale check fails, the message takes the field name, value and range that
            // OnAddressScale left in off.
            if (!OnAddressScale(address, mine, &off))
                return fail(QStringLiteral("%1: its %2 is %3, outside the range %4")
                                .arg(setting, off.field)
                                .arg(off.value)
                                .arg(RangeText(off)));
        }
    }
    return true;
}

} // namespace vt
