#pragma once

#include "controls/SkinnedControl.h"

#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

namespace vt {

class ComboDropList;

// The skinned drop-down list. The closed control shows the chosen entry as a skin
// image; a click drops a plain list of the entry texts below it (above it near the
// bottom of the screen), and a click on an entry closes the list and raises Click with
// the entry's index. Disabled or locked (its address hidden) it shows a grey veil and
// ignores the pointer.
class MComboBox : public SkinnedControl {
    Q_OBJECT
public:
    explicit MComboBox(SkinImages& skin, QWidget* parent = nullptr);

    // Persisted properties: "ShowType" (0), "Enabled" (true), "SpecialFeature" ("0").
    // Fills the entries of the list type, chooses the first and sizes the control.
    void ReadProperties(const QVariantMap& layout);
    void ReadProperties(const QJsonObject& layout) { ReadProperties(layout.toVariantMap()); }

    int ShowType() const { return showType_; }
    // 7 and 8 rebuild the input lists (the choice is then empty); others only store.
    void setShowType(int showType);
    // Index of the chosen entry, -1 for none.
    int Value() const { return value_; }
    // At or beyond the number of entries chooses the last; raises no event.
    void setValue(int index);
    QString SpecialFeature() const { return specialFeature_; }
    void setSpecialFeature(const QString& text) { specialFeature_ = text; }
    int Addr() const { return addr_; }
    void setAddr(int address) { addr_ = address; update(); }
    QString EQindex() const { return eqIndex_; }
    void setEQindex(const QString& text) { eqIndex_ = text; }

    QStringList entries() const;
    bool locked() const;
    bool isDropped() const { return dropped_; }
    // The image shown for the chosen entry, 0 when none.
    int entryImage() const;
    // The floating list ("List1").
    ComboDropList* dropList() const { return list_; }

    // Closes a dropped list (the handler of the control losing the focus).
    void UserControl_LostFocus();
    // Chooses entry row as a click on it in the dropped list does (nothing while locked
    // or disabled); the keyboard and assistive technology choose through it.
    void ChooseEntry(int row);

signals:
    void Click(int index);

protected:
    void paintMovingParts(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Up and Down on the focused list choose the entry before or after the chosen one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillEntries(const QStringList& entries);
    void setDropped(bool dropped);
    void placeList();
    void entryClicked(int row);

    int showType_ = 0;
    int value_ = -1;
    QString specialFeature_ = QStringLiteral("0");
    int addr_ = -1;
    QString eqIndex_;
    bool pressed_ = false;
    bool dropped_ = false;
    ComboDropList* list_;
};

} // namespace vt
