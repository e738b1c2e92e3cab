/*
 * Creates each administration window on demand and tracks it with a QPointer. Every window deletes
 * itself on close, so the pointer goes null and the next request builds a fresh window. Attach
 * connects the frame's and main window's requests and the link's close request to these open and
 * close methods, and hands the main pages the device-settings refresh.
 */
#include "admin/ui/SettingsWindows.h"

#include "admin/ui/frmAdministrator.h"
#include "admin/ui/frmDeviceSetting.h"
#include "admin/ui/frmEffect.h"
#include "admin/ui/frmRec.h"
#include "editor/MainPages.h"
#include "editor/frmEQ.h"
#include "editor/mdiMain.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"

#include <QIcon>

namespace vt {

SettingsWindows::SettingsWindows(AdminServices services, QWidget* frame, QObject* parent)
    : QObject(parent), services_(services), frame_(frame)
{
}

void SettingsWindows::Attach(mdiMain& frame, frmEQ& window, LinkSession& link)
{
    connect(&frame, &mdiMain::administratorRequested, this, &SettingsWindows::OpenAdministrator);
    connect(&frame, &mdiMain::deviceSettingRequested, this, &SettingsWindows::OpenDeviceSetting);
    connect(this, &SettingsWindows::windowOpened, &frame, &mdiMain::registerWindow);
    connect(&window, &frmEQ::advancedEffectRequested, this, &SettingsWindows::OpenEffect);
    connect(&window, &frmEQ::recordingWindowRequested, this, &SettingsWindows::OpenRecording);
    connect(this, &SettingsWindows::volumeLimitsChanged, &window, &frmEQ::SetVolumeLimits);
    window.pages().setDeviceSettingsRefresh([this] { RefreshDeviceSetting(); });
    connect(&link, &LinkSession::recordingWindowCloseRequested, this, &SettingsWindows::CloseRecording);
}

frmAdministrator* SettingsWindows::administrator() const
{
    return administrator_;
}

frmDeviceSetting* SettingsWindows::deviceSetting() const
{
    return deviceSetting_;
}

frmEffect* SettingsWindows::effect() const
{
    return effect_;
}

frmRec* SettingsWindows::recording() const
{
    return recording_;
}

void SettingsWindows::show(QWidget* window, bool modal)
{
    // Deleting on close is what clears the QPointer members, so a closed window is never raised
    // again.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(frame_ ? frame_->windowIcon() : QIcon());
    // Modal without a nested event loop: the rest of the program waits for the window,
    // timers and the link keep running.
    window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    // The size is settled before centring, so the centred frame matches the shown window.
    window->adjustSize();
    CentreOnScreen(window);
    window->show();
    window->raise();
    window->activateWindow();
    emit windowOpened(window);
}

template <typename Window>
Window* SettingsWindows::raiseOrOpen(QPointer<Window>& window, bool modal)
{
    if (window) {
        window->raise();
        window->activateWindow();
        return window;
    }
    // A null QPointer means the window was never opened or has already been destroyed.
    window = new Window(services_, frame_);
    show(window, modal);
    return window;
}

frmAdministrator* SettingsWindows::OpenAdministrator()
{
    return raiseOrOpen(administrator_, false);
}

frmDeviceSetting* SettingsWindows::OpenDeviceSetting()
{
    const bool opening = !deviceSetting_;
    frmDeviceSetting* w = raiseOrOpen(deviceSetting_, false);
    // Only a new window is connected, so a raised window does not forward volumeLimitsChanged
    // twice.
    if (opening)
        connect(w, &frmDeviceSetting::volumeLimitsChanged, this, &SettingsWindows::volumeLimitsChanged);
    return w;
}

frmEffect* SettingsWindows::OpenEffect()
{
    return raiseOrOpen(effect_, true);
}

frmRec* SettingsWindows::OpenRecording()
{
    return raiseOrOpen(recording_, true);
}

void SettingsWindows::CloseRecording()
{
    // Closing also destroys the window through WA_DeleteOnClose.
    if (recording_)
        recording_->close();
}

void SettingsWindows::RefreshDeviceSetting()
{
    // Both the open window and the store's settingsWindowOpen state must hold; otherwise the
    // refresh does nothing.
    if (deviceSetting_ && IsSet(services_.store.state.settingsWindowOpen))
        deviceSetting_->LoadValues();
}

} // namespace vt
