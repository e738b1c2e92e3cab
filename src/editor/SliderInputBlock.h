#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace vt {

// While a slider's write waits for its acknowledgement the slider ignores the user: for
// the life of this object, presses, moves, keys, wheel notches and moves by assistive
// technology aimed at the slider or its entry box are dropped. Disabling the widget
// would do that too, but it would also move the keyboard focus away (closing a band
// strip's entry box) and drop a button release that arrives during the wait (leaving a
// drag held), so releases pass.
class SliderInputBlock : public QObject {
public:
    explicit SliderInputBlock(QWidget* slider);
    ~SliderInputBlock() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> targets_;
};

} // namespace vt
