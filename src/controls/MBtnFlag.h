#pragma once

#include "controls/SkinnedControl.h"

#include <QJsonObject>
#include <QPointF>
#include <QStringList>
#include <QVariantMap>

namespace vt {

// The skinned button: shows one skin image out of a list, chosen by its state, and
// reports presses. ActionType sets what a press means: 0 toggle, 1 momentary (Click at
// the release), 2 Click only (the program sets the state), 3 left/right half, 4 as 3
// with Value inverted; other codes do nothing. Locked (its address hidden) it shows the
// grey variants of the mute, switch and round images and ignores the user; disabled,
// the "Profession" plate turns grey.
class MBtnFlag : public SkinnedControl {
    Q_OBJECT
public:
    explicit MBtnFlag(SkinImages& skin, QWidget* parent = nullptr);

    // Persisted properties: "PngIndexStr" ("142,143"), "Value" (0), "ActionType" (3),
    // "Enabled" (true), "SpecialFeature" ("0").
    void ReadProperties(const QVariantMap& layout);
    void ReadProperties(const QJsonObject& layout) { ReadProperties(layout.toVariantMap()); }

    QString PNGIndexStr() const { return pngIndexStr_; }
    // Splits the list and sizes the control to its first image.
    void setPNGIndexStr(const QString& ids);
    int Value() const;
    void setValue(int value);
    int ActionType() const { return actionType_; }
    void setActionType(int code) { actionType_ = code; }
    QString SpecialFeature() const { return specialFeature_; }
    void setSpecialFeature(const QString& text) { specialFeature_ = text; }
    int Addr() const { return addr_; }
    void setAddr(int address) { addr_ = address; update(); }
    QString EQindex() const { return eqIndex_; }
    void setEQindex(const QString& text) { eqIndex_ = text; }

    int state() const { return state_; }
    bool locked() const;
    // The image drawn for the current state after the substitutions, 0 when none.
    int shownImage() const;
    // Where a press changes the state: the other half of a two-sided switch (ActionType
    // 3, 4), the middle of any other button. Space and assistive technology press here.
    QPointF pressPoint() const;

signals:
    void Click();
    void Wheel(bool up);
    void MouseIn();
    void MouseLeave();
    // Button 1 left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt.
    void MouseDown(int button, int shift, float x, float y);

protected:
    void paintMovingParts(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Space presses the focused button where pressPoint says, as the pointer would.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QString pngIndexStr_;
    QStringList images_;
    int state_ = 0;
    int actionType_ = 3;
    QString specialFeature_ = QStringLiteral("0");
    int addr_ = -1;
    QString eqIndex_;
    bool pointerInside_ = false;
    bool spaceDown_ = false;
};

} // namespace vt
