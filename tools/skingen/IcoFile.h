#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace skin {

// A Windows icon file holding the images in the given order (square, 1 to 256 pixels).
// Images up to 64 pixels are stored as 32-bit bitmaps with alpha, which every Windows tool
// reads (resource compilers, installers, Explorer); larger ones as PNG, as Windows has read
// them since Vista.
QByteArray IcoFile(const std::vector<QImage>& images);

} // namespace skin
