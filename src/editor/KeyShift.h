#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QTimer;

namespace vt {

class MBtnFlag;
class ParamStore;

// The key shift button cmdTone and its pop-up menu "Key: -5" .. "Key: +5" (index 0 .. 10,
// 5 = no shift, stored at 2598). Online a chosen key is stored and sent; offline the
// button shows it for half a second (timerToneReset) and the store keeps its value.
// The key shift is not part of the undo history.
class KeyShift : public QObject {
    Q_OBJECT

public:
    static constexpr int kNoShift = 5;
    static constexpr int kKeyCount = 11;

    // cmdTone: the button (may be null); timerToneReset: the window's 500 ms timer.
    KeyShift(ParamStore& store, MBtnFlag* cmdTone, QTimer* timerToneReset, QObject* parent = nullptr);

    // WriteParam of the link: sends one address, true when acknowledged. Unset: nothing is sent.
    void setWriteParam(std::function<bool(int address)> writeParam) { writeParam_ = std::move(writeParam); }

    // A click of cmdTone: asks for the key menu at the pointer.
    void cmdTone_Click();
    // The key menu's entry k.
    void cmdToneID_Click(int k);
    // A tick of timerToneReset.
    void timerToneReset_Timer();

signals:
    // The frame shows its key menu at this global position.
    void keyMenuRequested(const QPoint& globalPos);

private:
    ParamStore& store_;
    MBtnFlag* cmdTone_;
    QTimer* timerToneReset_;
    std::function<bool(int)> writeParam_;
};

} // namespace vt
