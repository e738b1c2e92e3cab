#pragma once

#include <QStringList>

namespace vt::cli {

// Exit statuses shared by every command.
enum ExitStatus {
    ExitOk = 0,
    ExitDiffers = 1,      // diff: the tables differ
    ExitBadInput = 2,     // missing file, wrong size, bad arguments
    ExitNoDevice = 3,     // device missing or link dropped
};

// One subcommand of vtctl: args are the words after the command's name.
struct CliCommand {
    const char* name;
    const char* usage;    // one line, shown by "vtctl help"
    int (*run)(const QStringList& args);
    const char* summary;  // what it does, shown by "vtctl help COMMAND"
    bool onDevice;        // talks to the processor: takes --device PATH
};

// Prints "vtctl: <text>" on stderr and returns status.
int Fail(int status, const QString& text);

} // namespace vt::cli
