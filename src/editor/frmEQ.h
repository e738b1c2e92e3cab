#pragma once

#include "model/HiddenFlags.h"
#include "editor/FormControls.h"
#include "editor/WindowLayout.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QTimer;

namespace vt {

class BassModes;
class C_ProgressBar;
class CopyButtons;
class EditHandlers;
class EditHistory;
class KeyShift;
class LinkSession;
class MainPages;
class MBtnFlag;
class Notifier;
class PageBackground;
class WindowLayoutReadAhead;
class ParamStore;
class ResponseGraph;
class ScrollBarBandSliders;
class SkinImages;

// The main editor window: borderless (the skin draws its own title area), holding the
// top strip, the page containers, the graph, the tool strip and the window's own
// minimise and exit buttons, all made from the window's layout (resources/layouts/frmEQ).
class frmEQ : public QWidget {
    Q_OBJECT

public:
    struct Services {
        ParamStore& store;
        Notifier& notifier;
        SkinImages& skin;
        QString programFolder;  // where the preset folder "Tarvo" lives
        // The menu visibility settings' hidden addresses; null: every address is shown.
        const HiddenFlagTable* hidden = nullptr;
        // The window's layout as read ahead by the program; null: read when the window is built.
        WindowLayoutReadAhead* layoutAhead = nullptr;
        // The store comes with its defaults and group table built and nothing written since
        // (the program builds them while it starts): the load step keeps them.
        bool storeHasDefaults = false;
    };

    // The folder of the window's layout (for reading it ahead).
    static QString LayoutFolder();

    explicit frmEQ(Services services, QWidget* parent = nullptr);
    ~frmEQ() override;

    // The load step, run once by the frame: geometry (from the screen size), preset folder,
    // defaults, shared state, history, timers.
    void Load(const QSize& screenSize);

    // The link with the processor: its timers join the window's, edits and the graph
    // write through it, and the window shows its state (status button, progress bar,
    // page refresh after a full read). Without one everything edits the store only.
    void AttachLink(LinkSession& link);

    // The first activation: builds the initial page (idempotent; the window's first
    // WindowActivate calls it, and so may the program when no window manager activates it).
    void FirstActivation();

    ParamStore& store() { return services_.store; }
    EditHistory& history() { return *history_; }
    QTimer* timer(const QString& name) const { return timers_.value(name); }
    const WindowLayout& layout() const { return layout_; }
    FormControls& controls() { return controls_; }
    MainPages& pages() { return *mainPages_; }
    EditHandlers& handlers() { return *handlers_; }
    BassModes& bassModes() { return *bassModes_; }
    KeyShift& keyShift() { return *keyShift_; }
    CopyButtons& copyButtons() { return *copyButtons_; }
    QWidget* pageContainer(int page) const;
    ResponseGraph* graphArea() const { return picture1_; }
    QWidget* toolStrip() const;
    QWidget* topStrip() const;
    C_ProgressBar* progressBar() const { return progressBar_; }
    MBtnFlag* minimiseButton() const { return controls_.cmdMinForm; }
    MBtnFlag* exitButton() const { return controls_.cmdExit; }
    bool firstActivationDone() const { return activated_; }

    // A long exchange with the processor runs: the window ignores the user and shows
    // the progress bar.
    void SetBusy(bool busy);

    void cmdMinForm_Click();
    void cmdExit_Click();
    // The maxima of the three master volume sliders (the processor's volume limits).
    void SetVolumeLimits(int music, int mic, int effect);
    // The frame's key menu entry k ("Key: -5" .. "Key: +5").
    void cmdToneID_Click(int k);
    // Before the window closes or the link is switched off: offers to save edits that are not
    // saved into the current mode. False: the user chose to stay.
    bool ConfirmLeaving();
    // The program is closing (its frame closed): every wait for the processor ends at once
    // and nothing more is sent.
    void EndLinkWaits();
    // The "Save file .." flow a guest is offered for edits (true when a file was written).
    void SetSaveAsFile(std::function<bool()> saveAsFile) { saveAsFile_ = std::move(saveAsFile); }
    // The stored mode the processor plays, "Mode 3", with " *" while it holds unsaved edits;
    // empty while offline.
    QLabel* modeStatus() const { return modeStatus_; }
    // The rights the editor works with, as the store holds them: "Administrator rights" or
    // "Guest rights", at all times (offline too: the last the processor had).
    QLabel* rightsStatus() const { return rightsStatus_; }
    // Closes the main window: stops its timers, asks the frame to close the other windows,
    // clears mainWindowLoaded.
    void Unload();

signals:
    void minimiseRequested();
    // The window is going away: other windows close, the frame drops its child.
    void unloaded();
    // First activation: the place where the initial page is built.
    void firstActivated();
    // The effect page's Profession button: the advanced effect window opens (modal).
    void advancedEffectRequested();
    // The Rec tab: the recording window opens (modal).
    void recordingWindowRequested();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void createChildren();
    void createControls();
    void applyLayout();
    void placeProgressBar();
    void placeStatusTexts(const QRect& area);
    void showModeStatus();

    Services services_;
    WindowLayout layout_;
    FormControls controls_;
    QHash<QString, QTimer*> timers_;
    std::unique_ptr<EditHistory> history_;
    LinkSession* link_ = nullptr;
    QList<PageBackground*> pictureMode_;
    ResponseGraph* picture1_ = nullptr;
    PageBackground* picture2_ = nullptr;
    QWidget* picture3_ = nullptr;
    PageBackground* picture4_ = nullptr;
    C_ProgressBar* progressBar_ = nullptr;
    QLabel* modeStatus_ = nullptr;
    QLabel* rightsStatus_ = nullptr;
    std::unique_ptr<ScrollBarBandSliders> bandSliders_;
    std::unique_ptr<MainPages> mainPages_;
    EditHandlers* handlers_ = nullptr;
    BassModes* bassModes_ = nullptr;
    KeyShift* keyShift_ = nullptr;
    CopyButtons* copyButtons_ = nullptr;
    bool activated_ = false;
    bool unloaded_ = false;
    std::function<bool()> saveAsFile_;
};

} // namespace vt
