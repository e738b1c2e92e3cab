#pragma once

#include <QObject>

#include <functional>

namespace vt {

class EditHistory;
struct FormControls;
class MainPages;
class Notifier;
class ParamStore;
class ResponseGraph;

// The SING / DISCO buttons and the auto control switches of the main window. The bass
// mode picks the store slot the pages show and edit; under auto control the processor
// switches by itself, so the per-bass-mode parameters stay read-only (their sliders and
// the graph lock themselves from bassAuto) and manual switching is refused.
class BassModes : public QObject {
    Q_OBJECT

public:
    BassModes(ParamStore& store, FormControls& controls, MainPages& pages, ResponseGraph& graph,
              EditHistory& history, Notifier& notifier, QObject* parent = nullptr);

    // WriteParam of the link: sends one address, true when acknowledged. Unset: nothing is sent.
    void setWriteParam(std::function<bool(int address)> writeParam) { writeParam_ = std::move(writeParam); }
    void ConnectControls();

    // Sing (k = 0) and Disc (k = 1).
    void cmdBassMode_Click(int k);
    // Page 7's two-position switch: auto control = its Value.
    void cmdBassAutoControl_Click();
    // Manual (k = 0) and Auto (k = 1).
    void cmdBassAutoControl2_Click(int k);

    // After anything changed bassMode: buttons, history (snapshots hold one slot only),
    // the page and the graph's selected slider.
    void ShowNewBassMode();

private:
    void SetBassAuto(int on);
    void Send(int address);
    void redrawSliders();

    ParamStore& store_;
    FormControls& controls_;
    MainPages& pages_;
    ResponseGraph& graph_;
    EditHistory& history_;
    Notifier& notifier_;
    std::function<bool(int)> writeParam_;
};

} // namespace vt
