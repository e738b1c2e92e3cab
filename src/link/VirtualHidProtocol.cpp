#include "link/VirtualHidProtocol.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vt::vhid {

namespace {

void PutU16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

std::uint16_t GetU16(const QByteArray& in, int at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(in[at]) | (static_cast<std::uint8_t>(in[at + 1]) << 8));
}

} // namespace

QString DefaultSocketDir()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return QString::fromLocal8Bit(runtime) + QStringLiteral("/veltrane-vhid");
    return QStringLiteral("/tmp/veltrane-vhid-%1").arg(getuid());
}

bool SocketDirIsPrivate(const QString& dir, QString* why)
{
    struct stat st {};
    if (lstat(QFile::encodeName(dir).constData(), &st) != 0) {
        if (why)
            *why = QStringLiteral("%1: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    QString problem;
    if (!S_ISDIR(st.st_mode))
        problem = QStringLiteral("not a directory");
    else if (st.st_uid != getuid())
        problem = QStringLiteral("owned by another user");
    else if (st.st_mode & (S_IWGRP | S_IWOTH))
        problem = QStringLiteral("writable by other users");
    if (problem.isEmpty())
        return true;
    if (why)
        *why = QStringLiteral("%1: %2").arg(dir, problem);
    return false;
}

bool EnsureSocketDir(const QString& dir, QString* error)
{
    const QByteArray path = QFile::encodeName(dir);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("cannot create %1: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return SocketDirIsPrivate(dir, error);
}

QString SocketFileName(std::uint16_t vendorId, std::uint16_t productId, const QString& tag)
{
    return QStringLiteral("%1-%2-%3.sock")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .arg(tag);
}

bool ParseSocketFileName(const QString& fileName, std::uint16_t* vendorId, std::uint16_t* productId)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9a-f]{4})-([0-9a-f]{4})-.*\\.sock$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch())
        return false;
    *vendorId = static_cast<std::uint16_t>(m.captured(1).toUInt(nullptr, 16));
    *productId = static_cast<std::uint16_t>(m.captured(2).toUInt(nullptr, 16));
    return true;
}

bool SocketIsListening(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un addr {};
    if (name.size() >= qsizetype(sizeof(addr.sun_path)))
        return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    return ok;
}

QByteArray Message(char type, const QByteArray& data)
{
    QByteArray out;
    out.reserve(kMessageHeader + data.size());
    out.append(type);
    PutU16(out, static_cast<std::uint16_t>(data.size()));
    out.append(data);
    return out;
}

QByteArray Descriptor::Encode() const
{
    QByteArray out;
    PutU16(out, vendorId);
    PutU16(out, productId);
    PutU16(out, inputReportLength);
    PutU16(out, outputReportLength);
    PutU16(out, featureReportLength);
    out.append(product.toUtf8());
    return out;
}

bool Descriptor::Decode(const QByteArray& data, Descriptor* out)
{
    if (data.size() < 10)
        return false;
    out->vendorId = GetU16(data, 0);
    out->productId = GetU16(data, 2);
    out->inputReportLength = GetU16(data, 4);
    out->outputReportLength = GetU16(data, 6);
    out->featureReportLength = GetU16(data, 8);
    out->product = QString::fromUtf8(data.mid(10));
    return true;
}

bool MessageReader::Next(char* type, QByteArray* data)
{
    if (buffer_.size() < kMessageHeader)
        return false;
    const int length = GetU16(buffer_, 1);
    if (buffer_.size() < kMessageHeader + length)
        return false;
    *type = buffer_[0];
    *data = buffer_.mid(kMessageHeader, length);
    buffer_.remove(0, kMessageHeader + length);
    return true;
}

bool SendAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::send(fd, p, static_cast<std::size_t>(left), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace vt::vhid
