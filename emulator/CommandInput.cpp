#include "CommandInput.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace vt::emu {

// What the reading thread and the receiver share; the receiver leaves it when it goes.
struct CommandInput::Shared {
    std::mutex mutex;
    CommandInput* receiver = nullptr;  // under mutex
    std::function<void(const QString&)> line;
    std::function<void(qint64)> refused;

    void Post(const QString& text)
    {
        std::lock_guard lock(mutex);
        if (receiver)
            QMetaObject::invokeMethod(receiver, [this, text] { line(text); }, Qt::QueuedConnection);
    }
    void Refuse(qint64 length)
    {
        std::lock_guard lock(mutex);
        if (receiver)
            QMetaObject::invokeMethod(receiver, [this, length] { refused(length); }, Qt::QueuedConnection);
    }
};

CommandInput::CommandInput(std::function<void(const QString& line)> line, std::function<void(qint64 length)> refused)
    : shared_(std::make_shared<Shared>())
{
    shared_->receiver = this;
    shared_->line = std::move(line);
    shared_->refused = std::move(refused);
    std::thread([shared = shared_] {
        QByteArray pending;
        qint64 length = 0;  // of the line being read, also of the part not kept
        char buffer[1024];
        const auto lineEnds = [&] {
            if (length > kMaxLineBytes) {
                shared->Refuse(length);
            } else {
                if (pending.endsWith('\r'))
                    pending.chop(1);
                shared->Post(QString::fromLocal8Bit(pending));
            }
            pending.clear();
            length = 0;
        };
        while (std::fgets(buffer, sizeof buffer, stdin)) {
            qsizetype n = qsizetype(std::strlen(buffer));
            const bool ended = n > 0 && buffer[n - 1] == '\n';
            if (ended)
                --n;
            length += n;
            if (length <= kMaxLineBytes)
                pending.append(buffer, n);
            else
                pending.clear();  // no command: what was kept goes too
            if (ended)
                lineEnds();
        }
        // The last line may end without a line end.
        if (length > 0)
            lineEnds();
    }).detach();
}

CommandInput::~CommandInput()
{
    std::lock_guard lock(shared_->mutex);
    shared_->receiver = nullptr;
}

} // namespace vt::emu
