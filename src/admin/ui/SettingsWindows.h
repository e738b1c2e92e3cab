#pragma once

#include "admin/ui/AdminServices.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace vt {

class LinkSession;
class frmAdministrator;
class frmDeviceSetting;
class frmEQ;
class frmEffect;
class frmRec;
class mdiMain;

// Opens the administration windows over the frame: "Administrator Setting" and "Device
// Setting" (one of each, raised when asked for again) and the modal "Advanced Settings"
// and recording windows. Every window closes itself on exit and is destroyed.
class SettingsWindows : public QObject {
    Q_OBJECT

public:
    SettingsWindows(AdminServices services, QWidget* frame, QObject* parent = nullptr);

    // The frame's menu entries, the main window's buttons, its page refresh and the
    // link's full read reach the windows through here.
    void Attach(mdiMain& frame, frmEQ& window, LinkSession& link);

    frmAdministrator* OpenAdministrator();
    frmDeviceSetting* OpenDeviceSetting();
    frmEffect* OpenEffect();
    frmRec* OpenRecording();
    // A full read starts: the recording window closes if it is open.
    void CloseRecording();
    // Runs in every page refresh: the device settings reload while they are open.
    void RefreshDeviceSetting();

    // The open windows, null when closed.
    frmAdministrator* administrator() const;
    frmDeviceSetting* deviceSetting() const;
    frmEffect* effect() const;
    frmRec* recording() const;

signals:
    // A window opened: the frame closes it when the main window unloads.
    void windowOpened(QWidget* window);
    // The device settings changed the maxima of the master volumes.
    void volumeLimitsChanged(int music, int mic, int effect);

private:
    void show(QWidget* window, bool modal);
    // The window when it is open (brought forward), else a new one.
    template <typename Window>
    Window* raiseOrOpen(QPointer<Window>& window, bool modal);

    AdminServices services_;
    QWidget* frame_;
    QPointer<frmAdministrator> administrator_;
    QPointer<frmDeviceSetting> deviceSetting_;
    QPointer<frmEffect> effect_;
    QPointer<frmRec> recording_;
};

} // namespace vt
