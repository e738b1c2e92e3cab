#pragma once

#include "model/ModeCopies.h"

#include <QObject>

#include <functional>

namespace vt {

class BassModes;
struct FormControls;
class Notifier;
class ParamStore;

// Mode Copy (cmdModeCopy) and Mic Copy (MBtnFlag3): the tool strip's two bulk copies.
class CopyButtons : public QObject {
    Q_OBJECT

public:
    CopyButtons(ParamStore& store, FormControls& controls, BassModes& bassModes, Notifier& notifier,
                QObject* parent = nullptr);

    // WriteParam of the link: sends one address, true when acknowledged. Unset: nothing is sent.
    void setWriteParam(std::function<bool(int address)> writeParam) { writeParam_ = std::move(writeParam); }
    // Enables or disables the main window around the writes of a copy.
    void setWindowEnabled(std::function<void(bool)> setEnabled) { setWindowEnabled_ = std::move(setEnabled); }
    void ConnectControls();

    CopyOutcome cmdModeCopy_Click();
    CopyOutcome MBtnFlag3_Click();

private:
    CopyServices services();

    ParamStore& store_;
    FormControls& controls_;
    BassModes& bassModes_;
    Notifier& notifier_;
    std::function<bool(int)> writeParam_;
    std::function<void(bool)> setWindowEnabled_;
};

} // namespace vt
