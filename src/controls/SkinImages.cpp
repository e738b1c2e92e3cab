#include "controls/SkinImages.h"

#include "common/Rounding.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QStringList>

namespace vt {

void SkinImages::LoadSkinImages()
{
    if (loaded_)
        return;
    loaded_ = true;
    for (int slot = 0; slot < kSkinSlotCount; ++slot) {
        const int id = slot + kSkinFirstId;
        // QImage picks the "@2x" file itself on high-density screens when it exists.
        const QString path = QStringLiteral(":/skin/%1.png").arg(id);
        if (QFile::exists(path))
            images_[slot] = QImage(path);
    }
}

const QImage& SkinImages::image(int id) const
{
    static const QImage empty;
    const int slot = id - kSkinFirstId;
    if (slot < 0 || slot >= kSkinSlotCount)
        return empty;
    return images_[slot];
}

int SkinImages::width(int id) const
{
    const QImage& img = image(id);
    return img.isNull() ? 0 : qRound(img.width() / img.devicePixelRatio());
}

int SkinImages::height(int id) const
{
    const QImage& img = image(id);
    return img.isNull() ? 0 : qRound(img.height() / img.devicePixelRatio());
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
    if (angle == 360.0f) {
        surface.resetTransform();
        angle = 0.0f;
    }
    if (img.isNull())
        return;
    const qreal w = skin.width(id);
    const qreal h = skin.height(id);
    if (angle != 0.0f) {
        surface.save();
        surface.resetTransform();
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
        const QStringList wanted = {QStringLiteral("宋体"), QStringLiteral("SimSun"),
                                    QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                                    QStringLiteral("AR PL UMing HK")};
        const QStringList installed = QFontDatabase::families();
        for (const QString& f : wanted)
            if (installed.contains(f))
                return f;
        return QStringLiteral("sans-serif");
    }();
    return family;
}

void DrawSkinText(QPainter& surface, const QString& text, QRgb argb, const QString& position, int cells)
{
    const QStringList xy = position.split(QLatin1Char(','));
    const float x = xy.value(0).toFloat();
    const float y = xy.value(1).toFloat();
    QFont font(SkinFontFamily());
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    surface.save();
    surface.setFont(font);
    surface.setPen(QColor::fromRgba(argb));
    const float left = cells > 0 ? x + (cells - text.size()) * 3.0f : x;
    // A generous box: the text never wraps or clips.
    surface.drawText(QRectF(left, y, 4096, 4096), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    surface.restore();
}

} // namespace vt
