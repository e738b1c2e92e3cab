/*
 * Turns store values into command frames for the processor and turns reply payloads back into
 * records. BuildFrame checks the code and has BuildBody fill header bytes A, B and C and the
 * payload: a parameter or group encoding, password digits, a mode name, visibility flags, or the
 * "##" filler. It then checks each header byte and the total length, and lays the frame out as
 * start, code, A, B, C, N, payload and checksum. Numbers travel as base-250 pairs and single data
 * bytes stop at 249, so no data byte reaches the marker values. DecodeParam and DecodeGroup
 * reverse the parameter encodings. BuildBody also clears link.modeOverride, so building a frame
 * changes the link state.
 */
#include "link/FrameCodec.h"

#include "link/LinkState.h"
#include "model/ParamStore.h"

namespace vt {

namespace {

// Sets the message when the caller wants one and returns false, so each failure path is a single
// return.
bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Accepts only 0 .. 249 and never truncates. On a rejected value nothing is appended, and the
// caller reports the failure.
bool AppendByte(QByteArray& out, int value)
{
    if (value < 0 || value > frame::kMaxDataByte)
        return false;
    out.append(static_cast<char>(value));
    return true;
}

// The "##" payload of commands that carry no data.
void AppendNoData(QByteArray& out)
{
    out.append(static_cast<char>(frame::kNoData));
    out.append(static_cast<char>(frame::kNoData));
}

// Commands whose header A is a mode and whose B and C hold the address as a base-256 split.
bool UsesModeByte(int code)
{
    return code == WriteItem || code == ReadModeBlock || code == WriteModeBlock || code == SaveToMode
        || code == RecallModeBlock;
}

bool IsKnownCode(int code)
{
    return (code >= WriteItem && code <= RecallModeBlock) || code == Command250;
}

// Header bytes A, B, C and the payload of one command.
struct Body {
    int a = frame::kNoData;
    int b = frame::kNoData;
    int c = frame::kNoData;
    QByteArray payload;
};

// Verify sends the first `digits` entries of passwordDigits, change sends the first 2 × `digits`,
// and release sends only "##". For example, an administrator change sends 12 digit bytes. A partly
// appended payload on failure is thrown away, because BuildFrame returns false.
bool BuildPasswordPayload(const ParamStore& store, int kind, int operation, QByteArray& out, QString* error)
{
    const int digits = PasswordDigitCount(kind);
    if (digits == 0)
        return Fail(error, QStringLiteral("unknown password kind %1").arg(kind));
    int count = 0;
    switch (operation) {
    case PasswordVerify: count = digits; break;
    case PasswordChange: count = 2 * digits; break;
    case PasswordRelease: AppendNoData(out); return true;
    default: return Fail(error, QStringLiteral("unknown password operation %1").arg(operation));
    }
    for (int i = 0; i < count; ++i) {
        if (!AppendByte(out, store.state.passwordDigits[static_cast<std::size_t>(i)]))
            return Fail(error, QStringLiteral("password digit %1 is not a digit value").arg(i));
    }
    return true;
}

bool BuildBody(const ParamStore& store, LinkState& link, int code, int modeArgument, int address, Body& body,
               QString* error, const FrameExtras* extras)
{
    if (UsesModeByte(code)) {
        if (!IsValidAddress(address))
            return Fail(error, QStringLiteral("address %1 is outside the parameter space").arg(address));
        // Device-wide addresses get mode 0 unless an override is pending.
        int mode = address >= kDeviceWideFirst ? 0 : modeArgument;
        // The override takes precedence over modeArgument and is cleared as soon as it is read, so
        // it affects this one build only.
        if (link.modeOverride != 0) {
            mode = link.modeOverride;
            link.modeOverride = 0;
        }
        // WriteItem ignores both the argument and the override: A is the address's active slot,
        // and EncodeParam reads that same slot. For address 300, B = 1 and C = 44.
        if (code == WriteItem)
            mode = store.ActiveSlot(address);
        body.a = mode;
        body.b = address / 256;
        body.c = address % 256;
    }

    switch (code) {
    case WriteItem:
        return EncodeParam(store.ParamTable, body.a, address, body.payload, error);
    case WriteModeBlock: {
        // Mode arguments of 11 and up name the DISCO side, since SideMode(1, m) = 11 + m. For
        // example, SideMode(1, 3) = 14 selects DISCO. Device-wide addresses are always encoded
        // from SING.
        const int slot = (modeArgument >= 11 && address < kDeviceWideFirst) ? kSlotDisco : kSlotSing;
        return EncodeGroup(store.TransferTable, store.GroupRange, slot, GroupOf(address), body.payload, error);
    }
    case ReadModeBlock:
    case SaveToMode:
    case RecallModeBlock:
    case ReadModeNames:
    case ReadCurrentMode:
    case Command250:
        AppendNoData(body.payload);
        return true;
    case ReadGroupFlags:
    case GroupCommand7:
    case WriteGroupFlags:
        body.a = 0;
        // For group commands, B carries the group number passed as address, and A and C are 0.
        body.b = address;
        body.c = 0;
        if (code != WriteGroupFlags) {
            AppendNoData(body.payload);
            return true;
        }
        if (extras) {
            // Each flag goes out as a 0 byte followed by the flag, which is a base-250 pair whose
            // value is the flag.
            for (char flag : extras->visibilityFlags) {
                body.payload.append('\0');
                if (!AppendByte(body.payload, static_cast<std::uint8_t>(flag)))
                    return Fail(error, QStringLiteral("visibility flag out of range"));
            }
        }
        return true;
    case PasswordCommand:
        body.a = 0;
        // The kind and the operation are unpacked from the address. PasswordAddress(2, 1) = 513
        // gives B = 2 and C = 1.
        body.b = address / 256;
        body.c = address % 256;
        return BuildPasswordPayload(store, body.b, body.c, body.payload, error);
    case WriteModeName: {
        // A carries the mode number, while B and C keep the '#' filler. The payload is "##"
        // followed by the name padded to exactly 12 bytes.
        body.a = modeArgument;
        AppendNoData(body.payload);
        const QByteArray name = extras ? extras->modeName : QByteArray();
        if (name.size() > frame::kModeNameLength)
            return Fail(error, QStringLiteral("mode name longer than %1 bytes").arg(frame::kModeNameLength));
        for (char ch : name) {
            if (!AppendByte(body.payload, static_cast<std::uint8_t>(ch)))
                return Fail(error, QStringLiteral("mode name holds a byte the link cannot carry"));
        }
        body.payload.append(QByteArray(frame::kModeNameLength - name.size(), ' '));
        return true;
    }
    default:
        return Fail(error, QStringLiteral("unknown command code %1").arg(code));
    }
}

} // namespace

int PasswordDigitCount(int kind)
{
    switch (kind) {
    case PasswordKeyboard: return 4;
    case PasswordAdmin: return 6;
    default: return 0;
    }
}

bool AppendPair(QByteArray& out, int value)
{
    if (value < 0 || value > frame::kMaxPairValue)
        return false;
    // Base 250: 1000 becomes 4, 0, and 62499 becomes 249, 249, so neither byte can exceed 249.
    out.append(static_cast<char>(value / 250));
    out.append(static_cast<char>(value % 250));
    return true;
}

std::uint8_t FrameChecksum(const char* data, int size)
{
    unsigned sum = 0;
    for (int i = 0; i < size; ++i)
        sum += static_cast<std::uint8_t>(data[i]);
    const auto check = static_cast<std::uint8_t>(sum & 0xFF);
    // A low byte of 0xFD or more would look like a marker and is sent as 0. For example, a sum of
    // 0x1FE has low byte 0xFE, which becomes 0.
    return check >= frame::kKeyShiftReset ? 0 : check;
}

int EncodedParamSize(const SlotTable& table, int slot, int address)
{
    return table.at(slot, address).kind == KindEqBand ? 8 : 2;
}

bool EncodeParam(const SlotTable& table, int slot, int address, QByteArray& out, QString* error)
{
    if (slot < 0 || slot >= kSlotCount || !IsValidAddress(address))
        return Fail(error, QStringLiteral("no parameter at slot %1, address %2").arg(slot).arg(address));
    const ParamSlot& p = table.at(slot, address);
    // The bytes are encoded aside first so that a failure leaves out unchanged.
    QByteArray bytes;
    bool ok = true;
    QString what;
    if (p.kind == KindEqBand) {
        // A switched-off band adds 30000 to its frequency index: index 120 becomes 30120, sent as
        // 120, 120. The freqIndex check is needed because a negative index plus 30000 would
        // otherwise encode without error.
        const int freq = p.freqIndex + (IsSet(p.bandOff) ? 30000 : 0);
        ok = AppendByte(bytes, p.filterType) && AppendByte(bytes, p.sqIndex) && p.freqIndex >= 0
            && AppendPair(bytes, freq) && AppendPair(bytes, p.gain) && AppendPair(bytes, p.qIndex);
        if (!ok)
            what = QStringLiteral("band (type %1, shelf Q %2, frequency %3, gain %4, Q %5)")
                       .arg(p.filterType).arg(p.sqIndex).arg(p.freqIndex).arg(p.gain).arg(p.qIndex);
    } else {
        ok = AppendPair(bytes, p.value);
        if (!ok)
            what = QStringLiteral("value %1").arg(p.value);
    }
    if (!ok)
        return Fail(error, QStringLiteral("address %1 cannot be encoded: %2").arg(address).arg(what));
    out.append(bytes);
    return true;
}

int DecodeParam(SlotTable& table, int slot, int address, const char* data, int size)
{
    ParamSlot& p = table.at(slot, address);
    if (p.kind == KindEqBand) {
        // A band takes 8 bytes: type, shelf Q, and three pairs. Any frequency of 30000 or more
        // decodes as off.
        if (size < 8)
            return -1;
        p.filterType = static_cast<std::uint8_t>(data[0]);
        p.sqIndex = static_cast<std::uint8_t>(data[1]);
        const int freq = ReadPair(data + 2);
        p.bandOff = ToFlag(freq >= 30000);
        p.freqIndex = freq >= 30000 ? freq - 30000 : freq;
        p.gain = ReadPair(data + 4);
        p.qIndex = ReadPair(data + 6);
        return 8;
    }
    if (size < 2)
        return -1;
    p.value = ReadPair(data);
    return 2;
}

namespace {

bool GroupIsValid(const GroupTable& groups, int group)
{
    return group >= 0 && group < kGroupCount && groups[group].last >= groups[group].first
        && IsValidAddress(groups[group].first) && IsValidAddress(groups[group].last);
}

} // namespace

int EncodedGroupSize(const SlotTable& table, const GroupTable& groups, int slot, int group)
{
    if (!GroupIsValid(groups, group))
        return 0;
    const GroupBounds& g = groups[group];
    // Groups 8 and above take 2 bytes per address whatever each record's kind is.
    if (group >= 8)
        return 2 * (g.last - g.first + 1);
    int size = 0;
    for (int a = g.first; a <= g.last; ++a)
        size += EncodedParamSize(table, slot, a);
    return size;
}

bool EncodeGroup(const SlotTable& table, const GroupTable& groups, int slot, int group, QByteArray& out,
                 QString* error)
{
    if (!GroupIsValid(groups, group) || slot < 0 || slot >= kSlotCount)
        return Fail(error, QStringLiteral("no group %1 in slot %2").arg(group).arg(slot));
    const GroupBounds& g = groups[group];
    QByteArray bytes;
    for (int a = g.first; a <= g.last; ++a) {
        if (group >= 8) {
            // These groups are always read from the SING slot, whatever slot is passed in.
            if (!AppendPair(bytes, table.at(kSlotSing, a).value))
                return Fail(error, QStringLiteral("address %1 cannot be encoded: value %2")
                                       .arg(a).arg(table.at(kSlotSing, a).value));
        } else if (!EncodeParam(table, slot, a, bytes, error)) {
            return false;
        }
    }
    out.append(bytes);
    return true;
}

int DecodeGroup(SlotTable& table, const GroupTable& groups, int slot, int group, const QByteArray& payload)
{
    if (!GroupIsValid(groups, group) || slot < 0 || slot >= kSlotCount)
        return -1;
    const bool plain = group >= 8;
    const int target = plain ? kSlotSing : slot;
    // The size is taken from the record kinds, which decoding never changes. So a short payload is
    // refused before any record is written, and extra trailing bytes are left unread for the
    // caller to compare against used.
    const int needed = EncodedGroupSize(table, groups, target, group);
    if (payload.size() < needed)
        return -1;
    const GroupBounds& g = groups[group];
    int used = 0;
    for (int a = g.first; a <= g.last; ++a) {
        if (plain) {
            table.at(target, a).value = ReadPair(payload.constData() + used);
            used += 2;
        } else {
            used += DecodeParam(table, target, a, payload.constData() + used, int(payload.size()) - used);
        }
    }
    return used;
}

bool BuildFrame(const ParamStore& store, LinkState& link, int code, int modeArgument, int address,
                QByteArray& frame, QString* error, const FrameExtras* extras)
{
    frame.clear();
    if (!IsKnownCode(code))
        return Fail(error, QStringLiteral("unknown command code %1").arg(code));
    Body body;
    if (!BuildBody(store, link, code, modeArgument, address, body, error, extras))
        return false;
    for (int header : {body.a, body.b, body.c}) {
        if (header < 0 || header > frame::kMaxDataByte)
            return Fail(error, QStringLiteral("header byte %1 out of range for command %2").arg(header).arg(code));
    }
    // N counts the 6 header bytes, the payload and the checksum. A plain WriteItem is 6 + 2 + 1 =
    // 9, and a band is 6 + 8 + 1 = 15.
    const int length = frame::kHeaderSize + int(body.payload.size()) + 1;
    if (length > frame::kMaxFrameLength)
        return Fail(error, QStringLiteral("frame of %1 bytes is longer than %2").arg(length).arg(frame::kMaxFrameLength));

    QByteArray out;
    out.reserve(length);
    out.append(static_cast<char>(frame::kStart));
    out.append(static_cast<char>(code));
    out.append(static_cast<char>(body.a));
    out.append(static_cast<char>(body.b));
    out.append(static_cast<char>(body.c));
    out.append(static_cast<char>(length));
    out.append(body.payload);
    // The checksum covers every byte before it, including the start byte.
    out.append(static_cast<char>(FrameChecksum(out.constData(), int(out.size()))));
    frame = out;
    return true;
}

QByteArray BuildSearchFrame()
{
    // The 14 bytes are the six header bytes and the eight letters. The checksum here is the plain
    // low byte of the sum, without FrameChecksum's marker replacement, and it brings the frame to
    // the 15 bytes of kSearchFrameLength.
    QByteArray out("\xFE\xFA\x23\x23\x23\x0F" "ZEL_CTRL", 14);
    unsigned sum = 0;
    for (char c : out)
        sum += static_cast<std::uint8_t>(c);
    out.append(static_cast<char>(sum & 0xFF));
    return out;
}

QByteArray BuildReplyFrame(const QByteArray& payload)
{
    // N counts the start byte, N itself, the payload and the checksum, so it is the payload size
    // plus 3. Payload bytes 250 .. 252 pass, and only the marker values are refused.
    const int length = int(payload.size()) + 3;
    if (length > frame::kMaxFrameLength)
        return {};
    for (char c : payload) {
        if (static_cast<std::uint8_t>(c) >= frame::kKeyShiftReset)
            return {};
    }
    QByteArray out;
    out.reserve(length);
    out.append(static_cast<char>(frame::kStart));
    out.append(static_cast<char>(length));
    out.append(payload);
    out.append(static_cast<char>(FrameChecksum(out.constData(), int(out.size()))));
    return out;
}

} // namespace vt
