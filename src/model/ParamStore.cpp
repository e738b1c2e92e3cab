/*
 * Implements ParamStore's table setup and small helpers, plus free functions that parse layout
 * tags and gain text. BuildDefaults fills ParamTable through BuildDefaultMap, then mirrors it into
 * TransferTable. ActiveSlot picks the current bass mode's slot for mode addresses and slot 0 for
 * device-wide ones.
 */
#include "model/ParamStore.h"

#include "common/Rounding.h"
#include "model/ValueScales.h"

#include <QStringList>

#include <cmath>

namespace vt {

ParamStore::ParamStore() = default;

void ParamStore::BuildDefaults()
{
    BuildDefaultMap(ParamTable, GroupRange);
    CopyToTransfer();
}

int ParamStore::ActiveSlot(int address) const
{
    return address < kDeviceWideFirst ? state.bassMode : kSlotSing;
}

void ParamStore::CopyToTransfer()
{
    for (int slot : {kSlotSing, kSlotDisco})
        for (int a = 0; a < kAddressCount; ++a)
            TransferTable[slot][a] = ParamTable[slot][a];
}

// Each character minus 48 ('0') becomes one digit, and positions outside the buffer are skipped;
// "37" at start 2 sets digits 2 and 3 to 3 and 7.
void ParamStore::DigitsToBuffer(const QString& digits, int start)
{
    for (int i = 0; i < digits.size(); ++i) {
        const int index = start + i;
        if (index < 0 || index >= kPasswordDigitCount)
            continue;
        state.passwordDigits[index] = static_cast<std::uint8_t>(digits.at(i).unicode() - 48);
    }
}

// Every page but 3 uses PageBypassFirst + page. On page 3 the effect view chooses echo, reverb or
// the page's own bypass.
int ParamStore::BypassAddress() const
{
    if (state.currentPage != 3)
        return addr::PageBypassFirst + state.currentPage;
    switch (state.effectView) {
    case 0: return addr::EchoBypass;
    case 1: return addr::ReverbBypass;
    default: return addr::PageBypassFirst + 3;
    }
}

// Only addresses whose sing-slot perBassMode flag is clear are mirrored into disco; per-bass-mode
// addresses keep their own disco values.
void SyncSlots(SlotTable& table)
{
    for (int a = 0; a < kAddressCount; ++a)
        if (!IsSet(table[kSlotSing][a].perBassMode))
            table[kSlotDisco][a] = table[kSlotSing][a];
}

// An "&H" prefix means hexadecimal, so "&H10" gives 16; anything else is parsed as a decimal.
bool ParseTagNumber(const QString& text, double* number)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        const qlonglong v = t.mid(2).toLongLong(&ok, 16);
        *number = static_cast<double>(v);
        return ok;
    }
    *number = t.toDouble(&ok);
    return ok;
}

// The group is rounded half to even before scaling, so "x,2.5,&H10" gives 16 + 2 * kGroupStride. A
// wrong part count or an unparseable or non-finite part gives -1.
int AddressFromTag(const QString& tag)
{
    const QStringList parts = tag.split(QLatin1Char(','));
    if (tag.isEmpty() || parts.size() != 3)
        return -1;
    double group = 0;
    double offset = 0;
    if (!ParseTagNumber(parts[1], &group) || !ParseTagNumber(parts[2], &offset))
        return -1;
    if (!std::isfinite(group) || !std::isfinite(offset))
        return -1;
    return RoundToInt(offset + RoundHalfEven(group) * kGroupStride);
}

// Text that does not parse, or is not finite, counts as 0 dB and yields kGainZero; "1.5" yields 15
// + kGainZero.
int GainFromText(const QString& text)
{
    bool ok = false;
    const double db = text.trimmed().toDouble(&ok);
    return RoundToInt((ok && std::isfinite(db) ? db : 0.0) * 10.0 + kGainZero);
}

} // namespace vt
