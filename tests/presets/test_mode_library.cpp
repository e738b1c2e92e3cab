// The "File" window and the unsaved-edits question, driven with real input on the real
// windows against the processor emulator through the real link.

#include "EditorRig.h"
#include "controls/C_ProgressBar.h"
#include "controls/MBtnFlag.h"
#include "controls/MScrollBar.h"
#include "history/EditHistory.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"
#include "presets/OpenPresetFlow.h"
#include "presets/PresetFile.h"
#include "presets/SavePresetFlow.h"
#include "presets/StoredModeFlows.h"
#include "presets/SavePresetFlow.h"
#include "presets/ui/ModeLibraryWindow.h"
#include "presets/ui/QtPresetDialogs.h"
#include "support/ScriptedPresetDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

constexpr int kNoCommand = -1;

// What travels for one group of one side: equal bytes, equal parameters.
QByteArray GroupBytes(const SlotTable& table, const GroupTable& groups, int side, int group)
{
    QByteArray bytes;
    EncodeGroup(table, groups, side, group, bytes);
    return bytes;
}

// The groups a stored mode keeps of each side.
struct SideGroup {
    int side;
    int group;
};
QList<SideGroup> ModeGroups()
{
    QList<SideGroup> all;
    for (int g = 0; g < kGroupCount; ++g)
        all << SideGroup{kSlotSing, g};
    for (int g : {0, 4, 5, 6, 7})
        all << SideGroup{kSlotDisco, g};
    return all;
}

// The first group (side, group) in which two tables differ, as text; empty when equal.
QString FirstDifference(const SlotTable& a, const SlotTable& b, const GroupTable& groups)
{
    for (const SideGroup& sg : ModeGroups())
        if (GroupBytes(a, groups, sg.side, sg.group) != GroupBytes(b, groups, sg.side, sg.group))
            return QStringLiteral("side %1 group %2").arg(sg.side).arg(sg.group);
    return {};
}

void SetRights(emu::Processor& p, int rights)
{
    for (int mode = 0; mode < emu::kModeCount; ++mode)
        p.StoredMode(mode).at(kSlotSing, addr::Rights).value = rights;
    p.WorkingSet().at(kSlotSing, addr::Rights).value = rights;
}

void Admin(emu::Processor& p)
{
    SetRights(p, 1);
}

// A recognisable value in every stored mode: mode m holds gain 200 + m on band 0.
void MarkModes(emu::Processor& p)
{
    Admin(p);
    for (int mode = 0; mode < emu::kModeCount; ++mode)
        for (int slot : {kSlotSing, kSlotDisco})
            p.StoredMode(mode).at(slot, 0).gain = 200 + mode;
}

// The window wired as the program wires it, on the rig's frame and link.
class FileRig {
public:
    explicit FileRig(const std::function<void(emu::Processor&)>& prepare = Admin)
    {
        QString error;
        ok = rig.StartOnline(prepare, &error);
        if (!ok) {
            qWarning("%s", qPrintable(error));
            return;
        }
        QObject::connect(rig.frame.get(), &mdiMain::fileRequested, rig.frame.get(), [this] {
            const bool opening = !open;
            ModeLibraryWindow::OpenOrRaise(open, services(), rig.frame.get());
            if (opening)
                rig.frame->registerWindow(open);
        });
    }

    ModeLibraryWindow::Services services()
    {
        return {rig.store(), *rig.link->session, rig.notifier, dialogs, rig.window().history()};
    }
    LinkSession& link() { return *rig.link->session; }
    ParamStore& store() { return rig.store(); }

    // The frame's menu entry "File", clicked.
    ModeLibraryWindow* ClickFile()
    {
        QMenuBar* bar = rig.frame->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(rig.frame->fileAction()).center());
        return open;
    }
    // Chooses "Mode <index + 1>" with the keyboard.
    static void ChooseMode(ModeLibraryWindow* w, int index)
    {
        w->Combo1->setFocus();
        QTest::keyClick(w->Combo1, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(w->Combo1, Qt::Key_Down);
    }
    static void Press(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // The link status button: switches the link off (or on).
    void ClickLinkStatus() { Click(rig.controls().cmdConnectStatus); }
    void GoOffline()
    {
        ClickLinkStatus();
        QVERIFY(!IsSet(store().state.online));
        rig.ClearWrites();
    }
    // One edit written through to the processor: a music band of page 0 up one step.
    void Edit()
    {
        Key(rig.controls().MyScrollBar[4], Qt::Key_Up);
        QVERIFY(IsSet(store().state.unsavedEdits));
    }

    // Command codes of the frames the editor sent since the last ClearWrites.
    QList<int> Codes() const
    {
        QList<int> codes;
        for (const QByteArray& f : rig.link->CommandFrames())
            codes << static_cast<unsigned char>(f.at(1));
        return codes;
    }
    // (code, A, B, C) of the frames sent with the given code.
    QList<QList<int>> Frames(int code) const
    {
        QList<QList<int>> out;
        for (const QByteArray& f : rig.link->CommandFrames())
            if (static_cast<unsigned char>(f.at(1)) == code)
                out << QList<int>{code, static_cast<unsigned char>(f.at(2)), static_cast<unsigned char>(f.at(3)),
                                  static_cast<unsigned char>(f.at(4))};
        return out;
    }
    int ProcessorMode() const
    {
        return rig.link->emulator->Inspect([](const emu::Processor& p) { return p.CurrentMode(); });
    }
    std::unique_ptr<SlotTable> StoredMode(int mode) const
    {
        return rig.link->emulator->Inspect(
            [mode](const emu::Processor& p) { return std::make_unique<SlotTable>(p.StoredMode(mode)); });
    }
    std::unique_ptr<SlotTable> WorkingSet() const
    {
        return rig.link->emulator->Inspect(
            [](const emu::Processor& p) { return std::make_unique<SlotTable>(p.WorkingSet()); });
    }

    EditorRig rig;
    ScriptedPresetDialogs dialogs;
    QPointer<ModeLibraryWindow> open;
    bool ok = false;
};

// Notes, each time the window's progress bar appears, whether the window ignores the user.
class BarWatcher : public QObject {
public:
    explicit BarWatcher(ModeLibraryWindow* w) : w_(w) { w->C_ProgressBar1->installEventFilter(this); }
    QList<bool> enabledWhenShown;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            enabledWhenShown << w_->isEnabled();
        return false;
    }

private:
    ModeLibraryWindow* w_;
};

// Notes, each time a progress bar disappears, how many messages the user had been shown.
class MessagesWhenHidden : public QObject {
public:
    MessagesWhenHidden(QWidget* bar, const RecordingNotifier& notifier) : notifier_(notifier)
    {
        bar->installEventFilter(this);
    }
    QList<int> counts;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            counts << int(notifier_.all.size());
        return false;
    }

private:
    const RecordingNotifier& notifier_;
};

// Answers the modal windows that come up, in turn, as the user would: each step gets the
// active modal window once it is up and returns whether it acted on it.
class ModalAnswers : public QObject {
public:
    using Step = std::function<bool(QWidget*)>;
    explicit ModalAnswers(QList<Step> steps) : steps_(std::move(steps)) { poll(); }
    bool done() const { return steps_.isEmpty(); }

private:
    // A fresh single shot each time: a step may open the next modal window in a loop of
    // its own (a timer does not fire again while its own handler runs), and the next poll
    // answers it from there.
    void poll()
    {
        if (steps_.isEmpty())
            return;
        QTimer::singleShot(20, this, [this] {
            poll();
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || steps_.isEmpty() || !modal->isVisible())
                return;
            Step step = steps_.takeFirst();  // taken before it runs, for the same reason
            if (!step(modal))
                steps_.prepend(std::move(step));
        });
    }

    QList<Step> steps_;
};

} // namespace

class TestModeLibrary : public QObject {
    Q_OBJECT

    QTemporaryDir files;

private slots:
    void theMenuEntryOpensOneWindow()
    {
        FileRig f(MarkModes);
        QVERIFY(f.ok);
        ModeLibraryWindow* w = f.ClickFile();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("File"));
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(IsSet(f.store().state.modeManagerOpen));
        QCOMPARE(w->Combo1->count(), 10);
        QCOMPARE(w->Combo1->itemText(0), QString("Mode 1"));
        QCOMPARE(w->Combo1->itemText(9), QString("Mode 10"));
        QCOMPARE(w->Combo1->currentIndex(), f.store().state.currentMode);
        QVERIFY(w->C_ProgressBar1->isHidden());
        // Every control is named for assistive technology.
        QCOMPARE(w->Combo1->accessibleName(), QString("Mode number"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w->Combo1)->text(QAccessible::Value), QString("Mode 1"));
        const QList<QPair<QPushButton*, QString>> buttons = {{w->Command1, "Recall"}, {w->Command2, "Save"},
                                                             {w->Command20, "Open file .."}, {w->Command3, "Save file .."}};
        for (const auto& [button, text] : buttons) {
            QCOMPARE(button->text(), text);
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), text);
        }

        // A second click brings the same window forward.
        QCOMPARE(f.ClickFile(), w);
        QCOMPARE(f.rig.frame->findChildren<ModeLibraryWindow*>().size(), 1);
    }

    void theEleventhModeSelectsNothing()
    {
        FileRig f;
        QVERIFY(f.ok);
        f.store().state.currentMode = 10;
        ModeLibraryWindow* w = f.ClickFile();
        QCOMPARE(w->Combo1->currentIndex(), -1);
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(!w->Command2->isEnabled());
        FileRig::ChooseMode(w, 2);
        QCOMPARE(w->Combo1->currentIndex(), 2);
        QVERIFY(w->Command1->isEnabled() && w->Command2->isEnabled());
    }

    void savingIntoMode3SendsModeIndex2()
    {
        FileRig f;
        QVERIFY(f.ok);
        ModeLibraryWindow* w = f.ClickFile();
        BarWatcher watcher(w);
        MessagesWhenHidden barGone(w->C_ProgressBar1, f.rig.notifier);
        f.Edit();
        f.rig.ClearWrites();
        FileRig::ChooseMode(w, 2);
        FileRig::Press(w->Command2);
        QCOMPARE(barGone.counts, QList<int>{0});  // "Write completed!" came after the bar went

        QCOMPARE(f.Codes(), QList<int>{SaveToMode});
        QCOMPARE(f.Frames(SaveToMode).first(), (QList<int>{SaveToMode, 2, 0, 0}));
        QCOMPARE(f.store().state.currentMode, 2);
        QCOMPARE(f.ProcessorMode(), 2);
        QCOMPARE(FirstDifference(*f.StoredMode(2), *f.WorkingSet(), f.store().GroupRange), QString());
        QCOMPARE(f.rig.notifier.all, QStringList{"Write completed!"});
        QCOMPARE(f.rig.notifier.informations, QStringList{"Write completed!"});  // an information, not a warning
        // Shown, with the window ignoring the user, while the processor stored the mode.
        QCOMPARE(watcher.enabledWhenShown, QList<bool>{false});
        QVERIFY(w->C_ProgressBar1->isHidden());
        QVERIFY(w->isEnabled());
        QVERIFY(!IsSet(f.store().state.unsavedEdits));
        QCOMPARE(f.rig.window().modeStatus()->text(), QString("Mode 3"));
    }

    // "Save" and "Open file .." both overwrite a stored mode: a guest may do neither.
    void aGuestCannotSave_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("openFile");
        QTest::addColumn<QString>("message");
        const QString save = "Guest users have no permissions to save files.";
        const QString open = "Guest users have no permissions to open files, since opening one overwrites the current mode.";
        QTest::newRow("save, online") << true << false << save;
        QTest::newRow("save, offline") << false << false << save;
        QTest::newRow("open a file, online: told what was refused") << true << true << open;
    }
    void aGuestCannotSave()
    {
        QFETCH(bool, online);
        QFETCH(bool, openFile);
        QFETCH(QString, message);
        FileRig f([](emu::Processor& p) { SetRights(p, 0); });
        QVERIFY(f.ok);
        if (!online)
            f.GoOffline();
        ModeLibraryWindow* w = f.ClickFile();
        BarWatcher watcher(w);
        FileRig::ChooseMode(w, 2);
        f.dialogs.answer = files.filePath(QStringLiteral("any.VT"));
        FileRig::Press(openFile ? w->Command20 : w->Command2);
        QCOMPARE(f.rig.notifier.warnings, QStringList{message});
        QCOMPARE(f.rig.notifier.all, QStringList{message});
        QVERIFY(f.dialogs.asked.isEmpty());
        QCOMPARE(f.Codes(), QList<int>{});
        QCOMPARE(f.store().state.currentMode, 0);
        QVERIFY(watcher.enabledWhenShown.isEmpty());
        QVERIFY(w->isEnabled());
    }

    void offlineSaveSendsNothingAndLeavesTheWindowUsable()
    {
        FileRig f;
        QVERIFY(f.ok);
        f.GoOffline();
        ModeLibraryWindow* w = f.ClickFile();
        FileRig::ChooseMode(w, 4);
        FileRig::Press(w->Command2);
        QCOMPARE(f.Codes(), QList<int>{});
        QVERIFY(f.rig.notifier.all.isEmpty());
        QCOMPARE(f.store().state.currentMode, 0);
        QVERIFY(w->isEnabled());
        QVERIFY(w->C_ProgressBar1->isHidden());
    }

    void recallSwitchesTheProcessorAndReadsTheMode()
    {
        FileRig f(MarkModes);
        QVERIFY(f.ok);
        ModeLibraryWindow* w = f.ClickFile();
        BarWatcher watcher(w);
        f.Edit();
        QCOMPARE(f.rig.window().history().historyTop(), 0);
        f.rig.ClearWrites();
        FileRig::ChooseMode(w, 3);
        f.rig.notifier.choices << Notifier::Choice::No;  // the edit is not kept
        FileRig::Press(w->Command1);

        QCOMPARE(f.rig.notifier.questions, QStringList{UnsavedEditsQuestion(0)});
        QCOMPARE(f.store().state.currentMode, 3);
        QCOMPARE(f.ProcessorMode(), 3);
        QCOMPARE(f.store().ParamTable[kSlotSing][0].gain, 203);
        QCOMPARE(FirstDifference(f.store().ParamTable, *f.StoredMode(3), f.store().GroupRange), QString());
        QCOMPARE(f.Frames(RecallModeBlock).size(), 16);
        QCOMPARE(f.Frames(RecallModeBlock).first(), (QList<int>{RecallModeBlock, 3, 0, 0}));
        // As after every full read: the page shows it, the history and the edits flag are clear.
        QCOMPARE(f.rig.controls().MyScrollBar[3]->Value(), 203);
        QCOMPARE(f.rig.window().history().historyTop(), -1);
        QVERIFY(!IsSet(f.store().state.unsavedEdits));
        QCOMPARE(f.rig.window().modeStatus()->text(), QString("Mode 4"));
        // The progress bar mirrored the read while the window ignored the user.
        QCOMPARE(watcher.enabledWhenShown, QList<bool>{false});
        QCOMPARE(w->C_ProgressBar1->Value(), 16);
        QVERIFY(w->isEnabled() && w->C_ProgressBar1->isHidden());
    }

    void recallOfflineChangesNothing()
    {
        FileRig f(MarkModes);
        QVERIFY(f.ok);
        f.GoOffline();
        const QByteArray before = EncodePresetTable(f.store().ParamTable);
        ModeLibraryWindow* w = f.ClickFile();
        FileRig::ChooseMode(w, 5);
        FileRig::Press(w->Command1);
        QCOMPARE(f.store().state.currentMode, 0);
        QVERIFY(EncodePresetTable(f.store().ParamTable) == before);
        QCOMPARE(f.Codes(), QList<int>{});
        // The user is told why, as "Open file .." tells it.
        QCOMPARE(f.rig.notifier.all, QStringList{"Please get your device online first."});
    }

    void closingReleasesThePasswordsOnlyWhileOnline_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void closingReleasesThePasswordsOnlyWhileOnline()
    {
        QFETCH(bool, online);
        FileRig f;
        QVERIFY(f.ok);
        // Both passwords verified, as the administrator window or the start-up checks leave them.
        f.store().DigitsToBuffer("000000", 0);
        QCOMPARE(f.link().PasswordCommand(PasswordAdmin, PasswordVerify), PasswordReply::Accepted);
        QCOMPARE(f.link().PasswordCommand(PasswordKeyboard, PasswordVerify), PasswordReply::Accepted);
        if (!online)
            f.GoOffline();
        f.rig.ClearWrites();
        ModeLibraryWindow* w = f.ClickFile();
        QVERIFY(w->close());
        QVERIFY(!IsSet(f.store().state.modeManagerOpen));
        const QList<QList<int>> expected = online ? QList<QList<int>>{{PasswordCommand, 0, PasswordKeyboard, PasswordRelease},
                                                                     {PasswordCommand, 0, PasswordAdmin, PasswordRelease}}
                                                  : QList<QList<int>>{};
        QCOMPARE(f.Frames(PasswordCommand), expected);
        QCOMPARE(f.Codes().size(), expected.size());
        const bool verified = f.rig.link->emulator->Inspect(
            [](const emu::Processor& p) { return p.Verified(PasswordKeyboard) || p.Verified(PasswordAdmin); });
        QCOMPARE(verified, !online);
        QTRY_VERIFY(!f.open);  // the window is gone; the menu opens a new one
    }

    void openingOfflineShowsTheMessageWithoutTheDialog()
    {
        FileRig f;
        QVERIFY(f.ok);
        f.GoOffline();
        ModeLibraryWindow* w = f.ClickFile();
        FileRig::Press(w->Command20);
        QCOMPARE(f.rig.notifier.all, QStringList{"Please get your device online first."});
        QVERIFY(f.dialogs.asked.isEmpty());
        QCOMPARE(f.Codes(), QList<int>{});
    }

    void aFileOfAnotherSizeIsRefusedWithNothingSent_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one record short") << int(kPresetFileSize - kPresetRecordSize);
        QTest::newRow("one byte long") << int(kPresetFileSize + 1);
    }
    void aFileOfAnotherSizeIsRefusedWithNothingSent()
    {
        QFETCH(int, size);
        FileRig f;
        QVERIFY(f.ok);
        const QString path = files.filePath(QStringLiteral("odd%1.VT").arg(size));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, '\x01'));
        file.close();
        f.dialogs.answer = path;
        const QByteArray transfer = EncodePresetTable(f.store().TransferTable);
        f.Edit();
        f.rig.ClearWrites();
        FileRig::Press(f.ClickFile()->Command20);
        QCOMPARE(f.dialogs.asked, QStringList{"browse .VT"});
        QCOMPARE(f.rig.notifier.all.size(), 1);
        QVERIFY2(f.rig.notifier.all.first().contains("is not a preset file"), qPrintable(f.rig.notifier.all.first()));
        QCOMPARE(f.Codes(), QList<int>{});
        QVERIFY(EncodePresetTable(f.store().TransferTable) == transfer);
        QCOMPARE(f.rig.window().history().historyTop(), 0);  // the edit's undo step is still there
    }

    // A whole-sized file that does not fit the processor's layout (random bytes, or a band
    // where the processor has a plain item): refused before a frame, naming the address.
    void aFileThatDoesNotFitTheProcessorIsRefused_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("random bytes") << "random";
        QTest::newRow("a plain item made a band") << "kind";
        QTest::newRow("a master volume beyond its scale") << "scale";
        // Values once brought silently to the ends of their fields (0, +25 dB) and sent.
        QTest::newRow("a master volume below zero") << "negative";
        QTest::newRow("a band gain of 9999") << "gain";
    }
    void aFileThatDoesNotFitTheProcessorIsRefused()
    {
        QFETCH(QString, content);
        FileRig f;
        QVERIFY(f.ok);
        const QString path = files.filePath(QStringLiteral("misfit-%1.VT").arg(content));
        if (content == QLatin1String("random")) {
            QByteArray bytes(int(kPresetFileSize), '\0');
            QRandomGenerator random(7);
            for (char& b : bytes)
                b = static_cast<char>(random.bounded(256));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        } else {
            auto table = std::make_unique<SlotTable>(f.store().ParamTable);
            if (content == QLatin1String("kind"))
                (*table)[kSlotSing][2560].kind = KindEqBand;
            else if (content == QLatin1String("negative"))
                (*table)[kSlotSing][2560].value = -5;
            else if (content == QLatin1String("gain"))
                (*table)[kSlotSing][0].gain = 9999;
            else
                (*table)[kSlotSing][2560].value = 81;  // the slider ends at 80
            QVERIFY(WritePresetFile(path, *table));
        }
        f.dialogs.answer = path;
        const QByteArray transfer = EncodePresetTable(f.store().TransferTable);
        f.rig.ClearWrites();
        FileRig::Press(f.ClickFile()->Command20);
        QCOMPARE(f.rig.notifier.all.size(), 1);
        QVERIFY2(f.rig.notifier.all.first().contains("does not fit the processor: "),
                 qPrintable(f.rig.notifier.all.first()));
        // In the user's words: which setting, what value, what range; the address in brackets.
        if (content == QLatin1String("kind"))
            QVERIFY2(f.rig.notifier.all.first().contains("Masters and pages: Music master volume (address 2560, SING) is an "
                                                         "equaliser band in the file, but a value in the processor"),
                     qPrintable(f.rig.notifier.all.first()));
        if (content == QLatin1String("scale"))
            QVERIFY2(f.rig.notifier.all.first().contains("Masters and pages: Music master volume (address 2560, SING): its "
                                                         "value is 81, outside the range 0 .. 80"),
                     qPrintable(f.rig.notifier.all.first()));
        if (content == QLatin1String("negative"))
            QVERIFY2(f.rig.notifier.all.first().contains("Masters and pages: Music master volume (address 2560, SING): its "
                                                         "value is -5, outside the range 0 .. 80. Nothing was sent."),
                     qPrintable(f.rig.notifier.all.first()));
        if (content == QLatin1String("gain"))
            QVERIFY2(f.rig.notifier.all.first().contains("Music page: EQ1 gain (address 0, SING): its gain is 9999, outside "
                                                         "the range 0 .. 500. Nothing was sent."),
                     qPrintable(f.rig.notifier.all.first()));
        QCOMPARE(f.Codes(), QList<int>{});
        QVERIFY(EncodePresetTable(f.store().TransferTable) == transfer);
    }

    void anOpenedFileIsWhatTheProcessorThenHolds()
    {
        FileRig f(MarkModes);
        QVERIFY(f.ok);
        ModeLibraryWindow* w = f.ClickFile();
        FileRig::ChooseMode(w, 1);
        FileRig::Press(w->Command1);  // Mode 2 is current
        QCOMPARE(f.store().state.currentMode, 1);

        // A preset unlike the processor's: other gains on SING and DISCO, another volume (the
        // same on both sides, as the editor keeps what is not per bass mode).
        auto preset = std::make_unique<SlotTable>(f.store().ParamTable);
        (*preset)[kSlotSing][0].gain = 320;
        (*preset)[kSlotDisco][0].gain = 140;
        (*preset)[kSlotSing][1028].value = 33;
        (*preset)[kSlotDisco][1028].value = 33;
        (*preset)[kSlotSing][addr::MasterVolumeFirst].value = 44;
        const QString path = files.filePath(QStringLiteral("venue.VT"));
        QVERIFY(WritePresetFile(path, *preset));
        f.dialogs.answer = path;
        f.Edit();
        f.rig.ClearWrites();
        BarWatcher watcher(w);
        FileRig::Press(w->Command20);

        QVERIFY2(f.rig.notifier.all.isEmpty(), qPrintable(f.rig.notifier.all.join('|')));
        // 16 groups into Mode 2, then the same 16 read back without recalling.
        QCOMPARE(f.Frames(WriteModeBlock).size(), 16);
        QCOMPARE(f.Frames(ReadModeBlock).size(), 16);
        QCOMPARE(f.Codes().size(), 32);
        QCOMPARE(f.Frames(WriteModeBlock).first(), (QList<int>{WriteModeBlock, 1, 0, 0}));
        const auto stored = f.StoredMode(1);
        QCOMPARE(FirstDifference(*stored, *preset, f.store().GroupRange), QString());
        QCOMPARE(FirstDifference(f.store().ParamTable, *stored, f.store().GroupRange), QString());
        QCOMPARE(f.store().ParamTable[kSlotDisco][0].gain, 140);
        QCOMPARE(f.rig.controls().MyScrollBar[3]->Value(), 320);
        QCOMPARE(f.rig.window().history().historyTop(), -1);
        QVERIFY(!IsSet(f.store().state.unsavedEdits));
        // The bar showed the upload and the read-back, the window ignoring the user.
        QCOMPARE(watcher.enabledWhenShown, (QList<bool>{false, false}));
        QVERIFY(w->isEnabled());
    }

    // A recalled mode or an opened file with other rights than the editor had: the main
    // window's rights text follows, and the change is told once, as an information; the
    // same rights again say nothing.
    void rightsBroughtByARecallOrAFileAreToldOnce_data()
    {
        QTest::addColumn<int>("rights");     // before
        QTest::addColumn<bool>("recall");    // else "Open file .."
        QTest::addColumn<int>("brought");    // by Mode 4 or the file
        QTest::newRow("an administrator recalls a guest mode") << 1 << true << 0;
        QTest::newRow("a guest recalls an administrator mode") << 0 << true << 1;
        QTest::newRow("an administrator recalls an administrator mode") << 1 << true << 1;
        QTest::newRow("an administrator opens a file with guest rights") << 1 << false << 0;
        QTest::newRow("an administrator opens a file with administrator rights") << 1 << false << 1;
    }
    void rightsBroughtByARecallOrAFileAreToldOnce()
    {
        QFETCH(int, rights);
        QFETCH(bool, recall);
        QFETCH(int, brought);
        FileRig f([&](emu::Processor& p) {
            SetRights(p, rights);
            p.StoredMode(3).at(kSlotSing, addr::Rights).value = brought;
        });
        QVERIFY(f.ok);
        QLabel* shown = f.rig.window().rightsStatus();
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->text(), rights ? kAdministratorRightsText : kGuestRightsText);
        const QString path = files.filePath(QStringLiteral("rights-%1.VT").arg(brought));
        auto preset = std::make_unique<SlotTable>(f.store().ParamTable);
        (*preset)[kSlotSing][addr::Rights].value = brought;
        QVERIFY(WritePresetFile(path, *preset));
        f.dialogs.answer = path;
        ModeLibraryWindow* w = f.ClickFile();
        FileRig::ChooseMode(w, 3);
        const QStringList told =
            brought == rights ? QStringList{} : QStringList{RightsChangedText(recall ? "Mode 4" : "The file", brought == 0)};
        for (int time = 0; time < 2; ++time) {  // the second time the rights are the same
            FileRig::Press(recall ? w->Command1 : w->Command20);
            QCOMPARE(f.rig.notifier.informations, told);
            QCOMPARE(f.rig.notifier.all, told);
            QCOMPARE(IsGuest(f.store()), brought == 0);
            QCOMPARE(shown->text(), brought ? kAdministratorRightsText : kGuestRightsText);
            if (brought == 0 && !recall)
                break;  // a guest may not open a file
        }
    }

    void savingAFileAndOpeningItLeavesTheProcessorUnchanged()
    {
        FileRig f(MarkModes);
        QVERIFY(f.ok);
        const auto storedBefore = f.StoredMode(0);
        const auto workingBefore = f.WorkingSet();
        const QString chosen = files.filePath(QStringLiteral("roundtrip"));
        f.dialogs.answer = chosen;
        ModeLibraryWindow* w = f.ClickFile();
        FileRig::Press(w->Command3);
        QVERIFY(QFile::exists(chosen + ".VT"));
        QCOMPARE(f.Codes(), QList<int>{});
        f.dialogs.answer = chosen + ".VT";
        FileRig::Press(w->Command20);
        QCOMPARE(f.Codes().size(), 32);
        QVERIFY(f.rig.notifier.all.isEmpty());
        QCOMPARE(FirstDifference(*f.StoredMode(0), *storedBefore, f.store().GroupRange), QString());
        QCOMPARE(FirstDifference(*f.WorkingSet(), *workingBefore, f.store().GroupRange), QString());
        QCOMPARE(f.store().ParamTable[kSlotSing][0].gain, 200);
    }

    // --- edits not saved into a mode ---------------------------------------------------

    void theFlagFollowsEditsAndStoredModes_data()
    {
        QTest::addColumn<QString>("clearedBy");
        QTest::newRow("save into the mode") << "save";
        QTest::newRow("recall") << "recall";
        QTest::newRow("going online again") << "reconnect";
    }
    void theFlagFollowsEditsAndStoredModes()
    {
        QFETCH(QString, clearedBy);
        FileRig f;
        QVERIFY(f.ok);
        QLabel* status = f.rig.window().modeStatus();
        QVERIFY(!IsSet(f.store().state.unsavedEdits));
        QCOMPARE(status->text(), QString("Mode 1"));
        f.Edit();
        QCOMPARE(status->text(), QString("Mode 1 *"));
        QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), QString("Mode 1 *"));

        if (clearedBy == "reconnect") {
            f.rig.notifier.choices << Notifier::Choice::No;
            f.ClickLinkStatus();  // off, leaving the edits
            QCOMPARE(status->text(), QString());
            f.ClickLinkStatus();  // on: searches, reads everything again
            QVERIFY(f.rig.link->WaitSynced(10000));
        } else {
            ModeLibraryWindow* w = f.ClickFile();
            if (clearedBy == "recall")
                f.rig.notifier.choices << Notifier::Choice::No;  // the recall asks first: leave the edits
            FileRig::Press(clearedBy == "save" ? w->Command2 : w->Command1);
        }
        QVERIFY(!IsSet(f.store().state.unsavedEdits));
        QCOMPARE(status->text(), QString("Mode 1"));
    }

    void closingWithEditsAsksFirst_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("answer");  // Notifier::Choice; kNoCommand: no question expected
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("unloaded");
        QTest::newRow("yes saves, then closes") << 1 << int(Notifier::Choice::Yes) << true << true;
        QTest::newRow("no closes") << 1 << int(Notifier::Choice::No) << false << true;
        QTest::newRow("cancel stays") << 1 << int(Notifier::Choice::Cancel) << false << false;
        // A guest cannot save into a mode: Yes saves the table as a preset file.
        QTest::newRow("a guest's yes saves a file, then closes") << 0 << int(Notifier::Choice::Yes) << false << true;
        QTest::newRow("a guest's no closes") << 0 << int(Notifier::Choice::No) << false << true;
        QTest::newRow("a guest's cancel stays") << 0 << int(Notifier::Choice::Cancel) << false << false;
    }
    void closingWithEditsAsksFirst()
    {
        QFETCH(int, rights);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, unloaded);
        FileRig f([rights](emu::Processor& p) { SetRights(p, rights); });
        QVERIFY(f.ok);
        f.Edit();
        f.rig.ClearWrites();
        if (answer != kNoCommand)
            f.rig.notifier.choices << Notifier::Choice(answer);
        MessagesWhenHidden barGone(f.rig.window().progressBar(), f.rig.notifier);
        // Whether the stored mode holds the edit when the window unloads.
        QString storedDiffersAtUnload = "not unloaded";
        QObject::connect(&f.rig.window(), &frmEQ::unloaded, [&] {
            storedDiffersAtUnload = FirstDifference(*f.StoredMode(0), *f.WorkingSet(), f.store().GroupRange);
        });
        const QString file = files.filePath(QStringLiteral("guest-%1.VT").arg(answer));
        f.dialogs.answer = file;
        f.rig.window().SetSaveAsFile([&] { return !SavePresetFile(f.dialogs, f.store(), f.rig.notifier).isEmpty(); });
        Click(f.rig.controls().cmdExit);

        const QString question = rights == 0 ? GuestUnsavedEditsQuestion(0) : UnsavedEditsQuestion(0);
        QCOMPARE(f.rig.notifier.questions, answer == kNoCommand ? QStringList{} : QStringList{question});
        QCOMPARE(QFileInfo::exists(file), rights == 0 && answer == int(Notifier::Choice::Yes));
        QCOMPARE(f.Codes(), saved ? QList<int>{SaveToMode} : QList<int>{});
        QCOMPARE(IsSet(f.store().state.mainWindowLoaded), !unloaded);
        if (unloaded)
            QCOMPARE(storedDiffersAtUnload.isEmpty(), saved);
        if (saved) {  // the bar over the graph went before "Write completed!" came
            QCOMPARE(f.rig.notifier.informations, QStringList{"Write completed!"});
            QCOMPARE(barGone.counts.value(0, -1), 1);  // only the question had been shown
        }
    }

    // Recall replaces the working set: with edits not saved it asks first, and Cancel
    // leaves everything as it was.
    void recallWithEditsAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("recalled");
        QTest::newRow("no recalls") << int(Notifier::Choice::No) << true;
        QTest::newRow("cancel stays") << int(Notifier::Choice::Cancel) << false;
    }
    void recallWithEditsAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, recalled);
        FileRig f;
        QVERIFY(f.ok);
        f.Edit();
        f.rig.ClearWrites();
        ModeLibraryWindow* w = f.ClickFile();
        f.rig.notifier.choices << Notifier::Choice(answer);
        FileRig::Press(w->Command1);
        QCOMPARE(f.rig.notifier.questions, QStringList{UnsavedEditsQuestion(0)});
        QCOMPARE(f.Codes().contains(RecallModeBlock), recalled);
        QCOMPARE(IsSet(f.store().state.unsavedEdits), !recalled);
    }

    void switchingTheLinkOffWithEditsAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("switchedOff");
        QTest::newRow("yes") << int(Notifier::Choice::Yes) << true << true;
        QTest::newRow("no") << int(Notifier::Choice::No) << false << true;
        QTest::newRow("cancel") << int(Notifier::Choice::Cancel) << false << false;
    }
    void switchingTheLinkOffWithEditsAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, switchedOff);
        FileRig f;
        QVERIFY(f.ok);
        f.Edit();
        f.rig.ClearWrites();
        f.rig.notifier.choices << Notifier::Choice(answer);
        f.ClickLinkStatus();
        QCOMPARE(f.rig.notifier.questions.size(), 1);
        QCOMPARE(f.Codes(), saved ? QList<int>{SaveToMode} : QList<int>{});
        QCOMPARE(IsSet(f.store().state.linkDisabled), switchedOff);
        QCOMPARE(IsSet(f.store().state.online), !switchedOff);
        QCOMPARE(IsSet(f.store().state.unsavedEdits), !saved);
    }

    // "Save file ..": a name typed without its extension is asked about as the file that
    // will be written, so an existing "venue.VT" is not replaced unasked.
    void savingOverAFileNamedWithoutItsExtensionAsksFirst_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("No keeps the file") << false;
        QTest::newRow("Yes replaces it") << true;
    }
    void savingOverAFileNamedWithoutItsExtensionAsksFirst()
    {
        QFETCH(bool, replace);
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("venue.VT"));
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        ParamStore store;
        store.BuildDefaults();
        RecordingNotifier notifier;
        QtPresetDialogs dialogs(folder.path());
        bool asked = false;
        ModalAnswers answers({
            [](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!name)
                    return false;
                QTest::keyClicks(name, QStringLiteral("venue"));
                QTest::keyClick(name, Qt::Key_Return);
                return true;
            },
            [&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box)
                    return false;
                asked = true;
                QTest::mouseClick(box->button(replace ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
                return true;
            },
            [&](QWidget* w) {
                if (replace)
                    return true;
                if (!qobject_cast<QFileDialog*>(w))
                    return false;
                QTest::keyClick(w, Qt::Key_Escape);  // the dialog stayed: the user gives up
                return true;
            },
        });
        const QString written = SavePresetFile(dialogs, store, notifier);
        QVERIFY(asked);
        QFile f(existing);
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (replace) {
            QCOMPARE(QFileInfo(written).fileName(), QStringLiteral("venue.VT"));
            QCOMPARE(f.size(), qint64(kPresetFileSize));
        } else {
            QVERIFY(written.isEmpty());
            QCOMPARE(f.readAll(), QByteArray("kept"));
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("venue.VT")});
        QVERIFY(notifier.all.isEmpty());
    }
};

QTEST_MAIN(TestModeLibrary)
#include "test_mode_library.moc"
