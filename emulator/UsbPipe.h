#pragma once

// The USB pipe model of the emulated processor: a full-speed interrupt endpoint
// moves one report per interval in each direction, and a report is there at the
// end of its interval. Output reports from the host are handed to the processor
// one interval after the pipe is free; reply bytes are packed into input reports
// of up to 60 bytes, one leaving per interval. Times are planned from the pipe's
// own schedule, not from when the caller got round to asking, so late wake-ups do
// not add up. An interval of 0 means no pacing.

#include <QByteArray>

#include <chrono>
#include <deque>
#include <optional>

namespace vt::emu {

using Clock = std::chrono::steady_clock;

class OutputPipe {
public:
    struct Report {
        int host = 0;
        QByteArray bytes;
        Clock::time_point due;
    };

    explicit OutputPipe(Clock::duration interval) : interval_(interval) {}
    void Push(int host, const QByteArray& bytes, Clock::time_point arrival);
    std::optional<Clock::time_point> NextDue() const;
    // The next report whose time has come.
    bool PopDue(Clock::time_point now, Report* out);
    void Clear();

private:
    Clock::duration interval_;
    Clock::time_point lastDue_{};
    std::deque<Report> queue_;
};

class InputPipe {
public:
    static constexpr int kMaxReportPayload = 60;

    explicit InputPipe(Clock::duration interval) : interval_(interval) {}
    // Bytes the processor sends, available from `ready` on.
    void Enqueue(const QByteArray& bytes, Clock::time_point ready);
    std::optional<Clock::time_point> NextDue() const;
    // The payload of the next input report whose time has come.
    bool PopDue(Clock::time_point now, QByteArray* payload, Clock::time_point* due = nullptr);
    void Clear();
    bool Idle() const { return !inFlight_ && pending_.empty(); }

private:
    struct Chunk {
        QByteArray bytes;
        Clock::time_point ready;
    };
    void StartNext();

    Clock::duration interval_;
    Clock::time_point lastDue_{};
    std::deque<Chunk> pending_;
    std::optional<QByteArray> inFlight_;
    Clock::time_point inFlightDue_{};
};

} // namespace vt::emu
