#include "editor/frmEQ.h"

#include "common/Notifier.h"
#include "editor/MainWindowGeometry.h"
#include "editor/WindowTimers.h"
#include "history/EditHistory.h"
#include "model/ParamStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

namespace vt {
namespace {

const QColor kWindowBackground(50, 50, 50);
constexpr int kToolStripHeight = 31;
constexpr int kTopStripTop = 0;

// No pending graph write.
constexpr int kNoPendingSend = 255;

QToolButton* MakeCaptionButton(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("Tag", QStringLiteral("Button"));
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setFixedSize(24, 24);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral(
        "QToolButton { color: #d8dde6; background: transparent; border: none; font-weight: bold; }"
        "QToolButton:hover { background: #3a7bd5; }"));
    return b;
}

} // namespace

frmEQ::frmEQ(Services services, QWidget* parent)
    : QWidget(parent)
    , services_(std::move(services))
{
    setObjectName(QStringLiteral("frmEQ"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(kMainWindowMinWidth, kMainWindowMinHeight);
    timers_ = CreateWindowTimers(this);
    history_ = std::make_unique<EditHistory>(services_.store, timers_.value(QStringLiteral("tmrMoveTimeout")));
    createChildren();
    connect(timers_.value(QStringLiteral("Timer5")), &QTimer::timeout, this, &frmEQ::Unload);
}

frmEQ::~frmEQ()
{
    services_.store.state.mainWindowLoaded = kFalse;
}

QWidget* frmEQ::pageContainer(int page) const
{
    return pages_.value(page);
}

void frmEQ::createChildren()
{
    // Window skin picture behind everything: Left and Width 15000, Height 4860 twips, Top 0.
    picture3_ = new QWidget(this);
    picture3_->setObjectName(QStringLiteral("Picture3_0"));
    picture3_->setGeometry(TwipsToPixels(15000), 0, TwipsToPixels(15000), TwipsToPixels(4860));

    picture2_ = new QWidget(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setGeometry(0, kTopStripTop, width(), kPageTop - 1);

    for (int n = 0; n < kPageCount; ++n) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("PictureMode_%1").arg(n));
        page->setGeometry(kPageLeft, kPageTop, kPageWidth, kPageHeight);
        page->setVisible(n == 0);
        pages_ << page;
    }

    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->move(kPageLeft, pages_[0]->y() + pages_[0]->height() + 2);

    picture4_ = new QWidget(this);
    picture4_->setObjectName(QStringLiteral("Picture4"));

    cmdMinForm_ = MakeCaptionButton(this, "cmdMinForm", QStringLiteral("\u2013"), tr("Minimise"));
    cmdExit_ = MakeCaptionButton(this, "cmdExit", QStringLiteral("\u2715"), tr("Exit"));
    connect(cmdMinForm_, &QToolButton::clicked, this, &frmEQ::cmdMinForm_Click);
    connect(cmdExit_, &QToolButton::clicked, this, &frmEQ::cmdExit_Click);
}

void frmEQ::Load(const QSize& screenSize)
{
    ParamStore& store = services_.store;

    // 1. Position and size.
    setGeometry(InitialMainWindowRect(screenSize));
    // 2.
    store.state.mainWindowLoaded = kTrue;
    // 3. Preset folder.
    QDir().mkpath(QDir(services_.programFolder).filePath(QStringLiteral("Tarvo")));
    // 4. A built program never switches the device simulator on.
    // 5. Page containers and the graph area were placed by createChildren.
    // 8. Parameter defaults and the group table.
    store.BuildDefaults();
    // 11. Shared state.
    store.state.currentPage = 0;
    store.state.online = kFalse;
    store.state.currentMode = 0;
    setProperty("PendingSendSlot", kNoPendingSend);
    history_->ClearHistory();
    // Timers that run from the start, then 12. tmrMoveWindow.
    for (int i = 0; i < kWindowTimerCount; ++i)
        if (kWindowTimers[i].runsAtLoad)
            timers_.value(QLatin1String(kWindowTimers[i].name))->start();
    timers_.value(QStringLiteral("tmrMoveWindow"))->start();
    applyLayout();
}

bool frmEQ::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        setWindowTitle(QStringLiteral("Veltrane"));
        emit firstActivated();
        timers_.value(QStringLiteral("tmrUseOnce"))->start();
    }
    return QWidget::event(e);
}

void frmEQ::cmdMinForm_Click()
{
    emit minimiseRequested();
}

void frmEQ::cmdExit_Click()
{
    services_.store.state.closing = kTrue;
    QCoreApplication::processEvents();
    for (const char* name : {"tmrNoOper", "tmrGradient", "tmrDrawWave", "Timer7", "tmrMoveTimeout", "tmrCommBaseTicks"})
        timers_.value(QLatin1String(name))->stop();
    if (requestWaiting_ && requestWaiting_()) {
        services_.notifier.warn(
            QStringLiteral("Data transmission will discontinue. Click OK/ENTER to close the software."));
        timers_.value(QStringLiteral("Timer5"))->start();
        return;
    }
    Unload();
}

void frmEQ::Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    timers_.value(QStringLiteral("timerToneReset"))->stop();
    for (QTimer* t : std::as_const(timers_))
        t->stop();
    services_.store.state.mainWindowLoaded = kFalse;
    activated_ = false;
    emit unloaded();
}

void frmEQ::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (isMinimized())
        return;
    const QSize size = e->size();
    if (size.width() < kMainWindowMinWidth || size.height() < kMainWindowMinHeight) {
        resize(std::max(size.width(), kMainWindowMinWidth), std::max(size.height(), kMainWindowMinHeight));
        return;
    }
    applyLayout();
}

void frmEQ::applyLayout()
{
    const MainWindowLayout l = LayoutForClientSize(size(), picture1_->y(), kToolStripHeight);
    picture1_->setGeometry(l.picture1);
    picture4_->setGeometry(l.picture4);
    picture2_->resize(l.picture2Width, picture2_->height());
    for (int i = 0; i < kStripButtonPlacementCount; ++i)
        if (auto* w = picture4_->findChild<QWidget*>(QLatin1String(kStripButtonPlacements[i].name)))
            w->move(l.stripRight - kStripButtonPlacements[i].fromRight, w->y());
    cmdExit_->move(width() - cmdExit_->width() - 6, 6);
    cmdMinForm_->move(cmdExit_->x() - cmdMinForm_->width() - 2, 6);
    cmdExit_->raise();
    cmdMinForm_->raise();
}

void frmEQ::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kWindowBackground);
}

} // namespace vt
