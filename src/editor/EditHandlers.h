#pragma once

#include <QObject>

#include <functional>

namespace vt {

class EditHistory;
struct FormControls;
class MainPages;
class MScrollBar;
class ParamStore;
class ResponseGraph;

// The road from a control of the main window to the store, the graph and the processor:
// every control event records its undo step where the parameter belongs to a stored mode,
// writes the store with the slot rule, feeds the graph where the control is a band or
// filter, and sends the parameter while the link is online. Buttons that open windows or
// start operations not in this program yet do nothing.
class EditHandlers : public QObject {
    Q_OBJECT

public:
    EditHandlers(ParamStore& store, FormControls& controls, MainPages& pages, ResponseGraph& graph,
                 EditHistory& history, QObject* parent = nullptr);

    // WriteParam of the link: sends one address, true when acknowledged. Unset: nothing is sent.
    void setWriteParam(std::function<bool(int address)> writeParam) { writeParam_ = std::move(writeParam); }
    // Connects the events of every control of the window to its handler.
    void ConnectControls();

    void MyScrollBar_Scroll(int i);
    void MyBTN_Click(int i);
    void MyComboBox_Click(int i, int entry);
    void OptionFBX_Click(int k);
    void OptionFBX2_Click(int k);
    void MyMute_Click(int i);
    void SingleMute_Click(int k);
    void cmdByPass_Click();
    void Command3_Click(int k);
    void cmdReset_Click();
    void cmdUndo_Click();
    void cmdRedo_Click();

    // True while a slider's write waits for its acknowledgement (the slider ignores input).
    bool sliderWaiting() const { return sliderWaiting_ > 0; }

private:
    // Sends address when online.
    void Send(int address);
    // Sends a slider's address while the slider ignores user input.
    void SendFromSlider(MScrollBar* slider, int address);
    void sliderFeedsSlot(MScrollBar* slider, int slot, int address, int& value);
    void reverbTypeChosen(int entry);

    ParamStore& store_;
    FormControls& controls_;
    MainPages& pages_;
    ResponseGraph& graph_;
    EditHistory& history_;
    std::function<bool(int)> writeParam_;
    int sliderWaiting_ = 0;
};

} // namespace vt
