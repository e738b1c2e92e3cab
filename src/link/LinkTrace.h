#pragma once

// A record of the traffic with a processor, report by report, for the first contact
// with a processor nobody here has seen: a technician records going online, a read
// and a few edits, and the file becomes a test case (the emulator replays it).
//
// The file is JSON lines. The first line names the format:
//   {"format": "veltrane-link-trace", "version": 1, "started": "2026-12-13T08:45:00Z"}
// then one line per USB report, in the order the program wrote or received them:
//   {"t": 12.345, "dir": "out", "report": "0109FE0923232309232347000000..."}
// t is milliseconds since the start, dir "out" (to the processor) or "in", report the
// whole report in hexadecimal, report id first. The digits of a password command (and
// its checksum, which would give away their sum) are written as '*' (0x2A): a trace is
// sent around, a password is not.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>

#include <functional>

namespace vt {

class LinkTrace {
public:
    struct Entry {
        double ms = 0;
        bool out = false;
        QByteArray report;
    };

    // A trace stops growing here (a day of heartbeats is far below it).
    static constexpr qint64 kMaxBytes = qint64(256) << 20;

    LinkTrace();
    ~LinkTrace();

    // Starts a new trace for path; false with *error set when it cannot be written there (a
    // link, a folder, a device, a missing folder). Nothing is written until the first report:
    // a run that never reaches a processor leaves a file there as it was. The file is then
    // opened without following a link and checked, and replaced only when it is a regular file.
    bool Open(const QString& path, QString* error = nullptr);
    void Close();
    // Recording: opened, and nothing has failed since.
    bool IsOpen() const { return !path_.isEmpty(); }
    QString Path() const { return path_; }

    // Why the trace stopped early (the file could not be made, a write failed); empty while
    // it records. The file then ends with the last whole line.
    QString Failure() const { return failure_; }
    // Called once, when the trace stops early, with Failure().
    void SetFailureHandler(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }

    void ReportOut(const QByteArray& report) { Write(true, MaskSecrets(report)); }
    void ReportIn(const QByteArray& report) { Write(false, report); }

    // The report with the digits of a password command frame in it masked.
    static QByteArray MaskSecrets(const QByteArray& report);

    // What a reader takes at most: no more than the recorder writes, and what that can hold
    // (the shortest line a recorder writes is 46 bytes). Memory counts each entry with its
    // report and the report's allocation.
    struct ReadLimits {
        qint64 bytes = kMaxBytes;
        qint64 lines = 6'000'000;
        qint64 memory = qint64(512) << 20;
    };

    // Reads a trace back; false with *error naming the first bad line, or the limit a
    // file goes beyond (checked as it is read, before the memory is taken).
    static bool Read(const QString& path, QList<Entry>* entries, QString* error, ReadLimits limits);
    static bool Read(const QString& path, QList<Entry>* entries, QString* error = nullptr);

private:
    void Write(bool out, const QByteArray& report);
    bool Append(const QByteArray& line);
    void Stop(const QString& why);

    QString path_;
    QFile file_;
    QElapsedTimer clock_;
    QString started_;
    qint64 written_ = 0;
    QString failure_;
    std::function<void(const QString&)> onFailure_;
};

} // namespace vt
