/*
 * Connects the Mode Copy and Mic Copy buttons to CopyBassModeData and CopyMicSettings. Each call
 * receives the notifier, the link's write function, a callback that redraws through
 * BassModes::ShowNewBassMode, and the window enable function.
 */
#include "editor/CopyButtons.h"

#include "controls/MBtnFlag.h"
#include "editor/BassModes.h"
#include "editor/FormControls.h"

namespace vt {

CopyButtons::CopyButtons(ParamStore& store, FormControls& controls, BassModes& bassModes, Notifier& notifier,
                         QObject* parent)
    : QObject(parent), store_(store), controls_(controls), bassModes_(bassModes), notifier_(notifier)
{
}

void CopyButtons::ConnectControls()
{
    if (controls_.cmdModeCopy)
        connect(controls_.cmdModeCopy, &MBtnFlag::Click, this, &CopyButtons::cmdModeCopy_Click);
    if (controls_.MBtnFlag3)
        connect(controls_.MBtnFlag3, &MBtnFlag::Click, this, &CopyButtons::MBtnFlag3_Click);
}

CopyServices CopyButtons::services()
{
    // The bundle is rebuilt on every click, so write and enable functions set after
    // ConnectControls are still used.
    return {notifier_, writeParam_, [this] { bassModes_.ShowNewBassMode(); }, setWindowEnabled_};
}

CopyOutcome CopyButtons::cmdModeCopy_Click()
{
    return CopyBassModeData(store_, services());
}

CopyOutcome CopyButtons::MBtnFlag3_Click()
{
    return CopyMicSettings(store_, services());
}

} // namespace vt
