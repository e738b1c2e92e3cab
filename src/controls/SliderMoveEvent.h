#pragma once

#include <QEvent>

namespace vt {

// Moves a slider's thumb to a position as a drag there would: the same checks (hidden,
// disabled, locked, bypassed band), the same redraw and the same Scroll. Sent to the
// slider like a pointer event, so whatever holds the pointer off the slider (a write
// waiting for its acknowledgement) holds this off too. Assistive technology sets a
// slider's value with it.
class SliderMoveEvent : public QEvent {
public:
    explicit SliderMoveEvent(int position) : QEvent(eventType()), position_(position) {}

    static QEvent::Type eventType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    int position() const { return position_; }

private:
    int position_;
};

} // namespace vt
