// The main window as assistive technology meets it: every visible control of every page
// has a role, a unique name and its value in Qt's accessibility tree; values set and
// buttons pressed through the accessibility interfaces reach the processor exactly as
// the pointer's do; Tab walks the window in reading order; changes raise their events.

#include "EditorRig.h"
#include "controls/C_ProgressBar.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "editor/ControlFactory.h"
#include "editor/MainPages.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "model/FrequencyTables.h"
#include "model/ParamStore.h"
#include "model/ValueScales.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace vt;
using namespace vt::test;

namespace {

// Every interface under root that the accessibility tree reaches, depth first.
void Walk(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out, int depth = 0)
{
    // Null interfaces are skipped, and the walk stops below depth 40, which bounds the recursion.
    if (!iface || depth > 40)
        return;
    out << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), out, depth + 1);
}

QAccessibleInterface* Of(QObject* o)
{
    // This can be null for objects without an interface; Walk accepts null, but other callers here
    // use the result unchecked.
    return QAccessible::queryAccessibleInterface(o);
}

// What a user sees: shown, drawn (not a hidden slider) and not parked out of sight.
bool Seen(const QWidget* w)
{
    if (!w->isVisible())
        return false;
    // A slider with TVisible false counts as unseen even though its widget is shown.
    if (const auto* s = qobject_cast<const MScrollBar*>(w); s && !s->TVisible())
        return false;
    // A control whose geometry lies wholly outside its parent's rectangle, that is parked out of
    // sight, counts as unseen; every control checked here has a parent widget.
    return w->parentWidget()->rect().intersects(w->geometry());
}

SkinnedControl* Named(frmEQ& window, const QString& name)
{
    // Returns the first shown control with that accessible name, in findChildren order, or null
    // when none matches.
    for (SkinnedControl* c : window.findChildren<SkinnedControl*>())
        if (c->accessibleName() == name && c->isVisible())
            return c;
    return nullptr;
}

// Accessibility events, recorded.
struct Recorded {
    QAccessible::Event type;
    // The pointer is stored only to be compared and is never dereferenced, so a deleted object
    // cannot be touched.
    QObject* object;
};
// A global list because the update handler is a plain function pointer with no context; each test
// clears it before use.
QList<Recorded> gEvents;
void Record(QAccessibleEvent* e)
{
    gEvents.append({e->type(), e->object()});
}
bool Raised(QAccessible::Event type, QObject* object)
{
    for (const Recorded& r : std::as_const(gEvents))
        if (r.type == type && r.object == object)
            return true;
    return false;
}

} // namespace

// Tests that only read or locally change the window share the offline rig and return to page 0
// when they finish. Tests that must see processor writes, or that push sliders to their limits,
// build a rig of their own.
class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorRig> offline;

    // Inside the class this hides vt::test::Online. It starts with no prepare function and returns
    // null with a warning when the link does not come online.
    static std::unique_ptr<EditorRig> Online()
    {
        auto rig = std::make_unique<EditorRig>();
        QString error;
        if (!rig->StartOnline({}, &error)) {
            qWarning("%s", qPrintable(error));
            return nullptr;
        }
        return rig;
    }

    // A view of -1 leaves the page's own view alone; view 0 or higher clicks Command3[view] after
    // the page tab.
    void showPage(EditorRig& rig, int page, int view)
    {
        ClickPage(rig.window(), page);
        if (view >= 0)
            Click(rig.controls().Command3[std::size_t(view)]);
        EditorRig::Settle(5);
    }

private slots:
    void initTestCase()
    {
        offline = std::make_unique<EditorRig>();
        offline->StartOffline();
        // The shared rig must have finished its first activation before any test uses it.
        QVERIFY(offline->window().firstActivationDone());
    }
    void cleanupTestCase() { offline.reset(); }

    void everyVisibleControlSpeaks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("view");
        for (int page = 0; page < kPageCount; ++page) {
            // Page 3 gets one row for each of its three views; every other page gets a single row
            // with view -1.
            if (page == 3) {
                for (int view = 0; view < 3; ++view)
                    QTest::addRow("page 3 view %d", view) << page << view;
            } else {
                QTest::addRow("page %d", page) << page << -1;
            }
        }
    }
    void everyVisibleControlSpeaks()
    {
        QFETCH(int, page);
        QFETCH(int, view);
        EditorRig& rig = *offline;
        showPage(rig, page, view);

        QList<QAccessibleInterface*> tree;
        // The walk starts at the frame, not the window, so the frame's strips and buttons are
        // checked as well.
        Walk(Of(rig.frame.get()), tree);
        QSet<QObject*> reached;
        QSet<QString> names;
        for (QAccessibleInterface* iface : std::as_const(tree)) {
            QObject* o = iface->object();
            const bool skinned = qobject_cast<SkinnedControl*>(o) != nullptr;
            // Only skinned controls and the response graph are checked, and only those the tree
            // does not mark invisible.
            if (!(skinned || qobject_cast<ResponseGraph*>(o)) || iface->state().invisible)
                continue;
            const QString name = iface->text(QAccessible::Name);
            const QString what = o->objectName() + QStringLiteral(" \"") + name + QLatin1Char('"');
            QVERIFY2(!name.isEmpty(), qPrintable(what));
            // Names must be unique across everything reached on this page, not just within one
            // container.
            QVERIFY2(!names.contains(name), qPrintable(what + QStringLiteral(" twice")));
            names.insert(name);
            reached.insert(o);
            if (auto* s = qobject_cast<MScrollBar*>(o)) {
                // Type 5 sliders must report the Dial role; every other type must report Slider.
                QVERIFY2(iface->role() == (s->ScrollBarType() == 5 ? QAccessible::Dial : QAccessible::Slider),
                         qPrintable(what));
                QAccessibleValueInterface* value = iface->valueInterface();
                QVERIFY2(value, qPrintable(what));
                const double current = value->currentValue().toDouble();
                QVERIFY2(value->minimumValue().toDouble() <= current && current <= value->maximumValue().toDouble(),
                         qPrintable(what));
                // The number the slider draws, as a reader says it.
                QString shown = s->valueText();
                // The drawn text is put into the form a reader gets: a hyphen becomes U+2212 and
                // the percent sign is dropped, so "-3.5" becomes "−3.5". The Value text only has
                // to start with it, so a unit may follow.
                shown.replace(QLatin1Char('-'), QChar(0x2212)).remove(QLatin1Char('%'));
                QVERIFY2(iface->text(QAccessible::Value).startsWith(shown), qPrintable(what));
                QVERIFY2(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()),
                         qPrintable(what));
            } else if (auto* l = qobject_cast<MComboBox*>(o)) {
                QCOMPARE(iface->role(), QAccessible::ComboBox);
                // The combo box must expose one child per entry, and its Value text must be the
                // entry at its current index.
                QCOMPARE(iface->childCount(), l->entries().size());
                QCOMPARE(iface->text(QAccessible::Value), l->entries().value(l->Value()));
            } else if (auto* b = qobject_cast<MBtnFlag*>(o)) {
                const QAccessible::Role role = iface->role();
                QVERIFY2(role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
                             role == QAccessible::PageTab || role == QAccessible::Graphic,
                         qPrintable(what));
                // A Graphic-role button needs no press action. The three checkable roles must also
                // report the checkable state.
                if (role != QAccessible::Graphic)
                    QVERIFY2(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                             qPrintable(what));
                if (role == QAccessible::CheckBox || role == QAccessible::RadioButton || role == QAccessible::PageTab)
                    QVERIFY2(iface->state().checkable, qPrintable(what));
                Q_UNUSED(b);
            } else {
                // Anything else reached, the graph included, must be a Graphic with a non-empty
                // description.
                QCOMPARE(iface->role(), QAccessible::Graphic);
                QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), qPrintable(what));
            }
        }
        // The tree reaches every control a user sees.
        for (SkinnedControl* c : rig.window().findChildren<SkinnedControl*>())
            if (Seen(c))
                QVERIFY2(reached.contains(c), qPrintable(c->objectName()));
        // The graph must also have been reached through the tree.
        QVERIFY(reached.contains(rig.window().graphArea()));
        // The page says which it is; its tab is the chosen one.
        QVERIFY(Of(rig.window().pageContainer(page))->text(QAccessible::Name).endsWith(QStringLiteral(" page")));
        QAccessibleInterface* tab = Of(rig.controls().cmdPage[std::size_t(page)]);
        QVERIFY(tab->state().checked);
        QCOMPARE(tab->role(), QAccessible::PageTab);
    }

    // Every text of a value is defined wherever a slider, the processor or assistive
    // technology puts it: every slider of the page (hidden ones too) read through its
    // value interface after the processor loaded each end of its scale, set through it at
    // both ends and far beyond them, and band strips given frequency and Q indexes from
    // outside their tables, which show the tables' nearer ends.
    void everySliderReadsAtAndBeyondItsEnds_data() { everyVisibleControlSpeaks_data(); }
    void everySliderReadsAtAndBeyondItsEnds()
    {
        QFETCH(int, page);
        QFETCH(int, view);
        // Each row gets a fresh offline rig, because the values pushed to the ends here would
        // otherwise carry into the shared rig.
        EditorRig rig;
        rig.StartOffline();
        showPage(rig, page, view);
        const QWidget* container = rig.window().pageContainer(page);
        const QList<MScrollBar*> sliders = rig.window().findChildren<MScrollBar*>();
        for (MScrollBar* s : sliders) {
            // Hidden sliders inside the shown page container are checked too; those outside it
            // count only when shown.
            if (!s->isVisible() && !container->isAncestorOf(s))
                continue;
            const QString what = s->objectName() + QStringLiteral(" \"") + s->accessibleName() + QLatin1Char('"');
            QAccessibleInterface* iface = Of(s);
            QAccessibleValueInterface* value = iface->valueInterface();
            QVERIFY2(value, qPrintable(what));
            const int type = s->ValueType();
            // Value types 1, 6, 13 and 16 are checked as frequencies, except on vertical (type 1)
            // strips.
            const bool frequency = s->ScrollBarType() != 1 && (type == 1 || type == 6 || type == 13 || type == 16);
            const auto readsWell = [&](const QString& when) {
                const QString where = what + QStringLiteral(", ") + when;
                const double low = value->minimumValue().toDouble();
                const double high = value->maximumValue().toDouble();
                const double now = value->currentValue().toDouble();
                QVERIFY2(std::isfinite(low) && std::isfinite(high) && std::isfinite(now), qPrintable(where));
                QVERIFY2(std::isfinite(value->minimumStepSize().toDouble()), qPrintable(where));
                QVERIFY2(low <= now && now <= high, qPrintable(where));
                QVERIFY2(!iface->text(QAccessible::Value).isEmpty(), qPrintable(where));
                // Frequencies stay within the table: 0 stands for "OFF" at a high-pass's bottom.
                if (frequency)
                    QVERIFY2(low >= 0 && high >= 17 && high <= 20220, qPrintable(where + QStringLiteral(": %1 .. %2").arg(low).arg(high)));
            };
            // Both ends of the position range are loaded through ValueFromPosition, as the
            // processor would set them, and checked after each.
            for (int p : {0, s->MaxValue()}) {
                s->setValue(ValueFromPosition(type, p));
                readsWell(QStringLiteral("position %1").arg(p));
            }
            // Only sliders a user could move, shown, enabled, unlocked and not EQ-disabled, are
            // set through the value interface.
            if (s->TVisible() && s->isEnabled() && !s->locked() && !s->EQdisabled()) {
                // Set beyond an end, a slider goes to that end (where its page's rules let it).
                const double low = value->minimumValue().toDouble();
                const double high = value->maximumValue().toDouble();
                const auto setTo = [&](double target) {
                    value->setCurrentValue(target);
                    readsWell(QStringLiteral("set to %1").arg(target));
                    return value->currentValue().toDouble();
                };
                struct End {
                    double end;
                    double beyond[2];
                };
                // Each end is tried directly, then 1e6 past it and at plus or minus 1e300. Every
                // attempt beyond must land exactly where the end itself landed, which may be short
                // of low or high when the page's rules stop it.
                const End ends[] = {{low, {low - 1e6, -1e300}}, {high, {high + 1e6, 1e300}}};
                for (const End& e : ends) {
                    const double atEnd = setTo(e.end);
                    for (double target : e.beyond)
                        QVERIFY2(setTo(target) == atEnd, qPrintable(what + QStringLiteral(": set to %1").arg(target)));
                }
            }
            if (s->ScrollBarType() == 1) {
                // Vertical strips get frequency, Q and SQ indexes far outside both sides of the
                // tables; the description and the entry field must show the nearer table end.
                for (int index : {-7000, 7000}) {
                    s->setFreq(index);
                    s->setQ(index);
                    s->setSQ(index);
                    const QString description = iface->text(QAccessible::Description);
                    QVERIFY2(description.startsWith(index < 0 ? QStringLiteral("17 Hz, Q 0.40")
                                                              : QStringLiteral("20220 Hz, Q 128.00")),
                             qPrintable(what + QStringLiteral(": ") + description));
                    s->repaint();
                    // The "Edit frequency" action opens a QLineEdit child as entry field 1, and
                    // "Edit Q" then switches the same entry to the Q text.
                    iface->actionInterface()->doAction(QStringLiteral("Edit frequency"));
                    auto* entry = s->findChild<QLineEdit*>();
                    QVERIFY2(entry && s->entryField() == 1, qPrintable(what));
                    QCOMPARE(entry->text(), index < 0 ? QStringLiteral("17") : QStringLiteral("20220"));
                    iface->actionInterface()->doAction(QStringLiteral("Edit Q"));
                    QCOMPARE(entry->text(), index < 0 ? QStringLiteral("0.40") : QStringLiteral("128.00"));
                    entry->hide();
                }
            }
        }
    }

    // The key menu, opened by pressing the key button through its action, is found in the
    // tree from the application down, below the button, with every entry named as shown;
    // choosing an entry through its action shifts the key as a click does.
    void keyMenuEntriesAreInTheTree()
    {
        EditorRig rig;
        rig.StartOffline();
        MBtnFlag* key = rig.controls().cmdTone;
        QAccessibleInterface* button = Of(key);
        // The key button must tell assistive technology that it opens a popup.
        QVERIFY(button->state().hasPopup);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QMenu* menu = rig.frame->keyMenu();
        // The menu can appear through queued events, so its visibility is polled rather than
        // checked once.
        QTRY_VERIFY(menu->isVisible());

        QList<QAccessibleInterface*> tree;
        // The walk starts at the application, so the menu must be reachable from the tree's root.
        Walk(Of(qApp), tree);
        QStringList entries;
        QAccessibleInterface* plus2 = nullptr;
        for (QAccessibleInterface* iface : std::as_const(tree)) {
            // Only menu items whose parent interface belongs to the key menu are collected.
            if (iface->role() != QAccessible::MenuItem || iface->parent()->object() != menu)
                continue;
            entries << iface->text(QAccessible::Name);
            if (entries.last() == QLatin1String("Key: +2"))
                plus2 = iface;
        }
        // Exactly eleven entries, from -5 to +5, are expected in this order.
        QCOMPARE(entries, (QStringList{"Key: -5", "Key: -4", "Key: -3", "Key: -2", "Key: -1", "Key: 0", "Key: +1",
                                       "Key: +2", "Key: +3", "Key: +4", "Key: +5"}));
        QCOMPARE(menu->parentWidget(), key);
        // While open, the menu must be the key button's last accessible child.
        QCOMPARE(button->indexOfChild(Of(menu)), button->childCount() - 1);

        QVERIFY(plus2);
        plus2->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!menu->isVisible());
        // After the +2 entry is chosen, the button's Value reads the chosen key.
        QCOMPARE(button->text(QAccessible::Value), QStringLiteral("Key: +2"));
        // Closed, the menu has left the tree.
        for (int i = 0; i < button->childCount(); ++i)
            QVERIFY(button->child(i)->object() != menu);
    }

    // What a reader says for the values the processor holds.
    void valuesReadAsTheUserReadsThem_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("gain");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("value");
        // Readers get the Unicode minus sign, U+2212, not a hyphen.
        const QString minus(QChar(0x2212));
        QTest::newRow("band gain") << 0 << "EQ3 gain" << 2 << true << 215 << minus + "3.5 dB";
        QTest::newRow("high-pass off") << 0 << "Hi-Pass Filt frequency" << 15 << false << 0 << "OFF";
        QTest::newRow("high-pass frequency") << 0 << "Hi-Pass Filt frequency" << 15 << false << 86
                                             << FrequencyText(86) + " Hz";
        QTest::newRow("music source") << 0 << "Music Input Source" << 17 << false << 1 << "BGM";
        // The two volume rows show the same percentage and differ only in the sign text, which
        // depends on the stored value.
        QTest::newRow("volume, sign set") << 4 << "Music Vol" << 1024 << false << 350 << "100 %, sign " + minus;
        QTest::newRow("volume, sign clear") << 4 << "Music Vol" << 1024 << false << 100 << "100 %, sign +";
        QTest::newRow("compressor threshold") << 4 << "Compressor Thrsh" << 1042 << false << 200 << minus + "6.0 dB";
        QTest::newRow("reverb time") << 3 << "Reverb Rev Time" << 788 << false << 30 << "300";
    }
    void valuesReadAsTheUserReadsThem()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(int, address);
        QFETCH(bool, gain);
        QFETCH(int, stored);
        QFETCH(QString, value);
        EditorRig& rig = *offline;
        // Both sides are written, so the row reads the same whichever side the page shows.
        for (int slot : {kSlotSing, kSlotDisco}) {
            ParamSlot& p = rig.store().ParamTable[slot][address];
            (gain ? p.gain : p.value) = stored;
        }
        showPage(rig, page, -1);
        // The store was written directly, bypassing the controls, so the page is refreshed to make
        // its controls read it again.
        rig.window().pages().RefreshPage();
        SkinnedControl* control = Named(rig.window(), name);
        QVERIFY(control);
        // The control found by name must also be bound to the row's address.
        QCOMPARE(AddrOf(control), address);
        QCOMPARE(Of(control)->text(QAccessible::Value), value);
    }

    void graphDescribesTheSelectedBand()
    {
        EditorRig& rig = *offline;
        showPage(rig, 0, -1);
        ResponseGraph* graph = rig.window().graphArea();
        QAccessibleInterface* iface = Of(graph);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Response graph"));
        // The selected band with index 2 is described as "EQ3", followed by its frequency text.
        graph->SelectBand(2);
        const BandSlot& b = graph->band(2);
        QVERIFY(iface->text(QAccessible::Description).startsWith(
            QStringLiteral("EQ3: %1 Hz").arg(FrequencyText(b.freqIndex))));
    }

    // A band strip's value set through its value interface, and the increase action, take
    // the pointer's road: one undo step each, the store, the graph, one WriteItem.
    void valueInterfaceReachesTheProcessorAsThePointerDoes()
    {
        auto rig = Online();
        QVERIFY(rig);
        ClickPage(rig->window(), 0);
        MScrollBar* pointer = rig->controls().MyScrollBar[3];  // EQ1, address 0
        MScrollBar* assistive = rig->controls().MyScrollBar[4];  // EQ2, address 1
        rig->ClearWrites();
        const int top = rig->window().history().historyTop();
        // One Up key through the pointer path yields one WriteItem at kSlotSing, address 0, and
        // exactly one undo step.
        Key(pointer, Qt::Key_Up);
        const QList<ItemWrite> byPointer = rig->Writes();
        QCOMPARE(byPointer, (QList<ItemWrite>{{kSlotSing, 0}}));
        QCOMPARE(rig->window().history().historyTop(), top + 1);

        rig->ClearWrites();
        QAccessibleValueInterface* value = Of(assistive)->valueInterface();
        // The test expects 2.5 dB to move the strip 25 positions, and the stored, processor and
        // graph gain to sit ten above the position.
        const int target = assistive->position() + 25;
        value->setCurrentValue(value->currentValue().toDouble() + 2.5);  // dB
        QCOMPARE(assistive->position(), target);
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{kSlotSing, 1}}));
        QCOMPARE(rig->store().ParamTable[kSlotSing][1].gain, target + 10);
        QCOMPARE(rig->Processor(kSlotSing, 1).gain, target + 10);
        QCOMPARE(rig->window().graphArea()->band(1).gainOrType, target + 10);

        rig->ClearWrites();
        // The increase action moves one position: the gain becomes target + 11, again with one
        // WriteItem.
        Of(assistive)->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{kSlotSing, 1}}));
        QCOMPARE(rig->Processor(kSlotSing, 1).gain, target + 11);

        // Setting the value it already has is no move, and sends nothing.
        rig->ClearWrites();
        // The same value is set again; after Settle, still no write must have arrived.
        value->setCurrentValue(value->currentValue());
        EditorRig::Settle();
        QVERIFY(rig->Writes().isEmpty());
    }

    // Pressing a button through its action interface writes what a click writes; the
    // pointer's click on its partner (itself for a toggle) then takes it back the same way.
    void pressActionReachesTheProcessorAsAClickDoes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("back");
        QTest::addColumn<int>("address");
        // Disc is taken back by clicking Sing; Bypass and Music mute are toggles, so each is
        // clicked again.
        QTest::newRow("Disc") << "Disc" << "Sing" << addr::BassMode;
        QTest::newRow("Bypass") << "Bypass" << "Bypass" << addr::PageBypassFirst;
        QTest::newRow("Music mute") << "Music mute" << "Music mute" << addr::MasterMuteFirst;
    }
    void pressActionReachesTheProcessorAsAClickDoes()
    {
        QFETCH(QString, name);
        QFETCH(QString, back);
        QFETCH(int, address);
        auto rig = Online();
        QVERIFY(rig);
        ClickPage(rig->window(), 0);
        auto* button = qobject_cast<MBtnFlag*>(Named(rig->window(), name));
        QVERIFY(button);
        QAccessibleInterface* iface = Of(button);
        QVERIFY(!iface->state().checked);
        QCOMPARE(rig->Processor(kSlotSing, address).value, 0);
        rig->ClearWrites();
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EditorRig::Settle();
        // The write carries slot 0, while the value itself is read on the processor's kSlotSing
        // side.
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, address}}));
        QCOMPARE(rig->Processor(kSlotSing, address).value, 1);
        QVERIFY(iface->state().checked);
        // Pressing through the action must not raise any notification.
        QVERIFY(rig->notifier.all.isEmpty());

        rig->ClearWrites();
        Click(Named(rig->window(), back));
        EditorRig::Settle();
        QCOMPARE(rig->Writes(), (QList<ItemWrite>{{0, address}}));
        QCOMPARE(rig->Processor(kSlotSing, address).value, 0);
        QVERIFY(!iface->state().checked);
    }

    // Tab walks the top strip, the page, the graph, the tool strip and the window's
    // buttons in layout order; Shift+Tab walks back.
    void tabWalksTheWindowInReadingOrder()
    {
        EditorRig& rig = *offline;
        showPage(rig, 0, -1);
        // The frame must be the active window before Tab and focus changes reach its widgets.
        rig.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
        FormControls& c = rig.controls();
        const QList<QWidget*> expected = {
            c.SingleMute[0], c.MyScrollBar[0], c.SingleMute[1], c.MyScrollBar[1], c.SingleMute[2],
            c.MyScrollBar[2], c.cmdConnectStatus, c.cmdPage[0], c.cmdPage[1], c.cmdPage[2], c.cmdPage[3],
            c.cmdPage[4], c.cmdPage[5], c.cmdPage[6], c.cmdPage[7], c.cmdRecordPage,
            c.MyScrollBar[3], c.MyScrollBar[4], c.MyScrollBar[5], c.MyScrollBar[6], c.MyScrollBar[7],
            c.MyScrollBar[8], c.MyScrollBar[9], c.MyScrollBar[10], c.MyScrollBar[11], c.MyScrollBar[12],
            c.MyScrollBar[13], c.MyScrollBar[14], c.MyScrollBar[15], c.MyScrollBar[16], c.MyScrollBar[17],
            c.MyScrollBar[126], c.MyScrollBar[183], c.MyComboBox[6], rig.window().graphArea(),
            c.cmdByPass, c.cmdReset, c.cmdUndo, c.cmdRedo, c.cmdTone,  // Mic Copy shows on pages 1, 2 only
            c.cmdModeCopy, c.cmdBassMode[0], c.cmdBassMode[1], c.cmdBassAutoControl2[0],
            c.cmdBassAutoControl2[1], c.cmdMinForm, c.cmdExit,
        };
        // The walk starts with focus on the first stop. Each Tab must reach the next stop, and
        // Shift+Tab from the last stop must retrace the list back to index 0.
        expected.first()->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), expected.first());
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == expected[i],
                     qPrintable(QStringLiteral("stop %1: %2 instead of %3")
                                    .arg(i)
                                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                      : QStringLiteral("nothing"),
                                         expected[i]->objectName())));
        }
        for (qsizetype i = expected.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
    }

    // Reached by Tab, a slider answers its arrows wherever the pointer is, a button Space.
    void focusedControlsAnswerTheKeyboard()
    {
        EditorRig& rig = *offline;
        showPage(rig, 0, -1);
        rig.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
        FormControls& c = rig.controls();
        // One Tab from the record-page button must reach the first band strip.
        c.cmdRecordPage->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.cmdRecordPage, Qt::Key_Tab);
        MScrollBar* strip = c.MyScrollBar[3];
        QCOMPARE(QApplication::focusWidget(), strip);
        const int gain = rig.store().ParamTable[kSlotSing][0].gain;
        // A plain key click with no Enter event works because the strip has focus; Key sends Enter
        // first for the pointer case.
        QTest::keyClick(strip, Qt::Key_Up);
        QCOMPARE(rig.store().ParamTable[kSlotSing][0].gain, gain + 1);

        c.cmdByPass->setFocus(Qt::TabFocusReason);
        const int bypass = rig.store().ParamTable[kSlotSing][addr::PageBypassFirst].value;
        QTest::keyClick(c.cmdByPass, Qt::Key_Space);
        // Space toggles bypass between 0 and 1, and a second Space restores the original value.
        QCOMPARE(rig.store().ParamTable[kSlotSing][addr::PageBypassFirst].value, 1 - bypass);
        QTest::keyClick(c.cmdByPass, Qt::Key_Space);
        QCOMPARE(rig.store().ParamTable[kSlotSing][addr::PageBypassFirst].value, bypass);

        // A page tab takes Space like a click.
        c.cmdPage[4]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.cmdPage[4], Qt::Key_Space);
        QCOMPARE(int(rig.store().state.currentPage), 4);
        QVERIFY(rig.window().pageContainer(4)->isVisible());
        // The shared rig is returned to page 0 for the tests that follow.
        showPage(rig, 0, -1);
    }

    // Value changes, page switches and the graph's selection raise their events.
    void changesRaiseTheirEvents()
    {
        EditorRig& rig = *offline;
        showPage(rig, 0, -1);
        // Events exist only while an accessibility bridge listens: on the offscreen
        // platform there is none (ctest runs this once more on a virtual X server with
        // the platform's accessibility bus, see tests/editor/CMakeLists.txt).
        if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
            !QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            QSKIP("no accessibility bridge listens on this platform");
        // The recording handler takes over accessibility updates until it is removed with nullptr
        // at the end of the test.
        QAccessible::installUpdateHandler(Record);
        gEvents.clear();

        MScrollBar* strip = rig.controls().MyScrollBar[5];
        // The slider's ValueChanged event is expected at once; the graph's DescriptionChanged only
        // after queued events run.
        Key(strip, Qt::Key_Down);
        QVERIFY(Raised(QAccessible::ValueChanged, strip));
        EditorRig::Settle();
        QVERIFY(Raised(QAccessible::DescriptionChanged, rig.window().graphArea()));

        gEvents.clear();
        // Switching from page 0 to page 2 must show the new container, hide the old one and change
        // the state of both tabs.
        ClickPage(rig.window(), 2);
        QVERIFY(Raised(QAccessible::ObjectShow, rig.window().pageContainer(2)));
        QVERIFY(Raised(QAccessible::ObjectHide, rig.window().pageContainer(0)));
        QVERIFY(Raised(QAccessible::StateChanged, rig.controls().cmdPage[2]));
        QVERIFY(Raised(QAccessible::StateChanged, rig.controls().cmdPage[0]));

        QAccessible::installUpdateHandler(nullptr);
        showPage(rig, 0, -1);
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test, calling the
// _data slots to supply the rows.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
