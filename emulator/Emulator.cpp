#include "Emulator.h"

#include "CommandAssembler.h"
#include "UsbPipe.h"

#include "link/FrameCodec.h"
#include "link/VirtualHidProtocol.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vt::emu {

namespace {

bool MakeAddress(const QString& path, sockaddr_un* addr)
{
    const QByteArray name = QFile::encodeName(path);
    *addr = {};
    if (name.size() >= qsizetype(sizeof(addr->sun_path)))
        return false;
    addr->sun_family = AF_UNIX;
    std::memcpy(addr->sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

QString Errno() { return QString::fromLocal8Bit(std::strerror(errno)); }

const char* KindName(int kind) { return kind == PasswordAdmin ? "administrator" : "keyboard"; }

} // namespace

bool IsValidDeviceName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return pattern.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

// Everything the emulator's thread owns.
struct Emulator::Loop {
    struct Host {
        int id = 0;
        int fd = -1;
        vhid::MessageReader reader;
        std::unique_ptr<CommandAssembler> assembler;
    };

    Emulator& owner;
    int listenFd = -1;
    ino_t socketInode = 0;
    int wakeFd = -1;
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<Host>> hosts;
    int nextHostId = 1;
    OutputPipe out;
    InputPipe in;
    Clock::duration heartbeat;
    bool heartbeatsOn = true;
    Clock::time_point nextHeartbeat{};
    Clock::time_point modelTime{};  // pipe time of the report being processed

    int dropLeft = 0;
    int corruptLeft = 0;
    int delayLeft = 0;
    int delayMs = 0;
    int lateLeft = 0;
    // A reply held back by "late", and the command frame it answers: a repeat of
    // that frame is the host's retry, any other frame a later request.
    std::optional<QByteArray> heldReply;
    QByteArray heldFor;

    std::mutex controlMutex;
    std::vector<FaultCommand> control;
    mutable std::mutex countersMutex;
    EmulatorCounters counters;

    explicit Loop(Emulator& e)
        : owner(e), out(std::chrono::milliseconds(e.options_.intervalMs)),
          in(std::chrono::milliseconds(e.options_.intervalMs)), heartbeat(std::chrono::milliseconds(e.options_.heartbeatMs))
    {
        wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    }
    ~Loop()
    {
        CloseAll();
        if (wakeFd >= 0)
            ::close(wakeFd);
    }

    template <class F>
    void Count(F f)
    {
        std::lock_guard lock(countersMutex);
        f(counters);
    }

    void Wake()
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(wakeFd, &one, sizeof one);
    }

    bool Listen(QString* error)
    {
        sockaddr_un addr{};
        if (!MakeAddress(owner.path_, &addr)) {
            if (error)
                *error = QStringLiteral("socket path too long: %1").arg(owner.path_);
            return false;
        }
        const QByteArray name = QFile::encodeName(owner.path_);
        struct stat st{};
        if (lstat(name.constData(), &st) == 0) {
            // Only a socket file nobody listens on may be replaced.
            if (!S_ISSOCK(st.st_mode) || vhid::SocketIsListening(owner.path_)) {
                if (error)
                    *error = QStringLiteral("%1 is in use").arg(owner.path_);
                return false;
            }
            ::unlink(name.constData());
        }
        listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listenFd < 0 || bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
            || listen(listenFd, 8) != 0) {
            if (error)
                *error = QStringLiteral("cannot listen on %1: %2").arg(owner.path_, Errno());
            if (listenFd >= 0)
                ::close(listenFd);
            listenFd = -1;
            return false;
        }
        socketInode = lstat(name.constData(), &st) == 0 ? st.st_ino : 0;
        owner.plugged_ = true;
        return true;
    }

    void CloseHost(std::size_t i)
    {
        ::shutdown(hosts[i]->fd, SHUT_RDWR);
        ::close(hosts[i]->fd);
        hosts.erase(hosts.begin() + static_cast<std::ptrdiff_t>(i));
        owner.hosts_ = int(hosts.size());
    }

    // Unplugging: every connection closes and the socket file goes away.
    void CloseAll()
    {
        while (!hosts.empty())
            CloseHost(hosts.size() - 1);
        if (listenFd >= 0) {
            ::close(listenFd);
            listenFd = -1;
            const QByteArray name = QFile::encodeName(owner.path_);
            struct stat st{};
            if (lstat(name.constData(), &st) == 0 && st.st_ino == socketInode)
                ::unlink(name.constData());
        }
        out.Clear();
        in.Clear();
        heldReply.reset();
        owner.plugged_ = false;
    }

    void Accept()
    {
        const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        const timeval sendTimeout{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
        auto host = std::make_unique<Host>();
        host->id = nextHostId++;
        host->fd = fd;
        Host* h = host.get();
        host->assembler = std::make_unique<CommandAssembler>(CommandAssembler::Sink{
            [this, h](const QByteArray& frame) { OnFrame(*h, frame); },
            [this] { Count([](EmulatorCounters& c) { ++c.heartbeatsIn; }); },
            [this] {
                Count([](EmulatorCounters& c) { ++c.badChecksums; });
                owner.Log(QStringLiteral("frame with a bad checksum dropped"));
            }});
        vhid::Descriptor d;
        d.vendorId = owner.options_.vendorId;
        d.productId = owner.options_.productId;
        d.inputReportLength = kReportLength;
        d.outputReportLength = kReportLength;
        d.featureReportLength = 0;
        d.product = QStringLiteral("Veltrane processor emulator");
        if (!SendAll(fd, vhid::Message(vhid::kDescriptor, d.Encode()))) {
            ::close(fd);
            return;
        }
        hosts.push_back(std::move(host));
        owner.hosts_ = int(hosts.size());
        Count([](EmulatorCounters& c) { ++c.hostsAccepted; });
        owner.Log(QStringLiteral("host connected"));
    }

    static bool SendAll(int fd, const QByteArray& bytes) { return vhid::SendAll(fd, bytes); }

    // Reads what a host sent; false when it has gone.
    bool ReadHost(Host& host)
    {
        char buffer[8192];
        const ssize_t n = ::recv(host.fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
            return false;
        if (n < 0)
            return true;
        host.reader.Append(buffer, int(n));
        char type = 0;
        QByteArray data;
        const Clock::time_point now = Clock::now();
        while (host.reader.Next(&type, &data)) {
            if (type == vhid::kOutput)
                out.Push(host.id, data, now);
            // Feature reports carry nothing for this processor.
        }
        return true;
    }

    void ProcessReport(const OutputPipe::Report& report)
    {
        Count([](EmulatorCounters& c) { ++c.reportsIn; });
        auto it = std::find_if(hosts.begin(), hosts.end(), [&](const auto& h) { return h->id == report.host; });
        if (it == hosts.end() || report.bytes.size() < 2)
            return;
        const int n = std::min<int>(static_cast<std::uint8_t>(report.bytes[1]), int(report.bytes.size()) - 2);
        modelTime = report.due;
        (*it)->assembler->Feed(report.bytes.constData() + 2, n);
    }

    void OnFrame(Host&, const QByteArray& frame)
    {
        Count([](EmulatorCounters& c) { ++c.framesIn; });
        if (heldReply && frame != heldFor) {
            in.Enqueue(*heldReply, modelTime);
            heldReply.reset();
            Count([](EmulatorCounters& c) { ++c.repliesLate; });
            owner.Log(QStringLiteral("late reply sent"));
        }
        std::optional<QByteArray> reply;
        {
            std::lock_guard lock(owner.modelMutex_);
            reply = owner.processor_->HandleFrame(frame);
        }
        const int code = static_cast<std::uint8_t>(frame[1]);
        if (code == PasswordCommand && reply) {
            owner.Log(QStringLiteral("password %1 (%2): %3")
                          .arg(QLatin1String(frame[4] == PasswordVerify   ? "verify"
                                             : frame[4] == PasswordChange ? "change"
                                                                          : "release"),
                               QLatin1String(KindName(frame[3])),
                               QLatin1String(reply->at(1) == kAccepted ? "accepted" : "refused")));
        } else if (owner.options_.verbose) {
            owner.Log(QStringLiteral("command %1 A=%2 B=%3 C=%4, %5")
                          .arg(code)
                          .arg(static_cast<std::uint8_t>(frame[2]))
                          .arg(static_cast<std::uint8_t>(frame[3]))
                          .arg(static_cast<std::uint8_t>(frame[4]))
                          .arg(reply ? QStringLiteral("%1 reply bytes").arg(reply->size()) : QStringLiteral("no reply")));
        }
        if (!reply) {
            owner.Log(QStringLiteral("command %1 not understood, no reply").arg(code));
            return;
        }
        SendReply(frame, *reply);
    }

    void SendReply(const QByteArray& request, const QByteArray& payload)
    {
        QByteArray frame = BuildReplyFrame(payload);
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

    void SendInputReport(const QByteArray& payload)
    {
        QByteArray report(kReportLength, '\0');
        report[0] = kInputReportId;
        report[1] = static_cast<char>(payload.size());
        std::memcpy(report.data() + 2, payload.constData(), static_cast<std::size_t>(payload.size()));
        const QByteArray message = vhid::Message(vhid::kInput, report);
        for (std::size_t i = hosts.size(); i-- > 0;) {
            if (!SendAll(hosts[i]->fd, message)) {
                owner.Log(QStringLiteral("host gone"));
                CloseHost(i);
            }
        }
        Count([](EmulatorCounters& c) { ++c.reportsOut; });
    }

    void ApplyControl()
    {
        std::vector<FaultCommand> commands;
        {
            std::lock_guard lock(controlMutex);
            commands.swap(control);
        }
        for (const FaultCommand& c : commands) {
            switch (c.kind) {
            case FaultCommand::Drop: dropLeft = c.count; break;
            case FaultCommand::Corrupt: corruptLeft = c.count; break;
            case FaultCommand::Late: lateLeft = c.count; break;
            case FaultCommand::Delay:
                delayLeft = c.count;
                delayMs = c.delayMs;
                break;
            case FaultCommand::HeartbeatsOff: heartbeatsOn = false; break;
            case FaultCommand::HeartbeatsOn:
                if (!heartbeatsOn)
                    nextHeartbeat = Clock::now() + heartbeat;
                heartbeatsOn = true;
                break;
            case FaultCommand::Unplug:
                if (listenFd >= 0) {
                    CloseAll();
                    owner.Log(QStringLiteral("unplugged"));
                }
                break;
            case FaultCommand::Replug:
                if (listenFd < 0) {
                    QString error;
                    if (Listen(&error))
                        owner.Log(QStringLiteral("plugged in again"));
                    else
                        owner.Log(error);
                }
                break;
            case FaultCommand::KeyReset: {
                {
                    std::lock_guard lock(owner.modelMutex_);
                    owner.processor_->KeyShiftReset();
                }
                if (!hosts.empty())
                    in.Enqueue(QByteArray(1, static_cast<char>(frame::kKeyShiftReset)), Clock::now());
                Count([](EmulatorCounters& k) { ++k.keyResets; });
                owner.Log(QStringLiteral("key shift reset"));
                break;
            }
            case FaultCommand::None: break;
            }
        }
    }

    void Run()
    {
        nextHeartbeat = Clock::now() + heartbeat;
        std::vector<pollfd> fds;
        while (!stop) {
            Clock::time_point now = Clock::now();
            Clock::time_point deadline = now + std::chrono::milliseconds(200);
            if (auto due = out.NextDue())
                deadline = std::min(deadline, *due);
            if (auto due = in.NextDue())
                deadline = std::min(deadline, *due);
            if (heartbeatsOn)
                deadline = std::min(deadline, nextHeartbeat);
            const auto wait = std::max(Clock::duration::zero(), deadline - now);
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
            const timespec timeout{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};

            fds.clear();
            fds.push_back({wakeFd, POLLIN, 0});
            fds.push_back({listenFd, POLLIN, 0});  // a negative fd is skipped
            for (const auto& h : hosts)
                fds.push_back({h->fd, POLLIN, 0});
            const int r = ppoll(fds.data(), fds.size(), &timeout, nullptr);
            if (r < 0 && errno != EINTR)
                break;
            if (r > 0) {
                if (fds[0].revents) {
                    std::uint64_t count = 0;
                    [[maybe_unused]] const auto n = ::read(wakeFd, &count, sizeof count);
                    ApplyControl();
                }
                // Hosts first: the order of fds matches hosts unless control changed them.
                if (fds.size() == hosts.size() + 2) {
                    for (std::size_t i = hosts.size(); i-- > 0;) {
                        if (fds[i + 2].revents && !ReadHost(*hosts[i])) {
                            owner.Log(QStringLiteral("host disconnected"));
                            CloseHost(i);
                        }
                    }
                }
                if (listenFd >= 0 && fds[1].fd == listenFd && (fds[1].revents & POLLIN))
                    Accept();
            }

            now = Clock::now();
            OutputPipe::Report report;
            while (out.PopDue(now, &report))
                ProcessReport(report);
            if (heartbeatsOn && now >= nextHeartbeat) {
                if (!hosts.empty()) {
                    in.Enqueue(QByteArray(1, static_cast<char>(frame::kHeartbeat)), nextHeartbeat);
                    Count([](EmulatorCounters& c) { ++c.heartbeatsOut; });
                }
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
    if (thread_.joinable())
        return fail(QStringLiteral("already running"));
    if (options_.processor.variant != 'A' && options_.processor.variant != 'B')
        return fail(QStringLiteral("the variant must be A or B"));
    if (!IsPassword(options_.processor.adminPassword, 6))
        return fail(QStringLiteral("the administrator password must be 6 digits"));
    if (!IsPassword(options_.processor.keyboardPassword, 4))
        return fail(QStringLiteral("the keyboard password must be 4 digits"));
    if (options_.intervalMs < 0 || options_.heartbeatMs < 1)
        return fail(QStringLiteral("intervals must not be negative"));
    if (!IsValidDeviceName(options_.name))
        return fail(QStringLiteral("the device name may hold only letters, digits, '.', '_' and '-'"));

    processor_ = std::make_unique<Processor>(options_.processor);
    QString why;
    if (!options_.presetPath.isEmpty() && !processor_->LoadPreset(options_.presetPath, &why))
        return fail(why);

    const QString dir = options_.socketDir.isEmpty() ? vhid::DefaultSocketDir() : options_.socketDir;
    if (!vhid::EnsureSocketDir(dir, &why))
        return fail(why);
    path_ = dir + QLatin1Char('/') + vhid::SocketFileName(options_.vendorId, options_.productId, options_.name);

    loop_ = std::make_unique<Loop>(*this);
    if (!loop_->Listen(&why)) {
        loop_.reset();
        return fail(why);
    }
    Log(QStringLiteral("listening on %1 (variant %2, %3)")
            .arg(path_, QChar::fromLatin1(options_.processor.variant),
                 options_.intervalMs > 0 ? QStringLiteral("one report per %1 ms").arg(options_.intervalMs)
                                         : QStringLiteral("no pacing")));
    thread_ = std::thread([this] { loop_->Run(); });
    return true;
}

void Emulator::Stop()
{
    if (!loop_)
        return;
    loop_->stop = true;
    loop_->Wake();
    if (thread_.joinable())
        thread_.join();
    loop_.reset();  // closes connections and removes the socket file
}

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
    if (!loop_)
        return;
    {
        std::lock_guard lock(loop_->controlMutex);
        loop_->control.push_back(command);
    }
    loop_->Wake();
}

EmulatorCounters Emulator::Counters() const
{
    if (!loop_)
        return {};
    std::lock_guard lock(loop_->countersMutex);
    return loop_->counters;
}

} // namespace vt::emu
