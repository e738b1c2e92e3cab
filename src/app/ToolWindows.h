#pragma once

#include "admin/MenuFlags.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace vt {

class CommIndicator;
class CommLog;
class MenuShowFrm;
class mdiMain;

// Opens the windows of the frame's "Tools" menu: the communication log and the menu
// visibility settings. One of each at a time; a second request brings the open one forward.
class ToolWindows : public QObject {
    Q_OBJECT

public:
    struct Services {
        mdiMain& frame;
        CommLog& log;
        QString logFile;  // "CommIndicator.txt" in the program's data folder
        const NameCatalogue& catalogue;
        MenuFlags& menuFlags;
        HiddenFlagTable& hidden;
        // Redraws the main window's page after the hidden flags changed.
        std::function<void()> refreshPage;
    };

    explicit ToolWindows(Services services, QObject* parent = nullptr);

    CommIndicator* OpenCommIndicator();
    MenuShowFrm* OpenMenuShowFrm();

private:
    Services services_;
    QPointer<CommIndicator> commIndicator_;
    QPointer<MenuShowFrm> menuShowFrm_;
};

} // namespace vt
