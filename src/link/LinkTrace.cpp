#include "link/LinkTrace.h"

#include "link/FrameCodec.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>

namespace vt {

namespace {

const char* const kFormat = "veltrane-link-trace";
constexpr int kVersion = 1;
constexpr qint64 kMaxLine = 4096;  // a report is at most a few hundred hex digits

} // namespace

LinkTrace::LinkTrace() = default;

LinkTrace::~LinkTrace()
{
    Close();
}

bool LinkTrace::Open(const QString& path, QString* error)
{
    Close();
    const QFileInfo info(path);
    // Only a new or a regular file is written: never a device, a pipe or what a link points at.
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        if (error)
            *error = QStringLiteral("%1 is not a regular file").arg(path);
        return false;
    }
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file_.errorString());
        return false;
    }
    written_ = 0;
    clock_.start();
    const QJsonObject header{{QStringLiteral("format"), QString::fromLatin1(kFormat)},
                             {QStringLiteral("version"), kVersion},
                             {QStringLiteral("started"),
                              QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}};
    const QByteArray line = QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n';
    written_ += file_.write(line);
    file_.flush();
    return true;
}

void LinkTrace::Close()
{
    if (file_.isOpen())
        file_.close();
}

QByteArray LinkTrace::MaskSecrets(const QByteArray& report)
{
    // id, count, then the bytes; a command frame is FE code A B C N payload checksum and
    // a password frame (at most 19 bytes) always travels whole in one report.
    constexpr int kHeader = frame::kHeaderSize;
    if (report.size() < 2)
        return report;
    const int count = std::min<int>(static_cast<std::uint8_t>(report[1]), int(report.size()) - 2);
    QByteArray masked = report;
    for (int i = 2; i + kHeader <= 2 + count; ++i) {
        if (static_cast<std::uint8_t>(masked[i]) != 0xFE || masked[i + 1] != char(PasswordCommand))
            continue;
        const int length = static_cast<std::uint8_t>(masked[i + 5]);
        const int end = std::min(i + length, 2 + count);
        const bool noData = length == kHeader + 3 && masked.mid(i + kHeader, 2) == "##";
        for (int j = i + kHeader; j < end && !noData; ++j)
            masked[j] = '*';
        i = std::max(i, end - 1);
    }
    return masked;
}

void LinkTrace::Write(bool out, const QByteArray& report)
{
    if (!file_.isOpen() || written_ >= kMaxBytes)
        return;
    const double ms = double(clock_.nsecsElapsed()) / 1e6;
    QByteArray line = "{\"t\": " + QByteArray::number(ms, 'f', 3) + ", \"dir\": \"" + (out ? "out" : "in")
        + "\", \"report\": \"" + report.toHex().toUpper() + "\"}\n";
    written_ += file_.write(line);
    // Each line reaches the file at once: a trace is most wanted when something went wrong.
    file_.flush();
}

bool LinkTrace::Read(const QString& path, QList<Entry>* entries, QString* error)
{
    const auto fail = [&](int line, const QString& why) {
        if (error)
            *error = QStringLiteral("%1 line %2: %3").arg(path).arg(line).arg(why);
        return false;
    };
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    entries->clear();
    int number = 0;
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine(kMaxLine + 2);  // reads at most its argument less one
        ++number;
        if (raw.size() > kMaxLine)
            return fail(number, QStringLiteral("line too long"));
        const QByteArray text = raw.trimmed();
        if (text.isEmpty())
            continue;
        QJsonParseError parseError{};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
        if (!doc.isObject())
            return fail(number, QStringLiteral("not a JSON object"));
        const QJsonObject o = doc.object();
        if (number == 1) {
            if (o.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
                return fail(number, QStringLiteral("not a link trace"));
            if (o.value(QStringLiteral("version")).toInt() != kVersion)
                return fail(number, QStringLiteral("unknown trace version"));
            continue;
        }
        const QString dir = o.value(QStringLiteral("dir")).toString();
        const QString hex = o.value(QStringLiteral("report")).toString();
        const bool hexDigits = std::all_of(hex.begin(), hex.end(), [](QChar c) {
            return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
        });
        const QByteArray report = hexDigits ? QByteArray::fromHex(hex.toLatin1()) : QByteArray();
        if ((dir != QLatin1String("out") && dir != QLatin1String("in")) || !o.value(QStringLiteral("t")).isDouble()
            || hex.size() != 2 * report.size() || report.isEmpty())
            return fail(number, QStringLiteral("expected t, dir (out or in) and a report in hexadecimal"));
        entries->append({o.value(QStringLiteral("t")).toDouble(), dir == QLatin1String("out"), report});
    }
    if (number == 0)
        return fail(1, QStringLiteral("empty file"));
    return true;
}

} // namespace vt
