/*
 * Runs the emulated processor on a thread of its own, with a Loop that owns the listener, the
 * hosts, the two paced pipes and the fault state. The listener's I/O thread only stamps what it
 * hears and queues it under wakeMutex. Run sleeps until the next due time or a posted command or
 * event, then applies commands, handles events, drops flooding hosts, feeds due output reports
 * through each host's CommandAssembler into the model or the replay, and sends due replies,
 * heartbeats and key reset markers as input reports. Start checks the options and listens before
 * the thread starts; Stop wakes the loop, joins it and destroys the Loop.
 */
#include "Emulator.h"

#include "CommandAssembler.h"
#include "UsbPipe.h"
#include "common/OutsideFolder.h"

#include "link/FrameCodec.h"
#include "link/VirtualHidListener.h"
#include "link/VirtualHidProtocol.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>

namespace vt::emu {

namespace {

// Any kind other than PasswordAdmin is logged as keyboard, including a byte that names neither.
const char* KindName(int kind) { return kind == PasswordAdmin ? "administrator" : "keyboard"; }

} // namespace

bool IsValidDeviceName(const QString& name)
{
    // Letters, digits, '.', '_' and '-', 1 to 64 of them. Plain checks, not a regular expression:
    // the emulator's thread calls this, and a regular expression's per-thread stack is freed
    // wrongly by some Windows runtimes when the thread ends.
    if (name.isEmpty() || name.size() > 64 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Reached only for 1 to 64 characters other than "." and ".."; each character is tested on its
    // own, so "emu-1.a" passes and "emu 1" fails on the space.
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' ||
               c == u'_' || c == u'-';
    });
}

// Everything the emulator's thread owns.
struct Emulator::Loop {
    // Each host has its own assembler, so partial frames from two hosts never mix; Handle raises
    // queued when a report enters the pipe and ProcessReport lowers it when the report leaves.
    struct Host {
        int id = 0;
        std::unique_ptr<CommandAssembler> assembler;
        int queued = 0;  // its output reports waiting in the pipe
    };
    // The pipe takes one output report per interval. A real host's writes would wait for
    // it; a connected program that writes faster piles reports up here instead, so one
    // with this many waiting is dropped (as the device drops a host that stops reading),
    // and all hosts together have a cap too. What the I/O thread hears before the loop
    // takes it is capped as well; a host that overflows it is dropped the same way.
    // A host of the link has a request of a few reports and a heartbeat out at a time.
    static constexpr int kMaxQueuedPerHost = 256;  // a quarter second of the pipe
    static constexpr int kMaxQueuedReports = 1024;
    // Counts events, not bytes, and only Message events are refused at this size, so a Connected
    // or Disconnected event is always queued.
    static constexpr std::size_t kMaxHeard = 16384;
    // What the I/O thread heard, in its order, stamped with when it heard it.
    struct Event {
        enum Kind { Connected, Message, Disconnected } kind = Connected;
        int host = 0;
        char type = 0;
        QByteArray data;
        // Set by hear on the I/O thread, so a report's place in the pipe follows when it arrived,
        // not when the loop took it.
        Clock::time_point at{};
    };

    Emulator& owner;
    // Set by Stop from another thread; Run checks it in its wait predicate and again after each
    // wake.
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<Host>> hosts;
    int nextHostId = 1;
    OutputPipe out;
    InputPipe in;
    Clock::duration heartbeat;
    bool heartbeatsOn = true;
    Clock::time_point nextHeartbeat{};
    Clock::time_point modelTime{};  // pipe time of the report being processed

    // Each counts down by one per reply it affects; ApplyControl overwrites rather than adds, so
    // "drop 2" then "drop 5" leaves dropLeft at 5.
    int dropLeft = 0;
    int corruptLeft = 0;
    int delayLeft = 0;
    int delayMs = 0;
    int lateLeft = 0;
    QList<int> silentCodes;  // commands the processor neither acts on nor answers
    // A reply held back by "late", and the command frame it answers: a repeat of
    // that frame is the host's retry, any other frame a later request.
    std::optional<QByteArray> heldReply;
    QByteArray heldFor;

    // The loop sleeps on wake until its next due time, a command or an event.
    std::mutex wakeMutex;
    std::condition_variable wake;
    std::vector<FaultCommand> control;  // under wakeMutex
    std::vector<Event> events;          // under wakeMutex
    std::vector<int> overflowing;       // under wakeMutex: hosts whose messages did not fit
    // Counts every report in out, including those of hosts gone since, because ProcessReport
    // discounts each report it pops whether or not its host remains.
    int queuedTotal = 0;                // output reports waiting in the pipe
    // Guards counters alone, so Counters() on another thread never waits on wakeMutex or the
    // model.
    mutable std::mutex countersMutex;
    EmulatorCounters counters;
    // Last, so it goes first: its thread stops before anything its callbacks touch.
    std::unique_ptr<VirtualHidListener> listener;

    // Builds the descriptor and the listener but does not listen yet, so Start can discard a Loop
    // whose Listen failed without a thread ever having run.
    explicit Loop(Emulator& e)
        : owner(e), out(std::chrono::milliseconds(e.options_.intervalMs)),
          in(std::chrono::milliseconds(e.options_.intervalMs)), heartbeat(std::chrono::milliseconds(e.options_.heartbeatMs))
    {
        vhid::Descriptor d;
        d.vendorId = owner.options_.vendorId;
        d.productId = owner.options_.productId;
        d.inputReportLength = kReportLength;
        d.outputReportLength = kReportLength;
        d.featureReportLength = 0;
        d.product = QStringLiteral("Veltrane processor emulator");
        // Runs on the listener's I/O thread and touches only events and overflowing, both under
        // wakeMutex; reports of other types are discarded here, before they take room in the
        // queue.
        const auto hear = [this](Event event) {
            event.at = Clock::now();
            if (event.kind == Event::Message) {
                // Only output reports reach the processor, and only their first bytes count.
                if (event.type != vhid::kOutput)
                    return;
                // A longer report is cut to 65 bytes; a shorter one stays as it is, and
                // ProcessReport ignores any under 2 bytes.
                event.data.truncate(kReportLength);
            }
            {
                std::lock_guard lock(wakeMutex);
                // With 16384 events waiting, the message is lost and its host listed once in
                // overflowing; Run drops that host after handling the events already heard.
                if (event.kind == Event::Message && events.size() >= kMaxHeard) {
                    if (std::find(overflowing.begin(), overflowing.end(), event.host) == overflowing.end())
                        overflowing.push_back(event.host);
                    return;
                }
                events.push_back(std::move(event));
            }
            // Notified after the lock is released, so the woken loop does not block straight away
            // on wakeMutex.
            wake.notify_one();
        };
        // Each callback turns a listener call into an Event for hear; the last argument is the
        // descriptor message given to the listener for its hosts.
        listener = std::make_unique<VirtualHidListener>(
            VirtualHidListener::Events{
                [hear](int host) { hear({Event::Connected, host, 0, {}, {}}); },
                [hear](int host, char type, const QByteArray& data) { hear({Event::Message, host, type, data, {}}); },
                [hear](int host) { hear({Event::Disconnected, host, 0, {}, {}}); }},
            vhid::Message(vhid::kDescriptor, d.Encode()));
    }
    // CloseAll runs while owner is still alive, so the socket closes and plugged_ and hosts_ are
    // cleared before the Loop's members go.
    ~Loop() { CloseAll(); }

    // Every counter change takes the lock once, so Counters() copies a snapshot that no change is
    // halfway through.
    template <class F>
    void Count(F f)
    {
        std::lock_guard lock(countersMutex);
        f(counters);
    }

    // Commands keep the order they were posted in and are applied together at the loop's next
    // wake.
    void Post(const FaultCommand& command)
    {
        {
            std::lock_guard lock(wakeMutex);
            control.push_back(command);
        }
        wake.notify_one();
    }

    // Taking and releasing wakeMutex after stop is set means the loop is either before its
    // predicate check, where it sees stop, or already waiting, where the notify reaches it; the
    // wake cannot fall between.
    void Wake()
    {
        { std::lock_guard lock(wakeMutex); }
        wake.notify_one();
    }

    // plugged_ is set only on success; Start and Replug both come through here.
    bool Listen(QString* error)
    {
        if (!listener->Listen(owner.path_, error))
            return false;
        owner.plugged_ = true;
        return true;
    }

    // Unplugging: every connection closes and the device's entry goes away.
    void CloseAll()
    {
        // Both pipes are cleared with their counts, so no report of a closed host is processed and
        // no reply or heartbeat waits for the next plug; the held late reply goes too, while the
        // fault counters and silentCodes stay.
        listener->Close();
        hosts.clear();
        owner.hosts_ = 0;
        out.Clear();
        queuedTotal = 0;
        in.Clear();
        heldReply.reset();
        owner.plugged_ = false;
    }

    void Handle(const Event& event)
    {
        const auto it = std::find_if(hosts.begin(), hosts.end(), [&](const auto& h) { return h->id == event.host; });
        switch (event.kind) {
        case Event::Connected: {
            if (!listener->Listening())
                return;  // came in just before an unplug
            auto host = std::make_unique<Host>();
            host->id = event.host;
            Host* h = host.get();
            // h points into the Host that owns this assembler, so the callbacks can never run
            // after the Host is gone.
            host->assembler = std::make_unique<CommandAssembler>(CommandAssembler::Sink{
                [this, h](const QByteArray& frame) { OnFrame(*h, frame); },
                [this] { Count([](EmulatorCounters& c) { ++c.heartbeatsIn; }); },
                [this] {
                    Count([](EmulatorCounters& c) { ++c.badChecksums; });
                    owner.Log(QStringLiteral("frame with a bad checksum dropped"));
                }});
            hosts.push_back(std::move(host));
            owner.hosts_ = int(hosts.size());
            Count([](EmulatorCounters& c) { ++c.hostsAccepted; });
            owner.Log(QStringLiteral("host connected"));
            break;
        }
        case Event::Message:
            // Feature reports carry nothing for this processor.
            if (it == hosts.end() || event.type != vhid::kOutput)
                break;
            // Checked before the report is queued: a host with 256 waiting, or any host while 1024
            // wait in all, is dropped on its next report, even if that host itself has few
            // waiting.
            if ((*it)->queued >= kMaxQueuedPerHost || queuedTotal >= kMaxQueuedReports) {
                DropFlooding(event.host);
                break;
            }
            ++(*it)->queued;
            ++queuedTotal;
            out.Push(event.host, event.data, event.at);
            break;
        case Event::Disconnected:
            // Its reports still in out are left there; ProcessReport finds no host for them and
            // only discounts them.
            if (it != hosts.end()) {
                hosts.erase(it);
                owner.hosts_ = int(hosts.size());
                owner.Log(QStringLiteral("host disconnected"));
            }
            break;
        }
    }

    // Closes the connection of a host that sends faster than the pipe takes its reports.
    void DropFlooding(int host)
    {
        const auto it = std::find_if(hosts.begin(), hosts.end(), [&](const auto& h) { return h->id == host; });
        if (it == hosts.end())
            return;
        owner.Log(QStringLiteral("host dropped: it sends output reports faster than the device takes them "
                                 "(%1 waiting)")
                      .arg((*it)->queued));
        hosts.erase(it);
        owner.hosts_ = int(hosts.size());
        listener->Drop(host);
    }

    // An output report is read as report id, payload length in byte 1, then payload; the length is
    // capped by what is there, so a 65-byte report with 0xFF in byte 1 feeds 63 bytes.
    void ProcessReport(const OutputPipe::Report& report)
    {
        Count([](EmulatorCounters& c) { ++c.reportsIn; });
        // Discounted before the host lookup, since the report has left the pipe whether or not its
        // host remains.
        --queuedTotal;
        auto it = std::find_if(hosts.begin(), hosts.end(), [&](const auto& h) { return h->id == report.host; });
        if (it != hosts.end())
            --(*it)->queued;
        if (it == hosts.end() || report.bytes.size() < 2)
            return;
        const int n = std::min<int>(static_cast<std::uint8_t>(report.bytes[1]), int(report.bytes.size()) - 2);
        // Replies are timed from when this report was due in the pipe, not from the wall clock, so
        // the reply's pacing follows the model's timeline.
        modelTime = report.due;
        (*it)->assembler->Feed(report.bytes.constData() + 2, n);
    }

    void OnFrame(Host&, const QByteArray& frame)
    {
        Count([](EmulatorCounters& c) { ++c.framesIn; });
        // A repeat of heldFor is the host's retry and leaves the reply held; any other frame
        // releases it first, so it is queued ahead of this frame's own reply at the same time.
        if (heldReply && frame != heldFor) {
            in.Enqueue(*heldReply, modelTime);
            heldReply.reset();
            Count([](EmulatorCounters& c) { ++c.repliesLate; });
            owner.Log(QStringLiteral("late reply sent"));
        }
        if (frame.size() > 1 && silentCodes.contains(static_cast<std::uint8_t>(frame[1]))) {
            owner.Log(QStringLiteral("command %1 unknown to this firmware, no reply").arg(static_cast<std::uint8_t>(frame[1])));
            return;
        }
        std::optional<QByteArray> reply;
        {
            // The lock covers only the answer, so Inspect and Modify from other threads see the
            // model between frames, never inside one.
            std::lock_guard lock(owner.modelMutex_);
            // A replayed trace answers with what the recorded processor answered.
            reply = owner.replay_ ? owner.replay_->Answer(frame) : owner.processor_->HandleFrame(frame);
        }
        const int code = static_cast<std::uint8_t>(frame[1]);
        // Byte 3 picks the password kind and byte 4 the action; the reply counts as accepted when
        // its byte 1 equals kAccepted.
        if (code == PasswordCommand && reply) {
            owner.Log(QStringLiteral("password %1 (%2): %3")
                          .arg(QLatin1String(frame[4] == PasswordVerify   ? "verify"
                                             : frame[4] == PasswordChange ? "change"
                                                                          : "release"),
                               QLatin1String(KindName(frame[3])),
                               QLatin1String(reply->size() >= 2 && reply->at(1) == kAccepted ? "accepted" : "refused")));
        } else if (owner.options_.verbose) {
            owner.Log(QStringLiteral("command %1 A=%2 B=%3 C=%4, %5")
                          .arg(code)
                          .arg(static_cast<std::uint8_t>(frame[2]))
                          .arg(static_cast<std::uint8_t>(frame[3]))
                          .arg(static_cast<std::uint8_t>(frame[4]))
                          .arg(reply ? QStringLiteral("%1 reply bytes").arg(reply->size()) : QStringLiteral("no reply")));
        }
        // Logged whether or not verbose is set.
        if (!reply) {
            owner.Log(QStringLiteral("command %1 not understood, no reply").arg(code));
            return;
        }
        SendReply(frame, *reply);
    }

    // Faults apply in a fixed order: drop ends the reply before any other count is used, late
    // holds one reply at a time and a second one passes on, corrupt changes the last byte, and
    // delay moves the due time. A held reply is neither corrupted nor delayed.
    void SendReply(const QByteArray& request, const QByteArray& payload)
    {
        QByteArray frame = BuildReplyFrame(payload);
        // An empty frame sends nothing and uses up no fault count.
        if (frame.isEmpty())
            return;
        if (dropLeft > 0) {
            --dropLeft;
            Count([](EmulatorCounters& c) { ++c.repliesDropped; });
            owner.Log(QStringLiteral("reply dropped"));
            return;
        }
        if (lateLeft > 0 && !heldReply) {
            --lateLeft;
            heldReply = frame;
            heldFor = request;
            owner.Log(QStringLiteral("reply held back"));
            return;
        }
        if (corruptLeft > 0) {
            --corruptLeft;
            const auto good = static_cast<std::uint8_t>(frame.back());
            // The last byte is replaced by the next value modulo frame::kKeyShiftReset, so the
            // result stays below that constant.
            frame.back() = static_cast<char>((good + 1) % frame::kKeyShiftReset);
            Count([](EmulatorCounters& c) { ++c.repliesCorrupted; });
            owner.Log(QStringLiteral("reply checksum corrupted"));
        }
        Clock::time_point ready = modelTime;
        if (delayLeft > 0) {
            --delayLeft;
            ready += std::chrono::milliseconds(delayMs);
            Count([](EmulatorCounters& c) { ++c.repliesDelayed; });
            owner.Log(QStringLiteral("reply delayed by %1 ms").arg(delayMs));
        }
        Count([](EmulatorCounters& c) { ++c.replies; });
        in.Enqueue(frame, ready);
    }

    // Builds the layout ProcessReport reads: id, payload length, payload, then zeros to 65 bytes;
    // the payload must fit the 63 bytes after the two header bytes.
    void SendInputReport(const QByteArray& payload)
    {
        QByteArray report(kReportLength, '\0');
        report[0] = kInputReportId;
        report[1] = static_cast<char>(payload.size());
        std::memcpy(report.data() + 2, payload.constData(), static_cast<std::size_t>(payload.size()));
        // Every connected host gets the same report.
        listener->SendToAll(vhid::Message(vhid::kInput, report));
        Count([](EmulatorCounters& c) { ++c.reportsOut; });
    }

    void ApplyControl(const std::vector<FaultCommand>& commands)
    {
        for (const FaultCommand& c : commands) {
            switch (c.kind) {
            case FaultCommand::Drop: dropLeft = c.count; break;
            case FaultCommand::Corrupt: corruptLeft = c.count; break;
            case FaultCommand::Late: lateLeft = c.count; break;
            case FaultCommand::Silent: silentCodes = c.codes; break;
            case FaultCommand::Delay:
                delayLeft = c.count;
                delayMs = c.delayMs;
                break;
            case FaultCommand::HeartbeatsOff: heartbeatsOn = false; break;
            case FaultCommand::HeartbeatsOn:
                // Only a change from off to on restarts the schedule one interval from now; "on"
                // while on keeps it.
                if (!heartbeatsOn)
                    nextHeartbeat = Clock::now() + heartbeat;
                heartbeatsOn = true;
                break;
            case FaultCommand::Unplug:
                if (listener->Listening()) {
                    CloseAll();
                    owner.Log(QStringLiteral("unplugged"));
                }
                break;
            case FaultCommand::Replug:
                if (!listener->Listening()) {
                    QString error;
                    if (Listen(&error))
                        owner.Log(QStringLiteral("plugged in again"));
                    else
                        owner.Log(error);
                }
                break;
            case FaultCommand::KeyReset: {
                {
                    // The model is reset under its lock; the marker is queued only when some host
                    // is connected, but the reset is counted either way.
                    std::lock_guard lock(owner.modelMutex_);
                    owner.processor_->KeyShiftReset();
                }
                if (!hosts.empty())
                    in.Enqueue(QByteArray(1, static_cast<char>(frame::kKeyShiftReset)), Clock::now());
                Count([](EmulatorCounters& k) { ++k.keyResets; });
                owner.Log(QStringLiteral("key shift reset"));
                break;
            }
            case FaultCommand::None:
            // Parsed but with nothing for the loop to do.
            case FaultCommand::Quit: break;  // for the program that runs the emulator
            }
        }
    }

    // Each pass sleeps until the earliest of 200 ms, the pipes' next due times and the next
    // heartbeat, or until a command or event arrives. Commands go before events, so an unplug
    // posted with a connect makes Handle refuse that host; reports are processed before input is
    // sent, so a reply due now leaves in the same pass.
    void Run()
    {
        nextHeartbeat = Clock::now() + heartbeat;
        // Swapped with the shared vectors under the lock, so the lock is held only for the swap
        // and their storage is reused each pass.
        std::vector<FaultCommand> commands;
        std::vector<Event> heard;
        std::vector<int> flooding;
        while (!stop) {
            Clock::time_point now = Clock::now();
            Clock::time_point deadline = now + std::chrono::milliseconds(200);
            if (auto due = out.NextDue())
                deadline = std::min(deadline, *due);
            if (auto due = in.NextDue())
                deadline = std::min(deadline, *due);
            if (heartbeatsOn)
                deadline = std::min(deadline, nextHeartbeat);
            {
                std::unique_lock lock(wakeMutex);
                wake.wait_until(lock, deadline, [&] { return stop || !control.empty() || !events.empty(); });
                commands.swap(control);
                heard.swap(events);
                flooding.swap(overflowing);
            }
            // A wake by Stop skips any commands and events it swapped out.
            if (stop)
                break;
            if (!commands.empty())
                ApplyControl(commands);
            for (const Event& event : heard)
                Handle(event);
            for (int host : flooding)
                DropFlooding(host);
            commands.clear();
            heard.clear();
            flooding.clear();

            now = Clock::now();
            OutputPipe::Report report;
            while (out.PopDue(now, &report))
                ProcessReport(report);
            if (heartbeatsOn && now >= nextHeartbeat) {
                if (!hosts.empty()) {
                    // Stamped with its due time, not now, so a late wake does not shift the
                    // heartbeat in the pipe.
                    in.Enqueue(QByteArray(1, static_cast<char>(frame::kHeartbeat)), nextHeartbeat);
                    Count([](EmulatorCounters& c) { ++c.heartbeatsOut; });
                }
                // With 1000 ms and a heartbeat due at 1000, a wake at 1003 sets the next to 2000;
                // a wake at 2500 gives 2000, which is not after now, so the next becomes 3500.
                nextHeartbeat += heartbeat;
                if (nextHeartbeat <= now)
                    nextHeartbeat = now + heartbeat;
            }
            QByteArray payload;
            while (in.PopDue(now, &payload))
                SendInputReport(payload);
        }
    }
};

Emulator::Emulator(EmulatorOptions options) : options_(std::move(options)) {}

Emulator::~Emulator() { Stop(); }

void Emulator::Log(const QString& text) const
{
    if (options_.log)
        options_.log(text);
}

bool Emulator::Start(QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // A second Start while running fails; after Stop the thread is joined and Start may build
    // everything again.
    if (thread_.joinable())
        return fail(QStringLiteral("already running"));
    if (options_.processor.variant != 'A' && options_.processor.variant != 'B')
        return fail(QStringLiteral("the variant must be A or B"));
    if (!IsPassword(options_.processor.adminPassword, 6))
        return fail(QStringLiteral("the administrator password must be 6 digits"));
    if (!IsPassword(options_.processor.keyboardPassword, 4))
        return fail(QStringLiteral("the keyboard password must be 4 digits"));
    // An interval of 0 is allowed and turns off pacing; the heartbeat must be at least 1 ms.
    if (options_.intervalMs < 0 || options_.heartbeatMs < 1)
        return fail(QStringLiteral("intervals must not be negative"));
    if (!IsValidDeviceName(options_.name))
        return fail(QStringLiteral("the device name may hold only letters, digits, '.', '_' and '-'"));

    // A fresh model is built on each Start, so state from an earlier run is not kept.
    processor_ = std::make_unique<Processor>(options_.processor);
    QString why;
    if (!options_.presetPath.isEmpty() && !processor_->LoadPreset(options_.presetPath, &why))
        return fail(why);
    replay_.reset();
    if (!options_.replayPath.isEmpty()) {
        replay_ = std::make_unique<ReplayBook>();
        if (!replay_->Load(options_.replayPath, &why))
            return fail(why);
    }

    const QString dir = options_.socketDir.isEmpty() ? vhid::DefaultSocketDir() : AbsoluteFolder(options_.socketDir);
    // The socket file's name comes from the vendor id, product id and device name checked above.
    path_ = dir + QLatin1Char('/') + vhid::SocketFileName(options_.vendorId, options_.productId, options_.name);
    // Before the folder is made: a path the socket cannot have leaves nothing behind.
    if (!vhid::SocketPathFits(path_, &why) || !vhid::EnsureSocketDir(dir, &why))
        return fail(why);

    loop_ = std::make_unique<Loop>(*this);
    // On failure loop_ is reset before the thread exists, so a later Stop does nothing.
    if (!loop_->Listen(&why)) {
        loop_.reset();
        return fail(why);
    }
    Log(QStringLiteral("listening on %1 (variant %2, %3)")
            .arg(path_, QChar::fromLatin1(options_.processor.variant),
                 options_.intervalMs > 0 ? QStringLiteral("one report per %1 ms").arg(options_.intervalMs)
                                         : QStringLiteral("no pacing")));
    // Started last, after listening succeeded, so Run always finds loop_ and a listening socket.
    thread_ = std::thread([this] { loop_->Run(); });
    return true;
}

void Emulator::Stop()
{
    if (!loop_)
        return;
    // stop is set before Wake so the loop sees it whether it is waiting or about to wait.
    loop_->stop = true;
    loop_->Wake();
    if (thread_.joinable())
        thread_.join();
    loop_.reset();  // closes connections and removes the socket file
}

// Blank and '#' lines parse as None: they return true and post nothing.
bool Emulator::Execute(const QString& line, QString* error)
{
    FaultCommand command;
    if (!ParseFaultCommand(line, &command, error))
        return false;
    if (command.kind != FaultCommand::None)
        Execute(command);
    return true;
}

void Emulator::Execute(const FaultCommand& command)
{
    // Before Start or after Stop the command is silently discarded.
    if (!loop_)
        return;
    loop_->Post(command);
}

EmulatorCounters Emulator::Counters() const
{
    // The counters live in the Loop, so they read zero before Start and after Stop.
    if (!loop_)
        return {};
    std::lock_guard lock(loop_->countersMutex);
    return loop_->counters;
}

} // namespace vt::emu
