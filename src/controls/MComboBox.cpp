/*
 * Draws the skinned drop-down and manages its floating ComboDropList. ShowType picks a ListType,
 * which gives the entry texts, the image of entry 0 (entry n is drawn as imageBase + n), where
 * that image sits, and the control size. A press toggles the list, which placeList puts against
 * the control. A row click comes back through entryClicked, which stores the index, closes the
 * list, announces the change and emits Click. The list's highlight follows value_, and losing
 * focus or being hidden closes a dropped list.
 */
#include "controls/MComboBox.h"

#include "common/Rounding.h"
#include "controls/ComboDropList.h"
#include "controls/ControlAccessibility.h"
#include "controls/LayoutValues.h"
#include "controls/SkinImages.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace vt {

namespace {

constexpr int kShowTypeCount = 9;
// Pixels convert to twips at 15 per pixel; placeList's offsets are written in twips.
constexpr int kTwips = 15;

// Per ShowType: entry texts, image of entry 0 and where entries are drawn, the box
// image and its place, and the control size.
struct ListType {
    QStringList entries;
    int imageBase;
    QPoint imageAt;
    QSize size;
};

const ListType& ListTypeOf(int showType)
{
    static const QStringList inputs = {QStringLiteral("AUX"), QStringLiteral("BGM"), QStringLiteral("OPT"),
                                       QStringLiteral("COAX")};
    // Types 7 and 8 share the input images from 251; type 8 adds BT as entry 4, image 255.
    static const ListType types[kShowTypeCount] = {
        {{QStringLiteral("LinkWitz 48dB"), QStringLiteral("LinkWitz 24dB"), QStringLiteral("ButterWorth 12dB"),
             QStringLiteral("Bessel 24dB"), QStringLiteral("Bessel 12dB")},
            153, {6, 6}, {138, 21}},
        {{QStringLiteral("ButterWorth 12dB"), QStringLiteral("ButterWorth 24dB")}, 224, {6, 6}, {138, 21}},
        {[] {
             QStringList modes;
             for (int i = 1; i <= 10; ++i)
                 modes << QCoreApplication::translate("MComboBox", "Mode %1").arg(i);
             return modes;
         }(),
            229, {0, 0}, {87, 20}},
        {{QCoreApplication::translate("MComboBox", "Custom"), QCoreApplication::translate("MComboBox", "Room"),
             QCoreApplication::translate("MComboBox", "Small Hall"),
             QCoreApplication::translate("MComboBox", "Large Hall"), QCoreApplication::translate("MComboBox", "Voice")},
            318, {11, 4}, {87, 20}},
        {{QCoreApplication::translate("MComboBox", "OFF"), QCoreApplication::translate("MComboBox", "ON")}, 363, {0, 0},
            {87, 20}},
        {{QCoreApplication::translate("MComboBox", "OFF"), QStringLiteral("1"), QStringLiteral("2"),
             QStringLiteral("3")},
            365, {0, 0}, {87, 20}},
        {{QStringLiteral("-6dB"), QStringLiteral("-3dB"), QStringLiteral("0dB"), QStringLiteral("+3dB")}, 369, {0, 0},
            {87, 20}},
        {inputs, 251, {11, 4}, {87, 20}},
        {inputs + QStringList {QStringLiteral("BT")}, 251, {11, 4}, {87, 20}},
    };
    // An out-of-range ShowType reads the nearest table, so entryImage and ReadProperties check the
    // range themselves before using it.
    return types[std::clamp(showType, 0, kShowTypeCount - 1)];
}

// These types draw the narrow box image 144 at x 5; all others draw 150 at x 0.
bool NarrowBox(int showType) { return showType == 3 || showType == 7 || showType == 8; }
// Types 0 and 1 have the 138-pixel box, whose arrow sits at x 121 instead of 74.
bool WideArrow(int showType) { return showType == 0 || showType == 1; }

} // namespace

MComboBox::MComboBox(SkinImages& skin, QWidget* parent) : SkinnedControl(skin, parent), list_(new ComboDropList(this))
{
    setFocusPolicy(Qt::StrongFocus);
    connect(list_, &ComboDropList::rowClicked, this, &MComboBox::entryClicked);
    // Because it is passed as a function, the test reads isEnabled and locked each time it is
    // called, not once here.
    list_->setAcceptsInput([this] { return isEnabled() && !locked(); });
    ReadProperties(QVariantMap());
}

void MComboBox::ReadProperties(const QVariantMap& m)
{
    showType_ = layout::Int(m, QStringLiteral("ShowType"), 0);
    setEnabled(layout::Bool(m, QStringLiteral("Enabled"), true));
    specialFeature_ = layout::Text(m, QStringLiteral("SpecialFeature"), QStringLiteral("0"));
    // The input list with "BT" is built when the program sets ShowType 8.
    const bool known = showType_ >= 0 && showType_ < kShowTypeCount && showType_ != 8;
    fillEntries(known ? ListTypeOf(showType_).entries : QStringList());
    // The first entry is set directly rather than through setValue, so loading a layout is not
    // announced.
    value_ = list_->count() > 0 ? 0 : -1;
    const QSize size = showType_ >= 0 && showType_ < kShowTypeCount ? ListTypeOf(showType_).size : QSize(87, 20);
    setControlSize(size.width(), size.height());
    update();
}

void MComboBox::fillEntries(const QStringList& entries)
{
    list_->setEntries(entries);
    // At least 40 pixels wide, the same minimum placeList uses.
    list_->resize(std::max(width(), 40), list_->listHeight());
}

void MComboBox::setShowType(int showType)
{
    showType_ = showType;
    // Only the input types rebuild their entries; other types keep their old entries while drawing
    // the new type's images.
    if (showType == 7 || showType == 8) {
        fillEntries(ListTypeOf(showType).entries);
        value_ = -1;
    }
    update();
}

void MComboBox::setValue(int index)
{
    // With no entries the last index is -1, and anything below -1 also becomes -1. For example, 7
    // in a 5-entry list chooses 4.
    if (index >= list_->count())
        index = list_->count() - 1;
    const int before = value_;
    value_ = std::max(index, -1);
    list_->setHighlighted(value_);
    update();
    if (value_ != before)
        AnnounceControlChange(this);
}

QStringList MComboBox::entries() const
{
    return list_->entries();
}

bool MComboBox::locked() const
{
    return addr_ != -1 && addressHidden(addr_);
}

int MComboBox::entryImage() const
{
    // No image when the type is unknown or nothing is chosen; paintMovingParts then draws only the
    // box and arrow.
    if (showType_ < 0 || showType_ >= kShowTypeCount || value_ < 0)
        return 0;
    return ListTypeOf(showType_).imageBase + value_;
}

void MComboBox::paintMovingParts(QPainter& p)
{
    const SkinImages& s = skin();
    float angle = 0.0f;
    if (NarrowBox(showType_))
        DrawSkinImage(s, QStringLiteral("144"), p, 5, 0, angle);
    else
        DrawSkinImage(s, QStringLiteral("150"), p, 0, 0, angle);
    if (const int image = entryImage()) {
        const QPoint at = ListTypeOf(showType_).imageAt;
        DrawSkinImage(s, QString::number(image), p, at.x(), at.y(), angle);
    }
    if (WideArrow(showType_))
        DrawSkinImage(s, pressed_ ? QStringLiteral("152") : QStringLiteral("151"), p, 121, pressed_ ? 7 : 5, angle);
    else
        DrawSkinImage(s, pressed_ ? QStringLiteral("228") : QStringLiteral("227"), p, 74, 6, angle);
    // The grey veil is drawn last so it covers the box, the entry and the arrow.
    if (locked() || !isEnabled())
        DrawSkinImage(s, QStringLiteral("316"), p, 0, 0, angle);
}

void MComboBox::setDropped(bool dropped)
{
    dropped_ = dropped;
    if (dropped_) {
        // Each drop highlights the chosen entry afresh, since entryClicked changes value_ without
        // touching the highlight.
        list_->setHighlighted(value_);
        placeList();
        list_->show();
        list_->raise();
    } else {
        list_->hide();
    }
    update();
}

// Below the control, overlapping its last pixel; above it when the list would reach
// the bottom of the screen. Worked in twips like the rest of the window geometry.
void MComboBox::placeList()
{
    list_->resize(std::max(width(), 40), list_->listHeight());
    const QPoint global = mapToGlobal(QPoint(0, 0));
    // Without a screen, a 1024 by 768 area stands in for the placement test.
    const QRect screenRect = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    const int topTw = (global.y() - screenRect.top()) * kTwips;
    const int heightTw = height() * kTwips;
    const int listTw = list_->height() * kTwips;
    const int screenTw = screenRect.height() * kTwips;
    // If the list would end less than 99 twips above the screen bottom, it goes above, ending a
    // twip over the control's top. Otherwise it goes below, starting 19 twips over the control's
    // bottom edge. On a 768-pixel screen, a 20-pixel control at y 100 with a 100-pixel list gives
    // 1500+300-19 = 1781 twips, so y 119. The same control at y 700 gives 1500+10500+300-99 =
    // 12201 ≥ 11520, so the list is placed above at 8999 twips, so y 600.
    const int yTw = listTw + (topTw + heightTw - 99) >= screenTw ? topTw - listTw - 1 : topTw + heightTw - 19;
    list_->move(global.x() + 2, screenRect.top() + RoundToInt(yTw / static_cast<double>(kTwips)));
}

void MComboBox::mousePressEvent(QMouseEvent*)
{
    if (locked() || !isEnabled())
        return;
    // A second press while the list is dropped closes it.
    pressed_ = true;
    setDropped(!dropped_);
}

void MComboBox::mouseReleaseEvent(QMouseEvent*)
{
    if (locked() || !isEnabled())
        return;
    // Release only lifts the arrow image; the list stays as the press left it.
    pressed_ = false;
    update();
}

void MComboBox::entryClicked(int row)
{
    if (locked() || !isEnabled())
        return;
    // Unlike setValue, this announces and raises Click even when the same row is chosen again.
    value_ = row;
    setDropped(false);
    AnnounceControlChange(this);
    emit Click(value_);
}

void MComboBox::ChooseEntry(int row)
{
    if (row >= 0 && row < list_->count())
        entryClicked(row);
}

void MComboBox::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    if (step == 0 || event->modifiers() != Qt::NoModifier) {
        SkinnedControl::keyPressEvent(event);
        return;
    }
    event->accept();
    const int row = value_ + step;
    // At either end the key is taken and nothing happens. With no choice (-1), Down picks entry 0
    // and Up does nothing.
    if (row >= 0 && row < list_->count())
        ChooseEntry(row);
}

void MComboBox::UserControl_LostFocus()
{
    if (dropped_)
        setDropped(false);
}

void MComboBox::focusOutEvent(QFocusEvent* event)
{
    SkinnedControl::focusOutEvent(event);
    UserControl_LostFocus();
}

void MComboBox::hideEvent(QHideEvent* event)
{
    // A list left floating over another page would outlive its control's page.
    SkinnedControl::hideEvent(event);
    // Hiding closes a dropped list even when the control keeps the focus.
    UserControl_LostFocus();
}

} // namespace vt
