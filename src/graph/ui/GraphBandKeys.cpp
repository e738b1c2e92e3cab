/*
 * Filters the graph's key, wheel, focus and hide events into band edits and band selection. Up,
 * Down, Home and End step the selected band at once; each step is recorded for undo, written back
 * and queued for sending. Left and Right instead start a hold that the 50 ms longPress timer
 * counts. KeyUp treats a hold of up to four ticks as a tap that selects a neighbouring band, and
 * from the fifth tick on each tick steps the frequency. A wheel notch is kept in pendingWheelKey_
 * and replayed as KeyDown by the one-shot wheelKey timer.
 */
#include "graph/ui/GraphBandKeys.h"

#include "graph/BandNavigation.h"
#include "graph/ui/ResponseGraph.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

namespace vt {
namespace {

constexpr int kLongPressMs = 50;
constexpr int kWheelKeyMs = 10;
constexpr int kTapTicks = 4;   // released within four ticks (about 250 ms): a tap
constexpr int kHeldTicks = 5;  // the count stays here while the arrow is held
constexpr int kWheelNotch = 120;

bool IsBandKey(int key)
{
    switch (key) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

} // namespace

GraphBandKeys::GraphBandKeys(ResponseGraph& graph, QTimer* longPress, QTimer* wheelKey, QObject* parent)
    : QObject(parent), graph_(graph), longPress_(longPress), wheelKey_(wheelKey)
{
    longPress_->setInterval(kLongPressMs);
    wheelKey_->setInterval(kWheelKeyMs);
    wheelKey_->setSingleShot(true);
    connect(longPress_, &QTimer::timeout, this, &GraphBandKeys::LongPressTick);
    connect(wheelKey_, &QTimer::timeout, this, &GraphBandKeys::WheelKeyTick);
    // Without this filter, the graph would handle its own keys and wheel.
    graph_.installEventFilter(this);
}

bool GraphBandKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &graph_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsBandKey(key->key()))
            return false;
        KeyDown(key->key());
        // Consumed here, so the graph's own key handling never sees it.
        return true;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsBandKey(key->key()))
            return false;
        // A held key repeats as release-press pairs on some systems: not a key up.
        if (!key->isAutoRepeat())
            KeyUp(key->key());
        return true;
    }
    case QEvent::Wheel:
        wheel(static_cast<QWheelEvent*>(event));
        return true;  // never the graph's, nor scrolled on to the window around it
    case QEvent::FocusOut:
    case QEvent::Hide:
        // The key up of a held arrow will go elsewhere: the hold ends here, selecting nothing.
        if (arrowHeld_)
            endHold();
        return false;
    default: return false;
    }
}

void GraphBandKeys::KeyDown(int key)
{
    // A locked graph starts no hold either, so a later KeyUp finds arrowHeld_ false and does
    // nothing.
    if (graph_.GraphLocked())
        return;
    const int k = graph_.SelectedSlot();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // A bypassed or hidden band takes no value keys, but a tap still leaves it for
        // another band: otherwise the keyboard would be stuck on it.
        if (arrowHeld_)
            return;  // the key repeating
        arrowHeld_ = true;
        holdTicks_ = 0;
        arrowLeft_ = key == Qt::Key_Left;
        longPress_->start();
        return;
    }
    if (!graph_.SelectedBandEditable())
        return;
    // This is recorded before the step, so undo brings back the value the band had before the key.
    graph_.RecordUndoCoalesced();
    switch (key) {
    case Qt::Key_Up: graph_.StepSelectedGain(true); break;
    case Qt::Key_Down: graph_.StepSelectedGain(false); break;
    case Qt::Key_Home: graph_.StepSelectedQ(true); break;
    case Qt::Key_End: graph_.StepSelectedQ(false); break;
    default: return;
    }
    graph_.WriteBackSelectedBand();
    graph_.setPendingSendSlot(k);
    graph_.SelectBand(k);
}

void GraphBandKeys::LongPressTick()
{
    longPress_->stop();
    if (!arrowHeld_)
        return;
    // Ticks 1 to 4 only count. Tick 5 steps and pins the count at 5, and each later tick raises it
    // to 6, steps and pins it back, so KeyUp always sees a hold.
    if (++holdTicks_ > kTapTicks) {
        holdTicks_ = kHeldTicks;
        if (graph_.SelectedBandEditable()) {
            const int k = graph_.SelectedSlot();
            graph_.StepSelectedFrequency(arrowLeft_);
            graph_.WriteBackSelectedBand();
            graph_.setPendingSendSlot(k);
            graph_.SelectBand(k);
        }
    }
    longPress_->start();
}

void GraphBandKeys::KeyUp(int key)
{
    if (!arrowHeld_ || (key != Qt::Key_Left && key != Qt::Key_Right))
        return;
    // This is read before endHold sets the count to zero.
    const bool tap = holdTicks_ <= kTapTicks;
    endHold();
    if (!tap || graph_.GraphLocked())
        return;
    const BandTable& t = graph_.bandTable();
    const int k = arrowLeft_ ? PreviousBand(t.sInfo.data(), t.SlotCount, graph_.SelectedSlot())
                             : NextBand(t.sInfo.data(), t.SlotCount, graph_.SelectedSlot());
    if (k >= 0)
        graph_.SelectBand(k);
}

void GraphBandKeys::endHold()
{
    arrowHeld_ = false;
    longPress_->stop();
    holdTicks_ = 0;
}

void GraphBandKeys::wheel(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Only a single whole notch counts: exactly 120 up or down with no sideways part, so a delta
    // of 60 is dropped.
    const bool oneNotch = delta.x() == 0 && (delta.y() == kWheelNotch || delta.y() == -kWheelNotch);
    const bool plainOrCtrl = mods == Qt::NoModifier || mods == Qt::ControlModifier;
    const bool overGraph = graph_.rect().contains(event->position().toPoint());
    if (!oneNotch || !plainOrCtrl || event->buttons() != Qt::NoButton || !overGraph)
        return;
    // A positive y delta, the wheel turned away from the user, maps to Up, or to Home with Ctrl.
    const bool away = delta.y() > 0;
    if (mods == Qt::ControlModifier)
        pendingWheelKey_ = away ? Qt::Key_Home : Qt::Key_End;
    else
        pendingWheelKey_ = away ? Qt::Key_Up : Qt::Key_Down;
    // Restarting the timer means notches less than 10 ms apart give one key, the last one.
    wheelKey_->start();
}

void GraphBandKeys::WheelKeyTick()
{
    wheelKey_->stop();
    const int key = pendingWheelKey_;
    // This is cleared before KeyDown, so a tick with no pending notch does nothing.
    pendingWheelKey_ = 0;
    if (key != 0)
        KeyDown(key);
}

} // namespace vt
