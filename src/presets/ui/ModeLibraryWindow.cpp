#include "presets/ui/ModeLibraryWindow.h"

#include "admin/PasswordRelease.h"
#include "common/ui/FormLayout.h"
#include "controls/C_ProgressBar.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"
#include "presets/OpenPresetFlow.h"
#include "presets/SavePresetFlow.h"
#include "presets/StoredModeFlows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace vt {
namespace {

const QString kLayout = QStringLiteral("ModeLibrary");
constexpr int kListedModes = 10;  // "Mode 1" .. "Mode 10"; the processor also has an 11th

template <typename T>
T* Control(const QHash<QString, QWidget*>& made, const char* name)
{
    auto* w = qobject_cast<T*>(made.value(QLatin1String(name)));
    if (!w)
        qFatal("%s layout: no %s", qPrintable(kLayout), name);  // the layout is built into the program
    return w;
}

} // namespace

ModeLibraryWindow::ModeLibraryWindow(Services services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , services_(services)
{
    setObjectName(kLayout + QStringLiteral("Window"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        setWindowIcon(parent->windowIcon());

    FormLayout layout;
    QString error;
    if (!ReadFormLayout(kLayout, &layout, &error))
        qFatal("%s", qPrintable(error));  // the layout is built into the program
    const QHash<QString, QWidget*> made = BuildForm(layout, this, [](const FormEntry&, QWidget* parent) {
        auto* bar = new C_ProgressBar(parent);
        bar->setAccessibleName(C_ProgressBar::message());
        return bar;
    });
    Combo1 = Control<QComboBox>(made, "Combo1");
    Command1 = Control<QPushButton>(made, "Command1");
    Command2 = Control<QPushButton>(made, "Command2");
    Command20 = Control<QPushButton>(made, "Command20");
    Command3 = Control<QPushButton>(made, "Command3");
    C_ProgressBar1 = Control<C_ProgressBar>(made, "C_ProgressBar1");
    C_ProgressBar1->hide();

    connect(Command1, &QPushButton::clicked, this, &ModeLibraryWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ModeLibraryWindow::Command2_Click);
    connect(Command20, &QPushButton::clicked, this, &ModeLibraryWindow::Command20_Click);
    connect(Command3, &QPushButton::clicked, this, &ModeLibraryWindow::Command3_Click);

    // The link's long exchanges (reads, uploads) show here too while the window is open.
    LinkSession& link = services_.link;
    connect(&link, &LinkSession::busyChanged, this, &ModeLibraryWindow::setBusy);
    connect(&link, &LinkSession::transferProgress, C_ProgressBar1, [this](int done, int total) {
        if (IsSet(services_.store.state.modeManagerOpen)) {
            C_ProgressBar1->setMaxValue(total);
            C_ProgressBar1->setValue(done);
        }
    });
    Form_Load();
}

ModeLibraryWindow::~ModeLibraryWindow()
{
    services_.store.state.modeManagerOpen = kFalse;
}

ModeLibraryWindow* ModeLibraryWindow::OpenOrRaise(QPointer<ModeLibraryWindow>& open, const Services& services,
                                                  QWidget* parent)
{
    if (!open) {
        open = new ModeLibraryWindow(services, parent);
        if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
            QRect placed = open->frameGeometry();
            placed.moveCenter(screen->availableGeometry().center());
            open->move(placed.topLeft());
        }
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

void ModeLibraryWindow::Form_Load()
{
    for (int mode = 1; mode <= kListedModes; ++mode)
        Combo1->addItem(QCoreApplication::translate("ModeLibraryWindow", "Mode %1").arg(mode));
    // The 11th mode is not offered: then nothing is selected and the user chooses, so that
    // nothing is recalled or overwritten by a guess.
    const int current = services_.store.state.currentMode;
    Combo1->setCurrentIndex(current >= 0 && current < kListedModes ? current : -1);
    const auto chosen = [this] {
        Command1->setEnabled(Combo1->currentIndex() >= 0);
        Command2->setEnabled(Combo1->currentIndex() >= 0);
    };
    connect(Combo1, &QComboBox::currentIndexChanged, this, chosen);
    chosen();
    services_.store.state.modeManagerOpen = kTrue;
}

int ModeLibraryWindow::selectedMode() const
{
    return Combo1->currentIndex();
}

void ModeLibraryWindow::setBusy(bool busy)
{
    busyDepth_ = std::max(0, busyDepth_ + (busy ? 1 : -1));
    const bool nowBusy = busyDepth_ > 0;
    setEnabled(!nowBusy);
    C_ProgressBar1->setVisible(nowBusy);
}

void ModeLibraryWindow::Command1_Click()
{
    const int mode = selectedMode();
    if (mode < 0)
        return;
    // A recall replaces the working set: edits not saved into the current mode are asked about first.
    const bool goOn = OfferToSaveEdits(
        services_.store, services_.link, services_.notifier, [this](bool busy) { setBusy(busy); },
        [this] { return !SavePresetFile(services_.dialogs, services_.store, services_.notifier).isEmpty(); });
    if (goOn)
        RecallMode(services_.store, services_.link, services_.notifier, mode);
}

void ModeLibraryWindow::Command2_Click()
{
    const int mode = selectedMode();
    if (mode < 0)
        return;
    SaveIntoMode(services_.store, services_.link, services_.notifier, mode, [this](bool busy) {
        if (busy) {
            // One request: the bar shows it waiting, then done.
            C_ProgressBar1->setMaxValue(1);
            C_ProgressBar1->setValue(0);
        }
        setBusy(busy);
    });
}

void ModeLibraryWindow::Command20_Click()
{
    // The link shows the upload and the read-back here; no event runs between the two.
    OpenPresetFile(services_.dialogs, services_.store, services_.link, services_.notifier, services_.history);
}

void ModeLibraryWindow::Command3_Click()
{
    SavePresetFile(services_.dialogs, services_.store, services_.notifier);
}

void ModeLibraryWindow::closeEvent(QCloseEvent* e)
{
    // Not in the middle of an exchange: its caller is still waiting for the reply.
    if (busy() && !IsSet(services_.store.state.closing)) {
        e->ignore();
        return;
    }
    ReleasePasswords(services_.store, services_.link);
    services_.store.state.modeManagerOpen = kFalse;
    e->accept();
}

} // namespace vt
