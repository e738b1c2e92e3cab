// What the skinned controls say to assistive technology: value texts, descriptions, and the
// numbers a slider's value interface speaks in.

#include "controls/ControlAccessibility.h"

#include "controls/MBtnFlag.h"
#include "controls/MScrollBar.h"
#include "model/FieldRanges.h"
#include "model/FrequencyTables.h"
#include "model/ValueScales.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

// ---------------------------------------------------------------------------
// Texts

// Units of the value type codes whose numbers have one.
QString UnitOf(int valueType)
{
    switch (valueType) {
    case 1:
    case 6:
    case 13:
    case 16: return QStringLiteral("Hz");
    case 2:
    case 12:
    case 15: return QStringLiteral("dB");
    case 10: return QStringLiteral("%");
    default: return {};
    }
}

// Pictures that show a text: the key display and the link state.
QString ImageText(int id)
{
    constexpr int kKeyZero = 245;
    if (id >= kKeyZero - 5 && id <= kKeyZero + 5) {
        const int key = id - kKeyZero;
        return QCoreApplication::translate("ControlAccessibility", "Key: %1")
            .arg(key > 0 ? QStringLiteral("+%1").arg(key) : QString::number(key));
    }
    switch (id) {
    case 359: return QCoreApplication::translate("ControlAccessibility", "Offline Mode");
    case 361: return QCoreApplication::translate("ControlAccessibility", "Searching...");
    case 362: return QCoreApplication::translate("ControlAccessibility", "Online");
    default: return {};
    }
}

// Pictures of a button's engaged look, with their grey (locked) variants: muted
// speakers, switches to the right, round buttons on, Bypass engaged, the chosen bass mode and
// auto control, the tab of the page on screen, the lit effect view, the chosen option,
// Profession on.
constexpr int kEngagedImages[] = {143, 305, 293, 381, 197, 378, 199, 191, 281, 283, 297, 299,
                                  159, 161, 163, 165, 167, 169, 171, 173, 175, 286, 288, 290, 219, 313};

const char* const kFilterTypeNames[] = {QT_TRANSLATE_NOOP("ControlAccessibility", "peaking"),
                                        QT_TRANSLATE_NOOP("ControlAccessibility", "low shelf"),
                                        QT_TRANSLATE_NOOP("ControlAccessibility", "high shelf")};

} // namespace

QString SpokenNumbers(QString text)
{
    static const QRegularExpression minus(QStringLiteral("(^|[\\s(:])-(?=\\d)"));
    return text.replace(minus, QStringLiteral("\\1\u2212"));
}

QString SliderValueText(const MScrollBar& s)
{
    QString text = s.valueText();
    if (s.ScrollBarType() == 1) {
        text += QStringLiteral(" dB");
    } else {
        const QString unit = UnitOf(s.ValueType());
        if (text.endsWith(QLatin1Char('%')))
            text.chop(1);
        if (!unit.isEmpty() && text != QLatin1String("OFF"))
            text += QLatin1Char(' ') + unit;
    }
    text = SpokenNumbers(text);
    if (s.carriesSignFlag())
        text += QCoreApplication::translate("ControlAccessibility", ", sign %1")
                    .arg(s.signFlag() ? QStringLiteral("\u2212") : QStringLiteral("+"));
    return text;
}

double SliderShownNumber(const MScrollBar& s, int position)
{
    if (s.ScrollBarType() == 1)
        return (position + 10 - kGainZero) / 10.0;
    QString text = PositionText(s.ValueType(), position);
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        return number;
    // "OFF" at the top of a low-pass range stands for its last frequency, at the
    // bottom of a high-pass range for none.
    return s.ValueType() == 16 ? FrequencyText(std::min(position + 298, kFrequencyCount - 1)).toDouble() : 0.0;
}

int SliderPositionShowing(const MScrollBar& s, double number)
{
    // Beyond the numbers shown, the nearer end: far beyond them every distance rounds to
    // the same double and the nearest would be the first position, whichever end is near.
    double lowest = SliderShownNumber(s, 0);
    double highest = lowest;
    for (int p = 1; p <= s.MaxValue(); ++p) {
        const double shown = SliderShownNumber(s, p);
        lowest = std::min(lowest, shown);
        highest = std::max(highest, shown);
    }
    number = std::clamp(number, lowest, highest);
    int best = 0;
    for (int p = 1; p <= s.MaxValue(); ++p)
        if (std::abs(SliderShownNumber(s, p) - number) < std::abs(SliderShownNumber(s, best) - number))
            best = p;
    return best;
}

QString BandStripDescription(const MScrollBar& s)
{
    const int qType = FilterShape(s.QType());
    const int q = std::clamp(qType == 0 ? s.q() : s.sQ(), 0, kQCount - 1);
    QString text = QCoreApplication::translate("ControlAccessibility", "%1 Hz, Q %2, %3")
                       .arg(FrequencyText(std::clamp(s.Freq(), 0, kFrequencyCount - 1)), QText(q),
                           QCoreApplication::translate("ControlAccessibility", kFilterTypeNames[qType]));
    if (s.EQdisabled())
        text += QCoreApplication::translate("ControlAccessibility", ", bypassed");
    return text;
}

QString ButtonValueText(const MBtnFlag& b)
{
    return SpokenNumbers(ImageText(b.shownImage()));
}

bool ButtonEngaged(const MBtnFlag& b)
{
    const int id = b.shownImage();
    return std::find(std::begin(kEngagedImages), std::end(kEngagedImages), id) != std::end(kEngagedImages);
}

} // namespace vt
