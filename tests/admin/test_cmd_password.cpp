// The password dialog: captions of its input modes, the checks of the typed
// text, and the processor's verdict (emulator).

#include "LinkRig.h"
#include "admin/CmdPassword.h"
#include "link/FrameCodec.h"
#include "support/RecordingNotifier.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vt;
using namespace vt::test;

// Each test function and data row gets a new notifier and rig; unlike the window tests, no store
// defaults are built here.
class TestCmdPassword : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<LinkRig> rig;

    bool startSynced()
    {
        emu::EmulatorOptions options;
        options.heartbeatMs = 100;
        options.processor.adminPassword = QStringLiteral("135790");
        options.processor.keyboardPassword = QStringLiteral("2468");
        QString error;
        // Long reply time-out timing is used, so replies are waited for rather than retried.
        if (!rig->Start(options, PatientTiming(), &error)) {
            qWarning() << error;
            return false;
        }
        return rig->WaitSynced();
    }

private slots:
    void init()
    {
        notifier = std::make_unique<RecordingNotifier>();
        rig = std::make_unique<LinkRig>(*notifier);
    }
    void cleanup()
    {
        rig.reset();
        notifier.reset();
    }

    void inputModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        // Both modes share the label, the mask and a six-character limit; only the window title
        // differs.
        QTest::newRow("1") << 1 << "Administrator permission confirmation";
        QTest::newRow("2") << 2 << "Panel unlock";
    }
    void inputModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        // A never-started session is enough here, because the dialog's static state needs no
        // processor.
        LinkSession offline(*rig->store, *notifier);
        CmdPassword dialog(*rig->store, offline, *notifier);
        dialog.setInputMode(mode);
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.Label1->text(), QStringLiteral("Please enter the administrator password:"));
        QCOMPARE(dialog.Text1->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.Text1->maxLength(), 6);
        QCOMPARE(dialog.Command1->text(), QStringLiteral("OK"));
        QVERIFY(dialog.isModal());
    }

    // Text the processor is never asked about; the dialog stays open.
    void typedTextIsCheckedFirst_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString digits = QStringLiteral("Your password must contain numeric characters 0-9.");
        // An empty field gives no message and keeps the dialog open.
        QTest::newRow("empty") << 1 << "" << "";
        QTest::newRow("letter") << 1 << "12a456" << digits;
        QTest::newRow("sign") << 2 << "-123" << digits;
        QTest::newRow("point") << 2 << "1.23" << digits;
        QTest::newRow("space") << 2 << " 123" << digits;
        QTest::newRow("five digits, administrator") << 1 << "12345" << "Please enter 6 digits!";
        // The panel mode wants four digits, yet the six-character limit lets six be entered, and
        // the length rule refuses them without asking the processor.
        QTest::newRow("six digits, panel") << 2 << "123456" << "Please enter 4 digits!";
    }
    void typedTextIsCheckedFirst()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QVERIFY(startSynced());
        CmdPassword dialog(*rig->store, *rig->session, *notifier);
        dialog.setInputMode(mode);
        dialog.show();
        // setText places the text directly, bypassing key handling, so the checks see exactly the
        // row's text.
        dialog.Text1->setText(text);
        // Frames sent during sync are dropped, so any frame caused by the click would show.
        rig->ClearSent();
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QCOMPARE(notifier->warnings, message.isEmpty() ? QStringList{} : QStringList{message});
        QVERIFY(rig->CommandFrames().isEmpty());
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.OK());
    }

    // The processor decides; Enter presses OK.
    void processorVerifiesThePassword_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("kind");
        QTest::newRow("administrator") << 1 << "111111" << "135790" << int(PasswordAdmin);
        QTest::newRow("panel unlock") << 2 << "1111" << "2468" << int(PasswordKeyboard);
    }
    void processorVerifiesThePassword()
    {
        QFETCH(int, mode);
        QFETCH(QString, wrong);
        QFETCH(QString, right);
        QFETCH(int, kind);
        QVERIFY(startSynced());
        CmdPassword dialog(*rig->store, *rig->session, *notifier);
        dialog.setInputMode(mode);
        dialog.show();
        dialog.Text1->setText(wrong);
        // The wrong password passes the local checks; the processor's refusal leaves the dialog
        // open and OK() false.
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QCOMPARE(notifier->warnings, QStringList{QStringLiteral("Wrong password!")});
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.OK());

        dialog.Text1->setText(right);
        // Enter in the field has the same effect as clicking OK.
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        // OK() is read right after the key press without polling, so the verdict is in by the time
        // it returns.
        QVERIFY(dialog.OK());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Only the earlier refusal was reported.
        QCOMPARE(notifier->warnings.size(), 1);
        QVERIFY(rig->emulator->Inspect([&](const emu::Processor& p) { return p.Verified(kind); }));
    }

    // Without a reply the dialog stays open, with nothing more said.
    void failedSendLeavesTheDialogOpen()
    {
        QVERIFY(startSynced());
        // With the link down, no reply comes back. The dialog stays open and reports nothing, not
        // even an offline warning.
        rig->session->ToggleLink();
        CmdPassword dialog(*rig->store, *rig->session, *notifier);
        dialog.show();
        dialog.Text1->setText(QStringLiteral("135790"));
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.OK());
        QVERIFY(notifier->all.isEmpty());
    }

    // The program's prompt shows the dialog modally and answers its OK.
    void promptShowsTheDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::newRow("verified") << "135790" << true;
        QTest::newRow("closed") << "" << false;
    }
    void promptShowsTheDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QVERIFY(startSynced());
        DialogPasswordPrompt prompt(*rig->store, *rig->session, *notifier);
        // The timer fires while Ask runs the dialog's modal loop and finds the dialog as the
        // active modal widget. A failing check here returns from the lambda only, and the failure
        // is still recorded.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<CmdPassword*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Ask with InputAdministrator opens the dialog in mode 1.
            QCOMPARE(dialog->inputMode(), 1);
            if (typed.isEmpty()) {
                // An empty row closes the dialog without verifying, so Ask must return false.
                dialog->reject();
                return;
            }
            dialog->Text1->setText(typed);
            dialog->Command1->click();
        });
        // Ask returns true only for the verified row.
        QCOMPARE(prompt.Ask(InputAdministrator), ok);
    }
};

QTEST_MAIN(TestCmdPassword)
#include "test_cmd_password.moc"
