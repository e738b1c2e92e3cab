#pragma once

#include <QByteArray>
#include <QString>

namespace vt {

// What the link tells the communication log. The link calls these for every
// event; the sink decides whether anything is written (log on or off).
class CommLogSink {
public:
    virtual ~CommLogSink() = default;
    // A command frame handed to the transport by the request exchange.
    virtual void FrameSent(const QByteArray& frame) = 0;
    // The single heartbeat byte 0xFF was sent.
    virtual void HeartbeatSent() = 0;
    // The search frame was sent.
    virtual void SearchSent() = 0;
    // The identification answer arrived: the link is online.
    virtual void OnlineEntered() = 0;
    // A received frame failed its checksum.
    virtual void ChecksumFailed() = 0;
    // The payload bytes of one transport input report.
    virtual void ReportReceived(const QByteArray& bytes) = 0;
    // A full read ended early on a reply it could not use; why names the group.
    virtual void ReadIncomplete(const QString& why) = 0;
};

// The shared log text of the communication log window. Lines are written only
// while the log is on (the window is open). Received reports run together on one
// "接收: " line until any other line is written.
class CommLog : public CommLogSink {
public:
    static inline const QString kLineBreak = QStringLiteral("\n");

    void FrameSent(const QByteArray& frame) override;
    void HeartbeatSent() override;
    void SearchSent() override;
    void OnlineEntered() override;
    void ChecksumFailed() override;
    void ReportReceived(const QByteArray& bytes) override;
    void ReadIncomplete(const QString& why) override;

    bool logOn() const { return logOn_; }
    void setLogOn(bool on) { logOn_ = on; }
    bool syncByteLogging() const { return syncByteLogging_; }
    void setSyncByteLogging(bool on) { syncByteLogging_ = on; }

    const QString& text() const { return text_; }
    // Empties the text (the window does so after saving it to the log file).
    void clear();

    // Bytes as two upper-case hex digits each, separated by ",".
    static QString HexBytes(const QByteArray& bytes);
    // The text of a sent frame; the digits of a password command, and the
    // checksum that would give away their sum, are shown as "**".
    static QString SentFrameText(const QByteArray& frame);

private:
    void writeLine(const QString& line);

    QString text_;
    bool logOn_ = false;
    bool syncByteLogging_ = true;
    bool receiveLineOpen_ = false;
};

} // namespace vt
