/*
 * Checks the main editor window hosted in the frame window: what loading it sets up, its timers,
 * its opening and resized geometry, how its exit and minimise buttons act, and which frame menu
 * commands still fire after it unloads. init builds a fresh parameter store, notifier, frame and
 * window for every test, with a temporary program folder. cleanup destroys the frame, which takes
 * the window with it; the store is replaced only in the next init, so it outlives the frame that
 * holds a reference to it. The window is held by QPointer so a test can see it become null once
 * the frame drops it.
 */
#include "controls/MBtnFlag.h"
#include "controls/SkinImages.h"
#include "editor/MainWindowGeometry.h"
#include "editor/frmEQ.h"
#include "editor/mdiMain.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"
#include "support/RecordingNotifier.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vt;

namespace {
// The window's own buttons are skinned buttons that act on the release.
void Click(QWidget* button)
{
    // QTest::mouseClick sends both the press and the release, at a point just inside the button's
    // corner, so a handler that acts on the release is reached before Click returns.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    QTemporaryDir programFolder;
    std::unique_ptr<ParamStore> store;
    test::RecordingNotifier notifier;
    SkinImages skin;
    std::unique_ptr<mdiMain> frame;
    QPointer<frmEQ> window;

private slots:
    void init()
    {
        store = std::make_unique<ParamStore>();
        notifier = {};
        frame = std::make_unique<mdiMain>(*store);
        // The window gets the store, notifier, skin and temporary folder;
        // loadStepPreparesStoreFolderAndState expects the load step to create its own folder
        // inside that temporary one.
        window = new frmEQ({*store, notifier, skin, programFolder.path()});
        frame->LoadMainWindow(window);
        frame->resize(1400, 900);
        frame->show();
    }
    // Only the frame is reset here: the store it refers to is destroyed later, when the next init
    // replaces it.
    void cleanup() { frame.reset(); }

    void loadStepPreparesStoreFolderAndState()
    {
        QVERIFY(IsSet(store->state.mainWindowLoaded));
        QVERIFY(QDir(programFolder.filePath("Tarvo")).exists());
        QCOMPARE(store->GroupRange[10].last, 2600);
        QCOMPARE(store->ParamTable[0][7].gain, 400);
        QCOMPARE(store->state.currentPage, 0);
        QVERIFY(!IsSet(store->state.online));
        // Every check reads state that LoadMainWindow in init has already produced; the edit
        // history starts with its top at -1.
        QCOMPARE(window->history().historyTop(), -1);
        QCOMPARE(frame->windowTitle(), QString("Veltrane"));
    }

    void timersAreCreatedWithTheirIntervals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("running");
        // Each row gives a timer's object name, its interval in milliseconds and whether it runs
        // straight after loading; of these rows only the window move timer is expected to be
        // running.
        QTest::newRow("draw") << "tmrDrawWave" << 1 << false;
        QTest::newRow("idle") << "tmrNoOper" << 700 << false;
        QTest::newRow("fade") << "tmrGradient" << 70 << false;
        QTest::newRow("exit delay") << "Timer5" << 700 << false;
        QTest::newRow("wheel keys") << "Timer7" << 10 << false;
        QTest::newRow("window move") << "tmrMoveWindow" << 150 << true;
        QTest::newRow("move time-out") << "tmrMoveTimeout" << 1000 << false;
        QTest::newRow("long press") << "tmrLongPress" << 50 << false;
        QTest::newRow("key reset") << "timerToneReset" << 500 << false;
        QTest::newRow("use once") << "tmrUseOnce" << 15 << false;
    }
    void timersAreCreatedWithTheirIntervals()
    {
        QFETCH(QString, name);
        QFETCH(int, interval);
        QFETCH(bool, running);
        QTimer* t = window->timer(name);
        QVERIFY(t);
        // The object name is compared as well, so a lookup that returned some other timer fails
        // here.
        QCOMPARE(t->objectName(), name);
        QCOMPARE(t->interval(), interval);
        QCOMPARE(t->isActive(), running);
    }

    // The link's timers are the session's; the window takes them over with the link.
    void linkTimersJoinTheWindowsWithTheLink_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("running");
        QTest::newRow("link tick") << "tmrCommBaseTicks" << 50 << true;
        QTest::newRow("start sync") << "tmrStartSync" << 100 << true;
        QTest::newRow("reply time-out") << "TimeOuter" << 600 << false;
    }
    void linkTimersJoinTheWindowsWithTheLink()
    {
        QFETCH(QString, name);
        QFETCH(int, interval);
        QFETCH(bool, running);
        // The link's timers do not exist before AttachLink, appear once the session starts, and
        // the exit button must stop them and set the closing flag.
        QVERIFY(!window->timer(name));
        LinkSession link(*store, notifier);
        window->AttachLink(link);
        link.Start();
        QTimer* t = window->timer(name);
        QVERIFY(t);
        QCOMPARE(t->interval(), interval);
        QCOMPARE(t->isActive(), running);
        Click(window->exitButton());
        QVERIFY(!t->isActive());
        QVERIFY(IsSet(store->state.closing));
    }

    void openingPosition_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("rect");
        // 1080 px high: Top 560 twips; 768 px high: Top 50 twips.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(67, 37, 1603, 893);
        QTest::newRow("1366x768") << QSize(1366, 768) << QRect(67, 3, 1234, 685);
    }
    void openingPosition()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, rect);
        QCOMPARE(InitialMainWindowRect(screen), rect);
    }

    void resizeFollowsTheWindowAndSnapsBackToTheMinimum()
    {
        window->resize(1200, 700);
        // The graph takes the window height less 355 and the width less 15; at 1200 x 700 that is
        // 1185 x 345, and the tool strip starts right at the graph's bottom.
        QCOMPARE(window->graphArea()->height(), 700 - 355);
        QCOMPARE(window->graphArea()->width(), 1200 - 15);
        QCOMPARE(window->toolStrip()->y(), window->graphArea()->y() + window->graphArea()->height());
        QCOMPARE(window->toolStrip()->width(), 1185);
        QCOMPARE(window->topStrip()->width(), 1187);
        // A size under the minimum snaps back to 970 x 520, so the graph becomes 520 - 355 = 165
        // px high.
        window->resize(600, 300);
        QCOMPARE(window->size(), QSize(970, 520));
        QCOMPARE(window->graphArea()->height(), 520 - 355);
    }

    void rightAnchoredButtonsKeepTheirDistanceFromTheRightEdge()
    {
        window->resize(1300, 700);
        // These buttons are placed from the right: in a 1300 px window the exit button sits at x
        // 1270 and the minimise button at x 1245.
        QCOMPARE(window->controls().cmdModeCopy->x(), window->toolStrip()->width() - 225);
        QCOMPARE(window->controls().cmdBassAutoControl2[1]->x(), window->toolStrip()->width() - 40);
        QCOMPARE(window->exitButton()->x(), 1300 - 30);
        QCOMPARE(window->minimiseButton()->x(), 1300 - 55);
    }

    void exitWhileIdleUnloadsAtOnce()
    {
        QSignalSpy unloaded(window.data(), &frmEQ::unloaded);
        Click(window->exitButton());
        // The unloaded signal has fired once before Click returns, while the window's deletion and
        // the frame's hiding come later, hence the QTRY checks below.
        QCOMPARE(unloaded.size(), 1);
        QVERIFY(notifier.all.isEmpty());
        QVERIFY(IsSet(store->state.closing));
        QVERIFY(!IsSet(store->state.mainWindowLoaded));
        QTRY_VERIFY(window.isNull());  // the frame dropped it
        // and closed itself as its own close box does: no empty frame is left behind
        QTRY_VERIFY(!frame->isVisible());
    }

    void menuCommandsActOnlyWhileTheMainWindowIsLoaded()
    {
        QSignalSpy file(frame.get(), &mdiMain::fileRequested);
        QSignalSpy device(frame.get(), &mdiMain::deviceSettingRequested);
        QSignalSpy admin(frame.get(), &mdiMain::administratorRequested);
        QSignalSpy key(frame.get(), &mdiMain::keyChosen);
        frame->fileAction()->trigger();
        // The key menu holds eleven entries (see keyMenuEntries), so index 10 is the last one, and
        // that index is what keyChosen carries.
        frame->keyMenu()->actions().at(10)->trigger();
        QCOMPARE(file.size(), 1);
        QCOMPARE(key.size(), 1);
        QCOMPARE(key.at(0).at(0).toInt(), 10);
        Click(window->exitButton());
        frame->fileAction()->trigger();
        frame->deviceSettingAction()->trigger();
        frame->administratorAction()->trigger();
        frame->keyMenu()->actions().at(0)->trigger();
        // After the exit none of the four commands may emit, so every count stays where it was
        // before.
        QCOMPARE(file.size(), 1);
        QCOMPARE(device.size(), 0);
        QCOMPARE(admin.size(), 0);
        QCOMPARE(key.size(), 1);
    }

    void toolsMenuActsOnlyWhileTheMainWindowIsLoaded()
    {
        QSignalSpy log(frame.get(), &mdiMain::commLogRequested);
        QSignalSpy visibility(frame.get(), &mdiMain::menuVisibilityRequested);
        QCOMPARE(frame->toolsMenu()->title(), QStringLiteral("Tools"));
        frame->commLogAction()->trigger();
        frame->menuVisibilityAction()->trigger();
        Click(window->exitButton());
        // This test waits for the loaded flag to clear before triggering, so the result does not
        // depend on the unload finishing inside Click.
        QTRY_VERIFY(!IsSet(store->state.mainWindowLoaded));
        frame->commLogAction()->trigger();
        frame->menuVisibilityAction()->trigger();
        QCOMPARE(log.size(), 1);
        QCOMPARE(visibility.size(), 1);
    }

    void keyMenuEntries()
    {
        QStringList texts;
        for (QAction* a : frame->keyMenu()->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{"Key: -5", "Key: -4", "Key: -3", "Key: -2", "Key: -1", "Key: 0", "Key: +1",
                                     "Key: +2", "Key: +3", "Key: +4", "Key: +5"}));
    }

    void otherWindowsCloseInReverseOrder()
    {
        QStringList closed;
        // Library is registered before settings; the exit must destroy them in the opposite order,
        // which the destroyed handlers record.
        for (const char* name : {"library", "settings"}) {
            auto* w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->setObjectName(name);
            connect(w, &QObject::destroyed, this, [&closed, name] { closed << name; });
            frame->registerWindow(w);
            w->show();
        }
        Click(window->exitButton());
        QTRY_COMPARE(closed, (QStringList{"settings", "library"}));
    }

    // Minimised inside the frame, the borderless window could not be brought back: the
    // button minimises the program, which the task bar restores.
    void minimiseButtonMinimisesTheProgram()
    {
        Click(window->minimiseButton());
        QTRY_VERIFY(frame->isMinimized());
        // The frame itself minimises while the sub-window holding the main window stays normal, so
        // showNormal on the frame brings everything back.
        QVERIFY(!frame->mainSubWindow()->isMinimized());
        frame->showNormal();
        QTRY_VERIFY(!frame->isMinimized());
        QVERIFY(window->isVisible());
    }

    void firstActivationSetsTheTitleAndStartsUseOnce()
    {
        QSignalSpy activated(window.data(), &frmEQ::firstActivated);
        // The frame is activated and its sub-window focused so that the window sees its first
        // activation; firstActivated must fire exactly once and the title must be set.
        frame->activateWindow();
        frame->mainSubWindow()->setFocus();
        QApplication::setActiveWindow(frame.get());
        QTRY_VERIFY(window->firstActivationDone());
        QCOMPARE(activated.size(), 1);
        QCOMPARE(window->windowTitle(), QString("Veltrane"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
