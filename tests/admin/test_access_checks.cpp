// The password checks when going online, against the processor emulator, and
// the setting that holds the built-in default administrator password.

#include "LinkRig.h"
#include "admin/AccessSettings.h"
#include "admin/OnlineAccessChecks.h"
#include "admin/PasswordPrompt.h"
#include "link/FrameCodec.h"
#include "support/RecordingNotifier.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// A user at the password dialog: types the passwords of the script one after the
// other, each verified by the processor, until one is accepted; "" (or the end of
// the script) closes the dialog.
class ScriptedUser : public PasswordPrompt {
public:
    // Keeps references to the store and the link, so both must outlive the user.
    ScriptedUser(ParamStore& store, LinkSession& link) : store_(store), link_(link) {}
    // Records the mode of every call, then tries the script's entries in order until the processor
    // accepts one.
    bool Ask(int inputMode) override
    {
        asked << inputMode;
        // The administrator mode is verified against the admin password, and every other mode
        // against the keyboard password.
        const int kind = inputMode == InputAdministrator ? PasswordAdmin : PasswordKeyboard;
        // Each entry is consumed, so a later Ask goes on where the last one stopped. An exhausted
        // script returns false without sending anything.
        while (!script.isEmpty()) {
            const QString typed = script.takeFirst();
            if (typed.isEmpty())
                return false;
            // The typed digits are put into the store's buffer at offset 0 before each verify
            // request.
            store_.DigitsToBuffer(typed, 0);
            // One verify request is sent per typed entry. For example, the script {"111111",
            // "135790"} sends two admin frames.
            if (link_.PasswordCommand(kind, PasswordVerify) == PasswordReply::Accepted)
                return true;
        }
        return false;
    }
    QStringList script;
    QList<int> asked;

private:
    ParamStore& store_;
    LinkSession& link_;
};

// Collects, in send order, byte 3 of each frame whose byte 1 is PasswordCommand.
QList<int> PasswordKinds(const QList<QByteArray>& frames)
{
    QList<int> kinds;
    for (const QByteArray& f : frames) {
        if (static_cast<unsigned char>(f.at(1)) == PasswordCommand)
            kinds << static_cast<unsigned char>(f.at(3));
    }
    return kinds;
}

} // namespace

class TestAccessChecks : public QObject {
    Q_OBJECT

private slots:
    // Each row sets the rights and auto-lock of the emulator's stored mode 0, both processor
    // passwords and the built-in default. It then lists the script typed, the password kinds
    // expected on the wire in order, the modes the dialog is asked in, and the one warning
    // expected (empty when going online succeeds).
    void checksWhenGoingOnline_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("adminPassword");     // the processor's
        QTest::addColumn<QString>("keyboardPassword");  // the processor's
        QTest::addColumn<QString>("setting");           // the built-in default
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<int>>("kindsSent");
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<QString>("message");

        const QString none;
        const QString admin = OnlineAccessChecks::kAdminRefusedText;
        const QString panel = OnlineAccessChecks::kPanelRefusedText;
        // A guest with the lock off sends no password command at all.
        QTest::newRow("guest, lock off") << 0 << 0 << "135790" << "2468" << "000000" << QStringList{}
                                         << QList<int>{} << QList<int>{} << none;
        // The admin password equals the built-in default: one kind-2 frame is sent, and the dialog
        // never opens.
        QTest::newRow("admin, built-in default") << 1 << 0 << "000000" << "2468" << "000000" << QStringList{}
                                                 << QList<int>{2} << QList<int>{} << none;
        // "000000" is refused, "111111" is refused, and "135790" is accepted. That gives three
        // kind-2 frames and one dialog in mode 1.
        QTest::newRow("admin, user knows it") << 1 << 0 << "135790" << "2468" << "000000"
                                              << QStringList{"111111", "135790"} << QList<int>{2, 2, 2}
                                              << QList<int>{1} << none;
        // After the built-in default is refused, "" closes the dialog. That leaves one frame and
        // the admin refusal warning.
        QTest::newRow("admin, user gives up") << 1 << 0 << "135790" << "2468" << "000000" << QStringList{""}
                                              << QList<int>{2} << QList<int>{1} << admin;
        // The keyboard password "0000" matches the first four digits of "000000": one kind-0 frame
        // is sent, with no dialog.
        QTest::newRow("lock, built-in default") << 0 << 1 << "135790" << "0000" << "000000" << QStringList{}
                                                << QList<int>{0} << QList<int>{} << none;
        QTest::newRow("lock, user knows it") << 0 << 1 << "135790" << "2468" << "000000" << QStringList{"2468"}
                                             << QList<int>{0, 0} << QList<int>{2} << none;
        QTest::newRow("lock, user gives up") << 0 << 1 << "135790" << "2468" << "000000" << QStringList{""}
                                             << QList<int>{0} << QList<int>{2} << panel;
        // "246813" matches the admin password, and its first four digits "2468" match the keyboard
        // password. The frames go kind 2, then kind 0.
        QTest::newRow("both, lock takes the first four digits of the setting")
            << 1 << 1 << "246813" << "2468" << "246813" << QStringList{} << QList<int>{2, 0} << QList<int>{}
            << none;
        // When the admin check is refused, the sequence ends: no kind-0 frame is sent, although
        // the lock is on.
        QTest::newRow("admin refused, lock never checked") << 1 << 1 << "135790" << "0000" << "000000"
                                                           << QStringList{""} << QList<int>{2} << QList<int>{1}
                                                           << admin;
    }
    void checksWhenGoingOnline()
    {
        QFETCH(int, rights);
        QFETCH(int, lock);
        QFETCH(QString, adminPassword);
        QFETCH(QString, keyboardPassword);
        QFETCH(QString, setting);
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, kindsSent);
        QFETCH(QList<int>, asked);
        QFETCH(QString, message);

        RecordingNotifier notifier;
        LinkRig rig(notifier);
        emu::EmulatorOptions options;
        options.heartbeatMs = 100;
        options.processor.adminPassword = adminPassword;
        options.processor.keyboardPassword = keyboardPassword;
        // Rights and auto-lock are written into slot 0 of the emulator's stored mode 0.
        rig.prepare = [&](emu::Processor& p) {
            p.StoredMode(0)[0][addr::Rights].value = rights;
            p.StoredMode(0)[0][addr::KeyboardAutoLock].value = lock;
        };
        QString error;
        QVERIFY2(rig.Start(options, PatientTiming(), &error), qPrintable(error));

        ScriptedUser user(*rig.store, *rig.session);
        user.script = typed;
        AccessSettings settings;
        settings.defaultAdminPassword = setting;
        int quits = 0;
        // The quit callback only counts, so a refusal does not end the test process.
        OnlineAccessChecks checks(*rig.store, *rig.session, notifier, user, settings, [&] { ++quits; });
        // The session runs these checks as its access checks, and the test then waits for online
        // to be reached.
        rig.session->SetAccessChecks([&] { return checks.Run(); });
        QSignalSpy refresh(rig.session.get(), &LinkSession::pageRefreshRequested);
        QSignalSpy busy(rig.session.get(), &LinkSession::busyChanged);

        const bool refused = !message.isEmpty();
        // Going online ends with the link idle again: busy went on and, unless the program quits, off.
        const int busyChanges = refused ? 1 : 2;
        // Waits up to 20000 ms for the quit or the page refresh, and for the busy changes.
        QVERIFY(LinkRig::WaitFor(
            [&] { return (refused ? quits > 0 : refresh.size() > 0) && busy.size() >= busyChanges; }, 20000));

        // Compares in send order, which also checks that the admin check comes before the lock
        // check.
        QCOMPARE(PasswordKinds(rig.CommandFrames()), kindsSent);
        QCOMPARE(user.asked, asked);
        QCOMPARE(notifier.warnings, refused ? QStringList{message} : QStringList{});
        QCOMPARE(quits, refused ? 1 : 0);
        // A user who cannot pass ends the program: the page is not refreshed then.
        QCOMPARE(refresh.size(), refused ? 0 : 1);
        QCOMPARE(busy.size(), busyChanges);
        // For an accepted administrator, the emulator must also hold the admin password as
        // verified.
        if (!refused && rights)
            QVERIFY(rig.emulator->Inspect([](const emu::Processor& p) { return p.Verified(PasswordAdmin); }));
    }

    void defaultPasswordSetting_data()
    {
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QString>("expected");
        // With the variable unset, the factory password is used.
        QTest::newRow("unset") << QByteArray() << AccessSettings::kFactoryAdminPassword;
        QTest::newRow("six digits") << QByteArray("314159") << QStringLiteral("314159");
        // Values that are not six digits fall back to the factory password, as this row and the
        // next show.
        QTest::newRow("five digits") << QByteArray("31415") << AccessSettings::kFactoryAdminPassword;
        QTest::newRow("a letter") << QByteArray("31415x") << AccessSettings::kFactoryAdminPassword;
    }
    void defaultPasswordSetting()
    {
        QFETCH(QByteArray, environment);
        QFETCH(QString, expected);
        // A null value unsets the variable rather than setting it to an empty value.
        if (environment.isNull())
            qunsetenv(AccessSettings::kAdminPasswordVariable);
        else
            qputenv(AccessSettings::kAdminPasswordVariable, environment);
        QCOMPARE(AccessSettings::FromEnvironment().defaultAdminPassword, expected);
        // Unsetting the variable again keeps later rows and tests free of a leftover value.
        qunsetenv(AccessSettings::kAdminPasswordVariable);
    }
};

// Runs without a GUI application, since these tests open no windows.
QTEST_GUILESS_MAIN(TestAccessChecks)
#include "test_access_checks.moc"
