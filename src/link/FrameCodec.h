#pragma once

// Frame codec of the processor link: the byte frames the editor sends, the
// reply frames the processor answers with, base-250 numbers (so that no data
// byte can look like a marker) and the encoding of one parameter or a whole
// group of parameters. Pure functions; the receive side is ReceiveParser.

#include "model/DefaultMap.h"
#include "model/ParamTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vt {

class ParamStore;
struct LinkState;

namespace frame {
// Marker bytes: never part of a frame's body.
constexpr std::uint8_t kStart = 0xFE;
constexpr std::uint8_t kHeartbeat = 0xFF;
constexpr std::uint8_t kKeyShiftReset = 0xFD;  // processor -> editor only

constexpr std::uint8_t kNoData = 0x23;          // '#': header filler and "##" payload
constexpr int kHeaderSize = 6;                  // start, code, A, B, C, N
constexpr int kMaxFrameLength = 252;            // N must not look like a marker
constexpr int kMaxPairValue = 62499;            // 249 * 250 + 249
constexpr int kMaxDataByte = 249;
constexpr int kSearchFrameLength = 15;
constexpr int kModeNameLength = 12;
} // namespace frame

// Command codes. The numbers are the wire values.
enum CommandCode : int {
    WriteItem = 0,
    ReadModeBlock = 1,
    WriteModeBlock = 2,
    SaveToMode = 3,
    ReadModeNames = 4,
    ReadGroupFlags = 5,
    WriteGroupFlags = 6,
    GroupCommand7 = 7,
    PasswordCommand = 8,
    ReadCurrentMode = 9,
    WriteModeName = 10,
    RecallModeBlock = 11,
    Command250 = 250,
};

// Password kinds and operations of PasswordCommand.
enum PasswordKind : int { PasswordKeyboard = 0, PasswordAdmin = 2 };
enum PasswordOperation : int { PasswordVerify = 0, PasswordChange = 1, PasswordRelease = 2 };
// Number of digits of a password kind: 4 (keyboard) or 6 (administrator).
int PasswordDigitCount(int kind);
// PasswordCommand carries kind and operation in header bytes B and C; BuildFrame
// takes them packed into its address argument, as kind * 256 + operation.
inline int PasswordAddress(int kind, int operation) { return kind * 256 + operation; }

// side 0 SING, 1 DISCO; mode 0 .. 10. The mode argument of per-side transfers.
inline int SideMode(int side, int mode) { return side * 11 + mode; }

// --- numbers -------------------------------------------------------------

// Appends v as a base-250 pair (high, low); false (nothing appended) when v is outside 0 .. 62499.
bool AppendPair(QByteArray& out, int value);
// high * 250 + low of the two bytes at data[0], data[1].
inline int ReadPair(const char* data)
{
    return static_cast<std::uint8_t>(data[0]) * 250 + static_cast<std::uint8_t>(data[1]);
}
// (sum of the bytes) mod 256, with 0xFD .. 0xFF replaced by 0x00.
std::uint8_t FrameChecksum(const char* data, int size);

// --- parameters and groups ----------------------------------------------

// Bytes one address takes on the wire: 8 for an equaliser band, else 2.
int EncodedParamSize(const SlotTable& table, int slot, int address);
// Appends the encoding of table[slot][address]. On failure nothing is appended and
// error says why (value out of range, byte field above 249).
bool EncodeParam(const SlotTable& table, int slot, int address, QByteArray& out, QString* error = nullptr);
// Decodes one address from data (size bytes available). Returns the bytes used,
// or -1 (table untouched) when fewer than the item needs are available.
int DecodeParam(SlotTable& table, int slot, int address, const char* data, int size);

// Groups 8 .. 10 always travel as plain pairs of slot 0.
int EncodedGroupSize(const SlotTable& table, const GroupTable& groups, int slot, int group);
bool EncodeGroup(const SlotTable& table, const GroupTable& groups, int slot, int group, QByteArray& out,
                 QString* error = nullptr);
// Decodes the items of the group from the start of payload. Returns the payload bytes
// consumed (the full read compares that with the reply's N - 3), or -1 when the payload
// is too short for the whole group: then nothing is written, so a short reply can never
// leave a group half old and half new.
int DecodeGroup(SlotTable& table, const GroupTable& groups, int slot, int group, const QByteArray& payload);

// --- frames ----------------------------------------------------------------

// What some rarely used commands carry besides the store: the mode name of command 10
// (already in the device's code page, at most 12 bytes, padded with spaces) and the
// visibility flags of command 6 (one byte per catalogue entry, 0 shown, 1 hidden).
struct FrameExtras {
    QByteArray modeName;
    QByteArray visibilityFlags;
};

// Builds the command frame for code, mode argument and address from the store (ParamTable
// at the active slot for WriteItem, TransferTable for WriteModeBlock, passwordDigits for
// PasswordCommand). A pending link.modeOverride replaces the mode byte of commands
// 0, 1, 2, 3, 11 and is cleared once used. On an encoding error returns false with
// frame empty and error set; nothing is ever truncated.
bool BuildFrame(const ParamStore& store, LinkState& link, int code, int modeArgument, int address,
                QByteArray& frame, QString* error = nullptr, const FrameExtras* extras = nullptr);

// The 15-byte search frame: FE FA 23 23 23 0F "ZEL_CTRL" checksum.
QByteArray BuildSearchFrame();

// A processor -> editor frame: FE, N, payload, checksum. Empty on a payload that does
// not fit (N above 252) or holds a marker byte.
QByteArray BuildReplyFrame(const QByteArray& payload);

} // namespace vt
