#pragma once

// The virtual HID device protocol, shared by the host backend, the processor
// emulator and test peers. A virtual device is a local stream socket the device
// listens on (a Unix socket file; a named pipe on Windows), with its entry in a
// private per-user folder, named <vid>-<pid>-<anything>.sock.
// Every message in both directions is type (1 byte) | length (u16 LE) | data.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vt::vhid {

constexpr char kDescriptor = 'D';  // device -> host, first message: ids, report lengths, product name
constexpr char kOutput = 'O';      // host -> device: one whole output report, id first, padded
constexpr char kFeature = 'F';     // host -> device: one whole feature report, id first
constexpr char kInput = 'I';       // device -> host: one whole input report, id first, padded
constexpr int kMessageHeader = 3;
constexpr int kMaxMessageData = 0xFFFF;
// Report lengths a host accepts from a descriptor (they include the report-id byte).
constexpr int kMinReportLength = 3;
constexpr int kMaxReportLength = 4096;

// $VELTRANE_VHID_DIR when set; else $XDG_RUNTIME_DIR/veltrane-vhid, or
// /tmp/veltrane-vhid-<uid> when XDG_RUNTIME_DIR is unset (%TEMP%/veltrane-vhid on Windows);
// always absolute (a relative name is taken from the working folder).
QString DefaultSocketDir();
// The folder exists, is a directory owned by this user and nobody else may write into it.
// Sockets in any other folder could be planted by another user and are not trusted.
bool SocketDirIsPrivate(const QString& dir, QString* why = nullptr);
// Creates the folder (private to this user) when missing, then checks it as above.
bool EnsureSocketDir(const QString& dir, QString* error = nullptr);
// Whether a device can listen at path (a socket's path has a length limit); false with *why.
bool SocketPathFits(const QString& path, QString* why = nullptr);

// "0483-5750-<tag>.sock"
QString SocketFileName(std::uint16_t vendorId, std::uint16_t productId, const QString& tag);
// vid and pid from a file name of the form above (4 lower-case hex digits each).
bool ParseSocketFileName(const QString& fileName, std::uint16_t* vendorId, std::uint16_t* productId);
// Whether path is a device entry somebody listens on (a quick connect and close).
bool SocketIsListening(const QString& path);

QByteArray Message(char type, const QByteArray& data);

struct Descriptor {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t inputReportLength = 0;
    std::uint16_t outputReportLength = 0;
    std::uint16_t featureReportLength = 0;
    QString product;

    QByteArray Encode() const;
    // False when the data is too short to hold the five numbers.
    static bool Decode(const QByteArray& data, Descriptor* out);
};

// Cuts a byte stream into messages.
class MessageReader {
public:
    void Append(const char* data, int size) { buffer_.append(data, size); }
    // Takes the next complete message; false when none is complete yet.
    bool Next(char* type, QByteArray* data);
    int Buffered() const { return int(buffer_.size()); }

private:
    QByteArray buffer_;
};

} // namespace vt::vhid
