#include "platform/LocalStreamClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vt::platform {

namespace {

constexpr qsizetype kReadChunk = 64 * 1024;
// A server whose queue of connections is full is tried again after this long.
constexpr int kBusyRetryMs = 5;

#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL;  // a closed stream answers EPIPE, not SIGPIPE
#else
constexpr int kSendFlags = 0;
#endif

// A notifier may be the one whose signal is running: it goes on the next turn of its loop.
void ReleaseNotifier(QPointer<QSocketNotifier>& notifier)
{
    if (notifier) {
        if (notifier->thread() == QThread::currentThread())
            notifier->setEnabled(false);
        notifier->deleteLater();
    }
    notifier = nullptr;
}

bool MakeNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

} // namespace

struct LocalStreamClient::Impl {
    int fd = -1;
    Handlers handlers;
    // Children of the context, which may delete them first.
    QPointer<QSocketNotifier> reader;
    QPointer<QSocketNotifier> writer;
    QByteArray unsent;

    void Release()
    {
        ReleaseNotifier(reader);
        ReleaseNotifier(writer);
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        unsent.clear();
    }

    // The stream ended on its own: tell the owner, once.
    void End()
    {
        Release();
        if (auto closed = std::move(handlers.closed)) {
            handlers = {};
            closed();
        }
    }

    void OnReadable()
    {
        QByteArray bytes;
        bool ended = false;
        for (;;) {
            const qsizetype at = bytes.size();
            bytes.resize(at + kReadChunk);
            const ssize_t n = ::read(fd, bytes.data() + at, size_t(kReadChunk));
            if (n > 0) {
                bytes.resize(at + n);
                continue;
            }
            bytes.resize(at);
            if (n < 0 && errno == EINTR)
                continue;
            ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        if (!bytes.isEmpty() && handlers.received) {
            handlers.received(bytes);
            if (fd < 0)
                return;  // the handler aborted the stream
        }
        if (ended)
            End();
    }

    void Flush()
    {
        while (!unsent.isEmpty()) {
            const ssize_t n = ::send(fd, unsent.constData(), size_t(unsent.size()), kSendFlags);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            if (n <= 0) {
                End();
                return;
            }
            unsent.remove(0, n);
            if (handlers.written) {
                handlers.written(n);
                if (fd < 0)
                    return;
            }
        }
        if (writer)
            writer->setEnabled(!unsent.isEmpty());
    }
};

LocalStreamClient::LocalStreamClient() : impl_(std::make_unique<Impl>()) {}

LocalStreamClient::~LocalStreamClient()
{
    Abort();
}

bool LocalStreamClient::Connect(const QString& serverName, int timeoutMs)
{
    Abort();
    const QString path = QDir::isAbsolutePath(serverName) ? serverName : QDir::temp().filePath(serverName);
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || encoded.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    if (!MakeNonBlocking(fd)) {
        ::close(fd);
        return false;
    }
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error == EISCONN)
            break;  // an interrupted attempt went through after all
        if (error == EAGAIN && !deadline.hasExpired()) {
            QThread::msleep(kBusyRetryMs);  // the server's queue is full: it takes one soon
            continue;
        }
        if (error == EINPROGRESS) {
            // Some systems finish a local connect later: wait for it, then ask how it went.
            fd_set writable;
            FD_ZERO(&writable);
            FD_SET(fd, &writable);
            const qint64 left = std::max<qint64>(deadline.remainingTime(), 0);
            timeval wait{time_t(left / 1000), suseconds_t(left % 1000 * 1000)};
            int result = -1;
            socklen_t length = sizeof result;
            if (::select(fd + 1, nullptr, &writable, nullptr, &wait) == 1
                && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &length) == 0 && result == 0)
                break;
        }
        ::close(fd);
        return false;
    }
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    impl_->fd = fd;
    return true;
}

void LocalStreamClient::Start(Handlers handlers, QObject* context)
{
    Impl& d = *impl_;
    if (d.fd < 0)
        return;
    d.handlers = std::move(handlers);
    d.reader = new QSocketNotifier(qintptr(d.fd), QSocketNotifier::Read, context);
    d.writer = new QSocketNotifier(qintptr(d.fd), QSocketNotifier::Write, context);
    d.writer->setEnabled(!d.unsent.isEmpty());
    QObject::connect(d.reader, &QSocketNotifier::activated, d.reader, [&d] { d.OnReadable(); });
    QObject::connect(d.writer, &QSocketNotifier::activated, d.writer, [&d] { d.Flush(); });
    // What the server sent before the loop turns (a greeting) is taken on its first turn.
}

bool LocalStreamClient::IsConnected() const
{
    return impl_->fd >= 0;
}

bool LocalStreamClient::Write(const QByteArray& bytes)
{
    Impl& d = *impl_;
    if (d.fd < 0)
        return false;
    d.unsent += bytes;
    if (d.reader)
        d.Flush();  // out now where the server takes it, the rest when it is ready
    return true;
}

void LocalStreamClient::Abort()
{
    impl_->handlers = {};
    impl_->Release();
}

} // namespace vt::platform
