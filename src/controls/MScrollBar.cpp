/*
 * Holds the slider's state: it reads the persisted properties, fits the size and track geometry to
 * the chosen form, and converts between the stored parameter value and the thumb position through
 * the value type's scale. ReadProperties and the form setters all lead into ApplyLayout.
 * ApplyLayout sets the form's track and size, imposes its own value type and maximum on the fader
 * and the band strip, and then clamps the position. Value and setValue fold in the sign flag on
 * forms that carry one, and a band strip keeps any gain beyond its track in beyondEndValue_. The
 * lock, bass-colour and mute queries read the parameter store.
 */
#include "controls/MScrollBar.h"

#include "common/Rounding.h"
#include "controls/LayoutValues.h"
#include "controls/ControlAccessibility.h"
#include "controls/ScrollBarForms.h"
#include "controls/SkinImages.h"
#include "model/ParamStore.h"
#include "model/ValueScales.h"

#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <algorithm>

namespace vt {

namespace {
// Interval of repeat_, whose timeouts run autoRepeatTick.
constexpr int kAutoRepeatMs = 50;
constexpr int kStripCentrePosition = 240;  // 0.0 dB on a band strip
} // namespace

MScrollBar::MScrollBar(SkinImages& skin, QWidget* parent)
    : SkinnedControl(skin, parent), repeat_(new QTimer(this))
{
    freq_ = FrequencyToIndex(100.0f);
    q_ = QToIndex(0.7f);
    sQ_ = QToIndex(0.6f);

    repeat_->setObjectName(QStringLiteral("Timer1"));
    repeat_->setInterval(kAutoRepeatMs);
    connect(repeat_, &QTimer::timeout, this, &MScrollBar::autoRepeatTick);

    setMouseTracking(true);
    // An empty map gives every property its default: type 0, for which ApplyLayout sets value type
    // 10 and maximum 150, so the thumb starts at position 75.
    ReadProperties(QVariantMap());
    // Every Scroll, whichever input raised it, is also passed to AnnounceControlChange.
    connect(this, &MScrollBar::Scroll, this, [this] { AnnounceControlChange(this); });
}

// Made the first time a value is typed: a window holds well over a hundred strips, and building
// their boxes before the first page shows would make the user wait for boxes rarely opened.
QLineEdit& MScrollBar::entryBox()
{
    if (entry_)
        return *entry_;
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("Text2"));
    entry_->setFrame(false);
    entry_->setGeometry(0, 0, 41, 13);
    entry_->setTextMargins(1, 0, 1, 0);
    QPalette pal = entry_->palette();
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    pal.setColor(QPalette::Text, QColor(192, 0, 0));
    entry_->setPalette(pal);
    QFont font(SkinFontFamily());
    font.setPixelSize(11);
    entry_->setFont(font);
    entry_->hide();
    entry_->installEventFilter(this);
    return *entry_;
}

bool MScrollBar::entryOpen() const
{
    return entry_ && !entry_->isHidden();
}

void MScrollBar::ReadProperties(const QVariantMap& m)
{
    const int type = layout::Int(m, QStringLiteral("ScrollBarType"), 0);
    // An out-of-range type falls back to 0 before FormOf is looked up with it.
    type_ = type >= 0 && type < kScrollBarTypeCount ? type : 0;
    // Value type and maximum are read only for types 2 and up, because ApplyLayout imposes its own
    // on types 0 and 1.
    if (type_ >= 2) {
        valueType_ = layout::Int(m, QStringLiteral("ValueType"), 0);
        // A maximum below 1 becomes 1, which keeps the divisions by maxValue_ in thumbCentre and
        // knobAngle defined.
        maxValue_ = std::max(1, layout::Int(m, QStringLiteral("MaxValue"), 80));
    }
    tVisible_ = layout::Bool(m, QStringLiteral("TVisible"), true);
    labelId_ = layout::Int(m, QStringLiteral("LabelID"), 105);
    tallStyle_ = layout::Int(m, QStringLiteral("EQNormalStyle"), 0) != 0 ? 1 : 0;
    hScrollSize_ = layout::Int(m, QStringLiteral("HScrollSize"), 0);
    muteAddr_ = layout::Int(m, QStringLiteral("MuteRAMindex"), 0);
    // The layout is applied before the position so that the midpoint uses the form's final
    // maximum: a band strip's 360 gives its fixed 240, and a type-2 slider with the default 80
    // gives 40.
    ApplyLayout();
    position_ = type_ == 1 ? kStripCentrePosition : RoundToInt(maxValue_ / 2.0);
    beyondEndValue_ = -1;
    signFlag_ = false;
    setEnabled(layout::Bool(m, QStringLiteral("Enabled"), true));
    qType_ = layout::Int(m, QStringLiteral("Qtype"), 0);
    freq_ = layout::Int(m, QStringLiteral("Freq"), FrequencyToIndex(100.0f));
    q_ = layout::Int(m, QStringLiteral("Q"), 70);
    sQ_ = layout::Int(m, QStringLiteral("sQ"), 60);
    updateFocusPolicy();
    invalidateStaticLayer();
}

void MScrollBar::ApplyLayout()
{
    const ScrollBarForm& form = FormOf(type_);
    // An HScrollSize outside the table leaves hLayout_ unchanged, so the horizontal forms keep
    // their previous geometry.
    if (hScrollSize_ >= 0 && hScrollSize_ < kHScrollLayoutCount)
        hLayout_ = hScrollSize_;
    thumb_ = form.thumb;
    origin_ = form.origin;
    length_ = form.length;
    QSize size = form.size;
    switch (type_) {
    case 0:
        valueType_ = 10;
        maxValue_ = 150;
        break;
    case 1:
        valueType_ = 15;
        maxValue_ = 360;
        // The tall strip style lengthens the track and the widget together.
        length_ += StripRows{tallStyle_}.lengthExtra();
        size.setHeight(StripRows{tallStyle_}.height());
        break;
    case 2:
    case 3:
    case 7:
        // Forms 2, 3 and 7 take the track start from the horizontal layout, and only type 2 also
        // takes its size from it.
        origin_ = HScrollLayoutOf(hLayout_).origin;
        if (type_ == 2)
            size = HScrollLayoutOf(hLayout_).type2Size;
        break;
    case 4:
    case 6:
        // Small and level sliders start the track half a thumb width in from the left.
        origin_.setX(RoundToInt(thumb_.width() / 2.0));
        break;
    default:
        break;
    }
    // A smaller maximum pulls the position in with it.
    position_ = std::min(position_, maxValue_);
    setControlSize(size.width(), size.height());
    invalidateStaticLayer();
}

void MScrollBar::setScrollBarType(int type)
{
    if (type < 0 || type >= kScrollBarTypeCount)
        return;
    type_ = type;
    ApplyLayout();
}

void MScrollBar::setValueType(int code)
{
    valueType_ = code;
    invalidateStaticLayer();  // type 7 picks its value box by the value type
}

void MScrollBar::setMaxValue(int maxValue)
{
    maxValue_ = std::max(1, maxValue);
    position_ = std::min(position_, maxValue_);
    update();
}

void MScrollBar::setTVisible(bool visible)
{
    tVisible_ = visible;
    if (!visible) {
        // Hiding ends any edit, auto-repeat or drag, so a hidden slider keeps no input running.
        hideEntry();
        repeat_->stop();
        dragging_ = false;
        unsetCursor();
    }
    updateFocusPolicy();
    invalidateStaticLayer();
}

void MScrollBar::setLabelID(int id)
{
    labelId_ = id;
    invalidateStaticLayer();
}

void MScrollBar::setEQNormalStyle(int style)
{
    tallStyle_ = style != 0 ? 1 : 0;
    // Only the band strip's size depends on the tall style.
    if (type_ == 1)
        ApplyLayout();
    invalidateStaticLayer();
}

void MScrollBar::setHScrollSize(int size)
{
    hScrollSize_ = size;
    ApplyLayout();
}

void MScrollBar::setQType(int qType)
{
    qType_ = qType;
    update();
}

void MScrollBar::setEQdisabled(bool disabled)
{
    eqDisabled_ = disabled;
    update();
}

void MScrollBar::setForceShowFocus(bool on)
{
    if (forceShowFocus_ == on)
        return;
    forceShowFocus_ = on;
    update();
}

void MScrollBar::RaiseEventScroll()
{
    emit Scroll();
}

bool MScrollBar::carriesSignFlag() const
{
    return SliderCarriesSignFlag(type_, hScrollSize_);
}

bool MScrollBar::validValueType() const
{
    return valueType_ >= 0 && valueType_ < kValueTypeCount;
}

int MScrollBar::Value() const
{
    // A band strip's gain beyond its track is reported as stored, not as the end position the
    // thumb shows.
    if (type_ == 1 && beyondEndValue_ >= 0)
        return beyondEndValue_;
    const int value = validValueType() ? ValueFromPosition(valueType_, position_) : 0;
    return carriesSignFlag() ? JoinSignFlag(signFlag_, value) : value;
}

void MScrollBar::setValue(int value)
{
    // Value is compared before and after, so the change is announced only when the stored value
    // differs.
    const int before = Value();
    if (carriesSignFlag()) {
        const SignedValue split = SplitSignFlag(value);
        signFlag_ = split.signFlag;
        value = split.value;
    }
    // With an invalid value type the thumb goes to 0.
    position_ = validValueType() ? PositionFromValue(valueType_, value, maxValue_) : 0;
    // A band strip cannot reach every gain the processor holds (the factory curve has
    // +15 dB): the thumb goes to the end, but the value and its text stay true.
    beyondEndValue_ = type_ == 1 && validValueType() && ValueFromPosition(valueType_, position_) != value ? value : -1;
    // A value set while the user drags (a handler correcting the move) is what the drag
    // reports against next, so moving on to the position just corrected away raises Scroll.
    lastReported_ = position_;
    update();
    if (Value() != before)
        AnnounceControlChange(this);
}

void MScrollBar::leaveStoredBeyondEnd()
{
    beyondEndValue_ = -1;
}

bool MScrollBar::horizontal() const
{
    return !FormOf(type_).vertical;
}

int MScrollBar::clampPosition(double p) const
{
    // Rounds a fractional pointer position and clamps it: 80.6 with maximum 80 gives 80.
    return std::clamp(RoundToInt(p), 0, maxValue_);
}

qreal MScrollBar::thumbCentre() const
{
    // Vertical forms count up from the bottom: with maximum 150, length 100 and position 75, the
    // centre is 50 pixels past origin_.y(). The knob (type 5) gets 0, and the other forms run
    // right from origin_.x().
    const int p = std::min(position_, maxValue_);
    if (type_ == 0 || type_ == 1)
        return static_cast<qreal>(maxValue_ - p) * length_ / maxValue_ + origin_.y();
    if (type_ == 5)
        return 0;
    return static_cast<qreal>(length_) * p / maxValue_ + origin_.x();
}

qreal MScrollBar::knobAngle() const
{
    // Sweeps 266 degrees centred on upright: position 0 gives 227, the midpoint gives 0 and the
    // maximum gives 133.
    qreal a = static_cast<qreal>(std::min(position_, maxValue_)) * 266.0 / maxValue_;
    if (a < 133)
        a += 360;
    return a - 133;
}

int MScrollBar::entryField() const
{
    return entryOpen() ? entryField_ : -1;
}

bool MScrollBar::bassModeParam() const
{
    const ParamStore* store = paramStore();
    // Without a store or a valid address, bass colour and bass lock are both off.
    return store && IsValidAddress(addr_) && IsSet(store->ParamTable.at(kSlotSing, addr_).perBassMode);
}

bool MScrollBar::bassColour() const
{
    const ParamStore* store = paramStore();
    return bassModeParam() && store->state.bassMode == 1;
}

bool MScrollBar::locked() const
{
    const ParamStore* store = paramStore();
    const bool bassLock = store && store->state.bassAuto != 0 && bassModeParam();
    return bassLock || addressHidden(addr_);
}

bool MScrollBar::muted() const
{
    const ParamStore* store = paramStore();
    // Mute address 0 means there is no mute parameter; otherwise the slider counts as muted when
    // that parameter's value is exactly 1.
    return store && muteAddr_ != 0 && IsValidAddress(muteAddr_) &&
           store->ParamTable.at(kSlotSing, muteAddr_).value == 1;
}

} // namespace vt
