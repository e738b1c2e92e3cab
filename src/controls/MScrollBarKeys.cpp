// MScrollBar: arrow keys, wheel notches and the entry box of the band strip.

#include "controls/MScrollBar.h"

#include "controls/EntryBoxText.h"
#include "controls/ScrollBarForms.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"
#include "model/ValueScales.h"
#include "model/ValueSteps.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

namespace vt {

namespace {

// One standard wheel notch in Qt's angle delta, which is measured in eighths of a degree.
constexpr int kWheelNotch = 120;

// A typed or stepped frequency stays within the whole scale, never a band's own limits,
// so the band kind and page passed along do not matter.
FieldRange StripFrequencyRange()
{
    // Clamping the extreme integers gives the lowest and highest index of the whole frequency
    // scale.
    return {ClampFrequencyIndex(INT_MIN, false, 0, 0), ClampFrequencyIndex(INT_MAX, false, 0, 0)};
}

} // namespace

void MScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Only the four arrows step. Any other key still goes through handleKey with arrow false, so a
    // locked slider, an open entry box or a hovered frequency or Q row takes it instead of letting
    // it reach the parent.
    Step step = Step::None;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right: step = Step::Up; break;
    case Qt::Key_Down:
    case Qt::Key_Left: step = Step::Down; break;
    default: break;
    }
    if (handleKey(step, step != Step::None))
        event->accept();
    else
        event->ignore();
}

void MScrollBar::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // Only one exact notch on the vertical axis with no modifier steps; finer high-resolution
    // deltas, horizontal scrolls and modified scrolls are ignored and go to the parent.
    const bool notch = event->angleDelta().x() == 0 && (delta == kWheelNotch || delta == -kWheelNotch) &&
                       event->modifiers() == Qt::NoModifier;
    if (notch && handleKey(delta > 0 ? Step::Up : Step::Down, true))
        event->accept();
    else
        event->ignore();
}

// Returns whether the key was taken (swallowed keys count as taken).
bool MScrollBar::handleKey(Step step, bool arrow)
{
    // The checks run in order: a hidden slider passes the key on, and a disabled or locked one
    // swallows it. Next come an open entry box, then the strip's frequency or Q row under the
    // pointer, and only then the thumb, which needs the pointer inside or keyboard focus.
    if (!tVisible_)
        return false;
    if (!isEnabled() || locked() || eqDisabled_)
        return true;
    const bool up = step == Step::Up;
    if (entryOpen()) {
        if (arrow)
            stepEntryValue(up);
        emit Scroll();
        update();
        return true;
    }
    if (type_ == 1) {
        const StripRows rows{tallStyle_};
        if (rows.inFreqRow(hoverPoint_.y()) || rows.inQRow(hoverPoint_.y())) {
            if (arrow) {
                if (rows.inFreqRow(hoverPoint_.y()))
                    stepFreq(up);
                else
                    stepQ(up);
            }
            emit Scroll();
            update();
            return true;
        }
    }
    if (!(pointerInside_ || keyboardFocus_) || !arrow)
        return false;
    // A gain stored beyond the track steps from that gain, not from the end position the thumb
    // shows.
    if (beyondEndValue_ >= 0) {
        if (stepBeyondEnd(up)) {
            emit Scroll();
            update();
        }
        return true;
    }
    const int before = position_;
    // One position per step, kept within 0..maxValue_; at an end the key is still taken, but
    // nothing changes and no Scroll is raised.
    if (up && position_ < maxValue_)
        ++position_;
    else if (!up && position_ >= 1)
        --position_;
    if (position_ != before) {
        leaveStoredBeyondEnd();
        emit Scroll();
        update();
    }
    return true;
}

bool MScrollBar::stepBeyondEnd(bool up)
{
    // The track's range is the values at its two end positions, and StepWithin moves the stored
    // gain one step. Once the result lies inside the range, the thumb takes it and the stored gain
    // is dropped; outside, the new gain stays stored.
    const FieldRange track{ValueFromPosition(valueType_, 0), ValueFromPosition(valueType_, maxValue_)};
    const int value = StepWithin(beyondEndValue_, up ? 1 : -1, track);
    if (value == beyondEndValue_)
        return false;
    if (track.contains(value)) {
        position_ = PositionFromValue(valueType_, value, maxValue_);
        leaveStoredBeyondEnd();
    } else {
        beyondEndValue_ = value;
    }
    return true;
}

void MScrollBar::stepFreq(bool up)
{
    freq_ = StepWithin(freq_, up ? 1 : -1, StripFrequencyRange());
}

void MScrollBar::stepQ(bool up)
{
    const int step = up ? 1 : -1;
    // Peaking filters (Q type 0) step q_ in its range, and shelves step sQ_ in the shelf range.
    if (qType_ == 0)
        q_ = StepWithin(q_, step, kQControlRange);
    else
        sQ_ = StepWithin(sQ_, step, kShelfQControlRange);
}

void MScrollBar::stepEntryValue(bool up)
{
    switch (entryField_) {
    case EntryGain: {
        if (beyondEndValue_ >= 0) {
            stepBeyondEnd(up);
        } else {
            // The strip's gain is position plus 10: from position 240 the raw gain 250 steps up to
            // 251, which gives position 241, subject to ClampGain.
            const int raw = ClampGain(position_ + 10 + (up ? 1 : -1));
            if (raw - 10 != position_)
                leaveStoredBeyondEnd();
            position_ = raw - 10;
        }
        // The box text follows each step, so the next Enter commits what is shown.
        entry_->setText(valueText());
        break;
    }
    case EntryFreq:
        stepFreq(up);
        entry_->setText(FrequencyText(freq_));
        break;
    case EntryQ:
        stepQ(up);
        entry_->setText(QText(qType_ == 0 ? q_ : sQ_));
        break;
    }
}

void MScrollBar::openEntry(EntryField field)
{
    const StripRows rows{tallStyle_};
    QPoint at;
    QString text;
    switch (field) {
    case EntryGain:
        at = rows.gainEntry();
        text = valueText();
        break;
    case EntryFreq:
        at = rows.freqEntry();
        // The indexes are clamped only for the text shown; the stored frequency and Q change only
        // on a commit.
        text = FrequencyText(std::clamp(freq_, 0, kFrequencyCount - 1));
        break;
    case EntryQ:
        at = rows.qEntry();
        text = QText(std::clamp(qType_ == 0 ? q_ : sQ_, 0, kQCount - 1));
        break;
    }
    QLineEdit& entry = entryBox();
    entry.move(at);
    entry.setText(text);
    entry.show();
    entryField_ = field;
    focusPending_ = true;
    moved_ = true;
}

void MScrollBar::commitEntry()
{
    if (!entryOpen())
        return;
    const QString text = entry_->text();
    switch (entryField_) {
    case EntryGain:
        // The typed gain becomes a position again by subtracting the same 10.
        position_ = EntryBoxValue(vt::EntryField::Gain, text) - 10;
        leaveStoredBeyondEnd();  // the gain typed is the gain meant
        break;
    case EntryFreq:
        freq_ = EntryBoxValue(vt::EntryField::Frequency, text);
        break;
    case EntryQ:
        // Shelf types parse Q with the shelf flag set and store it in sQ_.
        if (qType_ != 0)
            sQ_ = EntryBoxValue(vt::EntryField::Q, text, true);
        else
            q_ = EntryBoxValue(vt::EntryField::Q, text);
        break;
    }
    // The box is closed before Scroll, so handlers see entryField() as -1.
    hideEntry();
    emit Scroll();
    update();
}

void MScrollBar::hideEntry()
{
    focusPending_ = false;
    if (entryOpen()) {
        // If the box held the focus, it returns to the slider so the arrows keep reaching it.
        const bool hadFocus = entry_->hasFocus();
        entry_->hide();
        if (hadFocus)
            setFocus(Qt::OtherFocusReason);
    }
}

bool MScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    // Left and Right step the edited value as Up and Down do, rather than moving the
    // box's text cursor (Up and Down reach the strip because the box leaves them).
    if (watched == entry_ && event->type() == QEvent::KeyPress && entryOpen()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter ends here: passed on, it would reach the strip's own key handling and send
        // the value a second time while the pointer rests on the row.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commitEntry();
            return true;
        }
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            handleKey(key == Qt::Key_Right ? Step::Up : Step::Down, true);
            return true;
        }
    }
    // Leaving the box drops what was typed.
    if (watched == entry_ && event->type() == QEvent::FocusOut && entryOpen()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing focus to a popup leaves the box open with its text kept.
        if (reason != Qt::PopupFocusReason)
            entry_->hide();
    }
    return SkinnedControl::eventFilter(watched, event);
}

} // namespace vt
