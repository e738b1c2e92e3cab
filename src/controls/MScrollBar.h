#pragma once

#include "controls/SkinnedControl.h"

#include <QCursor>
#include <QJsonObject>
#include <QPointF>
#include <QString>
#include <QVariantMap>

class QLineEdit;
class QTimer;

namespace vt {

// The skinned slider through which the user sets one numeric parameter: a vertical
// fader with sign button (ScrollBarType 0), an equaliser band strip (1), horizontal
// sliders (2, 3, 4, 6, 7) or a rotary knob (5). It shows the value in the scale of its
// ValueType, greys itself when its parameter is locked, and raises Scroll for every
// change the user makes. It reads the parameter store only for the lock conditions and
// the mute value.
class MScrollBar : public SkinnedControl {
    Q_OBJECT
public:
    explicit MScrollBar(SkinImages& skin, QWidget* parent = nullptr);

    // Persisted properties by their layout keys ("ScrollBarType", "ValueType", "MaxValue",
    // "Enabled", "TVisible", "LabelID", "EQNormalStyle", "HScrollSize", "Qtype", "Freq",
    // "Q", "sQ", "MuteRAMindex"); a key that is absent takes its default. Then the layout
    // is applied and the thumb goes to the middle (0.0 dB on a band strip).
    void ReadProperties(const QVariantMap& layout);
    void ReadProperties(const QJsonObject& layout) { ReadProperties(layout.toVariantMap()); }

    int ScrollBarType() const { return type_; }
    void setScrollBarType(int type);           // 0 .. 7; re-applies the layout and size
    int ValueType() const { return valueType_; }
    void setValueType(int code);               // 0 .. 16
    int MaxValue() const { return maxValue_; }
    void setMaxValue(int maxValue);            // below 1 stores 1
    // The stored parameter value of the current position (with the sign flag's 250).
    int Value() const;
    // Loads a stored value: position clamped to 0 .. MaxValue; raises no event.
    void setValue(int value);
    bool TVisible() const { return tVisible_; }
    void setTVisible(bool visible);
    int LabelID() const { return labelId_; }
    void setLabelID(int id);
    int EQNormalStyle() const { return tallStyle_; }
    void setEQNormalStyle(int style);
    int HScrollSize() const { return hScrollSize_; }
    void setHScrollSize(int size);             // above 4 keeps the previous layout
    int QType() const { return qType_; }       // 0 peaking, 1 low shelf, 2 high shelf
    void setQType(int qType);
    int Freq() const { return freq_; }
    void setFreq(int index) { freq_ = index; update(); }
    int q() const { return q_; }
    void setQ(int index) { q_ = index; update(); }
    int sQ() const { return sQ_; }
    void setSQ(int index) { sQ_ = index; update(); }
    bool EQdisabled() const { return eqDisabled_; }
    void setEQdisabled(bool disabled);
    bool ForceShowFocus() const { return forceShowFocus_; }
    void setForceShowFocus(bool on);
    int Addr() const { return addr_; }
    void setAddr(int address) { addr_ = address; update(); }
    QString EQindex() const { return eqIndex_; }
    void setEQindex(const QString& text) { eqIndex_ = text; }
    int MuteRAMindex() const { return muteAddr_; }
    void setMuteRAMindex(int address) { muteAddr_ = address; update(); }
    QString SpecialFeature() const { return specialFeature_; }
    void setSpecialFeature(const QString& text) { specialFeature_ = text; }

    // Raises Scroll without changing anything.
    void RaiseEventScroll();

    // Run-time state, for the pages and the graph.
    int position() const { return position_; }
    bool signFlag() const { return signFlag_; }
    bool carriesSignFlag() const;
    // Bass auto control on a per-bass-mode parameter, or the address hidden.
    bool locked() const;
    // Thumb centre along the track for the current position (pixels).
    qreal thumbCentre() const;
    // Knob angle in degrees clockwise from upright, as drawn (type 5).
    qreal knobAngle() const;
    // Which value the open entry box edits: 0 gain, 1 frequency, 2 Q; -1 when closed.
    int entryField() const;
    // The value text shown for the current position (band strips show the gain).
    QString valueText() const;

signals:
    void Scroll();
    void MouseIn();
    void Click();

protected:
    void paintStaticLayer(QPainter& painter) override;
    bool hasStaticImages() const override { return true; }
    void paintMovingParts(QPainter& painter) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // SliderMoveEvent; keyboard focus from Tab (the arrows then step without the pointer).
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Step { Up, Down, None };
    enum EntryField { EntryGain = 0, EntryFreq = 1, EntryQ = 2 };

    void ApplyLayout();
    bool horizontal() const;
    bool validValueType() const;
    int thumbPositionFromPoint(QPointF point) const;  // PointToValue
    int clampPosition(double p) const;
    bool bassModeParam() const;
    bool bassColour() const;
    bool muted() const;
    QRgb textColour() const;

    // Painting per form.
    void paintFader(QPainter& painter, qreal c);
    void paintStrip(QPainter& painter, qreal c);
    void paintHorizontal(QPainter& painter, qreal c, int cells);
    void paintSmall(QPainter& painter, qreal c);
    void paintKnob(QPainter& painter);
    void paintLevel(QPainter& painter, qreal c);
    void paintSignButton(QPainter& painter, QPoint at);
    int horizontalFill() const;

    // Input.
    bool pressOnBypassOrSign(QPointF point);
    bool pressOnStripFields(QPointF point);
    bool grabThumb(QPointF point);
    void startAutoRepeat(QPointF point);
    void autoRepeatTick();
    void clickStep();
    bool handleKey(Step step, bool arrow);
    void stepEntryValue(bool up);
    // A band strip's gain stored beyond its track's ends steps from the value it has,
    // never against the step (model/ValueSteps.h); false when it stays.
    bool stepBeyondEnd(bool up);
    void stepFreq(bool up);
    void stepQ(bool up);
    void openEntry(EntryField field);
    QLineEdit& entryBox();
    bool entryOpen() const;
    void commitEntry();
    void hideEntry();
    void moveTo(int position);
    // Tab reaches a shown slider, a click focuses it; a hidden one takes no focus.
    void updateFocusPolicy();
    // The user moved the thumb: a stored value beyond the track's end is let go.
    void leaveStoredBeyondEnd();

    // Persisted properties.
    int type_ = 0;
    int valueType_ = 0;
    int maxValue_ = 80;
    bool tVisible_ = true;
    int labelId_ = 105;
    int tallStyle_ = 0;
    int hScrollSize_ = 0;
    int qType_ = 0;
    int freq_ = 0;
    int q_ = 0;
    int sQ_ = 0;
    int muteAddr_ = 0;
    // Run-time properties.
    bool eqDisabled_ = false;
    bool forceShowFocus_ = false;
    int addr_ = -1;
    QString eqIndex_;
    QString specialFeature_;

    // Layout applied.
    int hLayout_ = 0;
    QSize thumb_{24, 16};
    QPoint origin_{32, 8};
    int length_ = 100;

    // Interaction.
    int position_ = 40;
    bool signFlag_ = false;
    bool signPressed_ = false;
    bool dragging_ = false;
    int grabOffset_ = 0;
    QPointF pressPoint_;
    int grabPosition_ = 0;
    qreal grabY_ = 0;
    int lastReported_ = 0;
    // A band strip loaded with a gain beyond its track (the thumb sits at the end) keeps
    // that gain as its value and text until the user moves the thumb; -1: none.
    int beyondEndValue_ = -1;
    bool moved_ = false;
    bool pointerInside_ = false;
    bool keyboardFocus_ = false;  // focused from the keyboard: arrows act without the pointer
    QPointF hoverPoint_{-1, -1};
    int repeatTarget_ = 0;
    int repeatTicks_ = 0;
    EntryField entryField_ = EntryGain;
    bool focusPending_ = false;

    QLineEdit* entry_ = nullptr;  // "Text2", made on first use
    QTimer* repeat_;     // "Timer1", 50 ms
};

} // namespace vt
