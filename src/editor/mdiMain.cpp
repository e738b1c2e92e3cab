#include "editor/mdiMain.h"

#include "controls/MBtnFlag.h"
#include "editor/FormControls.h"
#include "editor/KeyShift.h"
#include "editor/frmEQ.h"
#include "model/ParamStore.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegion>
#include <QScreen>

namespace vt {

mdiMain::mdiMain(ParamStore& store, QWidget* parent)
    : QMainWindow(parent)
    , store_(store)
{
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(QStringLiteral("Veltrane"));
    area_ = new QMdiArea(this);
    area_->setBackground(palette().brush(QPalette::Dark));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);

    // Top-level entries that act directly, as the frame's menu bar always had them.
    file_ = menuBar()->addAction(tr("File"));
    deviceSetting_ = menuBar()->addAction(tr("Device Setting"));
    administrator_ = menuBar()->addAction(tr("Administrator"));
    connect(file_, &QAction::triggered, this, [this] {
        if (loaded())
            emit fileRequested();
    });
    connect(deviceSetting_, &QAction::triggered, this, [this] {
        if (loaded())
            emit deviceSettingRequested();
    });
    connect(administrator_, &QAction::triggered, this, [this] {
        if (loaded())
            emit administratorRequested();
    });

    tools_ = menuBar()->addMenu(tr("Tools"));
    tools_->setObjectName(QStringLiteral("toolsMenu"));
    commLog_ = tools_->addAction(tr("Communication Log"));
    menuVisibility_ = tools_->addAction(tr("Menu Visibility…"));
    linkTrace_ = tools_->addAction(tr("Record Link Trace…"));
    linkTrace_->setCheckable(true);
    // Language: the languages by their own names, and the system's. Kept by the program; it
    // takes effect at the next start.
    languageMenu_ = tools_->addMenu(tr("Language"));
    languageMenu_->setObjectName(QStringLiteral("languageMenu"));
    auto* languages = new QActionGroup(languageMenu_);
    const std::pair<QString, QString> choices[] = {{QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh_CN"), QStringLiteral("中文")}, {QStringLiteral("system"), tr("System")}};
    for (const auto& [code, name] : choices) {
        QAction* a = languageMenu_->addAction(name);
        a->setCheckable(true);
        a->setData(code);
        languages->addAction(a);
        connect(a, &QAction::triggered, this, [this, code = code] { emit languageChosen(code); });
    }
    connect(commLog_, &QAction::triggered, this, [this] {
        if (loaded())
            emit commLogRequested();
    });
    connect(menuVisibility_, &QAction::triggered, this, [this] {
        if (loaded())
            emit menuVisibilityRequested();
    });

    keyMenu_ = new QMenu(this);
    keyMenu_->setObjectName(QStringLiteral("keyMenu"));
    for (int index = 0; index <= 10; ++index) {
        const int shift = index - 5;
        const QString text = shift > 0 ? tr("Key: +%1").arg(shift) : tr("Key: %1").arg(shift);
        QAction* a = keyMenu_->addAction(text);
        connect(a, &QAction::triggered, this, [this, index] {
            // Chosen through assistive technology, an entry closes the menu as a click does.
            keyMenu_->close();
            if (loaded())
                emit keyChosen(index);
        });
    }
}

void mdiMain::setLanguageChoice(const QString& choice)
{
    for (QAction* a : languageMenu_->actions())
        a->setChecked(a->data().toString() == choice);
}

bool mdiMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sub_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // The area's viewport paints opaquely, and what a shrinking or moving main window
        // uncovers is not painted again: copies of its buttons, graph and strips stayed on
        // screen. Asked once the geometry change is over (asked during it, the request is
        // lost to the change's own repaint bookkeeping).
        const QRect now = sub_->geometry();
        const QRegion freed = QRegion(subGeometry_).subtracted(QRegion(now));
        subGeometry_ = now;
        if (!freed.isEmpty()) {
            QWidget* viewport = area_->viewport();
            QMetaObject::invokeMethod(viewport, [viewport, freed] { viewport->update(freed); }, Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QMenu* mdiMain::keyMenu() const
{
    return keyMenu_;
}

bool mdiMain::loaded() const
{
    return IsSet(store_.state.mainWindowLoaded);
}

void mdiMain::LoadMainWindow(frmEQ* window)
{
    main_ = window;
    sub_ = new QMdiSubWindow(area_, Qt::FramelessWindowHint);
    sub_->setWidget(window);
    sub_->setAttribute(Qt::WA_DeleteOnClose);
    area_->addSubWindow(sub_);
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->Load(screen ? screen->size() : QSize(1920, 1080));
    sub_->setGeometry(window->geometry());
    sub_->setMinimumSize(window->minimumSize());
    subGeometry_ = sub_->geometry();
    sub_->installEventFilter(this);
    sub_->show();
    // The main window has no title bar of its own to bring it back from inside the
    // frame: its minimise button minimises the program (restored from the task bar).
    connect(window, &frmEQ::minimiseRequested, this, &QWidget::showMinimized);
    connect(window, &frmEQ::unloaded, this, &mdiMain::onMainWindowUnloaded);
    // The key shift button pops up the frame's key menu; its entries go back to the window.
    connect(&window->keyShift(), &KeyShift::keyMenuRequested, keyMenu_, [this](const QPoint& at) { keyMenu_->popup(at); });
    // A pop-up belongs to no window of the accessibility tree: hung under the key button it
    // is found there, below the button, while it is open. It returns to the frame when the
    // main window goes.
    if (MBtnFlag* key = window->controls().cmdTone)
        keyMenu_->setParent(key, keyMenu_->windowFlags());
    connect(this, &mdiMain::keyChosen, window, &frmEQ::cmdToneID_Click);
}

void mdiMain::closeEvent(QCloseEvent* e)
{
    if (main_ && loaded() && !main_->ConfirmLeaving()) {
        e->ignore();
        return;
    }
    // A read or write waiting for the processor runs in an event loop of its own: it
    // would keep the program running behind the closed frame, retrying, until the link
    // gave up. Closing ends every wait at once.
    if (main_)
        main_->EndLinkWaits();
    QMainWindow::closeEvent(e);
}

void mdiMain::registerWindow(QWidget* window)
{
    windows_.append(window);
}

void mdiMain::onMainWindowUnloaded()
{
    if (keyMenu_) {
        keyMenu_->hide();
        keyMenu_->setParent(this, keyMenu_->windowFlags());
    }
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (*it)
            (*it)->close();
    windows_.clear();
    if (sub_)
        sub_->close();
    sub_ = nullptr;
    main_ = nullptr;
    // Without the main window the frame has nothing left to do (its menus act only on the
    // main window): the program ends, as with the frame's own close box. The question about
    // unsaved edits was asked before the main window unloaded, so none comes again.
    close();
}

} // namespace vt
