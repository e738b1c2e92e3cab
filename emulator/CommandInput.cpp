#include "CommandInput.h"

#include <cstdio>
#include <mutex>
#include <thread>

namespace vt::emu {

// What the reading thread and the receiver share; the receiver leaves it when it goes.
struct CommandInput::Shared {
    std::mutex mutex;
    CommandInput* receiver = nullptr;  // under mutex
    std::function<void(const QString&)> line;

    void Post(const QString& text)
    {
        std::lock_guard lock(mutex);
        if (receiver)
            QMetaObject::invokeMethod(receiver, [this, text] { line(text); }, Qt::QueuedConnection);
    }
};

CommandInput::CommandInput(std::function<void(const QString& line)> line) : shared_(std::make_shared<Shared>())
{
    shared_->receiver = this;
    shared_->line = std::move(line);
    std::thread([shared = shared_] {
        QByteArray pending;
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, stdin)) {
            pending.append(buffer);
            if (!pending.endsWith('\n'))
                continue;  // a line longer than the buffer: read on
            pending.chop(1);
            if (pending.endsWith('\r'))
                pending.chop(1);
            shared->Post(QString::fromLocal8Bit(pending));
            pending.clear();
        }
        // The last line may end without a line end.
        if (!pending.isEmpty())
            shared->Post(QString::fromLocal8Bit(pending));
    }).detach();
}

CommandInput::~CommandInput()
{
    std::lock_guard lock(shared_->mutex);
    shared_->receiver = nullptr;
}

} // namespace vt::emu
