/*
 * Turns each draw of the seeded schedule into an emulator command. Next picks a kind that is not
 * ruled out, then draws that kind's parameters from the same generator, and FaultName gives the
 * printed name of a kind.
 */
#include "SoakFaults.h"

namespace vt::soak {

const char* FaultName(Fault::Kind kind)
{
    // Indexed by Fault::Kind in enum order, so kind must be below KindCount.
    static const char* const kNames[Fault::KindCount] = {
        "dropped replies", "delayed replies", "corrupt checksums", "late replies",
        "heartbeat stops", "unplug/replug", "key resets"};
    return kNames[kind];
}

Fault FaultSchedule::Next()
{
    Fault f;
    // Redraws until the kind is allowed, so at least one kind must stay allowed or the loop does
    // not end.
    do {
        f.kind = static_cast<Fault::Kind>(Uniform(0, Fault::KindCount - 1));
    } while (ruledOut_[f.kind]);
    switch (f.kind) {
    case Fault::DropReplies:
        f.command = QStringLiteral("drop %1").arg(Uniform(1, 3));
        break;
    case Fault::DelayReply:
        // Both below and beyond the 600 ms reply time-out: a reply past it arrives late.
        f.command = QStringLiteral("delay 1 %1").arg(Uniform(50, 1500));
        break;
    case Fault::CorruptReplies:
        f.command = QStringLiteral("corrupt %1").arg(Uniform(1, 2));
        break;
    case Fault::LateReply:
        f.command = QStringLiteral("late 1");
        break;
    case Fault::HeartbeatStop:
        // Shorter and longer than the five-second watchdog.
        f.command = QStringLiteral("heartbeats off");
        f.undo = QStringLiteral("heartbeats on");
        f.undoAfterMs = Uniform(1000, 8000);
        break;
    case Fault::Unplug:
        f.command = QStringLiteral("unplug");
        f.undo = QStringLiteral("replug");
        f.undoAfterMs = Uniform(200, 3000);
        break;
    case Fault::KeyReset:
    // KindCount is never drawn, since the draw's top is KindCount - 1; it is listed only so the
    // switch covers the whole enum.
    case Fault::KindCount:
        f.command = QStringLiteral("keyreset");
        break;
    }
    return f;
}

} // namespace vt::soak
