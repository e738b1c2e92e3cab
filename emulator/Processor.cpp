/*
 * Emulates the processor's side of the command protocol. Each incoming frame is split into its
 * header bytes and payload, dispatched by command code, and turned into either a reply payload or
 * no reply. The state is one working SlotTable and eleven stored SlotTable copies, all built from
 * the default map in the constructor, plus the mode names, two password digit strings with their
 * verified flags, and counters of answered and unanswered frames. Item writes change the working
 * set. Block reads, writes and recalls act on one stored mode, and a recall also copies that group
 * into the working set. Short replies go through the ReplyShaper, so their filler bytes follow the
 * configured reply form.
 */
#include "Processor.h"

#include "link/FrameCodec.h"
#include "model/ProcessorMap.h"
#include "presets/PresetFile.h"

#include <algorithm>

namespace vt::emu {

namespace {

// Turns each character into its digit value by subtracting '0', so "0420" becomes the bytes 0, 4,
// 2, 0. This is the form PasswordFrame compares payloads with. The constructor passes config text
// here unchecked, and main validates it with IsPassword beforehand.
QByteArray DigitValues(const QString& text)
{
    QByteArray out;
    for (QChar ch : text)
        out.append(static_cast<char>(ch.unicode() - '0'));
    return out;
}

// Copies every record of one group in one slot (groups 8 .. 10: slot 0).
void CopyGroup(const SlotTable& from, SlotTable& to, const GroupBounds& g, int slot)
{
    // Both bounds are inclusive, so the last address is copied too. The slot argument picks the
    // side: a DISCO recall copies slot 1.
    for (int a = g.first; a <= g.last; ++a)
        to.at(slot, a) = from.at(slot, a);
}

} // namespace

bool IsPassword(const QString& text, int digits)
{
    // Length is counted in UTF-16 units, and each unit must then lie in '0'..'9'. An empty text
    // passes only when digits is 0.
    if (text.size() != digits)
        return false;
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return true;
}

Processor::Processor(const ProcessorConfig& config)
    : config_(config), shaper_(config.replyForm, config.replySeed, config.variant), working_(std::make_unique<SlotTable>())
{
    // The default map fills both the working set and the group bounds. Every stored mode starts as
    // a copy of this working set, so all eleven modes are identical until a preset, save or block
    // write changes them.
    BuildDefaultMap(*working_, groups_);
    for (int m = 0; m < kModeCount; ++m) {
        modes_.push_back(std::make_unique<SlotTable>(*working_));
        // Each name is Latin-1 padded with spaces to 12 bytes, e.g. "Mode 3" plus six spaces.
        // ReadModeNames concatenates the names, giving 132 bytes while none has been rewritten.
        names_[static_cast<std::size_t>(m)] = QStringLiteral("Mode %1").arg(m + 1).toLatin1().leftJustified(12, ' ');
    }
    // Out-of-range config values are clamped rather than rejected, so -1 becomes mode 0 and 20
    // becomes mode 10.
    currentMode_ = std::clamp(config.currentMode, 0, kModeCount - 1);
    passwords_[PasswordKeyboard] = DigitValues(config.keyboardPassword);
    passwords_[PasswordAdmin] = DigitValues(config.adminPassword);
}

bool Processor::Verified(int kind) const
{
    // Only kinds 0 and 2 can report true. Any other kind gives false without touching the array.
    return (kind == PasswordKeyboard || kind == PasswordAdmin) && verified_[static_cast<std::size_t>(kind)];
}

bool Processor::LoadPreset(const QString& path, QString* error)
{
    auto file = std::make_unique<SlotTable>();
    // The file is read into a fresh table and checked against the processor's layout before
    // anything else is touched. Any failure returns false and leaves the working set and modes
    // unchanged.
    if (!ReadPresetFile(path, *file, error))
        return false;
    // The processor stores only what fits its own layout.
    QString problem;
    if (!FitsProcessorMap(*file, &problem)) {
        if (error)
            *error = QStringLiteral("%1 does not fit the processor: %2").arg(path, problem);
        return false;
    }
    // Starts from the current working set, so records the file does not supply keep their present
    // values.
    auto loaded = std::make_unique<SlotTable>(*working_);
    for (int slot = 0; slot < 2; ++slot) {
        for (int a = 0; a < kAddressCount; ++a) {
            // Only records defined in the processor's own layout take values from the file.
            // Device-wide addresses are copied only into slot 0; slot 1 keeps what it had.
            if ((slot == 1 && a >= kDeviceWideFirst) || !IsSet(loaded->at(slot, a).defined))
                continue;
            CopyValueFields(loaded->at(slot, a), file->at(slot, a));
        }
    }
    // Everything the processor holds must be sendable.
    for (int group = 0; group < kGroupCount; ++group) {
        // Groups 0..7 have two sides and groups 8..10 one, as in ModeAndSide. Encoding every block
        // before committing proves each can later be sent as a block reply.
        for (int side = 0; side < (group < 8 ? 2 : 1); ++side) {
            QByteArray bytes;
            QString why;
            if (!EncodeGroup(*loaded, groups_, side, group, bytes, &why)) {
                if (error)
                    *error = QStringLiteral("%1: %2").arg(path, why);
                return false;
            }
        }
    }
    // Commits only after every check has passed: each stored mode and the working set become
    // copies of the loaded table.
    for (auto& mode : modes_)
        *mode = *loaded;
    *working_ = *loaded;
    return true;
}

void Processor::KeyShiftReset()
{
    working_->at(kSlotSing, 2598).value = 5;
}

std::optional<QByteArray> Processor::HandleFrame(const QByteArray& frame)
{
    // A frame needs the full header plus one trailing byte, which is dropped below. Anything
    // shorter counts as unanswered and gets no reply.
    if (frame.size() < frame::kHeaderSize + 1) {
        ++unanswered_;
        return std::nullopt;
    }
    const auto byte = [&](int i) { return static_cast<std::uint8_t>(frame[i]); };
    // The payload is everything between the header and the final byte. Header bytes 1..4 carry the
    // command code and three arguments.
    const QByteArray payload = frame.mid(frame::kHeaderSize, frame.size() - frame::kHeaderSize - 1);
    std::optional<QByteArray> reply = Dispatch(byte(1), byte(2), byte(3), byte(4), payload);
    // A frame is counted under its code only when a reply exists, so the per-code totals plus
    // Unanswered account for every frame handed in.
    if (reply)
        ++answered_[byte(1)];
    else
        ++unanswered_;
    return reply;
}

std::optional<QByteArray> Processor::Dispatch(int code, int a, int b, int c, const QByteArray& payload)
{
    switch (code) {
    // Only a payload of exactly ZEL_CTRL gets the identification, e.g. "KT-P29A_" for variant A.
    // Any other payload is acknowledged like an ordinary command.
    case Command250:
        // The editor's search carries "ZEL_CTRL" and is answered with the identification.
        if (payload == "ZEL_CTRL")
            return QByteArray("KT-P29") + config_.variant + '_';
        return shaper_.Acknowledgement(code);
    case WriteItem:
        // b and c form a big-endian address, e.g. b=10 and c=38 give 10*256+38 = 2598.
        return WriteItemFrame(a, b * 256 + c, payload);
    case ReadModeBlock:
    case WriteModeBlock:
    case RecallModeBlock:
        return ModeBlockFrame(code, a, b, c, payload);
    case SaveToMode:
        // Saving copies the whole working set into mode a and makes that mode current. A mode
        // above 10, or a nonzero b or c, gets no reply and changes nothing.
        if (a >= kModeCount || b != 0 || c != 0)
            return std::nullopt;
        *modes_[static_cast<std::size_t>(a)] = *working_;
        currentMode_ = a;
        return shaper_.Acknowledgement(code);
    case PasswordCommand:
        return PasswordFrame(b, c, payload);
    case ReadCurrentMode:
        return shaper_.ValueReply(code, static_cast<char>(currentMode_));
    case ReadModeNames: {
        QByteArray names;
        // The names reply is not shaped: it is the raw names joined in mode order.
        for (const QByteArray& name : names_)
            names += name;
        return names;
    }
    case WriteModeName:
        // The payload must be two bytes followed by exactly one name. The two leading bytes are
        // dropped and the rest is stored unchanged.
        if (a >= kModeCount || payload.size() != 2 + frame::kModeNameLength)
            return std::nullopt;
        names_[static_cast<std::size_t>(a)] = payload.mid(2);
        return shaper_.Acknowledgement(code);
    // These three codes are acknowledged without changing any state.
    case ReadGroupFlags:
    case WriteGroupFlags:
    case GroupCommand7:
        return shaper_.Acknowledgement(code);
    default:
        return std::nullopt;
    }
}

std::optional<QByteArray> Processor::WriteItemFrame(int a, int address, const QByteArray& payload)
{
    if (!IsValidAddress(address))
        return std::nullopt;
    // Device-wide addresses always go to the SING slot whatever a says. For other addresses a is
    // the slot, and it must be SING or DISCO.
    const int slot = address >= kDeviceWideFirst ? kSlotSing : a;
    if (slot != kSlotSing && slot != kSlotDisco)
        return std::nullopt;
    SlotTable& w = *working_;
    // The record must be defined in that slot and the payload must match its encoded size exactly.
    // Otherwise there is no reply and nothing changes.
    if (!IsSet(w.at(slot, address).defined) || payload.size() != EncodedParamSize(w, slot, address))
        return std::nullopt;
    // Only the working set is written here. Stored modes change through SaveToMode or block
    // writes.
    DecodeParam(w, slot, address, payload.constData(), int(payload.size()));
    // A parameter that is not kept per bass mode is the same on both sides.
    if (address < kDeviceWideFirst && !IsSet(w.at(slot, address).perBassMode))
        w.at(1 - slot, address) = w.at(slot, address);
    return shaper_.Acknowledgement(WriteItem);
}

bool Processor::ModeAndSide(int a, int group, int* mode, int* side) const
{
    // For groups 0..7, a holds both side and mode: 0..10 is side 0 and 11..21 is side 1, so a=13
    // gives side 1, mode 2. For groups 8..10 there is one side and a is the mode itself.
    if (group < 8) {
        if (a >= 2 * kModeCount)
            return false;
        *side = a / kModeCount;
        *mode = a % kModeCount;
        return true;
    }
    if (a >= kModeCount)
        return false;
    *side = 0;
    *mode = a;
    return true;
}

std::optional<QByteArray> Processor::ModeBlockFrame(int code, int a, int b, int c, const QByteArray& payload)
{
    const int group = b;
    int mode = 0, side = 0;
    // A group out of range, a nonzero c, or an a that ModeAndSide rejects all end without a reply.
    if (group >= kGroupCount || c != 0 || !ModeAndSide(a, group, &mode, &side))
        return std::nullopt;
    SlotTable& stored = *modes_[static_cast<std::size_t>(mode)];
    const GroupBounds& bounds = groups_[static_cast<std::size_t>(group)];

    if (code == WriteModeBlock) {
        // A block write replaces the group in the stored mode only, and the payload must match the
        // encoded size exactly. The working set is untouched until a recall.
        if (payload.size() != EncodedGroupSize(stored, groups_, side, group))
            return std::nullopt;
        DecodeGroup(stored, groups_, side, group, payload);
        return shaper_.Acknowledgement(code);
    }
    if (code == RecallModeBlock) {
        // A recall copies the group into the working set and makes the mode current. It then
        // answers exactly like a read of the stored block.
        CopyGroup(stored, *working_, bounds, side);
        currentMode_ = mode;
    }
    QByteArray bytes;
    // Read and recall reply with the raw encoded block, not a shaped reply. An encoding failure
    // gives no reply.
    if (!EncodeGroup(stored, groups_, side, group, bytes))
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> Processor::PasswordFrame(int kind, int operation, const QByteArray& payload)
{
    const int digits = PasswordDigitCount(kind);
    // A digit count of 0 for the kind means the frame gets no reply.
    if (digits == 0)
        return std::nullopt;
    QByteArray& stored = passwords_[static_cast<std::size_t>(kind)];
    bool& verified = verified_[static_cast<std::size_t>(kind)];
    const auto allDigits = [](const QByteArray& bytes) {
        // Digits arrive as byte values 0..9, not as characters.
        return std::all_of(bytes.begin(), bytes.end(), [](char d) { return d >= 0 && d <= 9; });
    };
    switch (operation) {
    case PasswordVerify:
        // A wrong length gets no reply. A right-length wrong password sets verified to false and
        // replies refused, so a failed try also revokes an earlier verification.
        if (payload.size() != digits)
            return std::nullopt;
        verified = payload == stored;
        return shaper_.ValueReply(PasswordCommand, verified ? kAccepted : kRefused);
    case PasswordChange: {
        // The payload is the old digits followed by the new ones, e.g. 4+4 bytes for the keyboard
        // password. A wrong old password or a non-digit new one is refused and changes nothing.
        // The verified flag is left as it was either way.
        if (payload.size() != 2 * digits)
            return std::nullopt;
        const QByteArray next = payload.mid(digits);
        if (payload.left(digits) != stored || !allDigits(next))
            return shaper_.ValueReply(PasswordCommand, kRefused);
        stored = next;
        return shaper_.ValueReply(PasswordCommand, kAccepted);
    }
    case PasswordRelease:
        // Release always succeeds and clears the verification for this kind.
        verified = false;
        return shaper_.ValueReply(PasswordCommand, kAccepted);
    default:
        return std::nullopt;
    }
}

} // namespace vt::emu
