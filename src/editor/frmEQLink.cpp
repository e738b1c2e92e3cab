// The main window's side of the link with the processor.

#include "editor/frmEQ.h"

#include "controls/C_ProgressBar.h"
#include "controls/MBtnFlag.h"
#include "controls/MScrollBar.h"
#include "editor/BassModes.h"
#include "editor/CopyButtons.h"
#include "editor/EditHandlers.h"
#include "editor/KeyShift.h"
#include "editor/MainPages.h"
#include "graph/ui/ResponseGraph.h"
#include "history/EditHistory.h"
#include "link/LinkSession.h"
#include "model/ParamStore.h"

#include <QTimer>

namespace vt {

void frmEQ::AttachLink(LinkSession& link)
{
    link_ = &link;
    // The link's timers are the window's: the exit button and the unload stop them.
    for (QTimer* t : {link.tmrCommBaseTicks(), link.tmrStartSync(), link.TimeOuter()})
        timers_.insert(t->objectName(), t);
    // The link tick also drives the blink of the graph's selected marker.
    connect(link.tmrCommBaseTicks(), &QTimer::timeout, picture1_, &ResponseGraph::BlinkTick);

    const auto writeParam = [&link](int address) { return link.WriteParam(address); };
    handlers_->setWriteParam(writeParam);
    bassModes_->setWriteParam(writeParam);
    keyShift_->setWriteParam(writeParam);
    copyButtons_->setWriteParam(writeParam);
    picture1_->setWriteParam(writeParam);
    EditHistory::Hooks hooks;
    hooks.writeParam = writeParam;
    hooks.setWindowEnabled = [this](bool enabled) { setEnabled(enabled); };
    hooks.refreshPage = [this] { mainPages_->RefreshPage(); };
    history_->setHooks(std::move(hooks));
    // The device belongs to the main window: unloading it lets go of the processor.
    connect(this, &frmEQ::unloaded, &link, &LinkSession::Release);

    if (MBtnFlag* status = controls_.cmdConnectStatus) {
        status->setValue(link.status());
        connect(&link, &LinkSession::statusChanged, status, &MBtnFlag::setValue);
        connect(status, &MBtnFlag::Click, this, [this, &link] {
            // Switching off leaves the edits to the next going online, which recalls the stored mode.
            if (!IsSet(services_.store.state.linkDisabled) && !ConfirmLeaving())
                return;
            link.ToggleLink();
        });
    }
    connect(&link, &LinkSession::statusChanged, this, &frmEQ::showModeStatus);
    connect(&link, &LinkSession::modeStatusChanged, this, &frmEQ::showModeStatus);
    connect(&link, &LinkSession::readStatusChanged, this, &frmEQ::showModeStatus);
    showModeStatus();
    connect(&link, &LinkSession::busyChanged, this, &frmEQ::SetBusy);
    connect(&link, &LinkSession::transferProgress, progressBar_, [this](int done, int total) {
        progressBar_->setMaxValue(total);
        progressBar_->setValue(done);
    });
    connect(&link, &LinkSession::pageRefreshRequested, this, [this] { mainPages_->RefreshPage(); });
    connect(&link, &LinkSession::historyClearRequested, this, [this] { history_->ClearHistory(); });
    // The full read set bassMode and bassAuto from the processor.
    connect(&link, &LinkSession::bassStateChanged, this, [this] { mainPages_->ShowBassState(); });
    connect(&link, &LinkSession::volumeLimitsChanged, this, &frmEQ::SetVolumeLimits);
    connect(&link, &LinkSession::keyShiftReset, this, [this] {
        if (controls_.cmdTone)
            controls_.cmdTone->setValue(KeyShift::kNoShift);
    });
}

} // namespace vt
