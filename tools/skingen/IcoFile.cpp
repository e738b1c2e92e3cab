#include "IcoFile.h"

#include <QBuffer>
#include <QtEndian>

#include <stdexcept>

namespace skin {
namespace {

constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;
constexpr int kLargestBitmap = 64;

void Put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void Put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A device-independent bitmap as an icon entry: the header gives twice the height (colour
// rows, then the 1-bit mask rows), rows run bottom-up; the mask is all zero since the alpha
// channel decides.
QByteArray BitmapEntry(const QImage& source)
{
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width();
    const int h = img.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    Put32(out, kBitmapHeaderSize);
    Put32(out, static_cast<quint32>(w));
    Put32(out, static_cast<quint32>(2 * h));
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, 0);   // no compression
    Put32(out, static_cast<quint32>(w * h * 4 + maskStride * h));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            Put32(out, row[x]);  // ARGB32 as a little-endian word is B, G, R, A
    }
    out.append(QByteArray(maskStride * h, '\0'));
    return out;
}

QByteArray PngEntry(const QImage& img)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode an icon image as PNG");
    return out;
}

} // namespace

QByteArray IcoFile(const std::vector<QImage>& images)
{
    std::vector<QByteArray> entries;
    for (const QImage& img : images) {
        if (img.width() != img.height() || img.width() < 1 || img.width() > 256)
            throw std::invalid_argument("icon images are square, 1 to 256 pixels");
        entries.push_back(img.width() <= kLargestBitmap ? BitmapEntry(img) : PngEntry(img));
    }
    QByteArray out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<quint16>(images.size()));
    quint32 offset = kDirectoryHeaderSize + kDirectoryEntrySize * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        out.append(static_cast<char>(size == 256 ? 0 : size));  // 0 stands for 256
        out.append(static_cast<char>(size == 256 ? 0 : size));
        out.append('\0');  // no palette
        out.append('\0');  // reserved
        Put16(out, 1);     // planes
        Put16(out, 32);    // bits per pixel
        Put32(out, static_cast<quint32>(entries[i].size()));
        Put32(out, offset);
        offset += static_cast<quint32>(entries[i].size());
    }
    for (const QByteArray& e : entries)
        out.append(e);
    return out;
}

} // namespace skin
