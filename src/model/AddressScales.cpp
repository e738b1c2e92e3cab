/*
 * Builds, once, a table of the stored values each address may take, and answers range checks
 * against it. BuildScales merges every embedded layout slider that shows an address through Join,
 * then widens each resulting scale to take in the factory map's values for two slots. Scales
 * caches the table in a function-local static that is built on first use. ScaleOfAddress falls
 * back to the field's range where no slider contributed. OnAddressScale checks a slot's fields
 * against that scale, or against the band field ranges, and reports the first field that fails.
 * SettingName keeps its own cache of one caption per address.
 */
#include "model/AddressScales.h"

#include "model/DefaultMap.h"
#include "model/FrequencyTables.h"
#include "model/LayoutSliders.h"
#include "model/ValueScales.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace vt {
namespace {

// Value types whose stored value indexes the frequency table.
bool IndexesFrequencyTable(int valueType)
{
    // These value types are matched exactly as listed. SliderValueRange caps their top at the
    // frequency table's last index.
    return valueType == 1 || valueType == 6 || valueType == 13 || valueType == 16;
}

using ScaleTable = std::array<AddressScale, kAddressCount>;

// Joins the scale of one more slider showing an address. Sliders that show one address
// with different scales (the effect page's hidden copies of the reverb's damping sliders
// run to position 14000, the reverb window's to 63) give the widest of them.
void Join(AddressScale& scale, const LayoutSlider& slider)
{
    const FieldRange range = SliderValueRange(slider.valueType, slider.maxValue);
    const bool sign = SliderCarriesSignFlag(slider.scrollBarType, slider.hScrollSize);
    // A valueType below zero marks an empty entry, so the first slider's scale is copied whole.
    if (scale.valueType < 0) {
        scale = {slider.valueType, slider.maxValue, sign, range};
        return;
    }
    const bool same = scale.valueType == slider.valueType && scale.maxPosition == slider.maxValue
        && scale.signFlag == sign;
    if (same)
        return;
    // Only a strictly wider span replaces the reported type and top position, so on a tie the
    // first slider's are kept. The range is the union either way: 0..63 joined with 10..500 gives
    // 0..500 with the wider slider's type and top. The sign flag stays on if any slider carries
    // it.
    if (range.max - range.min > scale.range.max - scale.range.min) {
        scale.valueType = slider.valueType;
        scale.maxPosition = slider.maxValue;
    }
    scale.range = {std::min(scale.range.min, range.min), std::max(scale.range.max, range.max)};
    scale.signFlag = scale.signFlag || sign;
}

std::unique_ptr<ScaleTable> BuildScales()
{
    auto table = std::make_unique<ScaleTable>();
    QList<LayoutSlider> sliders;
    QString error;
    if (!ReadLayoutSliders(EmbeddedLayoutsFolder(), &sliders, &error)) {
        // Only a broken build gets here; the fields' ranges still hold every address.
        qCritical("address scales: %s", qPrintable(error));
        // Every entry still has valueType -1 here, so ScaleOfAddress falls back to the field
        // ranges for all addresses.
        return table;
    }
    for (const LayoutSlider& s : std::as_const(sliders)) {
        // The band strips show a band's gain, not a value: a band keeps its field ranges.
        if (s.scrollBarType == kStripScrollBarType)
            continue;
        Join((*table)[static_cast<std::size_t>(s.address)], s);
    }
    // What the processor holds from the factory it can take: the sub's low-pass slider
    // ends at index 143 (303 Hz), the factory map stores 146.
    auto map = std::make_unique<SlotTable>();
    // A fresh factory map is built just for this widening pass and freed when the function
    // returns.
    GroupTable groups{};
    BuildDefaultMap(*map, groups);
    for (int address = 0; address < kAddressCount; ++address) {
        AddressScale& scale = (*table)[static_cast<std::size_t>(address)];
        if (scale.valueType < 0)
            continue;
        // Only these two slots are consulted. Undefined entries, band items and values already on
        // the scale are skipped.
        for (int slot : {kSlotSing, kSlotDisco}) {
            const ParamSlot& factory = map->at(slot, address);
            if (!IsSet(factory.defined) || factory.kind == KindEqBand || scale.contains(factory.value))
                continue;
            // On a sign-flagged scale, a factory value at or above the offset is split, and only
            // its value part widens the range. This matches how contains reads stored values.
            const int value = scale.signFlag && factory.value >= kSignFlagOffset ? SplitSignFlag(factory.value).value
                                                                                  : factory.value;
            scale.range = {std::min(scale.range.min, value), std::max(scale.range.max, value)};
        }
    }
    return table;
}

const ScaleTable& Scales()
{
    // A function-local static is initialised once, even when several threads call this first. The
    // table is allocated on the heap because it holds one entry per address.
    static const std::unique_ptr<ScaleTable> scales = BuildScales();
    return *scales;
}

} // namespace

FieldRange SliderValueRange(int valueType, int maxPosition)
{
    // The value may fall as the position rises, so the two ends are ordered: a bottom of 80 and a
    // top of 0 give 0..80. A negative top position is treated as 0.
    const int bottom = ValueFromPosition(valueType, 0);
    const int top = ValueFromPosition(valueType, std::max(0, maxPosition));
    FieldRange range{std::min(bottom, top), std::max(bottom, top)};
    // A slider whose top runs past the frequency table offers nothing beyond its end.
    if (IndexesFrequencyTable(valueType))
        range.max = std::min(range.max, FrequencyIndexRange().max);
    return range;
}

bool AddressScale::contains(int stored) const
{
    // A sign-flagged value is checked by its value part only; any other value is checked directly
    // against the range.
    if (signFlag && stored >= kSignFlagOffset)
        return range.contains(SplitSignFlag(stored).value);
    return range.contains(stored);
}

QString AddressScale::describe() const
{
    QString text = QStringLiteral("%1 .. %2").arg(range.min).arg(range.max);
    if (signFlag)
        text += QStringLiteral(" (plus %1 with the sign flag)").arg(kSignFlagOffset);
    if (valueType >= 0)
        text += QStringLiteral(", value type %1, top position %2").arg(valueType).arg(maxPosition);
    else
        text += QStringLiteral(", the field's range");
    return text;
}

AddressScale ScaleOfAddress(int address, int kind)
{
    // An invalid address, or one no slider shows, gets valueType -1, no sign flag and the range
    // from ValueRange(kind).
    if (IsValidAddress(address)) {
        const AddressScale& shown = Scales()[static_cast<std::size_t>(address)];
        if (shown.valueType >= 0)
            return shown;
    }
    AddressScale field;
    field.range = ValueRange(kind);
    return field;
}

bool OnAddressScale(int address, const ParamSlot& s, OffScale* off)
{
    // The lambda fills *off only when it is given, and always returns false, so each failed check
    // is a single return.
    const auto offScale = [off](const char* name, int value, FieldRange range, bool signFlag = false) {
        if (off)
            *off = {QLatin1String(name), value, range, signFlag};
        return false;
    };
    if (s.kind != KindEqBand) {
        const AddressScale scale = ScaleOfAddress(address, s.kind);
        return scale.contains(s.value) || offScale("value", s.value, scale.range, scale.signFlag);
    }
    // The band fields are checked in a fixed order: filter type, frequency index, gain, Q, then
    // second Q. Only the first failure is reported.
    if (!kBandFilterTypeRange.contains(s.filterType))
        return offScale("filter type", s.filterType, kBandFilterTypeRange);
    if (!FrequencyIndexRange().contains(s.freqIndex))
        return offScale("frequency index", s.freqIndex, FrequencyIndexRange());
    if (!BandGainRange().contains(s.gain))
        return offScale("gain", s.gain, BandGainRange());
    if (!QIndexRange().contains(s.qIndex))
        return offScale("Q index", s.qIndex, QIndexRange());
    if (!QIndexRange().contains(s.sqIndex))
        return offScale("second Q index", s.sqIndex, QIndexRange());
    return true;
}

QString SettingName(int address)
{
    using NameTable = std::array<QString, kAddressCount>;
    static const std::unique_ptr<NameTable> names = [] {
        auto table = std::make_unique<NameTable>();
        QList<LayoutSlider> sliders;
        QString error;
        // The first caption in layout order wins for each address. If the layouts cannot be read,
        // every name stays empty.
        if (ReadLayoutSliders(EmbeddedLayoutsFolder(), &sliders, &error))
            for (const LayoutSlider& s : std::as_const(sliders))
                if ((*table)[static_cast<std::size_t>(s.address)].isEmpty())
                    (*table)[static_cast<std::size_t>(s.address)] = s.caption;
        return table;
    }();
    // An invalid address returns an empty string instead of indexing the table.
    return IsValidAddress(address) ? (*names)[static_cast<std::size_t>(address)] : QString();
}

} // namespace vt
