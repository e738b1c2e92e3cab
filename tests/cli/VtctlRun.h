#pragma once

// Runs the real vtctl (VTCTL_PATH) as a child process, as a user or a script would.

#include "support/LineEnds.h"

#include <QProcess>
#include <QStringList>

namespace vt::test {

struct VtctlRun {
    int status = -1;  // -1: it crashed or did not finish
    QByteArray out;
    QByteArray err;
};

// input goes to its standard input, which is then closed.
inline VtctlRun RunVtctl(const QStringList& args, const QByteArray& input = {},
                         const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VTCTL_PATH), args);
    p.waitForStarted();
    p.write(input);
    p.closeWriteChannel();
    const bool finished = p.waitForFinished(60000);
    // Output compared as text has the same line ends on every system.
    return {finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            NormalisedLineEnds(p.readAllStandardOutput()), NormalisedLineEnds(p.readAllStandardError())};
}

} // namespace vt::test
