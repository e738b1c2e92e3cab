#pragma once

#include <QObject>

class QTimer;
class QWheelEvent;

namespace vt {

class ResponseGraph;

// The keyboard and the wheel on the graph. Up / Down step the selected equaliser band's
// gain, Home / End its Q or slope (one undo step for a run of them, the band sent once
// after the graph shows it). A tap on Left / Right selects the previous / next band;
// held, the arrow moves the band one frequency step per tick of tmrLongPress from the
// fifth tick on (no undo step). One wheel notch over the graph, alone or with Ctrl, is
// handed on through the one-shot Timer7 as Up / Down (Home / End with Ctrl); the graph
// never sees a wheel event itself. Nothing changes while the graph is locked, and no
// value changes on a bypassed or hidden band.
class GraphBandKeys : public QObject {
    Q_OBJECT

public:
    // longPress: tmrLongPress (50 ms); wheelKey: Timer7 (10 ms, one shot). Installs
    // itself on the graph.
    GraphBandKeys(ResponseGraph& graph, QTimer* longPress, QTimer* wheelKey, QObject* parent = nullptr);

    // Key down and key up on the graph (Qt key codes).
    void KeyDown(int key);
    void KeyUp(int key);
    // Tick of tmrLongPress: the held arrow's frequency step.
    void LongPressTick();
    // Tick of Timer7: the wheel notch as a key.
    void WheelKeyTick();

    bool arrowHeld() const { return arrowHeld_; }
    bool arrowLeft() const { return arrowLeft_; }
    int holdTicks() const { return holdTicks_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wheel(QWheelEvent* event);
    void endHold();

    ResponseGraph& graph_;
    QTimer* longPress_;
    QTimer* wheelKey_;
    bool arrowHeld_ = false;
    bool arrowLeft_ = false;
    int holdTicks_ = 0;
    int pendingWheelKey_ = 0;
};

} // namespace vt
