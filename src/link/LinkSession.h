#pragma once

#include "link/LinkState.h"
#include "link/LinkTiming.h"
#include "link/ReceiveParser.h"
#include "model/ParamTypes.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QTimer;

namespace vt {

class CommLogSink;
class Notifier;
class ParamStore;
class RequestExchange;
class USB_Comm;

// Value of the link status button cmdConnectStatus.
enum LinkStatus : int {
    StatusSearching = 0,
    StatusOnline = 1,
    StatusSwitchedOff = 2,
};

// Outcome of the access checks made at the end of a full read.
enum class AccessCheckResult {
    Passed,          // nothing to check, or every check passed
    SendFailed,      // a password command got no reply: the read ends there
    ProgramEnding,   // the user could not pass: the program is being ended
};

// Answer to a password command.
enum class PasswordReply {
    SendFailed,   // no reply (link down, time-out, closing)
    Rejected,     // the processor answered, but not with 'S'
    Accepted,
};

// The link with the processor, above the frame codec and the transport: the
// search while offline, going online, the full read, heartbeat and watchdog, the
// request exchange, and the write-through of edits and whole modes. Owned by the
// composition root; it works on the ParamStore it is given and reports to the
// user through the Notifier. Everything runs on the thread that owns it.
class LinkSession : public QObject, private ReceiveObserver {
    Q_OBJECT
public:
    static inline const QString kTimeOutText = QString::fromUtf8(
        QT_TRANSLATE_NOOP("Messages", "Connection for data transmission timed out. The device is disconnected. "));
    static inline const QString kUploadErrorText
        = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "Error writing data to the device!"));
    // Asked after going online when the table held edits the processor does not have.
    static QString RestoreEditsQuestion(int count);
    // Reads in a row that got no answer to one of their requests before the link stops
    // reading the processor on its own.
    static constexpr int kReadTriesBeforeHolding = 3;
    // Asked once when they did: what the processor did not answer, and whether to go on.
    static QString ReadsHeldQuestion(const QString& unanswered);
    // What the link says meanwhile (readsHeld, searchNote).
    static QString ReadsHeldNote(const QString& unanswered);

    LinkSession(ParamStore& store, Notifier& notifier, LinkTiming timing = {}, QObject* parent = nullptr);
    ~LinkSession() override;

    // --- wiring (composition root) -------------------------------------------
    // How bytes reach the device (USB_Comm::SendData).
    void SetTransport(std::function<bool(const QByteArray&)> sendData);
    // SendData to the transport, its DataArrival and Plug to this session.
    void AttachTransport(USB_Comm& usb);
    // Where the communication log lines go; null for none.
    void SetCommLog(CommLogSink* log);
    // The checks of the rights and keyboard-lock passwords made at the end of a
    // full read; unset means nothing is checked.
    void SetAccessChecks(std::function<AccessCheckResult()> checks);
    // Whether the start-sync poll runs the full read after the handshake (the
    // editor does; a command-line exchange drives its reads itself).
    void SetStartSyncEnabled(bool enabled);
    // Starts the link tick and the start-sync poll.
    void Start();
    // Stops both (the reply timer keeps running for a request on the wire).
    void Stop();
    // The exit button: sets closing; every wait ends at once, nothing more is sent.
    void SetClosing();
    // The main window is gone: closing, the link's timers stopped and the device of the
    // attached transport released for other programs.
    void Release();

    // --- going online and the exchange ---------------------------------------
    // Sends one command frame and waits for its reply (up to `tries` sends);
    // the payload of the reply goes into *reply. False also when the frame
    // cannot be built.
    bool SendCommand(int code, int modeArgument, int address, QByteArray* reply = nullptr);
    // What of two answers to one question must agree: all of a group, or byte 1 alone of a
    // short reply (the mode, 'S'), the rest of which a processor may fill as it likes.
    enum class Agreement { Whole, Byte1 };
    // Asks until the answer is beyond doubt: a reply that counting had to place is asked
    // for again, and taken once an answer comes clean or two answers in a row agree. For
    // questions only (the request is repeated).
    bool AskSure(const QByteArray& frame, QByteArray* reply, Agreement agreement = Agreement::Whole);
    // Writes a whole block; when its acknowledgement is in doubt, reads the block back
    // (readBack) and writes it again while the processor does not hold it.
    bool WriteSure(const QByteArray& write, const QByteArray& readBack);
    // Sends an already built frame the same way. With inDoubt, a frame that is not safe
    // to send twice: see RequestExchange::Exchange.
    bool SendFrame(const QByteArray& frame, QByteArray* reply = nullptr, bool* inDoubt = nullptr,
                   bool* clean = nullptr);
    void LinkTick();
    void StartSyncPoll();
    // Reads one stored mode into ParamTable; command is RecallModeBlock or ReadModeBlock.
    bool FullRead(int mode, bool withPreliminaries, int command);
    // The user pressed the link status button. Switching the link on again also reads a
    // processor again that the link had stopped reading (readsHeld).
    void ToggleLink();

    // --- write-through --------------------------------------------------------
    // Sends ParamTable at the active slot of address; true when acknowledged. The working
    // set then holds unsaved edits (unsavedEdits).
    bool WriteParam(int address);
    // Saves the processor's working parameters into stored mode 0 .. 10; acknowledged, the
    // mode becomes currentMode and the working set holds no unsaved edits.
    bool SaveModeOnDevice(int mode);
    // Writes TransferTable into stored mode 0 .. 10, group by group. Every group
    // is encoded before the first is sent: a table that cannot be encoded leaves
    // the stored mode untouched.
    bool UploadMode(int mode);
    // PasswordCommand with the digits in passwordDigits. A change goes out once: when its
    // reply is in doubt, verifying the new password tells whether the processor took it.
    PasswordReply PasswordCommand(int kind, int operation);

    // --- state ----------------------------------------------------------------
    // A caller is inside the request exchange (read by the exit button).
    bool IsWaiting() const;
    bool IsAwaiting() const;
    bool IsSyncPending() const { return syncPending_; }
    bool IsFullReadRunning() const { return fullReadRunning_; }
    // Why the last full read ended early on a reply it could not use (a group of the
    // wrong length or with values off their scales); empty when it completed or
    // ended for another reason (the link dropped, the program closing).
    const QString& incompleteRead() const { return readProblem_; }
    // Why the search cannot open a processor that is there (another program holds it);
    // empty otherwise. Changes raise modeStatusChanged.
    const QString& searchNote() const { return searchNote_; }
    // Why the link stopped reading a processor that answers the search (its going online
    // is not taken until the user tries again); empty while it reads.
    const QString& readsHeld() const { return readsHeld_; }
    int status() const { return status_; }
    int watchdog() const { return watchdog_; }
    int blinkCounter() const { return blinkCounter_; }
    // Other parts start the blink with 1 and stop it with 0.
    void setBlinkCounter(int value) { blinkCounter_ = value; }
    bool blinkFlag() const { return blinkFlag_; }
    // Frames put on the wire by the request exchange, retries included.
    int framesSent() const;

    const LinkTiming& timing() const { return timing_; }
    LinkState& linkState() { return link_; }
    ReceiveParser& parser() { return parser_; }
    QTimer* tmrCommBaseTicks() const { return tmrCommBaseTicks_; }
    QTimer* tmrStartSync() const { return tmrStartSync_; }
    QTimer* TimeOuter() const;

public slots:
    // USB_Comm::DataArrival: the payload bytes of one input report.
    void DataArrival(const QByteArray& bytes);
    // USB_Comm::Plug: false means the device is gone (read error, unplugged). A
    // request waiting for it fails now, and the link goes offline with its message
    // rather than retrying against nothing until the watchdog.
    void Plug(bool plugged);

signals:
    // Picture of cmdConnectStatus: 0 searching, 1 online, 2 switched off.
    void statusChanged(int status);
    // A multi-request operation starts (true) or ends (false): disable the main
    // window and the frame and show the progress bars while busy.
    void busyChanged(bool busy);
    // Requests done of a multi-request operation (for the progress bars).
    void transferProgress(int done, int total);
    // A full read starts: the recording window closes if it is open.
    void recordingWindowCloseRequested();
    // A full read ended; problem says why it is incomplete, empty when it is not.
    void readStatusChanged(const QString& problem);
    // A full read ended: reload the visible page from the store.
    void pageRefreshRequested();
    // A full read or an upload ended: the edit history is cleared.
    void historyClearRequested();
    // A full read ended: bass buttons show bassMode and bassAuto.
    void bassStateChanged(int bassMode, int bassAuto);
    // A full read applied the processor's limits: maxima of the master volume sliders 0, 1, 2.
    void volumeLimitsChanged(int music, int mic, int effect);
    // The processor reset its key shift: 2598 is 5 again, cmdTone shows it.
    void keyShiftReset();
    // The blink flag flipped: the graph redraws its selected marker.
    void blinkToggled(bool large);
    // currentMode or unsavedEdits may have changed (an edit was written, a mode saved or read).
    void modeStatusChanged();

private:
    // ReceiveObserver
    bool LinkOnline() const override;
    void OnWatchdogReset() override;
    void OnKeyShiftReset() override;
    void OnReply(const QByteArray& payload, int length) override;
    void OnIdentified(bool variantB) override;
    void OnChecksumFailure() override;

    // True when the transport took every byte.
    bool sendRaw(const QByteArray& bytes);
    void setStatus(int status);
    // Drops the link; the time-out message (for a write that failed during an upload,
    // the upload's write error) is shown unless closing.
    void dropLink(bool showMessage, bool writeError = false);
    // The command frame SendCommand sends; false when it cannot be built. Takes the
    // pending mode override, which belongs to this frame only.
    bool BuildCommand(int code, int modeArgument, int address, QByteArray& frame);
    enum class ReadStep { Read, SendFailed, Unusable };
    static QString GroupName(int side, int group);
    ReadStep readGroup(int command, int side, int mode, int group);
    void finishFullRead();
    // After a read started by going online: counts reads that got no answer and, at the
    // limit, stops reading and asks the user once.
    void judgeSyncRead(bool read);
    // Shows a message about the link (or asks), one at a time: while one is open, a second
    // is not shown and no read starts from inside its wait.
    void tellOnce(const std::function<void()>& show);
    void setUnsavedEdits(bool edited);
    // After going online: the edits in `edited` that the read replaced are offered to
    // the user and, on Yes, written again.
    void OfferToRestoreEdits(const SlotTable& edited);
    // The table the processor's current stored mode holds: after a whole read or a save.
    void setBaseline();

    ParamStore& store_;
    Notifier& notifier_;
    LinkTiming timing_;
    LinkState link_;
    ReceiveParser parser_;
    RequestExchange* exchange_;
    QList<QByteArray> keyWrites_;  // frames of the key writes waiting for their replies
    QTimer* tmrCommBaseTicks_;
    QTimer* tmrStartSync_;
    std::function<bool(const QByteArray&)> sendData_;
    USB_Comm* usb_ = nullptr;
    std::function<AccessCheckResult()> accessChecks_;
    CommLogSink* log_ = nullptr;

    int status_ = StatusSearching;
    bool syncPending_ = false;
    bool fullReadRunning_ = false;
    QString readProblem_;
    QString searchNote_;
    QString unanswered_;         // what the last read asked for and got no answer to
    QString readsHeld_;          // see readsHeld()
    int unansweredReads_ = 0;    // reads in a row that ended on an unanswered request
    bool syncReadRunning_ = false;
    bool messageOpen_ = false;
    std::unique_ptr<SlotTable> baseline_;  // what the current stored mode holds; null: unknown
    std::unique_ptr<SlotTable> pendingEdits_;  // the edited table while going online
    quint64 writesAsked_ = 0;              // WriteParam calls since the start
    std::unique_ptr<SlotTable> scratch_;  // a group reply is decoded here before it is taken
    bool startSyncEnabled_ = true;
    bool uploading_ = false;  // UploadMode is sending its frames
    bool writing_ = false;    // a frame is being handed to the transport
    int watchdog_ = 0;
    int heartbeatCounter_ = 0;
    int searchCounter_ = 0;
    int blinkCounter_ = 0;
    bool blinkFlag_ = false;
};

} // namespace vt
