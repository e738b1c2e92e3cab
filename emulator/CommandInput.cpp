#include "CommandInput.h"

#include <cstdio>
#include <mutex>
#include <thread>

namespace vt::emu {

// What the reading thread and the receiver share; the receiver leaves it when it goes.
struct CommandInput::Shared {
    std::mutex mutex;
    CommandInput* receiver = nullptr;  // under mutex

    void Post(std::function<void(CommandInput&)> f)
    {
        std::lock_guard lock(mutex);
        if (!receiver)
            return;
        CommandInput* r = receiver;
        QMetaObject::invokeMethod(r, [r, f = std::move(f)] { f(*r); }, Qt::QueuedConnection);
    }
};

namespace {

struct Handlers {
    std::function<void(const QString&)> line;
    std::function<void()> finished;
};

} // namespace

CommandInput::CommandInput(std::function<void(const QString& line)> line, std::function<void()> finished)
    : shared_(std::make_shared<Shared>())
{
    shared_->receiver = this;
    auto handlers = std::make_shared<Handlers>(Handlers{std::move(line), std::move(finished)});
    std::thread([shared = shared_, handlers] {
        QByteArray pending;
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, stdin)) {
            pending.append(buffer);
            if (!pending.endsWith('\n'))
                continue;  // a line longer than the buffer: read on
            pending.chop(1);
            if (pending.endsWith('\r'))
                pending.chop(1);
            const QString text = QString::fromLocal8Bit(pending);
            pending.clear();
            shared->Post([handlers, text](CommandInput&) { handlers->line(text); });
        }
        // The last line may end without a line end.
        if (!pending.isEmpty()) {
            const QString text = QString::fromLocal8Bit(pending);
            shared->Post([handlers, text](CommandInput&) { handlers->line(text); });
        }
        shared->Post([handlers](CommandInput&) {
            if (handlers->finished)
                handlers->finished();
        });
    }).detach();
}

CommandInput::~CommandInput()
{
    std::lock_guard lock(shared_->mutex);
    shared_->receiver = nullptr;
}

} // namespace vt::emu
