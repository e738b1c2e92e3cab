/*
 * Builds the labels drawn beside the selected band's marker. A filter gets one frequency or "OFF"
 * text, and an active equaliser band gets frequency, gain and Q lines stacked 12 pixels apart.
 */
#include "graph/BandTexts.h"

#include "model/FrequencyTables.h"
#include "model/ValueScales.h"

#include <algorithm>

namespace vt {
namespace {

QString HzText(int freqIndex)
{
    return FrequencyText(std::clamp(freqIndex, 0, kFrequencyCount - 1)) + QStringLiteral("Hz");
}

} // namespace

QList<GraphText> SelectedBandTexts(const BandSlot& slot, int ax, int ay, int plotRight)
{
    const float x = static_cast<float>(ax);
    const float y = static_cast<float>(ay);
    // With plotRight 600 and ax 530, the anchor lies past 520, so tx becomes 460.
    const float tx = ax > plotRight - 80 ? x - 70 : x;
    if (slot.isFilter()) {
        if (slot.freqIndex == kFrequencyOffIndexLow)
            return {{QStringLiteral("OFF"), tx - 10, y - 22}};
        if (slot.freqIndex == kFrequencyOffIndexHigh)
            return {{QStringLiteral("OFF"), tx + 60, y - 25}};
        // The filter's frequency text uses x, not tx, so it is not shifted left near the edge.
        return {{HzText(slot.freqIndex), x - 15, y - 22}};
    }
    if (slot.bandOff)
        return {};
    // Shelf bands show their slope index, peaking bands their Q index, clamped into QText's table.
    const int qIndex = std::clamp(slot.filterType != 0 ? slot.sqIndex : slot.qIndex, 0, kQCount - 1);
    return {
        {HzText(slot.freqIndex), tx + 15, y - 16},
        {GainText(slot.gainOrType) + QStringLiteral("dB"), tx + 15, y - 4},
        {QText(qIndex) + QStringLiteral(" Q"), tx + 15, y + 8},
    };
}

} // namespace vt
