#pragma once

// The real main window in its frame on the offscreen platform, either on its own
// (offline: no link) or linked to an in-process processor emulator over a virtual HID
// device, with every WriteItem the emulator takes recorded by address.

#include "LinkRig.h"
#include "controls/SkinImages.h"
#include "editor/frmEQ.h"
#include "editor/mdiMain.h"
#include "support/RecordingNotifier.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <mutex>

class QWidget;

namespace vt {
class MScrollBar;
}

namespace vt::test {

// One WriteItem as the processor took it.
struct ItemWrite {
    int slot;     // header byte A: the side of a mode parameter, 0 for device-wide ones
    int address;
    bool operator==(const ItemWrite&) const = default;
};

// The link timing of these tests: fast ticks and search, but a reply time-out long enough
// that a busy machine never makes the link send a request twice.
LinkTiming EditorTiming();

class EditorRig {
public:
    EditorRig();
    ~EditorRig();

    // The window alone, first page built.
    void StartOffline();
    // The window linked to the emulator; prepare runs on the processor model before the
    // link starts. False with *error set when the link did not come online and synced.
    bool StartOnline(const std::function<void(emu::Processor&)>& prepare = {}, QString* error = nullptr);

    ParamStore& store() { return link ? *link->store : *ownStore; }
    frmEQ& window() { return *window_; }
    FormControls& controls() { return window_->controls(); }

    // WriteItems the emulator took since the last ClearWrites.
    QList<ItemWrite> Writes() const;
    void ClearWrites();
    // Command frames the editor put on the wire since the last ClearWrites (searches and
    // heartbeats left out).
    int CommandFramesSent() const { return link ? int(link->CommandFrames().size()) : 0; }
    // The processor's working set, slot s, address a.
    ParamSlot Processor(int slot, int address) const;
    // Lets queued events (graph composition, replies) run for a while.
    static void Settle(int ms = 30);

    // The link timing StartOnline uses.
    LinkTiming timing = EditorTiming();
    QTemporaryDir programFolder;
    // The hidden addresses the controls and the graph read (all shown unless a test hides some).
    HiddenFlagTable hidden{};
    RecordingNotifier notifier;
    SkinImages skin;
    std::unique_ptr<LinkRig> link;
    std::unique_ptr<ParamStore> ownStore;
    std::unique_ptr<mdiMain> frame;

private:
    void createWindow(ParamStore& store);

    QPointer<frmEQ> window_;
    mutable std::mutex writesMutex_;
    QList<ItemWrite> writes_;
};

// A rig started online (prepare as for StartOnline); null, with a warning, when the link
// did not come online.
std::unique_ptr<EditorRig> Online(const std::function<void(emu::Processor&)>& prepare = {});

// Sets a parameter of the processor's current mode and of its working set.
void SetOnProcessor(emu::Processor& p, int slot, int address, const std::function<void(ParamSlot&)>& set);
// Sets the value of a parameter on the processor, on both sides unless it is device-wide.
void SetValueOnProcessor(emu::Processor& p, int address, int value);

// Real pointer and key input.
void Click(QWidget* w, QPoint at = QPoint(4, 4));
void ClickPage(frmEQ& window, int page);
// Enter, then one arrow key (the slider steps one position while the pointer is over it).
void Key(QWidget* w, Qt::Key key);
// Presses the slider's thumb, moves the pointer by (dx, dy) and releases.
void DragThumb(MScrollBar* s, int dx, int dy);
// Chooses entry e of a drop-down list: a click drops the list, a click on the row chooses.
void ChooseEntry(QWidget* comboBox, int entry);

} // namespace vt::test
