/*
 * Builds the text log of the link. Each written line starts with kLineBreak, while received
 * reports append hex bytes to one open receive line until the next written line closes it.
 * Everything is gated by logOn_; the lone sync byte shows only with sync-byte logging, and
 * password frames have their payload masked.
 */
#include "link/CommLog.h"

#include <QStringList>

namespace vt {

namespace {

constexpr unsigned char kPasswordCommand = 8;
constexpr int kPayloadStart = 6;
const QString kMasked = QStringLiteral("**");

QString HexByte(unsigned char b)
{
    // Two uppercase, zero-padded hex digits: 10 gives 0A.
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

// Appends the bytes as HexBytes writes them, straight into text: a report is logged on
// the GUI thread while the link waits, so this stays free of temporary strings.
void AppendHexBytes(QString& text, const QByteArray& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (i > 0)
            text += QLatin1Char(',');
        text += QLatin1Char(kDigits[b >> 4]);
        text += QLatin1Char(kDigits[b & 0x0F]);
    }
}

bool IsNoDataPayload(const QByteArray& frame)
{
    return frame.size() == 9 && frame.at(6) == '#' && frame.at(7) == '#';
}

} // namespace

QString CommLog::HexBytes(const QByteArray& bytes)
{
    QString text;
    AppendHexBytes(text, bytes);
    return text;
}

QString CommLog::SentFrameText(const QByteArray& frame)
{
    // A password frame is longer than seven bytes, has command 8 at index 1 and is not the
    // nine-byte no-data form. Example: a ten-byte one logs bytes 0 .. 5 in hex and 6 .. 9 as the
    // mask.
    const bool password = frame.size() > kPayloadStart + 1
        && static_cast<unsigned char>(frame.at(1)) == kPasswordCommand && !IsNoDataPayload(frame);
    QStringList parts;
    parts.reserve(frame.size());
    for (int i = 0; i < frame.size(); ++i) {
        const bool secret = password && i >= kPayloadStart;
        parts << (secret ? kMasked : HexByte(static_cast<unsigned char>(frame.at(i))));
    }
    return QStringLiteral("发送: ") + parts.join(QLatin1Char(','));
}

void CommLog::clear()
{
    text_.clear();
}

void CommLog::writeLine(const QString& line)
{
    if (!logOn_)
        return;
    text_ += kLineBreak;
    text_ += line;
    // Any written line closes an open receive line, so the next report starts a new one.
    receiveLineOpen_ = false;
}

void CommLog::FrameSent(const QByteArray& frame)
{
    // Checked here too, so the frame text is not built while logging is off.
    if (!logOn_)
        return;
    writeLine(SentFrameText(frame));
}

void CommLog::HeartbeatSent()
{
    if (syncByteLogging_)
        writeLine(QStringLiteral("发送同步字FF"));
}

void CommLog::SearchSent()
{
    writeLine(QStringLiteral("联机查找: 发送(FE FA 23 23 23 0F + 'ZEL_CTRL' + 21)到USB"));
}

void CommLog::OnlineEntered()
{
    writeLine(QStringLiteral("已进入联机！"));
}

void CommLog::ChecksumFailed()
{
    writeLine(QStringLiteral("数据校验失败！"));
}

void CommLog::ReadIncomplete(const QString& why)
{
    writeLine(QStringLiteral("Read incomplete: %1").arg(why));
}

void CommLog::ReportReceived(const QByteArray& bytes)
{
    if (!logOn_ || bytes.isEmpty())
        return;
    // A lone 0xFF is dropped unless sync-byte logging is on, matching HeartbeatSent.
    if (!syncByteLogging_ && bytes.size() == 1 && static_cast<unsigned char>(bytes.at(0)) == 0xFF)
        return;
    if (!receiveLineOpen_) {
        text_ += kLineBreak;
        text_ += QStringLiteral("接收: ");
        receiveLineOpen_ = true;
    }
    AppendHexBytes(text_, bytes);
}

} // namespace vt
