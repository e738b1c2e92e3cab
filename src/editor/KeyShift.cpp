/*
 * Wires the key button and reset timer to the key shift handlers: a menu choice is stored and sent
 * online, and offline it only shows until the timer resets the button to no shift.
 */
#include "editor/KeyShift.h"

#include "controls/MBtnFlag.h"
#include "editor/StoreValue.h"
#include "model/ParamStore.h"

#include <QCursor>
#include <QTimer>

namespace vt {

KeyShift::KeyShift(ParamStore& store, MBtnFlag* cmdTone, QTimer* timerToneReset, QObject* parent)
    : QObject(parent), store_(store), cmdTone_(cmdTone), timerToneReset_(timerToneReset)
{
    if (cmdTone_)
        connect(cmdTone_, &MBtnFlag::Click, this, &KeyShift::cmdTone_Click);
    if (timerToneReset_)
        connect(timerToneReset_, &QTimer::timeout, this, &KeyShift::timerToneReset_Timer);
}

void KeyShift::cmdTone_Click()
{
    emit keyMenuRequested(QCursor::pos());
}

void KeyShift::cmdToneID_Click(int k)
{
    // Out-of-range entries are ignored, so only 0 to 10 reach the store.
    if (k < 0 || k >= kKeyCount)
        return;
    if (cmdTone_)
        cmdTone_->setValue(k);
    if (IsSet(store_.state.online)) {
        StoreCommon(store_, addr::KeyShift, k);
        if (writeParam_)
            writeParam_(addr::KeyShift);
    } else if (timerToneReset_) {
        // Without a processor nothing shifts: the choice shows briefly, then "Key: 0".
        timerToneReset_->start();  // restarts a running timer
    }
}

void KeyShift::timerToneReset_Timer()
{
    // Checked again at the tick: if a connection arrived meanwhile, the chosen key stays shown.
    if (!IsSet(store_.state.online) && cmdTone_)
        cmdTone_->setValue(kNoShift);
}

} // namespace vt
