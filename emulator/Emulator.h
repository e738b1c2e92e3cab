#pragma once

// The emulated processor as a virtual HID device: listens on its socket in the
// private socket folder, greets every host with its descriptor, takes output
// reports through the USB pipe model into the Processor, sends replies, 0xFF
// heartbeats and key reset markers back in input reports, and applies the fault
// commands. Runs on its own thread, so tests can run it in-process next to the
// editor's link; every public method may be called from any thread.

#include "FaultCommand.h"
#include "Processor.h"
#include "ReplayBook.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vt::emu {

struct EmulatorOptions {
    QString socketDir;                      // empty: the default virtual device folder
    QString name = QStringLiteral("emulator");  // socket file <vid>-<pid>-<name>.sock
    std::uint16_t vendorId = 0x0483;
    std::uint16_t productId = 0x5750;
    int intervalMs = 1;                     // one report per interval each way; 0: no pacing
    int heartbeatMs = 1000;
    ProcessorConfig processor;
    QString presetPath;                     // empty: factory defaults
    QString replayPath;                     // a link trace to answer from instead of the model
    bool verbose = false;                   // log every command frame
    std::function<void(const QString&)> log;  // called on the emulator's thread
};

struct EmulatorCounters {
    int hostsAccepted = 0;
    int reportsIn = 0;        // output reports taken from hosts
    int reportsOut = 0;       // input reports sent
    int framesIn = 0;         // good command frames
    int badChecksums = 0;
    int heartbeatsIn = 0;
    int heartbeatsOut = 0;
    int replies = 0;
    int repliesDropped = 0;
    int repliesDelayed = 0;
    int repliesCorrupted = 0;
    int repliesLate = 0;      // held back by "late", counted when they leave
    int keyResets = 0;
};

// Whether text is a usable socket name: letters, digits, '.', '_' and '-'.
bool IsValidDeviceName(const QString& name);

class Emulator {
public:
    static constexpr int kReportLength = 65;  // 64 data bytes plus the report id
    static constexpr char kInputReportId = 1;

    explicit Emulator(EmulatorOptions options);
    ~Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    // Loads the preset, creates the socket and starts the thread.
    bool Start(QString* error = nullptr);
    // Stops the thread, closes every connection and removes the socket file.
    void Stop();

    // One fault command line (see FaultCommand.h).
    bool Execute(const QString& line, QString* error = nullptr);
    void Execute(const FaultCommand& command);

    QString SocketPath() const { return path_; }
    bool Plugged() const { return plugged_; }
    int Hosts() const { return hosts_; }
    EmulatorCounters Counters() const;

    // Runs f on the processor model while the emulator is held still.
    template <class F>
    auto Inspect(F&& f) const
    {
        std::lock_guard lock(modelMutex_);
        return f(static_cast<const Processor&>(*processor_));
    }
    template <class F>
    auto Modify(F&& f)
    {
        std::lock_guard lock(modelMutex_);
        return f(*processor_);
    }

private:
    struct Loop;
    void Log(const QString& text) const;

    EmulatorOptions options_;
    QString path_;
    std::unique_ptr<Processor> processor_;
    std::unique_ptr<ReplayBook> replay_;  // under modelMutex_ like the model
    mutable std::mutex modelMutex_;
    std::unique_ptr<Loop> loop_;
    std::thread thread_;
    std::atomic<bool> plugged_{false};
    std::atomic<int> hosts_{0};
};

} // namespace vt::emu
