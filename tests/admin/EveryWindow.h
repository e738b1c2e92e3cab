#pragma once

// Every window of the editor, made as the program makes it, in the language of the catalogue
// installed: the frame with the main window, the settings windows, the password prompt, the
// "File" window, the communication log and the menu visibility window.

#include "AdminWindowsRig.h"
#include "admin/CmdPassword.h"
#include "admin/MenuFlags.h"
#include "admin/NameCatalogue.h"
#include "admin/ui/MenuShowFrm.h"
#include "admin/ui/frmAdministrator.h"
#include "admin/ui/frmDeviceSetting.h"
#include "admin/ui/frmEffect.h"
#include "admin/ui/frmRec.h"
#include "common/Language.h"
#include "link/CommLog.h"
#include "link/ui/CommIndicator.h"
#include "model/HiddenFlags.h"
#include "presets/ui/ModeLibraryWindow.h"
#include "support/ScriptedPresetDialogs.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace vt::test {

// Installs the catalogues of a language ("en", "zh_CN"), the editor's and Qt's own, as the
// program does, in place of the last ones.
class Speaker {
public:
    ~Speaker() { qDeleteAll(installed_); }
    bool speak(const QString& language)
    {
        qDeleteAll(installed_);
        installed_.clear();
        return InstallTranslations(*QCoreApplication::instance(), language, &installed_);
    }

private:
    QList<QTranslator*> installed_;
};

struct EveryWindow {
    AdminWindowsRig rig;
    ScriptedPresetDialogs dialogs;
    CommLog log;
    NameCatalogue catalogue = BuildNameCatalogue();
    MenuFlags flags{};
    HiddenFlagTable hidden{};
    std::unique_ptr<CmdPassword> password;
    std::unique_ptr<ModeLibraryWindow> library;
    std::unique_ptr<CommIndicator> commLog;
    std::unique_ptr<MenuShowFrm> menus;

    // Every window, shown; empty when one could not be made.
    QList<QWidget*> Open()
    {
        rig.StartOffline();
        LinkSession& link = *rig.offlineLink;
        ParamStore& store = rig.editor.store();
        password = std::make_unique<CmdPassword>(store, link, rig.editor.notifier);
        password->setInputMode(InputAdministrator);
        library = std::make_unique<ModeLibraryWindow>(
            ModeLibraryWindow::Services{store, link, rig.editor.notifier, dialogs, rig.editor.window().history()});
        commLog = std::make_unique<CommIndicator>(log, QString());
        menus = std::make_unique<MenuShowFrm>(catalogue, flags, hidden);
        QList<QWidget*> windows{rig.editor.frame.get(), rig.windows->OpenAdministrator(),
                                rig.windows->OpenDeviceSetting(), rig.windows->OpenEffect(),
                                rig.windows->OpenRecording(), password.get(), library.get(), commLog.get(),
                                menus.get()};
        for (QWidget* w : windows) {
            if (!w)
                return {};
            w->show();
            if (!QTest::qWaitForWindowExposed(w))
                return {};
        }
        return windows;
    }
};

} // namespace vt::test
