#pragma once

// The soak's fault schedule: which fault the emulator is told to make next, drawn
// from a seeded generator, so that a run can be repeated exactly.

#include <QString>

#include <random>

namespace vt::soak {

struct Fault {
    enum Kind { DropReplies, DelayReply, CorruptReplies, LateReply, HeartbeatStop, Unplug, KeyReset, KindCount };
    Kind kind = DropReplies;
    QString command;   // the emulator's fault command
    QString undo;      // the command that ends the fault after undoAfterMs, or empty
    int undoAfterMs = 0;
};

const char* FaultName(Fault::Kind kind);

class FaultSchedule {
public:
    explicit FaultSchedule(unsigned seed) : random_(seed) {}
    // The next fault, among the kinds not ruled out.
    Fault Next();
    // A fault the emulator does not take is left out from then on.
    void RuleOut(Fault::Kind kind) { ruledOut_[kind] = true; }
    bool RuledOut(Fault::Kind kind) const { return ruledOut_[kind]; }
    // A number in [low, high] from the same generator.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::mt19937 random_;
    bool ruledOut_[Fault::KindCount] = {};
};

} // namespace vt::soak
