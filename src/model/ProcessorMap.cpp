#include "model/ProcessorMap.h"

#include "model/DefaultMap.h"
#include "model/FieldRanges.h"

#include <memory>

namespace vt {

namespace {

const SlotTable& Map()
{
    static const std::unique_ptr<SlotTable> map = [] {
        auto table = std::make_unique<SlotTable>();
        GroupTable groups{};
        BuildDefaultMap(*table, groups);
        return table;
    }();
    return *map;
}

const char* SideName(int slot) { return slot == kSlotSing ? "SING" : "DISCO"; }

} // namespace

bool FitsProcessorMap(const SlotTable& table, QString* problem)
{
    const SlotTable& map = Map();
    const auto fail = [&](int slot, int address, const QString& what) {
        if (problem)
            *problem = QStringLiteral("address %1 (%2): %3").arg(address).arg(QLatin1String(SideName(slot)), what);
        return false;
    };
    for (int address = 0; address < kAddressCount; ++address) {
        for (int slot : {kSlotSing, kSlotDisco}) {
            if (slot == kSlotDisco && address >= kDeviceWideFirst)
                continue;
            const ParamSlot& mine = table.at(slot, address);
            const ParamSlot& theirs = map.at(kSlotSing, address);
            if (IsSet(mine.defined) != IsSet(theirs.defined))
                return fail(slot, address, IsSet(theirs.defined) ? QStringLiteral("not defined, the processor has it")
                                                                  : QStringLiteral("defined, the processor has none"));
            if (!IsSet(mine.defined))
                continue;
            if (mine.kind != theirs.kind)
                return fail(slot, address, QStringLiteral("kind %1, the processor's is %2").arg(int(mine.kind)).arg(int(theirs.kind)));
            if (!InFieldRange(mine))
                return fail(slot, address, QStringLiteral("a value off its scale"));
        }
    }
    return true;
}

} // namespace vt
