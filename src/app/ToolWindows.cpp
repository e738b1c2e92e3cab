/*
 * Keeps at most one communication log and one menu visibility window. Each Open call creates its
 * window only while the QPointer is null, and every call shows, raises and activates it.
 */
#include "app/ToolWindows.h"

#include "admin/ui/MenuShowFrm.h"
#include "editor/mdiMain.h"
#include "link/ui/CommIndicator.h"

namespace vt {

namespace {

void BringForward(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ToolWindows::ToolWindows(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
{
}

CommIndicator* ToolWindows::OpenCommIndicator()
{
    if (!commIndicator_) {
        commIndicator_ = new CommIndicator(services_.log, services_.logFile, &services_.frame);
        // Deleted on close, so the QPointer then reads null and the next call builds a new window.
        commIndicator_->setAttribute(Qt::WA_DeleteOnClose);
        services_.frame.registerWindow(commIndicator_);
    }
    BringForward(commIndicator_);
    return commIndicator_;
}

MenuShowFrm* ToolWindows::OpenMenuShowFrm()
{
    if (!menuShowFrm_) {
        menuShowFrm_ = new MenuShowFrm(services_.catalogue, services_.menuFlags, services_.hidden, &services_.frame);
        menuShowFrm_->setAttribute(Qt::WA_DeleteOnClose);
        menuShowFrm_->setWindowModality(Qt::ApplicationModal);
        // An empty refreshPage is not connected, so applying flags then redraws nothing from here.
        if (services_.refreshPage)
            connect(menuShowFrm_, &MenuShowFrm::flagsApplied, this, services_.refreshPage);
        services_.frame.registerWindow(menuShowFrm_);
    }
    BringForward(menuShowFrm_);
    return menuShowFrm_;
}

} // namespace vt
