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
    // Fault commands are a few words: a longer line is no command. It is skipped as it
    // is read, never held, and refused is told its length instead.
    static constexpr qsizetype kMaxLineBytes = 1024;

    // line: one line without its end; refused: a line past kMaxLineBytes, with its length
    // in bytes. Both are called on the receiver's thread.
    CommandInput(std::function<void(const QString& line)> line, std::function<void(qint64 length)> refused);
    ~CommandInput() override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace vt::emu
