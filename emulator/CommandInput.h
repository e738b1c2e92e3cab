#pragma once

// Lines of text from standard input, handed to the program's event loop one by
// one. A blocking read needs a thread of its own on every system (a console
// handle on Windows cannot be watched like a socket); the thread only reads and
// posts, so it can be left blocked in its read when the program ends. The end of
// input only ends the lines.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vt::emu {

class CommandInput : public QObject {
public:
    // line: one line without its end, called on the receiver's thread.
    explicit CommandInput(std::function<void(const QString& line)> line);
    ~CommandInput() override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace vt::emu
