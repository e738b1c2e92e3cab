#include "link/LinkSession.h"

#include "common/Notifier.h"
#include "link/CommLog.h"
#include "link/FrameCodec.h"
#include "link/RequestExchange.h"
#include "link/UsbComm.h"
#include "model/ParamStore.h"

#include <QCoreApplication>
#include <QTimer>

namespace vt {

namespace {
constexpr int kKeyShiftNone = 5;
}

LinkSession::LinkSession(ParamStore& store, Notifier& notifier, LinkTiming timing, QObject* parent)
    : QObject(parent)
    , store_(store)
    , notifier_(notifier)
    , timing_(timing)
    , parser_(*this)
    , tmrCommBaseTicks_(new QTimer(this))
    , tmrStartSync_(new QTimer(this))
    , scratch_(std::make_unique<SlotTable>())
{
    RequestExchange::Hooks hooks;
    hooks.send = [this](const QByteArray& frame) {
        parser_.ResetIndex();
        sendRaw(frame);
        if (log_)
            log_->FrameSent(frame);
    };
    hooks.online = [this] { return IsSet(store_.state.online); };
    hooks.closing = [this] { return IsSet(store_.state.closing); };
    hooks.givenUp = [this] { dropLink(true); };
    // The flush after an unclear silence: the current mode, then the device-wide groups 10,
    // 9 and 8 of mode 1 in turn (never the frame sent last); all of them only read.
    hooks.probe = [this](const QByteArray& last, int nth) {
        static constexpr int kGroups[] = {10, 9, 8};
        LinkState none;
        QByteArray frame;
        for (int k = nth % 4;; k = (k + 1) % 4) {
            if (k == 0)
                BuildFrame(store_, none, ReadCurrentMode, 0, 0, frame);
            else
                BuildFrame(store_, none, ReadModeBlock, 0, store_.GroupRange[kGroups[k - 1]].first, frame);
            if (frame != last)
                return frame;
        }
    };
    exchange_ = new RequestExchange(std::move(hooks), timing_.replyTimeoutMs, timing_.tries, this);

    tmrCommBaseTicks_->setObjectName(QStringLiteral("tmrCommBaseTicks"));
    tmrCommBaseTicks_->setInterval(timing_.tickMs);
    tmrCommBaseTicks_->setTimerType(Qt::PreciseTimer);
    connect(tmrCommBaseTicks_, &QTimer::timeout, this, &LinkSession::LinkTick);

    tmrStartSync_->setObjectName(QStringLiteral("tmrStartSync"));
    tmrStartSync_->setInterval(timing_.startSyncMs);
    connect(tmrStartSync_, &QTimer::timeout, this, &LinkSession::StartSyncPoll);
}

LinkSession::~LinkSession()
{
    exchange_->Close();
}

void LinkSession::SetTransport(std::function<bool(const QByteArray&)> sendData)
{
    sendData_ = std::move(sendData);
}

void LinkSession::AttachTransport(USB_Comm& usb)
{
    usb_ = &usb;
    SetTransport([&usb](const QByteArray& bytes) { return usb.SendData(bytes); });
    connect(&usb, &USB_Comm::DataArrival, this, &LinkSession::DataArrival);
    connect(&usb, &USB_Comm::Plug, this, &LinkSession::Plug);
    connect(&usb, &USB_Comm::connectErrorChanged, this, [this](const QString& error) {
        searchNote_ = error;
        emit modeStatusChanged();
    });
}

void LinkSession::SetCommLog(CommLogSink* log)
{
    log_ = log;
}

void LinkSession::SetAccessChecks(std::function<AccessCheckResult()> checks)
{
    accessChecks_ = std::move(checks);
}

void LinkSession::SetStartSyncEnabled(bool enabled)
{
    startSyncEnabled_ = enabled;
}

void LinkSession::Start()
{
    // What the table holds before anything was read: edits made from here on, offline or
    // over a link that is lost, are told apart from it when the processor is read.
    if (!baseline_)
        setBaseline();
    tmrCommBaseTicks_->start();
    tmrStartSync_->start();
}

void LinkSession::Stop()
{
    tmrCommBaseTicks_->stop();
    tmrStartSync_->stop();
}

void LinkSession::SetClosing()
{
    store_.state.closing = kTrue;
    exchange_->Close();
}

void LinkSession::Release()
{
    SetClosing();
    Stop();
    exchange_->timeOuter()->stop();
    if (usb_)
        usb_->Disconnect();
}

QTimer* LinkSession::TimeOuter() const
{
    return exchange_->timeOuter();
}

bool LinkSession::IsWaiting() const
{
    return exchange_->waiting();
}

bool LinkSession::IsAwaiting() const
{
    return exchange_->awaiting();
}

int LinkSession::framesSent() const
{
    return exchange_->framesSent();
}

bool LinkSession::sendRaw(const QByteArray& bytes)
{
    if (!sendData_)
        return false;
    // A transport that fails to write loses the device before it returns (Plug(false)
    // comes inside the call): that drop is a write error, not a silence.
    writing_ = true;
    const bool written = sendData_(bytes);
    writing_ = false;
    if (!written && uploading_ && IsSet(store_.state.online))
        dropLink(true, true);
    return written;
}

void LinkSession::setStatus(int status)
{
    status_ = status;
    emit statusChanged(status);
}

void LinkSession::dropLink(bool showMessage, bool writeError)
{
    // Offline first: the message box runs events, and the link must not be
    // dropped (and reported) a second time meanwhile.
    // The read of going online that is the last before the link stops reading says its
    // own, plainer message when it has ended.
    const bool lastTry = syncReadRunning_ && unansweredReads_ + 1 >= kReadTriesBeforeHolding;
    const bool tell = showMessage && !lastTry && !IsSet(store_.state.closing) && IsSet(store_.state.online);
    store_.state.online = kFalse;
    exchange_->LinkDropped();
    setStatus(StatusSearching);
    if (tell && writeError)
        tellOnce([this] { notifier_.error(kUploadErrorText); });
    else if (tell)
        tellOnce([this] { notifier_.warn(kTimeOutText); });
}

void LinkSession::tellOnce(const std::function<void()>& show)
{
    // A message box waits in an event loop of its own: the link that comes back and is
    // lost again meanwhile adds no second box (nor a read waiting inside this one).
    if (messageOpen_)
        return;
    messageOpen_ = true;
    show();
    messageOpen_ = false;
}

// --- the exchange --------------------------------------------------------------

bool LinkSession::BuildCommand(int code, int modeArgument, int address, QByteArray& frame)
{
    const bool built = BuildFrame(store_, link_, code, modeArgument, address, frame);
    // A pending override belongs to this frame only, also when it could not be built.
    link_.modeOverride = 0;
    return built;
}

bool LinkSession::SendCommand(int code, int modeArgument, int address, QByteArray* reply)
{
    QByteArray frame;
    return BuildCommand(code, modeArgument, address, frame) && SendFrame(frame, reply);
}

bool LinkSession::SendFrame(const QByteArray& frame, QByteArray* reply, bool* inDoubt, bool* clean)
{
    return exchange_->Exchange(frame, reply, inDoubt, clean);
}

bool LinkSession::AskSure(const QByteArray& frame, QByteArray* reply, Agreement agreement)
{
    const auto agree = [agreement](const QByteArray& x, const QByteArray& y) {
        if (agreement == Agreement::Whole)
            return x == y;
        return x.size() >= 2 && y.size() >= 2 && x.at(1) == y.at(1);
    };
    bool clean = false;
    QByteArray answer;
    if (!SendFrame(frame, &answer, nullptr, &clean))
        return false;
    for (int asked = 1; !clean && asked < timing_.tries; ++asked) {
        // Replies come in order, so the answer counting placed may still be an earlier
        // request's (one that was overtaken, or came after its time-out): ask again.
        QByteArray again;
        if (!SendFrame(frame, &again, nullptr, &clean))
            return false;
        clean = clean || agree(again, answer);
        answer = again;
    }
    if (!clean)
        return false;
    *reply = answer;
    return true;
}

// --- receiving -------------------------------------------------------------------

void LinkSession::DataArrival(const QByteArray& bytes)
{
    if (log_)
        log_->ReportReceived(bytes);
    parser_.ReceiveBytes(bytes);
}

void LinkSession::Plug(bool plugged)
{
    if (!plugged && IsSet(store_.state.online))
        dropLink(true, writing_ && uploading_);
}

bool LinkSession::LinkOnline() const
{
    return IsSet(store_.state.online);
}

void LinkSession::OnWatchdogReset()
{
    watchdog_ = 0;
}

void LinkSession::OnKeyShiftReset()
{
    // The processor acts on requests in the order they reach it and answers in that
    // order. A key write still held or unanswered when the marker comes reaches it after
    // its reset, so it ends with the written key, which the store already holds.
    for (const QByteArray& frame : std::as_const(keyWrites_))
        if (exchange_->Unanswered(frame))
            return;
    store_.ParamTable[kSlotSing][addr::KeyShift].value = kKeyShiftNone;
    emit keyShiftReset();
}

void LinkSession::OnReply(const QByteArray& payload, int /*length*/)
{
    // Whatever it carries, a frame while online is a reply: an acknowledgement may look
    // like the identification. A late answer to a search sent while offline is told apart
    // by counting, as every search went out as a frame whose reply may come.
    exchange_->ReplyArrived(payload);
}

void LinkSession::OnIdentified(bool variantB)
{
    // The answer to one of the searches counted as owed.
    exchange_->ReplyArrived({});
    // A late answer to a search sent before the user switched the link off
    // does not bring it back online, nor does a processor the link stopped reading.
    if (IsSet(store_.state.linkDisabled) || IsSet(store_.state.closing) || !readsHeld_.isEmpty())
        return;
    store_.state.online = kTrue;
    store_.state.deviceVariantB = ToFlag(variantB);
    watchdog_ = 0;
    if (log_)
        log_->OnlineEntered();
    setStatus(StatusOnline);
    syncPending_ = true;
}

void LinkSession::OnChecksumFailure()
{
    exchange_->ReplyCorrupted();
    if (log_)
        log_->ChecksumFailed();
}

// --- timers ------------------------------------------------------------------------

void LinkSession::LinkTick()
{
    SharedState& s = store_.state;
    if (IsSet(s.online)) {
        if (++heartbeatCounter_ >= timing_.heartbeatTicks) {
            heartbeatCounter_ = 0;
            sendRaw(QByteArray(1, static_cast<char>(frame::kHeartbeat)));
            if (log_)
                log_->HeartbeatSent();
        }
        if (++watchdog_ > timing_.watchdogTicks)
            dropLink(true);
    }
    if (!IsSet(s.online)) {
        watchdog_ = 0;
        heartbeatCounter_ = 0;
    }
    if (!IsSet(s.online) && !IsSet(s.linkDisabled)) {
        if (++searchCounter_ >= timing_.searchTicks) {
            searchCounter_ = 0;
            parser_.ResetIndex();
            if (sendRaw(BuildSearchFrame()))
                exchange_->FrameSentAside();
            if (log_)
                log_->SearchSent();
        }
    } else {
        searchCounter_ = 0;
    }
    if (blinkCounter_ > 0 && ++blinkCounter_ >= timing_.blinkTicks) {
        blinkCounter_ = 1;
        blinkFlag_ = !blinkFlag_;
        emit blinkToggled(blinkFlag_);
    }
}

void LinkSession::StartSyncPoll()
{
    // A full read already running (a recall, say) finishes first. Nor does a read start
    // inside another wait (a message box, a request): this poll runs from their event
    // loops, and the read starts once they have ended.
    if (!syncPending_ || !startSyncEnabled_ || fullReadRunning_ || messageOpen_ || exchange_->waiting())
        return;
    syncPending_ = false;
    // Going online recalls the stored mode: edits the processor does not hold (made
    // offline, or written before the link was lost and never saved into the mode) would
    // be gone. The table is kept aside and the user asked once the read is done.
    // Kept until a read is whole: a read broken off half-way has overwritten part of the table.
    if (!pendingEdits_ && baseline_ && !(store_.ParamTable == *baseline_))
        pendingEdits_ = std::make_unique<SlotTable>(store_.ParamTable);
    syncReadRunning_ = true;
    const bool read = FullRead(0, true, RecallModeBlock);
    syncReadRunning_ = false;
    judgeSyncRead(read);
    if (read && pendingEdits_) {
        const std::unique_ptr<SlotTable> edited = std::move(pendingEdits_);
        OfferToRestoreEdits(*edited);
    }
}

QString LinkSession::ReadsHeldNote(const QString& unanswered)
{
    return QCoreApplication::translate("Messages", "The processor answers the search but not the request to read %1.")
        .arg(unanswered);
}

QString LinkSession::ReadsHeldQuestion(const QString& unanswered)
{
    return ReadsHeldNote(unanswered)
        + QCoreApplication::translate("Messages", " It went unanswered %1 times in a row: the processor may not know "
                                                  "this request. The editor stops reading it and works offline.\n\nTry again?")
              .arg(kReadTriesBeforeHolding);
}

void LinkSession::judgeSyncRead(bool read)
{
    if (read || unanswered_.isEmpty() || IsSet(store_.state.closing)) {
        unansweredReads_ = 0;
        return;
    }
    if (++unansweredReads_ < kReadTriesBeforeHolding)
        return;
    // Reading in a loop a processor that never answers would keep the window disabled for
    // good: the link stops reading it (going online is not taken) and says why, once.
    unansweredReads_ = 0;
    readsHeld_ = ReadsHeldNote(unanswered_);
    bool again = false;
    tellOnce([&] { again = notifier_.question(ReadsHeldQuestion(unanswered_)); });
    if (again)
        readsHeld_.clear();
    searchNote_ = readsHeld_;
    emit modeStatusChanged();
}

void LinkSession::ToggleLink()
{
    SharedState& s = store_.state;
    if (!IsSet(s.linkDisabled)) {
        s.linkDisabled = kTrue;
        s.online = kFalse;
        syncPending_ = false;
        exchange_->LinkDropped();
        setStatus(StatusSwitchedOff);
    } else {
        s.linkDisabled = kFalse;
        // Switched on again: a processor the link had stopped reading is read once more.
        if (!readsHeld_.isEmpty()) {
            readsHeld_.clear();
            searchNote_.clear();
            emit modeStatusChanged();
        }
        unansweredReads_ = 0;
        setStatus(StatusSearching);
    }
}

} // namespace vt
