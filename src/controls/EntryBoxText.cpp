#include "controls/EntryBoxText.h"

#include "common/Rounding.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"
#include "model/ValueScales.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

// The ends of each scale in the units typed (dB, Hz, Q). Clamping there first keeps the
// number inside what a float and an int can hold; the scale's own clamp follows.
constexpr double kLowestDb = (kGainMin - kGainZero) / 10.0;
constexpr double kHighestDb = (kGainMax - kGainZero) / 10.0;
constexpr double kHighestHz = 20220.0;
constexpr double kHighestQ = 128.0;

double FiniteNumberOr(const QString& text, const QString& fallback)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(number))
        return number;
    return QLocale::c().toDouble(fallback);
}

} // namespace

QString EntryDefaultText(EntryField field)
{
    switch (field) {
    case EntryField::Gain: return QStringLiteral("0.0");
    case EntryField::Frequency: return QStringLiteral("100");
    case EntryField::Q: return QStringLiteral("0.70");
    }
    return QString();
}

int EntryBoxValue(EntryField field, const QString& text, bool shelfSlope)
{
    const double number = FiniteNumberOr(text, EntryDefaultText(field));
    switch (field) {
    case EntryField::Gain: {
        const double db = std::clamp(number, kLowestDb, kHighestDb);
        return ClampGain(RoundToInt(db * 10.0 + kGainZero));
    }
    case EntryField::Frequency: {
        const double hz = std::clamp(number, 0.0, kHighestHz);
        return ClampFrequencyIndex(FrequencyToIndex(static_cast<float>(hz)), false, 0, 0);
    }
    case EntryField::Q: {
        const int index = QToIndex(static_cast<float>(std::clamp(number, 0.0, kHighestQ)));
        return shelfSlope ? ClampShelfQ(index) : ClampQ(index);
    }
    }
    return 0;
}

} // namespace vt
