#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <array>
#include <memory>

class QFont;
class QPainter;

namespace vt {

class SkinDecoder;

constexpr int kSkinFirstId = 101;
constexpr int kSkinSlotCount = 400;  // ids 101 .. 500

// Every skin image, from the program's resources (":/skin/<id>.png", with "@2x" variants for
// high-density screens), each decoded the first time something asks for it and kept for the
// whole run: start-up does not wait for images the first page does not draw. The large image
// the window is about to draw is decoded on a worker while the window is built (Prefetch), and
// the rest once the first page is on screen (PrefetchAll), so that other pages find theirs
// ready. One object, owned by the program and handed to every
// skinned control and the graph; used on the GUI thread only (the worker decodes into images
// of its own and hands them over).
class SkinImages {
public:
    SkinImages();
    ~SkinImages();
    SkinImages(const SkinImages&) = delete;
    SkinImages& operator=(const SkinImages&) = delete;

    // The language whose words the images show ("en", "zh_CN"): its images with words are
    // drawn in place of the plain ones. Set before LoadSkinImages; none: the system's own words.
    void SetLanguage(const QString& language) { language_ = language; }

    // Chooses the density the first time (the "@2x" images when a screen of the running
    // application is of high density); later calls return at once.
    void LoadSkinImages();
    // The same for a given device pixel ratio: above 1 the "@2x" images are taken.
    void LoadSkinImages(qreal devicePixelRatio);
    bool imagesLoaded() const { return loaded_; }

    // Empty image for an id without a resource. A "@2x" image carries device pixel ratio 2.
    const QImage& image(int id) const;
    // Has the worker decode an image ahead of the others queued (a large image the window is
    // about to draw), or every image in id order. image() takes the worker's result, waits
    // for the one it is decoding, and decodes one still queued itself. Nothing happens
    // before LoadSkinImages.
    void Prefetch(int id);
    void PrefetchAll();
    // Every image decoded on the GUI thread when first drawn, no worker: the prefetches do
    // nothing (the start-up benchmark weighs what they save).
    void DecodeOnDemandOnly() { workAhead_ = false; }
    // Size in logical pixels (the catalogue's size whatever the density), 0 when empty.
    // Read from the image's header when it has not been decoded yet: controls size
    // themselves by images they may never paint.
    int width(int id) const;
    int height(int id) const;

private:
    // The resource an id is drawn from (empty when it has none) and its pixel ratio.
    struct Source {
        QString path;
        qreal ratio = 1.0;
    };
    Source source(int id) const;
    QSize logicalSize(int id) const;
    static QImage Decode(const Source& from);
    void startDecoder();

    bool loaded_ = false;
    bool workAhead_ = true;
    bool highDensity_ = false;
    QString language_;
    // Decoded on first use; an id looked up and found without a resource stays null.
    mutable std::array<bool, kSkinSlotCount> decoded_{};
    mutable std::array<QImage, kSkinSlotCount> images_;
    // Logical sizes known without decoding; invalid until asked for.
    mutable std::array<QSize, kSkinSlotCount> sizes_{};
    // The worker of the prefetches (last: it goes first, before what it reads).
    std::unique_ptr<SkinDecoder> decoder_;
};

// Id texts are decimal ("137"); an id outside 101 .. 500 draws nothing.
int SkinIdFromText(const QString& idText);

// Plain at (x, y); stretched into (x, y, widthOverride, heightOverride) when heightOverride
// is not 0; rotated clockwise about the image centre with its bounding square at (0, 0) when
// angle is not 0 (x and y unused). An angle of exactly 360 draws unrotated and sets angle
// to 0. Coordinates are those of the surface as handed in (a control's own painter).
void DrawSkinImage(const SkinImages& skin, const QString& idText, QPainter& surface, float x, float y,
                   float& angle, int heightOverride = 0, int widthOverride = 0);
// Rows from round(top) to the bottom, at the place they have when drawn whole at (0, 0).
void DrawSkinImageBelow(const SkinImages& skin, const QString& idText, QPainter& surface, float top);
// Columns 0 .. round(right) - 1, full height, at (0, 0).
void DrawSkinImageLeftOf(const SkinImages& skin, const QString& idText, QPainter& surface, float right);
// 12 px skin font; position "X,Y"; with cells > 0 the text is centred in cells of 6 px.
void DrawSkinText(QPainter& surface, const QString& text, QRgb argb, const QString& position, int cells);

// The face standing in for the skin font on this machine.
QString SkinFontFamily();
// The face, size and hinting DrawSkinText draws with: measure text with it, so that the
// measure fits the drawing (and both share one font engine).
QFont SkinTextFont();

} // namespace vt
