#pragma once

// The main window in its frame (EditorRig) with the administration windows attached as
// the program attaches them: menu entries, the main window's buttons, the page refresh
// and the link's full read reach them.

#include "EditorRig.h"
#include "admin/ui/SettingsWindows.h"
#include "link/LinkSession.h"

#include <memory>

namespace vt::test {

struct AdminWindowsRig {
    EditorRig editor;
    std::unique_ptr<LinkSession> offlineLink;  // never started: the link of an offline rig
    std::unique_ptr<SettingsWindows> windows;

    bool StartOnline(const std::function<void(emu::Processor&)>& prepare = {})
    {
        QString error;
        if (!editor.StartOnline(prepare, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        attach(*editor.link->session);
        return true;
    }
    void StartOffline()
    {
        editor.StartOffline();
        offlineLink = std::make_unique<LinkSession>(editor.store(), editor.notifier);
        attach(*offlineLink);
    }
    ~AdminWindowsRig()
    {
        editor.frame.reset();  // the windows are the frame's children
        windows.reset();
    }

private:
    void attach(LinkSession& link)
    {
        windows = std::make_unique<SettingsWindows>(
            AdminServices{editor.store(), link, editor.notifier, editor.skin, nullptr}, editor.frame.get());
        windows->Attach(*editor.frame, editor.window(), link);
    }
};

} // namespace vt::test
