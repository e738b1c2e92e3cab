// The communication log window on the real link against the emulator: what reaches the
// log while the window is open or closed, the heartbeat switch, the 200 ms display, the
// spill of a long log into the log file, the double-click save, and masked passwords.

#include "LinkRig.h"
#include "link/CommLog.h"
#include "link/FrameCodec.h"
#include "link/ui/CommIndicator.h"
#include "support/RecordingNotifier.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vt;
using namespace vt::test;

namespace {

const QString kHeartbeatOut = QStringLiteral("\n发送同步字FF");
const QString kHeartbeatIn = QStringLiteral("\n接收: FF");

QString ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestCommIndicator : public QObject {
    Q_OBJECT

    RecordingNotifier notifier;
    std::unique_ptr<LinkRig> rig;
    CommLog log;
    QTemporaryDir folder;
    QPointer<CommIndicator> window;

    QString logFile() const { return folder.filePath(CommIndicator::kLogFileName); }

    bool startLink(emu::EmulatorOptions options = {})
    {
        rig = std::make_unique<LinkRig>(notifier);
        options.heartbeatMs = 100;
        QString error;
        if (!rig->Start(options, FastTiming(), &error)) {
            qWarning() << error;
            return false;
        }
        rig->session->SetCommLog(&log);
        return rig->WaitSynced(10000);
    }

    void open()
    {
        window = new CommIndicator(log, logFile());
        window->show();
    }

    // Waits until the window's own timer showed everything the log holds now.
    bool waitShown()
    {
        return LinkRig::WaitFor([this] { return window->text()->toPlainText() == log.text(); }, 3000);
    }

private slots:
    void init()
    {
        log = CommLog();
    }

    void cleanup()
    {
        delete window;
        rig.reset();
        QFile::remove(logFile());
        QFile::remove(CommIndicator::PreviousLogFile(logFile()));
    }

    void withTheWindowClosedNothingIsLogged()
    {
        QVERIFY(startLink());
        // Search, identification, full read and heartbeats have all happened.
        QVERIFY(rig->session->FullRead(0, true, RecallModeBlock));
        LinkRig::WaitFor([] { return false; }, 300);
        QVERIFY(log.text().isEmpty());

        open();
        QVERIFY(log.logOn());
        QVERIFY(rig->session->FullRead(0, true, RecallModeBlock));
        QVERIFY(log.text().contains(QStringLiteral("\n发送: FE,")));
        QVERIFY(log.text().contains(QStringLiteral("\n接收: FE,")));
        QVERIFY(waitShown());

        window->close();
        QVERIFY(!log.logOn());
        const QString before = log.text();
        QVERIFY(rig->session->FullRead(0, true, RecallModeBlock));
        LinkRig::WaitFor([] { return false; }, 300);
        QCOMPARE(log.text(), before);
    }

    // Off, the processor's heartbeats leave no lines either way; on, every heartbeat sent
    // adds its line and every one received starts or extends a receive line.
    void heartbeatsFollowTheSyncByteSwitch()
    {
        QVERIFY(startLink());
        open();
        QPushButton* button = window->syncByteButton();
        QVERIFY(button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!log.syncByteLogging());
        QVERIFY(!button->isChecked());
        window->Text1_DblClick();

        // Several heartbeats each way (200 ms out, 100 ms in).
        const int framesBefore = int(rig->sent.size());
        QVERIFY(LinkRig::WaitFor([&] { return rig->sent.size() >= framesBefore + 3; }, 5000));
        QCOMPARE(log.text(), QString());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(log.syncByteLogging());
        QVERIFY(LinkRig::WaitFor([&] { return log.text().count(kHeartbeatOut) >= 2; }, 5000));
        QVERIFY(log.text().contains(kHeartbeatIn));
        // Nothing but heartbeats crosses the link now.
        const QStringList lines = log.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const bool heartbeatIn = line.startsWith(QStringLiteral("接收: FF"))
                                     && line.mid(4).remove(QStringLiteral("FF")).isEmpty();
            QVERIFY2(line == QStringLiteral("发送同步字FF") || heartbeatIn, qPrintable(line));
        }
        QVERIFY(waitShown());
    }

    // The display follows the log every 200 ms; past 60000 characters the whole log goes
    // to the file as one line and the display starts empty again.
    void aLongLogSpillsToTheFile()
    {
        QVERIFY(startLink());
        QFile stale(logFile());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("from an earlier run\n");
        stale.close();
        open();
        QVERIFY(!QFile::exists(logFile()));
        // Heartbeats off, so that only the reads below write to the log.
        QTest::mouseClick(window->syncByteButton(), Qt::LeftButton);

        window->timer()->stop();
        while (log.text().size() <= CommIndicator::kSpillLength)
            QVERIFY(rig->session->FullRead(0, true, RecallModeBlock));
        const QString spilled = log.text();
        window->timer()->start();
        QVERIFY(LinkRig::WaitFor([this] { return QFile::exists(logFile()); }, 3000));
        QCOMPARE(ReadFile(logFile()), spilled + QLatin1Char('\n'));
        QVERIFY(log.text().isEmpty());
        QVERIFY(window->text()->toPlainText().isEmpty());

        // What comes after shows from an empty display, and nothing more is written yet.
        QVERIFY(rig->session->FullRead(0, true, RecallModeBlock));
        QVERIFY(waitShown());
        QVERIFY(window->text()->toPlainText().size() < CommIndicator::kSpillLength);
        QCOMPARE(ReadFile(logFile()), spilled + QLatin1Char('\n'));
    }

    void doubleClickSavesAndEmpties()
    {
        QVERIFY(startLink());
        open();
        QVERIFY(rig->session->FullRead(0, true, RecallModeBlock));
        QVERIFY(waitShown());
        const QString first = log.text();
        QTest::mouseDClick(window->text()->viewport(), Qt::LeftButton);
        QVERIFY(log.text().isEmpty());
        QVERIFY(window->text()->toPlainText().isEmpty());

        QVERIFY(rig->session->FullRead(0, true, RecallModeBlock));
        const QString second = log.text();
        QTest::mouseDClick(window->text()->viewport(), Qt::LeftButton);
        QCOMPARE(ReadFile(logFile()), first + QLatin1Char('\n') + second + QLatin1Char('\n'));
    }

    // The switch and the text are found by name; the switch tells its state and the text
    // its content.
    void controlsAreNamed()
    {
        QVERIFY(startLink());
        open();
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window->syncByteButton());
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("联机命令显示开关"));
        QVERIFY(button->state().checked);
        QTest::mouseClick(window->syncByteButton(), Qt::LeftButton);
        QVERIFY(!button->state().checked);

        QVERIFY(rig->session->FullRead(0, true, RecallModeBlock));
        QVERIFY(waitShown());
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(window->text());
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("通信记录"));
        QVERIFY(text->state().readOnly);
        QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()), log.text());
    }

    void passwordDigitsNeverReachTheFile()
    {
        emu::EmulatorOptions options;
        options.processor.adminPassword = QStringLiteral("913572");
        QVERIFY(startLink(options));
        open();
        rig->store->DigitsToBuffer(QStringLiteral("913572"), 0);
        QCOMPARE(rig->session->PasswordCommand(PasswordAdmin, PasswordVerify), PasswordReply::Accepted);
        rig->store->DigitsToBuffer(QStringLiteral("4680"), 0);
        rig->session->PasswordCommand(PasswordKeyboard, PasswordVerify);
        QVERIFY(waitShown());
        QTest::mouseDClick(window->text()->viewport(), Qt::LeftButton);

        const QString saved = ReadFile(logFile());
        QVERIFY(saved.contains(QStringLiteral("发送: FE,08,00,02,00,0D,**,**,**,**,**,**,**")));
        QVERIFY(saved.contains(QStringLiteral("发送: FE,08,00,00,00,0B,**,**,**,**,**")));
        for (const char* digits : {"09,01,03,05,07,02", "04,06,08,00", "913572", "4680"})
            QVERIFY2(!saved.contains(QLatin1String(digits)), digits);
    }

    // What is put in the log file's place after the window opened is never written: a pipe
    // (opening it for writing would wait for a reader and freeze the window) stays an empty
    // pipe, a link leaves the file it leads to as it was. The save goes on working once
    // the place is free again.
    void logFileIsWrittenOnlyAsARegularFile_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to another file") << "link";
    }
    void logFileIsWrittenOnlyAsARegularFile()
    {
        QFETCH(QString, planted);
        open();
        window->timer()->stop();
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious\n");
        file.close();
        if (planted == QLatin1String("pipe")) {
            if (QProcess::execute(QStringLiteral("mkfifo"), {logFile()}) != 0)
                QSKIP("no pipes can be made here");
        } else {
#ifdef Q_OS_WIN
            QSKIP("QFile::link makes a shortcut on Windows, a plain file that nothing follows");
#endif
            QVERIFY(QFile::link(victim, logFile()));
        }
        log.ReportReceived(QByteArray(8, '\x55'));
        QTest::mouseDClick(window->text()->viewport(), Qt::LeftButton);  // returns: nothing waits for a reader
        QVERIFY(log.text().isEmpty());
        QCOMPARE(ReadFile(victim), QStringLiteral("precious\n"));
        const QFileInfo place(logFile());
        QVERIFY(planted == QLatin1String("pipe") ? !place.isFile() && place.exists() : place.isSymLink());

        QVERIFY(QFile::remove(logFile()));
        log.ReportReceived(QByteArray(2, '\x55'));
        const QString saved = log.text();
        QTest::mouseDClick(window->text()->viewport(), Qt::LeftButton);
        QCOMPARE(ReadFile(logFile()), saved + QLatin1Char('\n'));
    }

    // A noisy device cannot grow the log file without end: past its cap the file becomes
    // the previous one and a new one starts, so the two keep the newest traffic, at least
    // one cap's worth, within twice the cap.
    void logFileIsCapped()
    {
        open();
        window->timer()->stop();
        const QByteArray report(60, '\x55');
        qint64 saved = 0;
        QString last;
        while (saved < 3 * CommIndicator::kMaxLogFileBytes) {
            while (log.text().size() < CommIndicator::kSpillLength - 200)
                log.ReportReceived(report);
            last = log.text();
            saved += last.toUtf8().size() + 1;
            QTest::mouseDClick(window->text()->viewport(), Qt::LeftButton);
        }
        const QFileInfo current(logFile());
        const QFileInfo previous(CommIndicator::PreviousLogFile(logFile()));
        QCOMPARE(previous.fileName(), QStringLiteral("CommIndicator.old.txt"));
        QVERIFY(current.size() <= CommIndicator::kMaxLogFileBytes);
        QVERIFY(previous.size() <= CommIndicator::kMaxLogFileBytes);
        QVERIFY(current.size() + previous.size() >= CommIndicator::kMaxLogFileBytes);
        QVERIFY(ReadFile(logFile()).endsWith(last + QLatin1Char('\n')));
        // Opening the window again starts both afresh.
        delete window;
        open();
        QVERIFY(!QFileInfo::exists(logFile()) && !QFileInfo::exists(previous.filePath()));
    }
};

QTEST_MAIN(TestCommIndicator)
#include "test_comm_indicator.moc"
