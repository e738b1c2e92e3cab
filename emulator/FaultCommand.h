#pragma once

// The fault commands the emulator takes, one per line (on its standard input, or
// from a test in-process):
//   drop N            the next N replies are not sent
//   delay N [MS]      the next N replies leave MS milliseconds late (default 1000)
//   corrupt N         the next N replies carry a wrong checksum
//   late N            the next N replies are held back past the host's time-out: the
//                     retry is answered as usual, and the held reply leaves just before
//                     the reply to the next, different request
//   silent CODE ...   frames of these command codes are neither acted on nor answered,
//                     as by a firmware that does not know them; "silent off" ends it
//   heartbeats off    stop sending 0xFF once a second (also: stop)
//   heartbeats on     send them again (also: resume, start)
//   unplug            close every host connection and remove the socket file
//   replug            listen again
//   keyreset          send the key reset marker 0xFD (key shift back to 5)
//   quit              end the emulator program (the in-process emulator ignores it)
// Empty lines and lines starting with '#' are ignored.

#include <QList>
#include <QString>

namespace vt::emu {

struct FaultCommand {
    enum Kind { None, Drop, Delay, Corrupt, Late, Silent, HeartbeatsOff, HeartbeatsOn, Unplug, Replug, KeyReset, Quit };
    Kind kind = None;
    int count = 0;
    int delayMs = 1000;
    QList<int> codes;  // Silent: the command codes; empty: every code is answered again
};

// False with error set when the line is not a command; true with kind None for a blank line.
bool ParseFaultCommand(const QString& line, FaultCommand* out, QString* error = nullptr);

} // namespace vt::emu
