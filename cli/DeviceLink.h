#pragma once

#include "common/Notifier.h"
#include "link/LinkTrace.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <memory>

namespace vt {
class LinkSession;
class ParamStore;
class USB_Comm;
} // namespace vt

namespace vt::cli {

// Keeps the last message the link would have shown, for the one error line.
class CliNotifier : public Notifier {
public:
    void warn(const QString& text) override { last = text.trimmed(); }
    void inform(const QString& text) override { last = text.trimmed(); }
    bool question(const QString& text) override
    {
        last = text.trimmed();
        return false;
    }
    void error(const QString& text) override { last = text.trimmed(); }

    QString last;
};

// The editor's link for one vtctl command: a parameter store with the factory
// defaults, the transport matching the processor's ids and the link session,
// driven by the application's event loop.
class DeviceLink {
public:
    DeviceLink();
    ~DeviceLink();

    // Opens the device and waits for its answer to the search. ExitOk, or the
    // status after the error line was printed. Several matching devices and no
    // chosen path is bad input: vtctl never picks one silently.
    int GoOnline();

    // The exchange whose figures --stats prints.
    void BeginExchange();
    void EndExchange();
    void PrintStats() const;

    // Prints why the exchange failed (the link's own message when it gave one)
    // and returns the status for a dropped link.
    int LinkFailure(const QString& fallback);

    ParamStore& store() { return *store_; }
    LinkSession& session() { return *session_; }
    USB_Comm& usb() { return *usb_; }
    CliNotifier& notifier() { return notifier_; }

private:
    CliNotifier notifier_;
    LinkTrace trace_;  // before the transport: it records until the transport is gone
    std::unique_ptr<ParamStore> store_;
    std::unique_ptr<USB_Comm> usb_;
    std::unique_ptr<LinkSession> session_;

    QElapsedTimer clock_;
    qint64 elapsedNs_ = 0;
    int framesAtStart_ = 0;
    int frames_ = 0;
    qint64 reportsOut_ = 0;
    qint64 reportsIn_ = 0;
};

// The device path given with --device for this run (empty: the only matching one).
void ChooseDevicePath(const QString& path);
// The file given with --trace: every report of the exchange is recorded there.
void ChooseTracePath(const QString& path);
// Refuses a --trace file that is also file, what the command reads or writes (role: "-o",
// "the preset file"): the trace would replace it, or be replaced. ExitOk when they differ.
int RefuseTraceOver(const QString& file, const QString& role);
// Why this run's trace stopped early (it could not be written); empty when it did not.
QString TraceFailure();

// Takes "--stats" out of args; true when it was there.
bool TakeStatsOption(QStringList& args);
// "1" .. "11" -> wire index 0 .. 10; false for anything else.
bool ParseModeNumber(const QString& text, int* index);

} // namespace vt::cli
