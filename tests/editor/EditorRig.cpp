/*
 * Builds the real main window inside its frame and, when started online, links it to an in-process
 * processor emulator through a LinkRig. createWindow has to come before the link starts, and
 * AttachLink has to come after Start succeeds. The emulator's log callback runs on the emulator's
 * thread. It turns each "command 0" line into an ItemWrite, appended under writesMutex_, while
 * tests read and clear that list from the main thread. The free functions below change the
 * processor model directly or send real pointer and key events to widgets.
 */
#include "EditorRig.h"

#include "controls/ComboDropList.h"
#include "controls/MBtnFlag.h"
#include "controls/MComboBox.h"
#include "controls/MScrollBar.h"
#include "link/FrameCodec.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace vt::test {

LinkTiming EditorTiming()
{
    LinkTiming t;
    t.tickMs = 10;
    t.startSyncMs = 20;
    t.replyTimeoutMs = 1500;
    return t;
}

EditorRig::EditorRig() = default;

EditorRig::~EditorRig()
{
    // The window goes first: it holds the link's hooks, not the other way round.
    frame.reset();
    // The link is released only after the frame, and with it the window, is gone.
    link.reset();
}

void EditorRig::createWindow(ParamStore& store)
{
    frame = std::make_unique<mdiMain>(store);
    // The window is created with new and handed to the frame, which holds it from then on; window_
    // is a QPointer, so it turns null if the frame deletes the window.
    window_ = new frmEQ({store, notifier, skin, programFolder.path(), &hidden});
    frame->LoadMainWindow(window_);
    frame->resize(1400, 900);
    frame->show();
    // Called only once the frame has been shown at 1400 by 900, so the first page is built in a
    // visible, sized window.
    window_->FirstActivation();
}

void EditorRig::StartOffline()
{
    // The rig owns this store for its whole life; store() returns it whenever there is no link.
    ownStore = std::make_unique<ParamStore>();
    createWindow(*ownStore);
}

bool EditorRig::StartOnline(const std::function<void(emu::Processor&)>& prepare, QString* error)
{
    // The link is made first because the window is built over the link's own store.
    link = std::make_unique<LinkRig>(notifier);
    createWindow(*link->store);
    emu::EmulatorOptions options;
    options.heartbeatMs = 100;
    options.verbose = true;
    // Runs on the emulator's thread: read without a regular expression, whose per-thread
    // stack a mingw program frees wrongly when the thread ends.
    options.log = [this](const QString& line) {
        // "command 0 A=5 B=10 C=20, 3 reply bytes": the item write's three bytes.
        const QStringList fields = line.section(QLatin1Char(','), 0, 0).split(QLatin1Char(' '));
        // Worked example: "command 0 A=5 B=10 C=20, 3 reply bytes" cut at the comma and split on
        // spaces gives five fields with "0" second. The loop then reads 5, 10 and 20, and the
        // record becomes slot 5, address 10 * 256 + 20 = 2580. Any other command number or field
        // count is ignored.
        if (fields.size() != 5 || fields[0] != QLatin1String("command") || fields[1] != QLatin1String("0"))
            return;
        int values[3] = {};
        const char* names[3] = {"A=", "B=", "C="};
        for (int k = 0; k < 3; ++k) {
            const QString& field = fields[k + 2];
            bool ok = false;
            // A field without its expected prefix, or with a non-numeric rest, leaves ok false and
            // the whole line is dropped.
            values[k] = field.startsWith(QLatin1String(names[k])) ? field.mid(2).toInt(&ok) : 0;
            if (!ok)
                return;
        }
        // The lock is needed because this runs on the emulator's thread while Writes and
        // ClearWrites run on the test's thread.
        std::lock_guard lock(writesMutex_);
        writes_.append({values[0], values[1] * 256 + values[2]});
    };
    link->prepare = prepare;
    if (!link->Start(options, timing, error))
        return false;
    window_->AttachLink(*link->session);
    if (!link->WaitSynced(10000)) {
        if (error)
            *error = QStringLiteral("the link did not go online");
        return false;
    }
    // Writes made while the link syncs and the window settles are discarded, so a test sees only
    // the writes its own actions cause.
    Settle();
    ClearWrites();
    return true;
}

QList<ItemWrite> EditorRig::Writes() const
{
    // Returns a copy taken under the lock, so the caller never shares the list with the emulator's
    // thread.
    std::lock_guard lock(writesMutex_);
    return writes_;
}

void EditorRig::ClearWrites()
{
    {
        std::lock_guard lock(writesMutex_);
        writes_.clear();
    }
    // The link's recorded command frames are also reset, so CommandFramesSent counts from the same
    // point as Writes.
    if (link)
        link->ClearSent();
}

ParamSlot EditorRig::Processor(int slot, int address) const
{
    // Reads the emulator's working set through Inspect and returns the slot by value. It needs an
    // online rig, because link is dereferenced without a check.
    return link->emulator->Inspect([slot, address](const emu::Processor& p) { return p.WorkingSet().at(slot, address); });
}

void EditorRig::Settle(int ms)
{
    QEventLoop loop;
    // The local loop runs queued events and timers until the single-shot timer quits it after ms
    // milliseconds.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::unique_ptr<EditorRig> Online(const std::function<void(emu::Processor&)>& prepare)
{
    auto rig = std::make_unique<EditorRig>();
    QString error;
    if (!rig->StartOnline(prepare, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    return rig;
}

// The same setter is applied twice: first to the stored copy of the current mode, then to the
// working set, so both agree.
void SetOnProcessor(emu::Processor& p, int slot, int address, const std::function<void(ParamSlot&)>& set)
{
    set(p.StoredMode(p.CurrentMode()).at(slot, address));
    set(p.WorkingSet().at(slot, address));
}

void SetValueOnProcessor(emu::Processor& p, int address, int value)
{
    for (int slot : {kSlotSing, kSlotDisco}) {
        // Device-wide addresses, those from kDeviceWideFirst up, are written only to the kSlotSing
        // side.
        if (slot == kSlotDisco && address >= kDeviceWideFirst)
            break;
        SetOnProcessor(p, slot, address, [value](ParamSlot& s) { s.value = value; });
    }
}

void Click(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

void ClickPage(frmEQ& window, int page)
{
    Click(window.controls().cmdPage[static_cast<std::size_t>(page)]);
}

void Key(QWidget* w, Qt::Key key)
{
    const QPointF at(-1, -1);  // away from the strip's frequency and Q rows
    QEnterEvent enter(at, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &enter);
    QTest::keyClick(w, key);
}

void DragThumb(MScrollBar* s, int dx, int dy)
{
    // Across the track: the middle of the thumb of the slider's form.
    qreal across = 0;
    switch (s->ScrollBarType()) {
    case 0: across = 33; break;
    case 1: across = 28; break;
    case 6: across = 15; break;
    default: across = s->HScrollSize() <= 1 ? 26 : 13; break;
    }
    // Types 0 and 1 are treated as vertical, so across is an x coordinate for them and a y
    // coordinate for every other type.
    const bool vertical = s->ScrollBarType() <= 1;
    const QPoint from = vertical ? QPointF(across, s->thumbCentre()).toPoint() : QPointF(s->thumbCentre(), across).toPoint();
    const QPoint to = from + QPoint(dx, dy);
    QTest::mousePress(s, Qt::LeftButton, {}, from);
    // The pointer stops at the midpoint first, so the slider sees a move before the final one; for
    // example, dx 40 goes via +20.
    QTest::mouseMove(s, from + (to - from) / 2);
    QTest::mouseMove(s, to);
    QTest::mouseRelease(s, Qt::LeftButton, {}, to);
}

void ChooseEntry(QWidget* comboBox, int entry)
{
    // The widget must be an MComboBox; the result is used without a null check.
    auto* combo = qobject_cast<MComboBox*>(comboBox);
    Click(combo);
    ComboDropList* list = combo->dropList();
    // Clicks the centre of the row at x 10; for entry 2 that is y = 2 * kRowHeight + kRowHeight /
    // 2.
    Click(list, QPoint(10, entry * ComboDropList::kRowHeight + ComboDropList::kRowHeight / 2));
}

} // namespace vt::test
