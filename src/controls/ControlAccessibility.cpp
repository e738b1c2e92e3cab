/*
 * Gives assistive technology interfaces for the skinned slider, the drop-down list (with one child
 * interface per entry), the image button and the progress bar, chosen by class name from one
 * factory table that other classes can join. Actions do not change values directly: they send the
 * same left clicks at fixed points, or the same slider move events, that the widgets take from the
 * user, so each widget's own handlers apply their rules. States add what QWidget alone cannot
 * tell: locked controls report disabled, and controls moved out of their parent's rect report
 * invisible. AnnounceControlChange raises the event type each kind of control needs.
 */
#include "controls/ControlAccessibility.h"

#include "controls/C_ProgressBar.h"
#include "controls/ComboDropList.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "controls/ScrollBarForms.h"
#include "controls/SliderMoveEvent.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

// ---------------------------------------------------------------------------
// The pointer's road

void PointerClick(QWidget* w, QPointF at)
{
    // The press and the release are sent synchronously, in widget coordinates, with a matching
    // global position for handlers that read it. The release carries no buttons because none is
    // held after it.
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// Shown and not moved out of its parent's sight (the effect page parks the band strips
// of the other views far to the right).
bool InSight(const QWidget* w)
{
    // Geometry is in the parent's coordinates, so the intersect test fails for a widget lying
    // wholly outside its parent's rect. A widget without a parent counts as in sight whenever it
    // is visible.
    if (!w->isVisible())
        return false;
    const QWidget* parent = w->parentWidget();
    return !parent || parent->rect().intersects(w->geometry());
}

// ---------------------------------------------------------------------------
// Slider

const QString kIncrease = QAccessibleActionInterface::increaseAction();
const QString kDecrease = QAccessibleActionInterface::decreaseAction();
// Action names are what automation calls them by; readers say their translations.
const QString kToggleBypass = QStringLiteral(QT_TRANSLATE_NOOP("ControlAccessibility", "Toggle bypass"));
const QString kToggleSign = QStringLiteral(QT_TRANSLATE_NOOP("ControlAccessibility", "Toggle sign"));
const QString kEditGain = QStringLiteral(QT_TRANSLATE_NOOP("ControlAccessibility", "Edit gain"));
const QString kEditFrequency = QStringLiteral(QT_TRANSLATE_NOOP("ControlAccessibility", "Edit frequency"));
const QString kEditQ = QStringLiteral(QT_TRANSLATE_NOOP("ControlAccessibility", "Edit Q"));
const QString kFilterTypeActions[] = {QStringLiteral(QT_TRANSLATE_NOOP("ControlAccessibility", "Peaking")),
    QStringLiteral(QT_TRANSLATE_NOOP("ControlAccessibility", "Low shelf")),
    QStringLiteral(QT_TRANSLATE_NOOP("ControlAccessibility", "High shelf"))};

class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The role is fixed at creation: Dial for ScrollBarType 5, Slider for every other type.
    explicit ScrollBarAccessible(MScrollBar* s)
        : QAccessibleWidget(s, s->ScrollBarType() == 5 ? QAccessible::Dial : QAccessible::Slider)
    {
    }

    MScrollBar* slider() const { return static_cast<MScrollBar*>(widget()); }

    // Exposes the value interface this class implements; all other interface types come from the
    // base class.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        const MScrollBar* s = slider();
        // A slider hidden by TVisible, or parked outside its parent, reports both invisible and
        // offscreen. A locked slider reports disabled even while its widget is enabled.
        if (!s->TVisible() || !InSight(s)) {
            st.invisible = true;
            st.offscreen = true;
        }
        if (s->locked())
            st.disabled = true;
        return st;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Value: return SliderValueText(*slider());
        case QAccessible::Description:
            // Only ScrollBarType 1 supplies a band description; other sliders keep the widget's
            // own description.
            if (slider()->ScrollBarType() == 1)
                return BandStripDescription(*slider());
            return QAccessibleWidget::text(t);
        default: return QAccessibleWidget::text(t);
        }
    }

    // In the numbers the slider shows (dB, Hz, %, ...), so that a reader says "-3.5",
    // not a position; a value set goes to the position showing the nearest number.
    QVariant currentValue() const override { return SliderShownNumber(*slider(), slider()->position()); }
    // The range is the numbers shown at position 0 and at MaxValue, not the raw positions.
    QVariant maximumValue() const override { return SliderShownNumber(*slider(), slider()->MaxValue()); }
    QVariant minimumValue() const override { return SliderShownNumber(*slider(), 0); }
    QVariant minimumStepSize() const override
    {
        const MScrollBar* s = slider();
        // Measures the gap between the numbers at p and p + 1, with p pulled down to MaxValue - 1.
        // With position 10 and MaxValue 10, the gap from 9 to 10 is used. abs keeps the step
        // positive when the number falls as the position rises.
        const int p = std::min(s->position(), s->MaxValue() - 1);
        return std::abs(SliderShownNumber(*s, p + 1) - SliderShownNumber(*s, p));
    }
    void setCurrentValue(const QVariant& value) override
    {
        bool ok = false;
        // A value that is not a number, or is infinite or NaN, is ignored. Otherwise the position
        // showing the nearest number goes to the slider as a move event, the same event increase
        // and decrease use.
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return;
        SliderMoveEvent move(SliderPositionShowing(*slider(), v));
        QCoreApplication::sendEvent(slider(), &move);
    }

    QStringList actionNames() const override
    {
        const MScrollBar* s = slider();
        if (!s->TVisible())
            return {};
        QStringList names{kIncrease, kDecrease};
        if (s->ScrollBarType() == 1) {
            names << kToggleBypass << kEditGain << kEditFrequency << kEditQ;
            for (const QString& n : kFilterTypeActions)
                names << n;
        }
        if (s->carriesSignFlag())
            names << kToggleSign;
        return names;
    }

    QString localizedActionName(const QString& name) const override
    {
        if (name == kIncrease || name == kDecrease)
            return QAccessibleWidget::localizedActionName(name);
        return QCoreApplication::translate("ControlAccessibility", name.toUtf8().constData());
    }

    QString localizedActionDescription(const QString& name) const override
    {
        if (name == kToggleBypass)
            return QCoreApplication::translate("ControlAccessibility", "Bypasses the band or puts it back");
        if (name == kToggleSign)
            return QCoreApplication::translate("ControlAccessibility", "Switches the sign between + and -");
        return QAccessibleWidget::localizedActionDescription(name);
    }

    void doAction(const QString& name) override
    {
        MScrollBar* s = slider();
        // Only names offered right now run: a slider hidden by TVisible offers none, and the band
        // actions exist only for ScrollBarType 1.
        if (!actionNames().contains(name))
            return;
        if (name == kIncrease || name == kDecrease) {
            SliderMoveEvent move(s->position() + (name == kIncrease ? 1 : -1));
            QCoreApplication::sendEvent(s, &move);
            return;
        }
        // Click points come from the strip's row layout for its style. rowMiddle moves 4 px right
        // and 7 px down from a row's text point, so the click lands on the text; the bypass click
        // lands 5 px inside the box.
        const StripRows rows{s->EQNormalStyle()};
        const auto rowMiddle = [](QPoint textAt) { return QPointF(textAt.x() + 4, textAt.y() + 7); };
        if (name == kToggleBypass)
            PointerClick(s, QPointF(rows.bypassBox().x() + 5, rows.bypassBox().y() + 5));
        else if (name == kEditGain)
            PointerClick(s, rowMiddle(rows.gainText()));
        else if (name == kEditFrequency)
            PointerClick(s, rowMiddle(rows.freqText()));
        else if (name == kEditQ)
            PointerClick(s, rowMiddle(rows.qText()));
        else if (name == kToggleSign)
            PointerClick(s, s->ScrollBarType() == 0 ? QPointF(19, 165) : QPointF(146, 12));
        // This check runs after the chain above, but no filter name equals any earlier name, so
        // one action makes one click. Filter k is clicked at x 8 and y 60 + 18k + 9: 69, 87 and
        // 105 for k = 0, 1 and 2.
        for (int k = 0; k < 3; ++k)
            if (name == kFilterTypeActions[k])
                PointerClick(s, QPointF(8, 60 + 18 * k + 9));
    }
};

// ---------------------------------------------------------------------------
// Drop-down list and its entries

class ComboEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // An entry has no QObject of its own; it reaches its list through a guarded pointer, so once
    // the list is destroyed isValid is false and every query returns empty values.
    ComboEntryAccessible(MComboBox* combo, int row) : combo_(combo), row_(row) {}

    // An entry whose row lies past a shrunken entry list becomes invalid instead of reading out of
    // range.
    bool isValid() const override { return combo_ && row_ < combo_->entries().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return combo_ ? combo_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(combo_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? combo_->entries().at(row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // While the list is dropped, an entry covers its own strip in the floating list: row 3 starts
    // 36 px below the list's top and is 12 px tall. While the list is closed, every entry reports
    // the closed control's rectangle.
    QRect rect() const override
    {
        if (!combo_)
            return {};
        if (combo_->isDropped()) {
            const ComboDropList* list = combo_->dropList();
            const int h = ComboDropList::kRowHeight;
            return QRect(list->mapToGlobal(QPoint(0, row_ * h)), QSize(list->width(), h));
        }
        return QRect(combo_->mapToGlobal(QPoint(0, 0)), combo_->size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // Selected is the row the list holds as its Value. While the list is closed, only that row is
    // visible. Disabled follows both the widget's enabled flag and the list's lock.
    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!combo_)
            return st;
        st.selectable = true;
        st.selected = combo_->Value() == row_;
        st.disabled = !combo_->isEnabled() || combo_->locked();
        st.invisible = !combo_->isDropped() && combo_->Value() != row_;
        return st;
    }
    // Only the action interface is offered; every other interface type returns null.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // The press action sets the entry through ChooseEntry rather than by a simulated click, so
        // it works whether the list is dropped or closed.
        if (name == pressAction() && combo_)
            combo_->ChooseEntry(row_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<MComboBox> combo_;
    int row_;
};

class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(MComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
    // Entry interfaces are registered with Qt's accessibility cache by id; this removes them
    // together with the list's own interface.
    ~ComboBoxAccessible() override
    {
        for (QAccessible::Id id : std::as_const(entries_))
            QAccessible::deleteAccessibleInterface(id);
    }

    MComboBox* combo() const { return static_cast<MComboBox*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.expandable = true;
        st.expanded = combo()->isDropped();
        st.collapsed = !combo()->isDropped();
        if (combo()->locked())
            st.disabled = true;
        if (!InSight(combo()))
            st.invisible = true;
        return st;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const int v = combo()->Value();
            return v >= 0 && v < combo()->entries().size() ? combo()->entries().at(v) : QString();
        }
        return QAccessibleWidget::text(t);
    }

    // Children follow the current entry list, including entries that are never shown while the
    // list is closed.
    int childCount() const override { return static_cast<int>(combo()->entries().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Entry interfaces are made on first request and cached by row, so repeated queries return
        // the same interface and id. Cached rows beyond a shrunken list remain in the cache but
        // are rejected by the range check above.
        auto it = entries_.constFind(index);
        if (it == entries_.constEnd())
            it = entries_.insert(index, QAccessible::registerAccessibleInterface(new ComboEntryAccessible(combo(), index)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Looks up the row through the cache; an entry that was never handed out is not found and
        // gives -1.
        for (auto it = entries_.constBegin(); it != entries_.constEnd(); ++it)
            if (QAccessible::accessibleInterface(*it) == child)
                return it.key();
        return -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        // A click on the closed control drops the list or closes it.
        if (name == showMenuAction() || name == pressAction())
            PointerClick(combo(), QPointF(combo()->width() - 8, combo()->height() / 2.0));
    }

private:
    // Mutable because child(), a const method, fills the cache.
    mutable QHash<int, QAccessible::Id> entries_;
};

// ---------------------------------------------------------------------------
// Image button

enum class ButtonForm { Push, Toggle, Radio, Tab, Graphic };

// An explicit role property wins. An unknown or empty property falls back to ActionType: 0, 3 or 4
// gives a toggle, any other value a push button. For example, "tab" gives a page tab, and an empty
// property with ActionType 3 gives a toggle, reported as a check box.
ButtonForm FormOf(const MBtnFlag& b)
{
    const QString role = b.property(kAccessibleRoleProperty).toString();
    if (role == QLatin1String("button"))
        return ButtonForm::Push;
    if (role == QLatin1String("toggle"))
        return ButtonForm::Toggle;
    if (role == QLatin1String("radio"))
        return ButtonForm::Radio;
    if (role == QLatin1String("tab"))
        return ButtonForm::Tab;
    if (role == QLatin1String("graphic"))
        return ButtonForm::Graphic;
    const int a = b.ActionType();
    return a == 0 || a == 3 || a == 4 ? ButtonForm::Toggle : ButtonForm::Push;
}

QAccessible::Role RoleOf(ButtonForm form)
{
    switch (form) {
    // Readers announce a check box's state plainly ("checked"); Qt has no toggle button role.
    case ButtonForm::Toggle: return QAccessible::CheckBox;
    case ButtonForm::Radio: return QAccessible::RadioButton;
    case ButtonForm::Tab: return QAccessible::PageTab;
    case ButtonForm::Graphic: return QAccessible::Graphic;
    default: return QAccessible::Button;
    }
}

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(MBtnFlag* b) : QAccessibleWidget(b, RoleOf(FormOf(*b))) {}

    MBtnFlag* button() const { return static_cast<MBtnFlag*>(widget()); }

    // The role is recomputed on each call, so a role property set after the interface was made
    // still takes effect.
    QAccessible::Role role() const override { return RoleOf(FormOf(*button())); }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        const MBtnFlag* b = button();
        const ButtonForm form = FormOf(*b);
        if (b->locked())
            st.disabled = true;
        if (!InSight(b))
            st.invisible = true;
        // Toggles, radio buttons and tabs are checkable, with their checked state taken from the
        // picture's engaged look. A tab also reports selected whenever it is checked.
        if (form == ButtonForm::Toggle || form == ButtonForm::Radio || form == ButtonForm::Tab) {
            st.checkable = true;
            st.checked = ButtonEngaged(*b);
        }
        if (form == ButtonForm::Tab) {
            st.selectable = true;
            st.selected = st.checked;
        }
        // Only a push button with ActionType 1 reports pressed, and only while its state() is 1.
        if (form == ButtonForm::Push && b->ActionType() == 1)
            st.pressed = b->state() == 1;
        // Any direct child menu, open or closed, marks the button as having a pop-up.
        if (b->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
            st.hasPopup = true;
        return st;
    }

    // A menu the button pops up (made with the button as its parent) is its child in the
    // tree while it is open: a pop-up is no child of the application's windows, so this is
    // where assistive technology finds its entries, as it finds a menu bar's menus below
    // their entries.
    QMenu* openMenu() const
    {
        const QList<QMenu*> menus = button()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        for (QMenu* m : menus)
            if (m->isVisible())
                return m;
        return nullptr;
    }
    int childCount() const override { return QAccessibleWidget::childCount() + (openMenu() ? 1 : 0); }
    // The open menu takes the index right after the widget's own children; indexOfChild below
    // gives the same index back, so both directions of the tree agree.
    QAccessibleInterface* child(int index) const override
    {
        if (index == QAccessibleWidget::childCount())
            if (QMenu* menu = openMenu())
                return QAccessible::queryAccessibleInterface(menu);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (QMenu* menu = openMenu(); menu && child && child->object() == menu)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    // The text a picture shows is the value, and the description too: AT-SPI carries
    // no value text for a button, so readers find it there.
    QString text(QAccessible::Text t) const override
    {
        // Without its own description, the button's description carries the picture's text as well
        // as its value.
        if (t == QAccessible::Value || (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()))
            return ButtonValueText(*button());
        return QAccessibleWidget::text(t);
    }

    // Graphics offer no actions. Toggles offer press and toggle, and both lead to the same click.
    QStringList actionNames() const override
    {
        const ButtonForm form = FormOf(*button());
        if (form == ButtonForm::Graphic)
            return {};
        if (form == ButtonForm::Toggle)
            return {pressAction(), toggleAction()};
        return {pressAction()};
    }

    void doAction(const QString& name) override
    {
        // Every offered action is one click at the button's press point, so the button's own
        // handler decides what the click does.
        if (actionNames().contains(name))
            PointerClick(button(), button()->pressPoint());
    }

    // Space is reported as the key for each offered action and for nothing else.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (actionNames().contains(name))
            return {QStringLiteral("Space")};
        return {};
    }
};

// ---------------------------------------------------------------------------
// Progress bar

class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressBarAccessible(C_ProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    C_ProgressBar* bar() const { return static_cast<C_ProgressBar*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        // Without an accessible name set on the widget, the banner's message serves as its name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return C_ProgressBar::message();
        if (t == QAccessible::Value) {
            const int max = bar()->MaxValue();
            // Value 37 with maximum 50 gives 74 %. A maximum of zero or below gives 0 %. The clamp
            // keeps negative values or values above the maximum within 0 to 100.
            const int percent = max > 0 ? static_cast<int>(std::lround(100.0 * bar()->Value() / max)) : 0;
            return QStringLiteral("%1 %").arg(std::clamp(percent, 0, 100));
        }
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return bar()->Value(); }
    QVariant maximumValue() const override { return bar()->MaxValue(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant&) override {}  // the link sets it, never the user
};

// ---------------------------------------------------------------------------
// The factory

QHash<QByteArray, AccessibleCreator>& Creators()
{
    // One table serves the built-in classes and every class added by RegisterAccessibleClass;
    // registering a name again replaces its creator.
    static QHash<QByteArray, AccessibleCreator> creators{
        {QByteArrayLiteral("vt::MScrollBar"),
         [](QObject* o) -> QAccessibleInterface* { return new ScrollBarAccessible(static_cast<MScrollBar*>(o)); }},
        {QByteArrayLiteral("vt::MComboBox"),
         [](QObject* o) -> QAccessibleInterface* { return new ComboBoxAccessible(static_cast<MComboBox*>(o)); }},
        {QByteArrayLiteral("vt::MBtnFlag"),
         [](QObject* o) -> QAccessibleInterface* { return new ButtonAccessible(static_cast<MBtnFlag*>(o)); }},
        {QByteArrayLiteral("vt::C_ProgressBar"),
         [](QObject* o) -> QAccessibleInterface* { return new ProgressBarAccessible(static_cast<C_ProgressBar*>(o)); }},
    };
    return creators;
}

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Qt calls the factory for the object's class name and then for each base class in turn, so a
    // subclass of a listed class gets its base's interface. Non-widgets and unlisted names return
    // null, leaving them to Qt's other factories and built-in interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    const auto it = Creators().constFind(className.toLatin1());
    return it == Creators().constEnd() ? nullptr : (*it)(object);
}

} // namespace

void InstallControlAccessibility()
{
    // The static flag turns every call after the first into a no-op, so the factory is installed
    // once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void RegisterAccessibleClass(const char* className, AccessibleCreator create)
{
    // Registration also installs the factory, so a class registered before any skinned control
    // exists is still served.
    Creators().insert(QByteArray(className), create);
    InstallControlAccessibility();
}

void AnnounceControlChange(QWidget* control)
{
    // Returns at once when no assistive technology listens, so callers can announce on every
    // change.
    if (!QAccessible::isActive() || !control)
        return;
    if (auto* s = qobject_cast<MScrollBar*>(control)) {
        QAccessibleValueChangeEvent event(s, s->position());
        QAccessible::updateAccessibility(&event);
    } else if (auto* l = qobject_cast<MComboBox*>(control)) {
        QAccessibleValueChangeEvent event(l, l->Value());
        QAccessible::updateAccessibility(&event);
    } else if (auto* b = qobject_cast<MBtnFlag*>(control)) {
        // A button's change may be to checked or to pressed, so both flags are raised. A name
        // change follows when the picture shows text, because that text is the button's value and,
        // without its own description, its description too.
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = true;
        QAccessibleStateChangeEvent event(b, changed);
        QAccessible::updateAccessibility(&event);
        if (!ButtonValueText(*b).isEmpty()) {
            QAccessibleEvent nameEvent(b, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&nameEvent);
        }
    } else if (auto* p = qobject_cast<C_ProgressBar*>(control)) {
        QAccessibleValueChangeEvent event(p, p->Value());
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace vt
