// The "Administrator Setting" window against the processor emulator: its fields and
// switches, the digit rule with every message and focus, the switches locked until the
// processor verified their password, the change of both passwords, and the release of
// both verifications when the window closes.

#include "LinkRig.h"
#include "admin/ui/frmAdministrator.h"
#include "controls/SkinImages.h"
#include "link/FrameCodec.h"
#include "support/RecordingNotifier.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

const QString kAdminPassword = QStringLiteral("135790");
const QString kLockPassword = QStringLiteral("2468");
const QString kOnlineFirst = QStringLiteral("Please get your device online first.");
const QString kDigitsOnly = QStringLiteral("Your password must contain numeric characters 0-9.");

// A click on an option's indicator.
void Choose(QRadioButton* option)
{
    // The click lands 8 pixels from the left edge at half height, where the radio indicator sits.
    // While a switch is locked the click changes nothing, and switchesWriteTheirItems relies on
    // that.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// The field is cleared first, so each call replaces its text. A test can then retype a field after
// a refused attempt without the old digits staying in front.
void Type(QLineEdit* field, const QString& text)
{
    field->clear();
    // The text arrives key by key as a user would type it, so the field's maxLength and its own
    // input handling apply.
    QTest::keyClicks(field, text);
}

} // namespace

// init builds a new notifier and rig for each test function and data row. cleanup destroys the
// window before the links, rig and notifier it holds references to.
class TestAdministratorSetting : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<LinkRig> rig;
    // This is a session built from the store but never started. Tests use it when only the
    // window's initial state matters, and it is kept here so it outlives the window.
    std::unique_ptr<LinkSession> offlineLink;
    SkinImages skin;
    std::unique_ptr<frmAdministrator> window;

    // The emulator starts with a 100 ms heartbeat and the two known passwords, and the window
    // opens on the live session only after the link is synced. On failure it returns false instead
    // of failing itself, so each caller wraps it in QVERIFY.
    bool startOnline(LinkTiming timing = FastTiming())
    {
        emu::EmulatorOptions options;
        options.heartbeatMs = 100;
        options.processor.adminPassword = kAdminPassword;
        options.processor.keyboardPassword = kLockPassword;
        QString error;
        if (!rig->Start(options, timing, &error)) {
            qWarning() << error;
            return false;
        }
        if (!rig->WaitSynced())
            return false;
        open(*rig->session);
        return true;
    }
    void open(LinkSession& link)
    {
        // The store, link, notifier and skin are passed by reference, so each must live as long as
        // the window; cleanup resets the window first for that reason.
        window = std::make_unique<frmAdministrator>(AdminServices{*rig->store, link, *notifier, skin});
        window->show();
        window->activateWindow();
        // Frames sent while the window opens are dropped, so CommandFrames later holds only what
        // the test's own clicks and keys sent.
        rig->ClearSent();
    }
    bool verified(int kind) const
    {
        // Asks the emulated processor itself, not the window, whether a password of this kind is
        // currently verified.
        return rig->emulator->Inspect([kind](const emu::Processor& p) { return p.Verified(kind); });
    }
    void press(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Option1 are the keyboard auto-lock switches, opened by the lock password.
    QList<QWidget*> lockSwitches() const { return {window->Option1[0], window->Option1[1]}; }
    // The administrator verification opens the rights switches and both change-password boxes,
    // including the keyboard one (Text5 to Text7 with Command7).
    QList<QWidget*> adminControls() const
    {
        return {window->Option2[0], window->Option2[1], window->Text2,    window->Text3,   window->Text4,
                window->Text5,      window->Text6,      window->Text7,    window->Command6, window->Command7};
    }
    static bool allEnabled(const QList<QWidget*>& widgets, bool enabled)
    {
        // True when every widget's enabled state equals the flag; an empty list counts as true.
        return std::all_of(widgets.begin(), widgets.end(), [enabled](QWidget* w) { return w->isEnabled() == enabled; });
    }

private slots:
    void init()
    {
        notifier = std::make_unique<RecordingNotifier>();
        rig = std::make_unique<LinkRig>(*notifier);
        // The defaults give every store item a value before a window reads the switches from it.
        rig->store->BuildDefaults();
    }
    void cleanup()
    {
        window.reset();
        offlineLink.reset();
        rig.reset();
        notifier.reset();
    }

    void captionsLimitsAndStars()
    {
        // An unstarted session is enough here, because only captions, limits and the initial
        // locking are checked.
        offlineLink = std::make_unique<LinkSession>(*rig->store, *notifier);
        open(*offlineLink);
        QCOMPARE(window->windowTitle(), QStringLiteral("Administrator Setting"));
        QCOMPARE(window->Frame5->title(), QStringLiteral("Keyboard Auto-lock Setting: "));
        QCOMPARE(window->Frame2->title(), QStringLiteral("System authority Management: "));
        QCOMPARE(window->Frame3->title(), QStringLiteral("Change password: "));
        // The window must not offer minimise or maximise buttons.
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const struct {
            QLineEdit* field;
            int maxLength;
        } fields[] = {{window->Text8, 4}, {window->Text9, 6}, {window->Text2, 6}, {window->Text3, 6},
                      {window->Text4, 6}, {window->Text5, 4}, {window->Text6, 4}, {window->Text7, 4}};
        for (const auto& f : fields) {
            QCOMPARE(f.field->maxLength(), f.maxLength);
            QCOMPARE(f.field->echoMode(), QLineEdit::Password);
            // The mask character is taken from the style hint the field actually uses, not from a
            // setting on the field.
            QCOMPARE(QChar(f.field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, f.field)),
                     QLatin1Char('*'));
            // On failure the field's object name is printed, showing which field lacks a screen
            // reader name.
            QVERIFY2(!f.field->accessibleName().isEmpty(), qPrintable(f.field->objectName()));
        }
        QStringList texts;
        // The casts give the braced list a single element type; the radio button text is then read
        // back through qobject_cast.
        for (QWidget* w : {static_cast<QWidget*>(window->Option1[0]), static_cast<QWidget*>(window->Option1[1]),
                           static_cast<QWidget*>(window->Option2[0]), static_cast<QWidget*>(window->Option2[1])})
            texts << qobject_cast<QRadioButton*>(w)->text();
        // Index 0 of each pair is Unable or Guest and index 1 is Enable or Admin, matching store
        // values 0 and 1 in switchesShowTheStore.
        QCOMPARE(texts, (QStringList{"Unable", "Enable", "Guest", "Admin"}));
        QStringList labels;
        for (const char* name : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
                                 "Label11", "Label12"})
            labels << window->findChild<QLabel*>(QLatin1String(name))->text();
        QCOMPARE(labels, (QStringList{"Password:", "Password:", "Authority Management:", "Old Password:",
                                      "New Password:", "Confirm Password:", "Keyboard Auto-lock:", "Old Password:",
                                      "New Password:", "Confirm Password:"}));
        // Every control a screen reader reaches has a name.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Hidden widgets, group boxes and labels are skipped; every other child must expose a
            // non-empty accessible name.
            if (!w->isVisible() || qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
        // Both groups start locked, online or not.
        QVERIFY(allEnabled(lockSwitches(), false));
        QVERIFY(allEnabled(adminControls(), false));
    }

    void switchesShowTheStore_data()
    {
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("rights");
        QTest::newRow("unlocked guest") << 0 << 0;
        QTest::newRow("locked admin") << 1 << 1;
    }
    void switchesShowTheStore()
    {
        QFETCH(int, lock);
        QFETCH(int, rights);
        // The values are written before the window exists, so a checked option can only come from
        // what the window reads out of the store. For example, lock 1 must check Option1[1].
        rig->store->ParamTable[kSlotSing][addr::KeyboardAutoLock].value = lock;
        rig->store->ParamTable[kSlotSing][addr::Rights].value = rights;
        offlineLink = std::make_unique<LinkSession>(*rig->store, *notifier);
        open(*offlineLink);
        QVERIFY(window->Option1[static_cast<std::size_t>(lock)]->isChecked());
        QVERIFY(window->Option2[static_cast<std::size_t>(rights)]->isChecked());
    }

    // Offline every OK button says so and sends nothing; the change buttons too, when the
    // link went down after the administrator password was verified.
    void offlineOkButtons()
    {
        // The administrator password is verified while online so the change buttons are enabled
        // before the link drops.
        QVERIFY(startOnline());
        Type(window->Text9, kAdminPassword);
        press(window->Command5);
        QVERIFY(allEnabled(adminControls(), true));
        // The link goes down after the verification; the warnings and sent frames are then cleared
        // so only the four presses below count.
        rig->session->ToggleLink();
        rig->ClearSent();
        notifier->warnings.clear();
        Type(window->Text8, kLockPassword);
        Type(window->Text2, kAdminPassword);
        Type(window->Text3, QStringLiteral("111111"));
        Type(window->Text4, QStringLiteral("111111"));
        for (QPushButton* ok : {window->Command4, window->Command5, window->Command6, window->Command7})
            press(ok);
        // Each of the four OK buttons produced exactly one offline warning and no frame.
        QCOMPARE(notifier->warnings, QStringList(4, kOnlineFirst));
        QVERIFY(rig->CommandFrames().isEmpty());
    }

    // The digit rule of the verify fields: nothing reaches the processor.
    void verifyChecksTheText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Each row with a wrong character is exactly as long as its field requires, for example
        // "1234a6" has six characters. So the length check alone would accept it, and the digit
        // message must come from the digit rule.
        QTest::newRow("admin, 5 digits for 6") << "Text9" << "12345" << "Please enter 6 digits!";
        QTest::newRow("admin, a letter") << "Text9" << "1234a6" << kDigitsOnly;
        QTest::newRow("admin, a sign") << "Text9" << "-12345" << kDigitsOnly;
        QTest::newRow("admin, a point") << "Text9" << "1.2345" << kDigitsOnly;
        QTest::newRow("admin, a space") << "Text9" << "123 45" << kDigitsOnly;
        // An empty field gives no message, but focus still returns to it.
        QTest::newRow("admin, empty: focus only") << "Text9" << "" << "";
        QTest::newRow("lock, 3 digits for 4") << "Text8" << "246" << "Please enter 4 digits!";
        QTest::newRow("lock, a letter") << "Text8" << "24x8" << kDigitsOnly;
        QTest::newRow("lock, empty: focus only") << "Text8" << "" << "";
    }
    void verifyChecksTheText()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QVERIFY(startOnline());
        auto* edit = window->findChild<QLineEdit*>(field);
        Type(edit, typed);
        // Text9 belongs to Command5 and Text8 to Command4.
        press(field == QLatin1String("Text9") ? window->Command5 : window->Command4);
        QCOMPARE(notifier->warnings, message.isEmpty() ? QStringList{} : QStringList{message});
        // In every row, including the silent empty ones, focus goes back to the field that was
        // checked.
        QCOMPARE(window->focusWidget(), edit);
        QVERIFY(rig->CommandFrames().isEmpty());
        QVERIFY(allEnabled(lockSwitches(), false));
        QVERIFY(allEnabled(adminControls(), false));
    }

    // Enter in a password field presses the OK of its own box; no button is the default.
    void enterPressesTheOkOfItsOwnBox_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kind");
        QTest::newRow("administrator password") << "Text9" << kAdminPassword << int(PasswordAdmin);
        QTest::newRow("keyboard auto-lock password") << "Text8" << kLockPassword << int(PasswordKeyboard);
    }
    void enterPressesTheOkOfItsOwnBox()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, kind);
        QVERIFY(startOnline());
        // No button may be the default, so the verification below can only come from the field's
        // own Enter handling.
        for (QPushButton* b : window->findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
        auto* edit = window->findChild<QLineEdit*>(field);
        edit->setFocus();
        Type(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // QTRY_VERIFY polls with events running, so the processor's reply may arrive after the key
        // press returns.
        QTRY_VERIFY(verified(kind));
        // Only the box where Enter was pressed is verified; the other kind stays unverified.
        QVERIFY(!verified(kind == PasswordAdmin ? PasswordKeyboard : PasswordAdmin));
        QVERIFY(allEnabled(kind == PasswordAdmin ? adminControls() : lockSwitches(), true));
        QVERIFY(notifier->warnings.isEmpty());
    }

    // Each switch opens only with its own password, which the processor checks.
    void switchesOpenAfterTheirVerification()
    {
        QVERIFY(startOnline());
        // 135791 passes the length and digit rules, so the "Wrong password!" refusal can only come
        // from the processor.
        Type(window->Text9, QStringLiteral("135791"));
        press(window->Command5);
        QCOMPARE(notifier->warnings, QStringList{QStringLiteral("Wrong password!")});
        QCOMPARE(window->focusWidget(), window->Text9);
        QVERIFY(allEnabled(adminControls(), false));

        Type(window->Text9, kAdminPassword);
        press(window->Command5);
        QVERIFY(verified(PasswordAdmin));
        QVERIFY(allEnabled(adminControls(), true));
        QVERIFY(allEnabled(lockSwitches(), false));  // the administrator password does not open the lock

        Type(window->Text8, QStringLiteral("2469"));
        press(window->Command4);
        // The wrong lock password adds the second warning and opens nothing.
        QCOMPARE(notifier->warnings.size(), 2);
        QVERIFY(allEnabled(lockSwitches(), false));
        Type(window->Text8, kLockPassword);
        press(window->Command4);
        QVERIFY(allEnabled(lockSwitches(), true));
        // The right lock password opens the switches without adding a warning.
        QCOMPARE(notifier->warnings.size(), 2);
    }

    // The switches write their item into the store and the processor.
    void switchesWriteTheirItems()
    {
        QVERIFY(startOnline());
        // Locked before the verification.
        Choose(window->Option1[1]);
        Choose(window->Option2[1]);
        QVERIFY(window->Option1[0]->isChecked() && window->Option2[0]->isChecked());
        QCOMPARE(rig->store->ParamTable[kSlotSing][addr::KeyboardAutoLock].value, 0);
        QVERIFY(rig->CommandFrames().isEmpty());
        Type(window->Text8, kLockPassword);
        press(window->Command4);
        Type(window->Text9, kAdminPassword);
        press(window->Command5);
        // Reads the value the processor holds at kSlotSing for the given address.
        const auto processor = [this](int address) {
            return rig->emulator->Inspect(
                [address](const emu::Processor& p) { return p.WorkingSet().at(kSlotSing, address).value; });
        };
        // The store and the processor are compared right after the click without polling, so the
        // write must be done when the click returns.
        Choose(window->Option1[1]);
        QCOMPARE(rig->store->ParamTable[kSlotSing][addr::KeyboardAutoLock].value, 1);
        QCOMPARE(processor(addr::KeyboardAutoLock), 1);
        Choose(window->Option2[1]);
        QCOMPARE(rig->store->ParamTable[kSlotSing][addr::Rights].value, 1);
        QCOMPARE(processor(addr::Rights), 1);
        // Switching back writes 0, so both values travel to the store and the processor.
        Choose(window->Option2[0]);
        QVERIFY(window->Option2[0]->isChecked());
        QCOMPARE(rig->store->ParamTable[kSlotSing][addr::Rights].value, 0);
        QCOMPARE(processor(addr::Rights), 0);
        QVERIFY(notifier->warnings.isEmpty());
    }

    // The checks of a password change in their order, each with its field.
    void changeChecksInOrder_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("typed");  // old, new, confirm
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");          // 0 old, 1 new, 2 confirm
        const QString six = QStringLiteral("Please enter 6 digits!");
        // The rows follow the order of the checks: for each of old, new and confirm comes
        // emptiness, then the digit rule, then length, and finally the match of new and confirm.
        QTest::newRow("old empty") << true << QStringList{"", "", ""} << "Please enter old password." << 0;
        QTest::newRow("old with a letter") << true << QStringList{"13579a", "", ""} << kDigitsOnly << 0;
        QTest::newRow("old short") << true << QStringList{"13579", "", ""} << six << 0;
        QTest::newRow("new empty") << true << QStringList{"135790", "", ""} << "Please enter your new password." << 1;
        QTest::newRow("new with a point") << true << QStringList{"135790", "1.3456", ""} << kDigitsOnly << 1;
        // Confirm repeats the short new password so that only the length of the new one can fail.
        QTest::newRow("new short") << true << QStringList{"135790", "12345", "12345"} << six << 1;
        QTest::newRow("confirm empty") << true << QStringList{"135790", "123456", ""}
                                       << "Please confirm your new password!" << 2;
        QTest::newRow("confirm short") << true << QStringList{"135790", "123456", "1234"} << six << 2;
        QTest::newRow("confirm differs") << true << QStringList{"135790", "123456", "123457"}
                                         << "Sorry! The password you confirmed is different to your new password!" << 1;
        // The keyboard box applies the same order with the four-digit rule.
        QTest::newRow("lock old short") << false << QStringList{"246", "1234", "1234"} << "Please enter 4 digits!" << 0;
        QTest::newRow("lock confirm differs") << false << QStringList{"2468", "1234", "4321"}
                                              << "Sorry! The password you confirmed is different to your new password!"
                                              << 1;
    }
    void changeChecksInOrder()
    {
        QFETCH(bool, admin);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QVERIFY(startOnline());
        // The keyboard change box is an administrator control too, so the administrator password
        // opens both boxes.
        Type(window->Text9, kAdminPassword);
        press(window->Command5);
        // Frames from the verification are dropped, so any frame sent by a change attempt would
        // show below.
        rig->ClearSent();
        const QList<QLineEdit*> fields = admin ? QList<QLineEdit*>{window->Text2, window->Text3, window->Text4}
                                               : QList<QLineEdit*>{window->Text5, window->Text6, window->Text7};
        for (int k = 0; k < 3; ++k)
            Type(fields[k], typed[k]);
        press(admin ? window->Command6 : window->Command7);
        QCOMPARE(notifier->warnings, QStringList{message});
        QCOMPARE(window->focusWidget(), fields[focus]);
        QVERIFY(rig->CommandFrames().isEmpty());
    }

    // The processor refuses a wrong old password and keeps a changed one.
    void changeWithTheProcessor_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("changed");
        // Each box reports success with its own text, compared exactly as given.
        QTest::newRow("administrator") << true << kAdminPassword << "802468" << "密码修改成功！";
        QTest::newRow("keyboard lock") << false << kLockPassword << "9753" << "Password is changed.";
    }
    void changeWithTheProcessor()
    {
        QFETCH(bool, admin);
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, changed);
        QVERIFY(startOnline());
        // The administrator verification is needed for either box, since Command7 is among the
        // administrator controls.
        Type(window->Text9, kAdminPassword);
        press(window->Command5);
        const QList<QLineEdit*> fields = admin ? QList<QLineEdit*>{window->Text2, window->Text3, window->Text4}
                                               : QList<QLineEdit*>{window->Text5, window->Text6, window->Text7};
        QPushButton* ok = admin ? window->Command6 : window->Command7;
        QString wrongOld = oldPassword;
        // Only the first digit changes, '1' to '2' and any other digit to '1': 135790 becomes
        // 235790 and 2468 becomes 1468. The length and digits stay valid, so only the processor
        // can refuse it.
        wrongOld[0] = wrongOld[0] == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
        Type(fields[0], wrongOld);
        Type(fields[1], newPassword);
        Type(fields[2], newPassword);
        press(ok);
        // The refused change is the only warning so far.
        QCOMPARE(notifier->warnings, QStringList{QStringLiteral("Password change failed.")});

        // Only the old field is retyped; new and confirm still hold the new password.
        Type(fields[0], oldPassword);
        press(ok);
        QCOMPARE(notifier->warnings.last(), changed);

        // The new password opens its switch; the old one no longer does.
        QLineEdit* verifyField = admin ? window->Text9 : window->Text8;
        QPushButton* verifyButton = admin ? window->Command5 : window->Command4;
        // The processor must now refuse the old password.
        Type(verifyField, oldPassword);
        press(verifyButton);
        QCOMPARE(notifier->warnings.last(), QStringLiteral("Wrong password!"));
        Type(verifyField, newPassword);
        press(verifyButton);
        QVERIFY(verified(admin ? PasswordAdmin : PasswordKeyboard));
    }

    // Closing releases both verifications.
    void closingReleasesBoth()
    {
        // Both kinds are verified first, so closing has two verifications to release.
        QVERIFY(startOnline());
        Type(window->Text8, kLockPassword);
        press(window->Command4);
        Type(window->Text9, kAdminPassword);
        press(window->Command5);
        QVERIFY(verified(PasswordKeyboard) && verified(PasswordAdmin));
        // Frames from the two verifications are dropped, so only frames sent by closing are
        // counted.
        rig->ClearSent();
        window->close();
        // These are checked right after close() without polling, so both releases are done when
        // close returns.
        QVERIFY(!verified(PasswordKeyboard));
        QVERIFY(!verified(PasswordAdmin));
        const QList<QByteArray> frames = rig->CommandFrames();
        // Two frames are sent on close, one per verification released.
        QCOMPARE(frames.size(), 2);
        QVERIFY(notifier->warnings.isEmpty());
    }

    // The window as the program opens it (deleted when it closes) meets a second close,
    // or a verify, while the processor is slow to answer: the second close is ignored,
    // nothing new is sent after the release, no answer is shown for a closed window, and
    // the window goes only once everything that waited for the processor has returned.
    void closingWhileTheProcessorIsSlow_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("verifyFrames");
        // verifyFrames is the number of verify frames expected before the two releases. "Esc,
        // verify" expects none, because a verify after the close must send nothing.
        QTest::newRow("Esc, Esc") << "close" << "close" << 0;
        QTest::newRow("Esc, verify") << "close" << "verify" << 0;
        // 1111 has four digits and passes the window's checks, so it reaches the processor, which
        // refuses it.
        QTest::newRow("refused verify, Esc") << "refused" << "close" << 1;
        QTest::newRow("accepted verify, Esc") << "verify" << "close" << 1;
    }
    void closingWhileTheProcessorIsSlow()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, verifyFrames);
        // The reply time-out is long, so the delayed replies are waited for, not retried.
        QVERIFY(startOnline(PatientTiming()));
        // The fixture's window is dropped, so only the window opened here is involved.
        window.reset();
        auto* opened = new frmAdministrator(AdminServices{*rig->store, *rig->session, *notifier, skin});
        // With WA_DeleteOnClose, Qt deletes the window on close and the QPointer turns null.
        opened->setAttribute(Qt::WA_DeleteOnClose);
        opened->show();
        const QPointer<frmAdministrator> alive(opened);
        // Once the window is gone an action does nothing. "close" presses Escape; the others type
        // the right or the refused lock password and press the lock OK.
        const auto act = [&](const QString& what) {
            if (!alive)
                return;
            if (what == QLatin1String("close")) {
                QTest::keyClick(alive.data(), Qt::Key_Escape);
                return;
            }
            Type(alive->Text8, what == QLatin1String("refused") ? QStringLiteral("1111") : kLockPassword);
            press(alive->Command4);
        };
        rig->ClearSent();
        // The emulator is told to answer slowly, so the actions below meet a pending reply.
        QVERIFY(rig->emulator->Execute(QStringLiteral("delay 4 300")));
        bool aliveWhileWaiting = false;
        // The second action fires 60 ms in while the first is still waiting. The timers use the
        // session as their context object.
        QTimer::singleShot(60, rig->session.get(), [&] { act(second); });
        QTimer::singleShot(200, rig->session.get(), [&] { aliveWhileWaiting = !alive.isNull(); });
        // For aliveWhileWaiting to be true on the next line, the 200 ms timer must fire inside
        // act(first). So the first action waits for the processor with events running, and the
        // window still exists at 200 ms.
        act(first);
        QVERIFY(aliveWhileWaiting);
        // The window must be deleted once every pending wait has returned.
        QTRY_VERIFY(alive.isNull());
        QVERIFY(!verified(PasswordKeyboard));
        // No message of any kind may appear for the closed window; on failure all recorded
        // messages are printed, joined by '|'.
        QVERIFY2(notifier->all.isEmpty(), qPrintable(notifier->all.join(QLatin1Char('|'))));
        // Each release once, after any verify.
        QList<int> operations;
        // As this test reads the frames, byte 1 holds the command and byte 4 the password
        // operation.
        for (const QByteArray& frame : rig->CommandFrames())
            if (static_cast<unsigned char>(frame[1]) == PasswordCommand)
                operations << frame[4];
        // For example, "accepted verify, Esc" must give Verify, Release, Release, so each release
        // is sent once and after any verify.
        QList<int> expected(verifyFrames, PasswordVerify);
        expected << PasswordRelease << PasswordRelease;
        QCOMPARE(operations, expected);
    }
};

QTEST_MAIN(TestAdministratorSetting)
#include "test_administrator_setting.moc"
