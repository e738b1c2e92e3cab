#pragma once

// The emulated sound processor: eleven stored modes (SING and DISCO sides of
// groups 0 .. 7, groups 8 .. 10 per mode), the working set it plays, the current
// mode, its two passwords and its mode names. It answers one command frame at a
// time with the reply payload the editor expects; it knows nothing of sockets,
// reports or time.

#include "model/DefaultMap.h"
#include "model/ParamTypes.h"
#include "ReplyForm.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vt::emu {

constexpr int kModeCount = 11;
constexpr char kAccepted = 'S';
constexpr char kRefused = 'E';

struct ProcessorConfig {
    char variant = 'A';                 // 'A' or 'B'
    QString adminPassword = QStringLiteral("000000");   // 6 digits
    QString keyboardPassword = QStringLiteral("0000");  // 4 digits
    int currentMode = 0;                // 0 .. 10
    ReplyForm replyForm = ReplyForm::Random;  // what short replies carry besides byte 1
    quint32 replySeed = 0;              // of the random form; 0: a new seed every run
};

// Whether text is exactly `digits` characters 0 .. 9.
bool IsPassword(const QString& text, int digits);

class Processor {
public:
    explicit Processor(const ProcessorConfig& config = {});

    // The file's SING and DISCO slots become every stored mode and the working set
    // (values only; the parameter layout stays the processor's own).
    bool LoadPreset(const QString& path, QString* error = nullptr);

    // One command frame with a good checksum -> the reply payload, or nothing when the
    // processor does not answer (a frame it cannot make sense of).
    std::optional<QByteArray> HandleFrame(const QByteArray& frame);
    // The front-panel key shift returns to 5 (no shift).
    void KeyShiftReset();

    const SlotTable& WorkingSet() const { return *working_; }
    const SlotTable& StoredMode(int mode) const { return *modes_[static_cast<std::size_t>(mode)]; }
    SlotTable& WorkingSet() { return *working_; }
    SlotTable& StoredMode(int mode) { return *modes_[static_cast<std::size_t>(mode)]; }
    const GroupTable& Groups() const { return groups_; }
    int CurrentMode() const { return currentMode_; }
    void SetCurrentMode(int mode) { currentMode_ = mode; }
    bool Verified(int kind) const;
    // The digit values of password kind 0 (keyboard) or 2 (administrator).
    QByteArray Password(int kind) const { return passwords_[static_cast<std::size_t>(kind)]; }
    QByteArray ModeName(int mode) const { return names_[static_cast<std::size_t>(mode)]; }

    // How many frames of each command code were answered, and how many were refused
    // silently (malformed) since the start.
    int Answered(int code) const { return answered_[static_cast<std::size_t>(code & 0xFF)]; }
    int Unanswered() const { return unanswered_; }

private:
    std::optional<QByteArray> Dispatch(int code, int a, int b, int c, const QByteArray& payload);
    std::optional<QByteArray> WriteItemFrame(int a, int address, const QByteArray& payload);
    std::optional<QByteArray> ModeBlockFrame(int code, int a, int b, int c, const QByteArray& payload);
    std::optional<QByteArray> PasswordFrame(int kind, int operation, const QByteArray& payload);
    bool ModeAndSide(int a, int group, int* mode, int* side) const;

    ProcessorConfig config_;
    ReplyShaper shaper_;
    GroupTable groups_{};
    std::unique_ptr<SlotTable> working_;
    std::vector<std::unique_ptr<SlotTable>> modes_;
    std::array<QByteArray, kModeCount> names_;
    int currentMode_ = 0;
    std::array<QByteArray, 3> passwords_;  // digit values by kind (0 keyboard, 2 administrator)
    std::array<bool, 3> verified_{};
    std::array<int, 256> answered_{};
    int unanswered_ = 0;
};

} // namespace vt::emu
