// Assistive technology over the desktop's accessibility bus (AT-SPI), as a screen reader
// reaches the editor: a value set and an action on each kind of control go out as D-Bus
// calls to the program's own bridge and must reach the processor exactly as a user's key or
// click does, in English and in Chinese. Runs only under scripts/a11y-bus (ctest's
// test_accessibility_bus_calls); elsewhere there is no bus and it skips.

#include "EditorRig.h"
#include "common/Language.h"
#include "common/LayoutText.h"
#include "controls/ControlAccessibility.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "editor/FormControls.h"
#include "model/ParamStore.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTest>
#include <QTranslator>

using namespace vt;
using namespace vt::test;

namespace {

// A client of the accessibility bus, talking to this very program's bridge. Every call is
// sent without blocking and waited for with the event loop running, since the bridge
// answers on this thread.
class AtSpiClient {
public:
    bool connect(QString* error)
    {
        const QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress"));
        const QDBusMessage address = QDBusConnection::sessionBus().call(ask);
        if (address.type() != QDBusMessage::ReplyMessage) {
            *error = QStringLiteral("no accessibility bus: ") + address.errorMessage();
            return false;
        }
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address.arguments().value(0).toString(), QStringLiteral("probe")));
        if (!bus_->isConnected()) {
            *error = QStringLiteral("cannot connect to the accessibility bus");
            return false;
        }
        // The program's bridge: the other connection of this process on the bus.
        const QStringList names = bus_->interface()->registeredServiceNames().value();
        for (const QString& name : names) {
            if (!name.startsWith(QLatin1Char(':')) || name == bus_->baseService())
                continue;
            if (bus_->interface()->servicePid(name).value() == uint(QCoreApplication::applicationPid())) {
                program_ = name;
                return true;
            }
        }
        *error = QStringLiteral("the program's accessibility bridge is not on the bus");
        return false;
    }

    static QString PathOf(QAccessibleInterface* iface)
    {
        return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(iface));
    }

    QDBusMessage call(QAccessibleInterface* iface, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(program_, PathOf(iface), interface, method);
        m.setArguments(arguments);
        QDBusPendingCallWatcher watcher(bus_->asyncCall(m, 5000));
        QTest::qWaitFor([&watcher] { return watcher.isFinished(); }, 6000);
        return watcher.reply();
    }

    QVariant property(QAccessibleInterface* iface, const QString& interface, const QString& name)
    {
        const QDBusMessage reply = call(iface, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {interface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    bool setValue(QAccessibleInterface* iface, double value)
    {
        const QDBusMessage reply
            = call(iface, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                   {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"),
                    QVariant::fromValue(QDBusVariant(value))});
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // Invokes the action listed under name (as GetName gives it); false, with what is offered in
    // *error, when there is none.
    bool doAction(QAccessibleInterface* iface, const QString& name, QString* error)
    {
        const QString action = QStringLiteral("org.a11y.atspi.Action");
        const int count = property(iface, action, QStringLiteral("NActions")).toInt();
        QStringList offered;
        for (int i = 0; i < count; ++i) {
            offered << call(iface, action, QStringLiteral("GetName"), {i}).arguments().value(0).toString();
            if (offered.last() == name) {
                const QDBusMessage done = call(iface, action, QStringLiteral("DoAction"), {i});
                return done.type() == QDBusMessage::ReplyMessage && done.arguments().value(0).toBool();
            }
        }
        *error = QStringLiteral("no action \"%1\" among %2").arg(name, offered.join(QStringLiteral(", ")));
        return false;
    }

private:
    std::unique_ptr<QDBusConnection> bus_;
    QString program_;
};

QAccessibleInterface* Of(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class TestAccessibilityBusCalls : public QObject {
    Q_OBJECT

    AtSpiClient client_;
    QList<QTranslator*> translators_;

    // The editor's and Qt's catalogues of a language, installed as the program installs them.
    void speak(const QString& language)
    {
        qDeleteAll(translators_);
        translators_.clear();
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), language, &translators_));
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("no accessibility bus on the offscreen platform (ctest runs this under scripts/a11y-bus)");
        QString error;
        QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000), "the accessibility bridge is off");
        QVERIFY2(client_.connect(&error), qPrintable(error));
    }

    void controlsAnswerTheBusAsTheyAnswerTheUser_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : EditorLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void controlsAnswerTheBusAsTheyAnswerTheUser()
    {
        QFETCH(QString, language);
        speak(language);
        auto rig = Online();
        QVERIFY(rig);
        ClickPage(rig->window(), 0);
        EditorRig::Settle(50);
        FormControls& c = rig->controls();
        QString error;

        // A band strip, "EQ3 gain" (address 2): named in the language, a value set in dB (2.5 dB
        // down: the factory mode has it at +10 dB, near the top of its +12 dB) moves it and writes
        // the band once; "Increase" steps it and writes again.
        MScrollBar* strip = c.MyScrollBar[5];
        QAccessibleInterface* stripIface = Of(strip);
        QCOMPARE(client_.property(stripIface, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name"))
                     .toString(),
                 LayoutText(QStringLiteral("EQ3 gain")));
        const int before = strip->position();
        rig->ClearWrites();
        const double shown = client_.property(stripIface, QStringLiteral("org.a11y.atspi.Value"),
                                              QStringLiteral("CurrentValue")).toDouble();
        QVERIFY(client_.setValue(stripIface, shown - 2.5));
        QTRY_COMPARE(strip->position(), before - 25);
        QTRY_COMPARE(rig->Writes(), (QList<ItemWrite>{{kSlotSing, 2}}));
        QCOMPARE(rig->Processor(kSlotSing, 2).gain, before - 25 + 10);
        rig->ClearWrites();
        QVERIFY2(client_.doAction(stripIface, QAccessibleActionInterface::increaseAction(), &error), qPrintable(error));
        QTRY_COMPARE(rig->Writes(), (QList<ItemWrite>{{kSlotSing, 2}}));
        QCOMPARE(rig->Processor(kSlotSing, 2).gain, before - 24 + 10);

        // A fader, the music master volume: a value set and "Decrease".
        MScrollBar* fader = c.MyScrollBar[0];
        QAccessibleInterface* faderIface = Of(fader);
        const int address = fader->Addr();
        const int level = fader->position();
        rig->ClearWrites();
        QVERIFY(client_.setValue(faderIface, SliderShownNumber(*fader, level - 3)));
        QTRY_COMPARE(fader->position(), level - 3);
        QTRY_COMPARE(rig->Writes(), (QList<ItemWrite>{{kSlotSing, address}}));
        rig->ClearWrites();
        QVERIFY2(client_.doAction(faderIface, QAccessibleActionInterface::decreaseAction(), &error), qPrintable(error));
        QTRY_COMPARE(fader->position(), level - 4);
        QTRY_COMPARE(rig->Writes(), (QList<ItemWrite>{{kSlotSing, address}}));
        QCOMPARE(rig->Processor(kSlotSing, address).value, fader->Value());

        // A drop-down list: pressing an entry chooses it.
        MComboBox* list = c.MyComboBox[6];
        QAccessibleInterface* entry = Of(list)->child(2);
        QVERIFY(entry);
        rig->ClearWrites();
        const QString press = QAccessibleActionInterface::pressAction();
        QVERIFY2(client_.doAction(entry, press, &error), qPrintable(error));
        QTRY_COMPARE(list->Value(), 2);
        QTRY_COMPARE(rig->Writes().size(), 1);
        QCOMPARE(rig->Processor(kSlotSing, rig->Writes().first().address).value, 2);

        // A button: "Bypass" pressed, as a click.
        MBtnFlag* bypass = c.cmdByPass;
        QAccessibleInterface* bypassIface = Of(bypass);
        QCOMPARE(client_.property(bypassIface, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name"))
                     .toString(),
                 LayoutText(QStringLiteral("Bypass")));
        rig->ClearWrites();
        QVERIFY2(client_.doAction(bypassIface, press, &error), qPrintable(error));
        QTRY_COMPARE(rig->Writes(), (QList<ItemWrite>{{0, addr::PageBypassFirst}}));
        QCOMPARE(rig->Processor(kSlotSing, addr::PageBypassFirst).value, 1);
        QVERIFY(rig->notifier.all.isEmpty());
    }
};

QTEST_MAIN(TestAccessibilityBusCalls)
#include "test_accessibility_bus_calls.moc"
