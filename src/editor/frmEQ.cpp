/*
 * Builds and runs the main editing window. The constructor creates the timers and edit history,
 * reads the window's layout (from a read-ahead when the services hold one) and builds the top
 * strip, page containers, graph, tool strip and controls from it. It then wires the helper objects
 * for pages, edits, keys, window moving, bass modes, key shift and copy buttons to the controls
 * and the store. Load follows: it places the window, fills defaults, binds tags, resets the shared
 * state and starts timers. Exit goes through ConfirmLeaving and ends link waits; Unload runs once,
 * either at once or after Timer5. Resizes keep the minimum size and rerun applyLayout.
 */
#include "editor/frmEQ.h"
#include "editor/WindowLayoutReadAhead.h"

#include "common/Notifier.h"
#include "controls/C_ProgressBar.h"
#include "model/HiddenFlags.h"
#include "controls/MBtnFlag.h"
#include "controls/MScrollBar.h"
#include "editor/BassModes.h"
#include "editor/ControlFactory.h"
#include "editor/CopyButtons.h"
#include "editor/EditHandlers.h"
#include "editor/FittedText.h"
#include "editor/KeyShift.h"
#include "editor/MainPages.h"
#include "editor/MainWindowGeometry.h"
#include "editor/MainWindowKeys.h"
#include "editor/PageBackground.h"
#include "editor/ReadingOrder.h"
#include "editor/ScrollBarBandSliders.h"
#include "editor/WindowMoveSize.h"
#include "editor/WindowTimers.h"
#include "graph/ui/GraphBandKeys.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"
#include "presets/StoredModeFlows.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

namespace vt {
namespace {

const QColor kWindowBackground(50, 50, 50);
constexpr int kToolStripHeight = 31;
constexpr int kTopStripTop = 0;
// The busy bar's height; placeProgressBar centres a bar of this height on the graph.
constexpr int kProgressBarHeight = 28;

// No pending graph write.
constexpr int kNoPendingSend = 255;

// The layout container whose controls belong to the window itself. Its name also names the layout
// folder.
const QString kWindowContainer = QStringLiteral("frmEQ");
const QString kTopStrip = QStringLiteral("Picture2");
const QString kToolStrip = QStringLiteral("Picture4");

} // namespace

frmEQ::frmEQ(Services services, QWidget* parent)
    : QWidget(parent)
    , services_(std::move(services))
{
    setObjectName(QStringLiteral("frmEQ"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(kMainWindowMinWidth, kMainWindowMinHeight);
    // Timers come first: the history, the helpers and the graph take their pointers by name.
    // value() gives null for a name not in the table.
    timers_ = CreateWindowTimers(this);
    history_ = std::make_unique<EditHistory>(services_.store, timers_.value(QStringLiteral("tmrMoveTimeout")));
    createChildren();
    // Timer5 unloads the window after the exit warning while a link request was waiting.
    connect(timers_.value(QStringLiteral("Timer5")), &QTimer::timeout, this, &frmEQ::Unload);
    // Shows the microphone copy button once so that it is ready, then keeps it to its pages.
    connect(timers_.value(QStringLiteral("tmrUseOnce")), &QTimer::timeout, this, [this] {
        // MBtnFlag3 may be missing from the layout. When present it is shown only on pages 1 and
        // 2.
        if (MBtnFlag* b = controls_.MBtnFlag3) {
            b->BkGround_Init();
            const int page = services_.store.state.currentPage;
            b->setVisible(page == 1 || page == 2);
        }
    });
}

frmEQ::~frmEQ()
{
    // The loaded flag is cleared even when Unload never ran.
    services_.store.state.mainWindowLoaded = kFalse;
}

QString frmEQ::LayoutFolder()
{
    return WindowLayoutFolder(kWindowContainer);
}

QWidget* frmEQ::pageContainer(int page) const
{
    return pictureMode_.value(page);
}

QWidget* frmEQ::toolStrip() const
{
    return picture4_;
}

QWidget* frmEQ::topStrip() const
{
    return picture2_;
}

void frmEQ::createChildren()
{
    QString error;
    // The read-ahead falls back to a direct read for another folder or a second take.
    const bool read = services_.layoutAhead ? services_.layoutAhead->Take(LayoutFolder(), &layout_, &error)
                                            : ReadWindowLayout(LayoutFolder(), &layout_, &error);
    // qFatal ends the program, so nothing below runs with a partial layout.
    if (!read)
        qFatal("frmEQ layout: %s", qPrintable(error));  // the layouts are built into the program

    // Window skin picture behind everything: Left and Width 15000, Height 4860 twips, Top 0.
    picture3_ = new QWidget(this);
    picture3_->setObjectName(QStringLiteral("Picture3_0"));
    picture3_->setGeometry(TwipsToPixels(15000), 0, TwipsToPixels(15000), TwipsToPixels(4860));

    picture2_ = new PageBackground(this);
    // A missing container leaves the strip without panels or labels.
    if (const ContainerLayout* top = layout_.container(kTopStrip))
        picture2_->setContainerLayout(*top);
    picture2_->setObjectName(kTopStrip);
    // The strip ends one pixel above the pages. applyLayout sets its width again later.
    picture2_->setGeometry(0, kTopStripTop, width(), kPageTop - 1);

    for (int n = 0; n < kPageCount; ++n) {
        auto* page = new PageBackground(this);
        if (const ContainerLayout* k = layout_.page(n))
            page->setContainerLayout(*k);
        page->setObjectName(QStringLiteral("PictureMode_%1").arg(n));
        page->setGeometry(kPageLeft, kPageTop, kPageWidth, kPageHeight);
        // Only page 0 starts visible, matching currentPage 0 set by Load.
        page->setVisible(n == 0);
        pictureMode_ << page;
    }

    picture1_ = new ResponseGraph(services_.store, services_.skin, this);
    // The graph sits 2 pixels below page 0. applyLayout reads this y back, so the value lasts.
    picture1_->move(kPageLeft, pictureMode_[0]->y() + pictureMode_[0]->height() + 2);

    picture4_ = new PageBackground(this);
    if (const ContainerLayout* tool = layout_.container(kToolStrip))
        picture4_->setContainerLayout(*tool);
    picture4_->setObjectName(kToolStrip);

    progressBar_ = new C_ProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->hide();

    modeStatus_ = new QLabel(picture4_);
    modeStatus_->setObjectName(QStringLiteral("ModeStatus"));
    modeStatus_->setStyleSheet(QStringLiteral("color: rgb(214, 217, 222);"));
    // A long note (who holds the processor) takes a second line rather than being cut.
    modeStatus_->setWordWrap(true);
    modeStatus_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rightsStatus_ = new QLabel(picture4_);
    rightsStatus_->setObjectName(QStringLiteral("RightsStatus"));
    // Read as its text ("Guest rights"); the description says what it is.
    rightsStatus_->setAccessibleDescription(QCoreApplication::translate("frmEQ", "The rights the editor works with"));
    rightsStatus_->setStyleSheet(modeStatus_->styleSheet());
    rightsStatus_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The tool strip has no geometry yet; applyLayout places these texts again once it has.
    placeStatusTexts(ModeStatusRect(picture4_->width(), kToolStripHeight));

    // Controls must exist before the reading order and the helpers below, which all take
    // controls_.
    createControls();
    SetReadingOrder(controls_, picture1_);

    bandSliders_ = std::make_unique<ScrollBarBandSliders>(controls_);
    std::array<QWidget*, kPageCount> containers{};
    for (int n = 0; n < kPageCount; ++n)
        containers[static_cast<std::size_t>(n)] = pictureMode_[n];
    mainPages_ = std::make_unique<MainPages>(services_.store, controls_, *picture1_, containers);
    handlers_ = new EditHandlers(services_.store, controls_, *mainPages_, *picture1_, *history_, this);
    handlers_->ConnectControls();
    // Keyboard and pointer control: master volume and undo keys, band keys and the wheel
    // on the graph, moving and sizing the window.
    new MainWindowKeys(*this, controls_, *handlers_);
    // These helpers get this window as their QObject parent and are deleted with it.
    // WindowMoveSize takes the window as its own parent.
    new GraphBandKeys(*picture1_, timers_.value(QStringLiteral("tmrLongPress")), timers_.value(QStringLiteral("Timer7")),
                      this);
    new WindowMoveSize(*this, {controls_.MBtnFlag1, picture2_}, timers_.value(QStringLiteral("tmrMoveWindow")));
    bassModes_ = new BassModes(services_.store, controls_, *mainPages_, *picture1_, *history_, services_.notifier, this);
    bassModes_->ConnectControls();
    keyShift_ = new KeyShift(services_.store, controls_.cmdTone, timers_.value(QStringLiteral("timerToneReset")), this);
    copyButtons_ = new CopyButtons(services_.store, controls_, *bassModes_, services_.notifier, this);
    // A copy operation can disable the whole window while it runs.
    copyButtons_->setWindowEnabled([this](bool enabled) { setEnabled(enabled); });
    copyButtons_->ConnectControls();
    connect(controls_.cmdMinForm, &MBtnFlag::Click, this, &frmEQ::cmdMinForm_Click);
    connect(controls_.cmdExit, &MBtnFlag::Click, this, &frmEQ::cmdExit_Click);
    // MBtnFlag2 and cmdRecordPage exist only when the layout has them.
    if (controls_.MBtnFlag2)
        connect(controls_.MBtnFlag2, &MBtnFlag::Click, this, &frmEQ::advancedEffectRequested);
    if (controls_.cmdRecordPage)
        connect(controls_.cmdRecordPage, &MBtnFlag::Click, this, &frmEQ::recordingWindowRequested);

    // The graph draws the page's bands, loads their sliders and records its own edits.
    picture1_->setBandSliders(bandSliders_.get());
    picture1_->setTimers(timers_.value(QStringLiteral("tmrDrawWave")), timers_.value(QStringLiteral("tmrNoOper")),
                         timers_.value(QStringLiteral("tmrGradient")));
    picture1_->setRecordUndo([this] { history_->RecordUndo(); });
    picture1_->setRecordUndoCoalesced([this] { history_->RecordUndoCoalesced(); });
    picture1_->setRefreshPage([this] { mainPages_->RefreshPage(); });
    if (services_.hidden)
        picture1_->setHiddenFlags(services_.hidden);

    EditHistory::Hooks hooks;
    hooks.setWindowEnabled = [this](bool enabled) { setEnabled(enabled); };
    hooks.refreshPage = [this] { mainPages_->RefreshPage(); };
    // The hooks are set last because they call into mainPages_ and history_.
    history_->setHooks(std::move(hooks));
}

void frmEQ::createControls()
{
    const ControlContext context{services_.skin, &services_.store, services_.hidden};
    // Each container's controls go to the window, a strip, or the page with its number.
    // pageContainer returns null for a page out of range, and that container is skipped.
    for (const ContainerLayout& k : std::as_const(layout_.containers)) {
        QWidget* container = nullptr;
        if (k.name == kWindowContainer)
            container = this;
        else if (k.name == kTopStrip)
            container = picture2_;
        else if (k.name == kToolStrip)
            container = picture4_;
        else
            container = pageContainer(k.page);
        if (!container)
            continue;
        for (const ControlSpec& entry : k.controls) {
            // The container's width lets controls placed with fromRight find their left edge.
            SkinnedControl* control = CreateControl(entry, container, k.size.width(), context);
            if (!controls_.add(entry, control))
                qWarning("frmEQ layout: %s is not a control of this window", qPrintable(entry.displayName()));
        }
    }
}

void frmEQ::Load(const QSize& screenSize)
{
    ParamStore& store = services_.store;

    // 1. Position and size.
    setGeometry(InitialMainWindowRect(screenSize));
    // 2.
    store.state.mainWindowLoaded = kTrue;
    // 3. Preset folder.
    if (!services_.programFolder.isEmpty())
        QDir().mkpath(QDir(services_.programFolder).filePath(QStringLiteral("Tarvo")));
    // 4. A built program never switches the device simulator on.
    // 5. Page containers and the graph area were placed by createChildren.
    // 8. Parameter defaults and the group table (already there when the program built them
    // ahead: rewriting the tables would cost their pages a second time).
    if (!services_.storeHasDefaults)
        store.BuildDefaults();
    // 9. Every tagged control gets its address.
    BindTags(controls_);
    // 11. Shared state.
    store.state.currentPage = 0;
    store.state.online = kFalse;
    store.state.currentMode = 0;
    // 255 marks that no graph write is pending.
    picture1_->setPendingSendSlot(kNoPendingSend);
    history_->ClearHistory();
    // Timers that run from the start, then 12. tmrMoveWindow.
    for (int i = 0; i < kWindowTimerCount; ++i)
        if (kWindowTimers[i].runsAtLoad)
            timers_.value(QLatin1String(kWindowTimers[i].name))->start();
    timers_.value(QStringLiteral("tmrMoveWindow"))->start();
    // Lays out the strips, graph and buttons for the size just set.
    applyLayout();
}

bool frmEQ::event(QEvent* e)
{
    // Every activation calls FirstActivation; that function acts only the first time.
    if (e->type() == QEvent::WindowActivate)
        FirstActivation();
    return QWidget::event(e);
}

void frmEQ::FirstActivation()
{
    // After Unload, unloaded_ stays set, so even though activated_ is cleared the start never
    // repeats.
    if (activated_ || unloaded_)
        return;
    activated_ = true;
    setWindowTitle(QStringLiteral("Veltrane"));
    mainPages_->StartPageInit();
    emit firstActivated();
    // tmrUseOnce fires once, 15 ms later, to show MBtnFlag3.
    timers_.value(QStringLiteral("tmrUseOnce"))->start();
}

void frmEQ::SetBusy(bool busy)
{
    // While busy, the window takes no input. The bar covers the graph, raised above its siblings.
    setEnabled(!busy);
    if (busy) {
        placeProgressBar();
        progressBar_->show();
        progressBar_->raise();
    } else {
        progressBar_->hide();
    }
}

void frmEQ::cmdMinForm_Click()
{
    emit minimiseRequested();
}

bool frmEQ::ConfirmLeaving()
{
    // Without a link there is nothing to offer saving, so leaving is allowed.
    if (!link_)
        return true;
    return OfferToSaveEdits(
        services_.store, *link_, services_.notifier, [this](bool busy) { SetBusy(busy); }, saveAsFile_);
}

void frmEQ::placeStatusTexts(const QRect& area)
{
    // The rights at the right end, as wide as the longer of their texts; the mode's status
    // (or the note of who holds the processor) takes the rest.
    constexpr int kGap = 8;
    // For example, if the longer rights text is 100 px wide, rightsWidth is 102. In an area at x 0
    // and 500 wide, the rights then span 398 .. 499 and the mode status gets 500 - 102 - 8 = 390
    // px.
    const QFontMetrics metrics = rightsStatus_->fontMetrics();
    const int rightsWidth =
        std::max(metrics.horizontalAdvance(kAdministratorRightsText), metrics.horizontalAdvance(kGuestRightsText)) + 2;
    rightsStatus_->setGeometry(area.right() + 1 - rightsWidth, area.y(), rightsWidth, area.height());
    modeStatus_->setGeometry(area.x(), area.y(), std::max(0, area.width() - rightsWidth - kGap), area.height());
}

void frmEQ::showModeStatus()
{
    const QString rights = IsGuest(services_.store) ? kGuestRightsText : kAdministratorRightsText;
    // The chosen text is the lookup key in the "Messages" translation context.
    rightsStatus_->setText(QCoreApplication::translate("Messages", rights.toUtf8().constData()));

    const SharedState& state = services_.store.state;
    QString text;
    QString tip;
    if (IsSet(state.online)) {
        // The mode number shown is 1-based: currentMode 0 shows "Mode 1".
        text = QCoreApplication::translate("frmEQ", "Mode %1").arg(state.currentMode + 1);
        if (IsSet(state.unsavedEdits)) {
            tip = QCoreApplication::translate("frmEQ", "Changes not saved into %1").arg(text);
            text += QStringLiteral(" *");
        }
        // A read that ended on a reply it could not use: the table is only partly the
        // processor's, and the status says so instead of passing it off as its content.
        if (link_ && !link_->incompleteRead().isEmpty()) {
            text += QCoreApplication::translate("frmEQ", " - read incomplete");
            tip = QCoreApplication::translate("frmEQ", "Read incomplete: %1").arg(link_->incompleteRead());
        }
    }
    // Offline because another program holds the processor: say who, until it lets go.
    if (!IsSet(state.online) && link_ && !link_->searchNote().isEmpty()) {
        tip = link_->searchNote();
        text = tip;
    }
    // FittedText fits the text to the label's current size, which placeStatusTexts set just
    // before.
    modeStatus_->setText(FittedText(text, modeStatus_->fontMetrics(), modeStatus_->size()));
    modeStatus_->setToolTip(tip);
    modeStatus_->setAccessibleDescription(tip);
}

void frmEQ::EndLinkWaits()
{
    // Ends link waits as exit does, without asking or stopping timers.
    if (link_)
        link_->SetClosing();
    services_.store.state.closing = kTrue;
}

void frmEQ::cmdExit_Click()
{
    if (!ConfirmLeaving())
        return;
    // Asked before closing: closing ends every wait, and the answer would always be no.
    const bool requestWaiting = link_ && link_->IsWaiting();
    if (link_)
        link_->SetClosing();
    services_.store.state.closing = kTrue;
    // Events still queued are handled after the closing flag is set and before the timers stop.
    QCoreApplication::processEvents();
    // tmrCommBaseTicks is in timers_ only once the link session has handed it over, hence the null
    // check.
    for (const char* name : {"tmrNoOper", "tmrGradient", "tmrDrawWave", "Timer7", "tmrMoveTimeout", "tmrCommBaseTicks"})
        if (QTimer* t = timers_.value(QLatin1String(name)))
            t->stop();
    // While a request was waiting, the user is warned and Timer5 unloads the window 700 ms later.
    if (requestWaiting) {
        services_.notifier.warn(QCoreApplication::translate(
            "frmEQ", "Data transmission will discontinue. Click OK/ENTER to close the software."));
        timers_.value(QStringLiteral("Timer5"))->start();
        return;
    }
    Unload();
}

void frmEQ::SetVolumeLimits(int music, int mic, int effect)
{
    // Limits go in order to MyScrollBar[0], [1] and [2]; a missing slider is skipped.
    const int limits[] = {music, mic, effect};
    for (std::size_t k = 0; k < 3; ++k)
        if (MScrollBar* s = controls_.MyScrollBar[k])
            s->setMaxValue(limits[k]);
}

void frmEQ::cmdToneID_Click(int k)
{
    keyShift_->cmdToneID_Click(k);
}

void frmEQ::Unload()
{
    // Unload can be reached both from exit and from Timer5; only the first call acts.
    if (unloaded_)
        return;
    unloaded_ = true;
    timers_.value(QStringLiteral("timerToneReset"))->stop();
    for (QTimer* t : std::as_const(timers_))
        t->stop();
    picture1_->ReleaseGraph();
    services_.store.state.mainWindowLoaded = kFalse;
    activated_ = false;
    emit unloaded();
}

void frmEQ::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A minimised window keeps its layout.
    if (isMinimized())
        return;
    const QSize size = e->size();
    // Below the minimum the window grows back. That resize brings another resizeEvent, which does
    // the layout.
    if (size.width() < kMainWindowMinWidth || size.height() < kMainWindowMinHeight) {
        resize(std::max(size.width(), kMainWindowMinWidth), std::max(size.height(), kMainWindowMinHeight));
        return;
    }
    applyLayout();
}

void frmEQ::applyLayout()
{
    // Positions derive from the client size, the graph's top and the tool strip's height.
    const MainWindowLayout l = LayoutForClientSize(size(), picture1_->y(), kToolStripHeight);
    picture1_->setGeometry(l.picture1);
    picture4_->setGeometry(l.picture4);
    picture2_->resize(l.picture2Width, picture2_->height());
    for (int i = 0; i < kStripButtonPlacementCount; ++i)
        if (auto* w = picture4_->findChild<QWidget*>(QLatin1String(kStripButtonPlacements[i].name)))
            w->move(l.stripRight - kStripButtonPlacements[i].fromRight, w->y());
    placeStatusTexts(ModeStatusRect(l.stripRight, kToolStripHeight));
    showModeStatus();
    // The window's own buttons keep their distance from its right edge.
    for (MBtnFlag* b : {controls_.cmdMinForm, controls_.cmdExit}) {
        // placedRect with the window's width recomputes fromRight placements. raise keeps the
        // buttons above the strips.
        if (const ControlSpec* entry = b ? controls_.specOf(b) : nullptr) {
            b->move(entry->placedRect(width()).topLeft());
            b->raise();
        }
    }
    // A visible busy bar follows the graph's new geometry.
    if (progressBar_->isVisible())
        placeProgressBar();
}

void frmEQ::placeProgressBar()
{
    const QRect graph = picture1_->QWidget::geometry();
    // For example, a graph at y 200 and 300 high puts the bar at 200 + (300 - 28) / 2 = 336.
    progressBar_->setGeometry(graph.x(), graph.y() + (graph.height() - kProgressBarHeight) / 2, graph.width(),
                              kProgressBarHeight);
}

void frmEQ::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // With WA_OpaquePaintEvent set, each paint fills the whole rectangle itself.
    p.fillRect(rect(), kWindowBackground);
}

} // namespace vt
