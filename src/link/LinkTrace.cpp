#include "link/LinkTrace.h"

#include "common/JsonKeys.h"
#include "link/FrameCodec.h"
#include "platform/ProgramFiles.h"

#include <QDateTime>
#include <QDir>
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
    QString problem;
    // Only a new or a regular file is written: never a device, a pipe or what a link points at.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        problem = QStringLiteral("%1 is not a regular file").arg(path);
    else if (!info.absoluteDir().exists())
        problem = QStringLiteral("cannot write %1: there is no folder %2").arg(path, info.absolutePath());
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    path_ = path;
    failure_.clear();
    written_ = 0;
    clock_.start();
    started_ = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    return true;
}

void LinkTrace::Close()
{
    if (file_.isOpen())
        file_.close();
    path_.clear();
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
    if (path_.isEmpty() || written_ >= kMaxBytes)
        return;
    const double ms = double(clock_.nsecsElapsed()) / 1e6;
    if (!file_.isOpen()) {
        // The first report: only now is there something to keep.
        QString why;
        if (!platform::OpenPlainFileEmptied(file_, path_, &why)) {
            Stop(why);
            return;
        }
        const QJsonObject header{{QStringLiteral("format"), QString::fromLatin1(kFormat)},
                                 {QStringLiteral("version"), kVersion},
                                 {QStringLiteral("started"), started_}};
        if (!Append(QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n'))
            return;
    }
    // Each line reaches the file at once (the file is unbuffered): a trace is most wanted
    // when something went wrong.
    Append("{\"t\": " + QByteArray::number(ms, 'f', 3) + ", \"dir\": \"" + (out ? "out" : "in")
           + "\", \"report\": \"" + report.toHex().toUpper() + "\"}\n");
}

bool LinkTrace::Append(const QByteArray& line)
{
    if (file_.write(line) != line.size()) {
        Stop(QStringLiteral("%1: %2").arg(path_, file_.errorString()));
        return false;
    }
    written_ += line.size();
    return true;
}

void LinkTrace::Stop(const QString& why)
{
    failure_ = QStringLiteral("the link trace stopped, it could not be written: %1").arg(why);
    if (file_.isOpen()) {
        // Half a line would make the whole trace unreadable; the lines before it still replay.
        file_.resize(written_);
        file_.close();
    }
    path_.clear();
    if (onFailure_)
        onFailure_(failure_);
}

bool LinkTrace::Read(const QString& path, QList<Entry>* entries, QString* error)
{
    return Read(path, entries, error, ReadLimits{});
}

bool LinkTrace::Read(const QString& path, QList<Entry>* entries, QString* error, ReadLimits limits)
{
    const auto fail = [&](qint64 line, const QString& why) {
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
    if (file.size() > limits.bytes) {
        if (error)
            *error = QStringLiteral("%1 is no link trace: it has %2 bytes, a trace at most %3")
                         .arg(path)
                         .arg(file.size())
                         .arg(limits.bytes);
        return false;
    }
    entries->clear();
    qint64 number = 0;
    qint64 memory = 0;
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine(kMaxLine + 2);  // reads at most its argument less one
        if (++number > limits.lines)
            return fail(number, QStringLiteral("more lines than a trace holds (%1)").arg(limits.lines));
        if (raw.size() > kMaxLine)
            return fail(number, QStringLiteral("line too long"));
        const QByteArray text = raw.trimmed();
        // The header is the first line: a blank one before it is no trace of ours.
        if (text.isEmpty() && number > 1)
            continue;
        QJsonParseError parseError{};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
        if (!doc.isObject())
            return fail(number, QStringLiteral("not a JSON object"));
        // The parser would keep the last of a field given twice; a recorder gives each once.
        if (RepeatedJsonKey(text) >= 0)
            return fail(number, QStringLiteral("a field given twice"));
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
        // An entry, its report and the report's allocation (a header and rounding).
        memory += qint64(sizeof(Entry)) + report.size() + 32;
        if (memory > limits.memory)
            return fail(number, QStringLiteral("more than a trace holds (%1 bytes of entries)").arg(limits.memory));
        entries->append({o.value(QStringLiteral("t")).toDouble(), dir == QLatin1String("out"), report});
    }
    if (number == 0)
        return fail(1, QStringLiteral("empty file"));
    return true;
}

} // namespace vt
