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

    if (MBtnFlag* status = controls_.cmdConnectStatus) {
        status->setValue(link.status());
        connect(&link, &LinkSession::statusChanged, status, &MBtnFlag::setValue);
        connect(status, &MBtnFlag::Click, &link, &LinkSession::ToggleLink);
    }
    connect(&link, &LinkSession::busyChanged, this, &frmEQ::SetBusy);
    connect(&link, &LinkSession::transferProgress, progressBar_, [this](int done, int total) {
        progressBar_->setMaxValue(total);
        progressBar_->setValue(done);
    });
    connect(&link, &LinkSession::pageRefreshRequested, this, [this] { mainPages_->RefreshPage(); });
    connect(&link, &LinkSession::historyClearRequested, this, [this] { history_->ClearHistory(); });
    // The full read set bassMode and bassAuto from the processor.
    connect(&link, &LinkSession::bassStateChanged, this, [this] { mainPages_->ShowBassState(); });
    connect(&link, &LinkSession::volumeLimitsChanged, this, [this](int music, int mic, int effect) {
        const int limits[] = {music, mic, effect};
        for (std::size_t k = 0; k < 3; ++k)
            if (MScrollBar* s = controls_.MyScrollBar[k])
                s->setMaxValue(limits[k]);
    });
    connect(&link, &LinkSession::keyShiftReset, this, [this] {
        if (controls_.cmdTone)
            controls_.cmdTone->setValue(KeyShift::kNoShift);
    });
}

} // namespace vt
