#include "controls/SkinImages.h"

#include "common/FontFaces.h"
#include "common/Rounding.h"
#include "controls/SkinDecoder.h"
#include "platform/WorkerThreads.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <QtEndian>

#include <optional>

// The generated skin is compiled into this static library; naming its initialiser
// here keeps the linker from dropping it.
static void InitSkinResources()
{
    Q_INIT_RESOURCE(veltrane_skin);
    Q_INIT_RESOURCE(veltrane_skin_en);
    Q_INIT_RESOURCE(veltrane_skin_zh_CN);
}

namespace vt {

namespace {

// The pixel size in a PNG file's header (its first chunk, IHDR), or an invalid size for
// anything else. Qt's image reader would tell it too, but its first use looks up every image
// format plugin, which the window need not wait for.
QSize PngHeaderSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(24);
    if (head.size() < 24 || !head.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)) || head.mid(12, 4) != "IHDR")
        return {};
    const quint32 width = qFromBigEndian<quint32>(head.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(head.constData() + 20);
    constexpr quint32 kLargest = 1 << 16;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest)
        return {};
    return QSize(int(width), int(height));
}

} // namespace

SkinImages::SkinImages() = default;
SkinImages::~SkinImages() = default;

void SkinImages::LoadSkinImages()
{
    LoadSkinImages(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

void SkinImages::LoadSkinImages(qreal devicePixelRatio)
{
    if (loaded_)
        return;
    loaded_ = true;
    InitSkinResources();
    highDensity_ = devicePixelRatio > 1.0;
}

SkinImages::Source SkinImages::source(int id) const
{
    // The language's own picture of an image with words, where it has one.
    if (!language_.isEmpty()) {
        const QString folder = QStringLiteral(":/skin/%1/").arg(language_);
        if (highDensity_ && QFile::exists(folder + QStringLiteral("%1@2x.png").arg(id)))
            return {folder + QStringLiteral("%1@2x.png").arg(id), 2.0};
        if (QFile::exists(folder + QStringLiteral("%1.png").arg(id)))
            return {folder + QStringLiteral("%1.png").arg(id), 1.0};
    }
    if (highDensity_) {
        const QString dense = QStringLiteral(":/skin/%1@2x.png").arg(id);
        if (QFile::exists(dense))
            return {dense, 2.0};
    }
    const QString plain = QStringLiteral(":/skin/%1.png").arg(id);
    if (QFile::exists(plain))
        return {plain, 1.0};
    return {};
}

QImage SkinImages::Decode(const Source& from)
{
    if (from.path.isEmpty())
        return {};
    // Every skin image is a PNG, which Qt reads itself. Told so, and told not to guess, the
    // reader does not load every image format plugin to ask whether one reads PNG better
    // (three libraries loaded on the start-up path).
    QImageReader reader(from.path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage img = reader.read();
    img.setDevicePixelRatio(from.ratio);
    // Premultiplied is what the raster painter composes fastest.
    if (!img.isNull())
        img.convertTo(QImage::Format_ARGB32_Premultiplied);
    return img;
}

void SkinImages::startDecoder()
{
    if (decoder_)
        return;
    // Where a worker may not match file name patterns, the image format plugins (whose lookup
    // matches them) are looked up here, on the GUI thread, before the worker decodes.
    if (!platform::WorkersMayMatchPatterns())
        QImageReader::supportedImageFormats();
    decoder_ = std::make_unique<SkinDecoder>([this](int id) { return Decode(source(id)); });
}

void SkinImages::Prefetch(int id)
{
    const int slot = id - kSkinFirstId;
    if (slot < 0 || slot >= kSkinSlotCount || !loaded_ || decoded_[slot] || !workAhead_)
        return;
    startDecoder();
    decoder_->Queue(id, true);
}

void SkinImages::PrefetchAll()
{
    if (!loaded_ || !workAhead_)
        return;
    startDecoder();
    for (int slot = 0; slot < kSkinSlotCount; ++slot)
        if (!decoded_[slot])
            decoder_->Queue(kSkinFirstId + slot, false);
}

const QImage& SkinImages::image(int id) const
{
    static const QImage empty;
    const int slot = id - kSkinFirstId;
    if (slot < 0 || slot >= kSkinSlotCount || !loaded_)
        return empty;
    QImage& img = images_[slot];
    if (decoded_[slot])
        return img;
    decoded_[slot] = true;
    std::optional<QImage> prefetched = decoder_ ? decoder_->Take(id) : std::nullopt;
    img = prefetched ? std::move(*prefetched) : Decode(source(id));
    return img;
}

QSize SkinImages::logicalSize(int id) const
{
    const int slot = id - kSkinFirstId;
    if (slot < 0 || slot >= kSkinSlotCount || !loaded_)
        return {0, 0};
    QSize& size = sizes_[slot];
    if (size.isValid())
        return size;
    const auto logical = [](QSize pixels, qreal ratio) {
        return QSize(qRound(pixels.width() / ratio), qRound(pixels.height() / ratio));
    };
    if (decoded_[slot]) {
        const QImage& img = images_[slot];
        size = img.isNull() ? QSize(0, 0) : logical(img.size(), img.devicePixelRatio());
        return size;
    }
    const Source from = source(id);
    const QSize pixels = from.path.isEmpty() ? QSize() : PngHeaderSize(from.path);
    // A header that does not tell its size: decode, as drawing would.
    if (!from.path.isEmpty() && !pixels.isValid()) {
        image(id);
        return logicalSize(id);
    }
    size = pixels.isValid() ? logical(pixels, from.ratio) : QSize(0, 0);
    return size;
}

int SkinImages::width(int id) const
{
    return logicalSize(id).width();
}

int SkinImages::height(int id) const
{
    return logicalSize(id).height();
}

int SkinIdFromText(const QString& idText)
{
    bool ok = false;
    const int id = idText.trimmed().toInt(&ok);
    return ok ? id : 0;
}

void DrawSkinImage(const SkinImages& skin, const QString& idText, QPainter& surface, float x, float y,
                   float& angle, int heightOverride, int widthOverride)
{
    const int id = SkinIdFromText(idText);
    const QImage& img = skin.image(id);
    // The surface's own transformation is its identity here: a control's painter starts
    // untransformed, and leaving it as it is keeps the offsets of a parent rendering it.
    if (angle == 360.0f)
        angle = 0.0f;
    if (img.isNull())
        return;
    const qreal w = skin.width(id);
    const qreal h = skin.height(id);
    if (angle != 0.0f) {
        surface.save();
        surface.setRenderHint(QPainter::SmoothPixmapTransform);
        surface.translate(w / 2, h / 2);
        surface.rotate(angle);
        surface.drawImage(QRectF(-w / 2, -h / 2, w, h), img);
        surface.restore();
        return;
    }
    if (heightOverride != 0)
        surface.drawImage(QRectF(x, y, widthOverride, heightOverride), img);
    else
        surface.drawImage(QRectF(x, y, w, h), img);
}

void DrawSkinImageBelow(const SkinImages& skin, const QString& idText, QPainter& surface, float top)
{
    const int id = SkinIdFromText(idText);
    const QImage& img = skin.image(id);
    const int w = skin.width(id);
    const int h = skin.height(id);
    const int t = std::max(0, RoundToInt(top));
    if (img.isNull() || t >= h)
        return;
    const qreal dpr = img.devicePixelRatio();
    surface.drawImage(QRectF(0, t, w, h - t), img, QRectF(0, t * dpr, w * dpr, (h - t) * dpr));
}

void DrawSkinImageLeftOf(const SkinImages& skin, const QString& idText, QPainter& surface, float right)
{
    const int id = SkinIdFromText(idText);
    const QImage& img = skin.image(id);
    const int w = skin.width(id);
    const int h = skin.height(id);
    const int r = std::min(w, RoundToInt(right));
    if (img.isNull() || r <= 0)
        return;
    const qreal dpr = img.devicePixelRatio();
    surface.drawImage(QRectF(0, 0, r, h), img, QRectF(0, 0, r * dpr, h * dpr));
}

QString SkinFontFamily()
{
    static const QString family = [] {
        // The skin's reference face under either of its names wherever it is installed,
        // then the system's own Ming or CJK face.
        const QStringList wanted = QStringList{QStringLiteral("宋体"), QStringLiteral("SimSun")} + CjkFaces();
        const QString face = FirstInstalledFace(wanted, QFontDatabase::families());
        return face.isEmpty() ? QStringLiteral("sans-serif") : face;
    }();
    return family;
}

QFont SkinTextFont()
{
    QFont font(SkinFontFamily());
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void DrawSkinText(QPainter& surface, const QString& text, QRgb argb, const QString& position, int cells)
{
    const QStringList xy = position.split(QLatin1Char(','));
    const float x = xy.value(0).toFloat();
    const float y = xy.value(1).toFloat();
    surface.save();
    surface.setFont(SkinTextFont());
    surface.setPen(QColor::fromRgba(argb));
    const float left = cells > 0 ? x + (cells - text.size()) * 3.0f : x;
    // A generous box: the text never wraps or clips.
    surface.drawText(QRectF(left, y, 4096, 4096), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    surface.restore();
}

} // namespace vt
