/*
 * Encodes and decodes the virtual HID wire format and names the socket entries devices listen on.
 * Message frames a payload as a type byte, a little-endian 16-bit length and the data.
 * MessageReader collects raw bytes through Append, and each call to Next takes off one complete
 * message in arrival order. Descriptor packs five 16-bit numbers, then the product name as UTF-8.
 * The socket helpers hand folder checks to the platform layer, build and parse
 * "vvvv-pppp-tag.sock" names, and probe whether an entry has a listener.
 */
#include "link/VirtualHidProtocol.h"

#include "common/OutsideFolder.h"
#include "platform/LocalStreamClient.h"
#include "platform/VirtualDeviceFolder.h"

#include <algorithm>

namespace vt::vhid {

namespace {

// Writes the low byte first, so 0x1234 becomes the bytes 0x34, 0x12.
void PutU16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

// The caller must ensure at + 1 is inside the array. Each char is cast to uint8_t first so that a
// byte such as 0xFF does not sign-extend into the high bits.
std::uint16_t GetU16(const QByteArray& in, int at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(in[at]) | (static_cast<std::uint8_t>(in[at + 1]) << 8));
}

} // namespace

QString DefaultSocketDir()
{
    const QString chosen = qEnvironmentVariable("VELTRANE_VHID_DIR");
    // An unset or empty variable falls back to the platform default.
    return AbsoluteFolder(chosen.isEmpty() ? platform::DefaultVirtualDeviceFolder() : chosen);
}

bool SocketDirIsPrivate(const QString& dir, QString* why) { return platform::VirtualDeviceFolderIsPrivate(dir, why); }

bool EnsureSocketDir(const QString& dir, QString* error) { return platform::EnsureVirtualDeviceFolder(dir, error); }

bool SocketPathFits(const QString& path, QString* why) { return platform::DeviceEntryPathFits(path, why); }

QString SocketFileName(std::uint16_t vendorId, std::uint16_t productId, const QString& tag)
{
    // Each id becomes four zero-padded lower-case hex digits, so vendor 0xab gives "00ab". The tag
    // is inserted as given.
    return QStringLiteral("%1-%2-%3.sock")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .arg(tag);
}

bool ParseSocketFileName(const QString& fileName, std::uint16_t* vendorId, std::uint16_t* productId)
{
    // "vvvv-pppp-<anything>.sock", the ids in lower-case hex. Plain string checks rather than a
    // regular expression: this runs on search threads, and Qt's regular expressions leave a
    // per-thread stack behind that some Windows runtimes free wrongly when the thread ends.
    const auto lowerHex = [](QStringView s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
        });
    };
    const QStringView name(fileName);
    // 15 is the shortest accepted name: four digits, a dash, four digits, a dash and ".sock". That
    // means an empty tag ("00ab-0001-.sock") passes, while "00ab-0001.sock" (14 characters) does
    // not.
    if (name.size() < 15 || name.at(4) != u'-' || name.at(9) != u'-' || !name.endsWith(u".sock"))
        return false;
    // The digits are checked before toUInt, because toUInt would also accept upper case or a sign.
    // The outputs are written only when the whole name matches.
    if (!lowerHex(name.mid(0, 4)) || !lowerHex(name.mid(5, 4)))
        return false;
    *vendorId = static_cast<std::uint16_t>(name.mid(0, 4).toUInt(nullptr, 16));
    *productId = static_cast<std::uint16_t>(name.mid(5, 4).toUInt(nullptr, 16));
    return true;
}

bool SocketIsListening(const QString& path)
{
    // A path that is not a device entry returns false without any connect attempt.
    if (!platform::IsDeviceEntry(path))
        return false;
    platform::LocalStreamClient probe;
    // A local connect is answered at once; the wait only covers a busy server.
    return probe.Connect(platform::DeviceServerName(path), 1000);
}

QByteArray Message(char type, const QByteArray& data)
{
    // For example, type 'I' with two data bytes gives 'I', 0x02, 0x00 and then the two bytes.
    QByteArray out;
    out.reserve(kMessageHeader + data.size());
    out.append(type);
    PutU16(out, static_cast<std::uint16_t>(data.size()));
    out.append(data);
    return out;
}

QByteArray Descriptor::Encode() const
{
    QByteArray out;
    PutU16(out, vendorId);
    PutU16(out, productId);
    PutU16(out, inputReportLength);
    PutU16(out, outputReportLength);
    PutU16(out, featureReportLength);
    out.append(product.toUtf8());
    return out;
}

bool Descriptor::Decode(const QByteArray& data, Descriptor* out)
{
    // Fewer than 10 bytes leaves *out untouched. Exactly 10 bytes decodes with an empty product
    // name.
    if (data.size() < 10)
        return false;
    out->vendorId = GetU16(data, 0);
    out->productId = GetU16(data, 2);
    out->inputReportLength = GetU16(data, 4);
    out->outputReportLength = GetU16(data, 6);
    out->featureReportLength = GetU16(data, 8);
    out->product = QString::fromUtf8(data.mid(10));
    return true;
}

bool MessageReader::Next(char* type, QByteArray* data)
{
    // The length at bytes 1–2 is only peeked at. A partial message stays buffered until Append
    // supplies the rest: with 5 bytes buffered and a length of 4, 7 are needed, so the call
    // returns false.
    if (buffer_.size() < kMessageHeader)
        return false;
    const int length = GetU16(buffer_, 1);
    if (buffer_.size() < kMessageHeader + length)
        return false;
    *type = buffer_[0];
    *data = buffer_.mid(kMessageHeader, length);
    // Only this message is removed, so the bytes of the next one stay for the following call.
    // Callers loop on Next until it returns false.
    buffer_.remove(0, kMessageHeader + length);
    return true;
}

} // namespace vt::vhid
