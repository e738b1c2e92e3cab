// MScrollBar: pointer press, drag, auto-repeat, release, click step, enter and leave.

#include "controls/MScrollBar.h"

#include "common/Rounding.h"
#include "controls/ScrollBarForms.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace vt {

namespace {
constexpr int kRepeatDelayTicks = 4;     // the first four ticks (200 ms) only wait
constexpr qreal kKnobTwipsPerStep = 100; // one knob step per 100 twips of vertical motion
} // namespace

// Types 0 and 1 put the maximum at the top, so y at origin_.y() gives maxValue_ and y at
// origin_.y() + length_ gives 0; with maxValue_ 100 and length_ 123, a point 61.5 px down gives
// 50. Type 5 measures from the grab, and the other types map x from 0 at origin_.x().
int MScrollBar::thumbPositionFromPoint(QPointF pt) const
{
    if (type_ == 0 || type_ == 1)
        return clampPosition(maxValue_ - static_cast<double>(maxValue_) * (pt.y() - origin_.y()) / length_);
    if (type_ == 5)
        return clampPosition(grabPosition_ - (pt.y() * kTwipsPerPixel - grabY_) / kKnobTwipsPerStep);
    return clampPosition(static_cast<double>(maxValue_) * (pt.x() - origin_.x()) / length_);
}

void MScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (!tVisible_ || !isEnabled() || locked())
        return;
    const QPointF pt = event->position();
    if (pressOnBypassOrSign(pt))
        return;
    // Tested after pressOnBypassOrSign because the bypass box is what toggles eqDisabled_, so it
    // must still take presses while the strip is disabled.
    if (eqDisabled_)
        return;
    // Kept for clickStep and for the moved test in mouseMoveEvent; moved_ is cleared here, so only
    // later motion or a field or sign press marks this press as moved.
    pressPoint_ = pt;
    moved_ = false;
    emit Click();
    if (pressOnStripFields(pt))
        return;
    if (grabThumb(pt))
        return;
    startAutoRepeat(pt);
}

// The bypass box and the sign buttons act on the press itself; such a press is not a
// click on the track, so it is marked as moved and gives no click step at its release.
bool MScrollBar::pressOnBypassOrSign(QPointF pt)
{
    // The bypass box toggles eqDisabled_ at once; press and release together make one toggle.
    if (type_ == 1 && StripRows{tallStyle_}.inBypassRow(pt.y())) {
        eqDisabled_ = !eqDisabled_;
        moved_ = true;
        emit Scroll();
        update();
        return true;
    }
    // Cleared on every press that reaches here, so the release toggles signFlag_ only for a press
    // that landed on a sign.
    signPressed_ = false;
    const bool onHorizontalSign = hScrollSize_ == 3 && pt.x() >= 140 && pt.x() <= 152;
    const bool onFaderSign = type_ == 0 && pt.x() >= 13 && pt.x() <= 25 && pt.y() >= 161 && pt.y() <= 170;
    if (onHorizontalSign || onFaderSign) {
        signPressed_ = true;
        moved_ = true;
        update();
        return true;
    }
    return false;
}

bool MScrollBar::pressOnStripFields(QPointF pt)
{
    if (type_ != 1)
        return false;
    const StripRows rows{tallStyle_};
    // The gain and frequency rows overlap; with s 0, a y of 138.5 lies in both and opens the gain
    // entry, because gain is tested first.
    if (rows.inGainRow(pt.y())) {
        openEntry(EntryGain);
        return true;
    }
    if (rows.inFreqRow(pt.y())) {
        openEntry(EntryFreq);
        return true;
    }
    if (rows.inQRow(pt.y())) {
        openEntry(EntryQ);
        return true;
    }
    hideEntry();
    // Three buttons 18 px high from y 60: k 0 covers (60, 78), k 1 covers (78, 96) and k 2 covers
    // (96, 114). The intervals are open, so y exactly 78 selects none.
    if (pt.x() < 16) {
        for (int k = 0; k < 3; ++k) {
            const int top = 60 + 18 * k;
            if (pt.y() > top && pt.y() < top + 18) {
                qType_ = k;
                // Marked before Scroll: its handler waits for the processor, and a release
                // that arrives meanwhile must not take this press for a click on the track.
                moved_ = true;
                emit Scroll();
                update();
                return true;
            }
        }
    }
    return false;
}

bool MScrollBar::grabThumb(QPointF pt)
{
    const qreal c = thumbCentre();
    bool hit = false;
    if (type_ == 0 || type_ == 1) {
        hit = pt.x() >= origin_.x() && pt.x() <= origin_.x() + thumb_.width() && pt.y() >= c - thumb_.height() / 2.0 &&
              pt.y() <= c + thumb_.height() / 2.0;
    } else if (type_ == 5) {
        // For the knob, any press inside its square (above y = width()) grabs it.
        hit = pt.y() < width();
    } else {
        // The horizontal thumb has 2 px of slack above and below, but none at its ends.
        hit = pt.y() >= origin_.y() - 2 && pt.y() <= origin_.y() + thumb_.height() + 2 &&
              pt.x() >= c - thumb_.width() / 2.0 && pt.x() <= c + thumb_.width() / 2.0;
    }
    if (!hit)
        return false;
    dragging_ = true;
    // The knob's drag is measured from grabPosition_ and grabY_ (in twips). For types 0 and 1,
    // grabOffset_ is subtracted in mouseMoveEvent, so the thumb keeps its distance from the
    // pointer instead of jumping its centre onto it.
    grabPosition_ = position_;
    grabY_ = type_ == 5 ? pt.y() * kTwipsPerPixel : pt.y();
    grabOffset_ = type_ == 5 ? 0 : RoundToInt(horizontal() ? pt.x() - c : pt.y() - c);
    // A Scroll is emitted only once the drag actually changes the value.
    lastReported_ = position_;
    return true;
}

void MScrollBar::startAutoRepeat(QPointF pt)
{
    // A press below the knob's square (on its value text) does nothing.
    if (type_ == 5)
        return;
    // Each tick moves one step toward this target, and mouseMoveEvent moves the target while the
    // button is held.
    repeatTarget_ = thumbPositionFromPoint(pt);
    repeatTicks_ = 0;
    repeat_->start();
}

void MScrollBar::autoRepeatTick()
{
    // repeatTicks_ starts at 0, so ticks 1 to 4 return here and the fifth tick makes the first
    // step. Scroll is still emitted on each tick, including once the target is reached.
    ++repeatTicks_;
    if (repeatTicks_ <= kRepeatDelayTicks)
        return;
    const int before = position_;
    if (position_ < repeatTarget_)
        ++position_;
    else if (position_ > repeatTarget_)
        --position_;
    if (position_ != before)
        leaveStoredBeyondEnd();
    update();
    emit Scroll();
}

void MScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!tVisible_ || !isEnabled() || locked() || eqDisabled_)
        return;
    const QPointF pt = event->position();
    hoverPoint_ = pt;
    const bool alongY = !horizontal();
    // Only motion along the control's axis counts: a horizontal wobble on a vertical fader still
    // leaves a click.
    if (alongY ? pt.y() != pressPoint_.y() : pt.x() != pressPoint_.x())
        moved_ = true;
    if (dragging_) {
        int p = 0;
        // The rounded value is then clamped to 0 .. maxValue_. With maxValue_ 100, length_ 123 and
        // grabOffset_ 0, y = origin_.y() + 123 gives 0.
        if (type_ == 0 || type_ == 1)
            p = RoundToInt(maxValue_ - static_cast<double>(maxValue_) * (pt.y() - grabOffset_ - origin_.y()) / length_);
        else if (type_ == 5)
            p = RoundToInt(grabPosition_ - (pt.y() * kTwipsPerPixel - grabY_) / kKnobTwipsPerStep);
        else
            p = RoundToInt(static_cast<double>(maxValue_) * (pt.x() - origin_.x()) / length_);
        p = std::clamp(p, 0, maxValue_);
        if (p != position_)
            leaveStoredBeyondEnd();
        position_ = p;
        update();
        // The knob reports every move. The other types report only a value different from
        // lastReported_, so motion within one step sends nothing.
        if (type_ == 5) {
            emit Scroll();
        } else if (position_ != lastReported_) {
            lastReported_ = position_;
            emit Scroll();
        }
    }
    if (repeat_->isActive())
        repeatTarget_ = thumbPositionFromPoint(pt);
}

void MScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tVisible_)
        return;
    // The sign flips at release, not at press.
    if (signPressed_) {
        signPressed_ = false;
        signFlag_ = !signFlag_;
        emit Scroll();
        update();
    } else {
        // An entry that is waiting for focus gets it here, with its text selected.
        if (focusPending_ && entry_) {
            focusPending_ = false;
            entry_->setFocus(Qt::MouseFocusReason);
            entry_->selectAll();
        }
        dragging_ = false;
        repeat_->stop();
    }
    // A press and release on the control is a click.
    if (rect().contains(event->position().toPoint()))
        clickStep();
}

// A short click moves one step toward the pointer; together with the auto-repeat a
// held press walks there.
void MScrollBar::clickStep()
{
    if (!tVisible_ || !isEnabled() || locked() || eqDisabled_ || moved_)
        return;
    // Unless forceShowFocus_ is set, a click on the band strip only reports and does not step.
    if (type_ == 1 && !forceShowFocus_) {
        emit Scroll();
        return;
    }
    Step step = Step::None;
    if (type_ == 0 || type_ == 1) {
        const qreal c = thumbCentre();
        // On vertical types a press below the thumb centre steps Down and one above steps Up. On
        // the knob the right half steps Up. On horizontal types a press right of the centre steps
        // Up. A press exactly on the centre does nothing.
        step = pressPoint_.y() > c ? Step::Down : (pressPoint_.y() < c ? Step::Up : Step::None);
    } else if (type_ == 5) {
        const qreal middle = width() / 2.0;
        step = pressPoint_.x() > middle ? Step::Up : (pressPoint_.x() < middle ? Step::Down : Step::None);
    } else {
        const qreal c = thumbCentre();
        step = pressPoint_.x() > c ? Step::Up : (pressPoint_.x() < c ? Step::Down : Step::None);
    }
    if (step != Step::None)
        handleKey(step, true);
}

void MScrollBar::enterEvent(QEnterEvent*)
{
    if (!tVisible_)
        return;
    pointerInside_ = true;
    // The resize cursor is shown only when the control can be moved, but MouseIn is emitted on
    // every entry while visible.
    if (isEnabled() && !locked() && !eqDisabled_)
        setCursor(horizontal() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    emit MouseIn();
}

void MScrollBar::leaveEvent(QEvent*)
{
    if (!tVisible_)
        return;
    pointerInside_ = false;
    unsetCursor();
    update();
}

} // namespace vt
